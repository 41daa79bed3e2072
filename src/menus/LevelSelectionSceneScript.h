#pragma once
// A picture menu: the first "levels" pictures load the next level, the others open the
// locked-level dialog, which takes every tap until its close button is tapped.
#include <vector>

#include "engine/Component.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Physics.h"

namespace game {

class LevelSelectionSceneScript : public engine::Behaviour {
public:
    engine::AssetRef<engine::AudioClip> sound_touch;
    std::vector<engine::Ref<engine::GameObject>> LevelPictures;
    engine::Ref<engine::GameObject> levelLockedDialogue;  // first child: its close button
    std::vector<engine::Ref<engine::GameObject>> Locks;   // one per picture
    engine::Ref<engine::GameObject> Backbutton;
    engine::Ref<engine::GameObject> loading;
    int unlockedLevels = 0;
    bool IsShowLevelLockDialogue = false;
    engine::RaycastHit hit;

    void Start() override;
    void Update() override;
    void sound_click();

    static void reflect(engine::Reflection<LevelSelectionSceneScript>& r);

private:
    void CheckLevel(int picture);
    engine::GameObject& DialogueCloseButton() const;
};

}  // namespace game
