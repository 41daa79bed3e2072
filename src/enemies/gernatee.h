#pragma once
// A grenade: 1.5 s after it comes alive it bursts into `chunks` with the `blast` sound, and 1.5 s
// later it is put away. While any grenade is in its first 1.5 s, `geernadestart` is up; the zombies
// at their barriers read it.
#include "engine/Engine.h"
#include "engine/assets/Assets.h"

namespace game {

class gernatee : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> chunks;  // debris template
    engine::AssetRef<engine::AudioClip> blast;
    engine::Ref<engine::GameObject> clone;   // the debris created

    inline static bool chunkstart = false;     // a grenade has started its explosion sequence
    inline static bool geernadestart = false;  // a grenade is in its first 1.5 s

    void Start() override;
    void Update() override;
    void OnDisable() override;

    engine::Sequence Explode();

    static void reflect(engine::Reflection<gernatee>& r);

private:
    void EndPriming();

    // Each grenade explodes once, on its own; the class-wide flag stays up while any grenade is
    // still priming, so a second grenade neither cancels nor repeats the first one's burst.
    bool exploding_ = false;
    bool priming_ = false;
    inline static int primingCount_ = 0;
};

}  // namespace game
