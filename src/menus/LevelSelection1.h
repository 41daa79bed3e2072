#pragma once
// The level-selection screen: twenty level buttons, opened one by one as the saved "LevelOpen"
// allows. Its buttons call button0 ... button19; the back key and backbuttton go two scenes back.
#include <cstddef>
#include <vector>

#include "engine/Component.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Physics.h"
#include "engine/platform/NativeClass.h"

namespace game {

class LevelSelection1 : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> backBtn;
    engine::Ref<engine::GameObject> loading;
    std::vector<engine::Ref<engine::GameObject>> levels;  // the level buttons; first child: the lock
    engine::Ref<engine::GameObject> lockicon;             // the last lock icon hidden
    engine::Ref<engine::GameObject> left, rite;
    int levelOpen = 0;
    engine::AssetRef<engine::AudioClip> bsound;
    engine::NativeClass exitClass;
    engine::NativeObject exitClassObject;
    engine::RaycastHit hit;

    void Start() override;
    void Update() override;

    void button0(), button1(), button2(), button3(), button4(), button5(), button6(), button7(), button8(),
        button9(), button10(), button11(), button12(), button13(), button14(), button15(), button16(), button17(),
        button18(), button19();
    void backbuttton();

    static void reflect(engine::Reflection<LevelSelection1>& r);

private:
    void OpenLevelButtons();
    void PlayLevel(std::size_t i);
};

}  // namespace game
