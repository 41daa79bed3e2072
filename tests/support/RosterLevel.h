/*
 * Sets up the same small combat yard for every story scene number, so a test can load whichever
 * level it needs. RosterFixture loads the assets, then registers BuildRosterYard for scenes 3 to
 * 22. The builder lays the level frame first, then the hero, then the enemies, and ties hero and
 * enemies to each other through the slot table. The fixture's accessors start from the hero found
 * by tag at that moment, so they need a loaded scene and give the new objects after a reload.
 */
#pragma once
// A roster level built in code on the game's level frame: a floor, the roster hero at the origin
// facing +z with its buttons and tools, one enemy per struck slot parked far away, the placeholder
// `empty`, and the item components on the main camera. Tests move what they need into place.
#include <string>

#include "combat/CashItem.h"
#include "combat/HammerItem.h"
#include "combat/Items.h"
#include "combat/KeyItem.h"
#include "combat/RodItem.h"
#include "combat/RosterSlots.h"
#include "combat/heroattack.h"
#include "enemies/CharterScript.h"
#include "enemies/attacking.h"
#include "enemies/attacking2.h"
#include "enemies/attacking3.h"
#include "enemies/attacking4.h"
#include "enemies/attacking5.h"
#include "enemies/attacking6.h"
#include "enemies/attacking7.h"
#include "enemies/attacking8.h"
#include "enemies/attacking9.h"
#include "enemies/attacking10.h"
#include "enemies/attacking11.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/AssetFolder.h"
#include "engine/ui/Radar.h"
#include "hero/animationsControl.h"
#include "support/LevelFixture.h"

namespace roster_testing {

using namespace engine;
using namespace game;

inline const AnimationController* Controller(const char* name) { return AssetLibrary::Get().Find<AnimationController>(name); }
inline const AudioClip* Sound(const char* name) { return AssetLibrary::Get().Find<AudioClip>(name); }

// Slots stand 6 apart on x: slot 1 at -30, slot 6 at 0, slot 11 at 30. With z at 40 they are well
// off the floor, whose edge is at z 10.
inline glm::vec3 Parked(int slot) { return {6.0f * static_cast<float>(slot) - 36.0f, 0.0f, 40.0f}; }

inline GameObject& Child(Scene& s, GameObject& parent, const std::string& name, glm::vec3 at = {}) {
    GameObject& c = s.CreateObject(name, &parent.transform());
    c.transform().SetLocalPosition(at);
    return c;
}

// Returns the base type so that the instances for different M share one signature and fit the
// table below. The member starts disabled; a test or the game has to switch it on.
template <class M>
MeleeEnemy& AddMember(GameObject& e) {
    M& m = e.AddComponent<M>();
    m.SetEnabled(false);
    return m;
}
using MemberAdder = MeleeEnemy& (*)(GameObject&);
// Indexed by slot - 1, so the order is the slot order, and the table needs at least kStruckSlots
// entries.
inline constexpr MemberAdder kMemberAdders[] = {
    &AddMember<attacking>,  &AddMember<attacking2>, &AddMember<attacking3>, &AddMember<attacking4>,
    &AddMember<attacking5>, &AddMember<attacking6>, &AddMember<attacking7>, &AddMember<attacking8>,
    &AddMember<attacking9>, &AddMember<attacking10>, &AddMember<attacking11>,
};

inline GameObject& MakeEnemy(Scene& s, int slot) {
    GameObject& e = s.CreateObject("Enemy" + std::to_string(slot));
    e.SetTag("Enemy");
    e.transform().SetPosition(Parked(slot));
    auto& box = e.AddComponent<BoxCollider>();
    box.size = {0.6f, 1.8f, 0.6f};
    // Half of the 1.8 height, which puts the bottom of the box at the enemy's origin, on the
    // ground.
    box.center = {0, 0.9f, 0};
    auto& cc = e.AddComponent<CharacterController>();
    cc.radius = 0.3f;
    cc.height = 1.8f;
    cc.center = {0, 0.9f, 0};
    e.AddComponent<Animation>().controller = Controller("meleeEnemy");
    e.AddComponent<AudioSource>().playOnAwake = false;
    // The walker the roster switches on and off; with no waypoints it keeps the enemy where it is.
    e.AddComponent<CharterScript>().pathsGiven = &s.CreateObject("Path" + std::to_string(slot));
    for (const char* part : {"Body", "Head", "Legs"}) Child(s, e, part).AddComponent<MeshRenderer>();
    // Slot 3 takes entry 2, attacking3. Slots count from 1; there is no entry for slot 0.
    MeleeEnemy& melee = kMemberAdders[slot - 1](e);
    // The box reaches 0.3 forward, so at 0.35 this point lies just outside the enemy's own
    // collider.
    melee.raycube = &Child(s, e, "raycube", {0, 1, 0.35f});
    melee.attacksound = Sound("punch");
    melee.hitsound = Sound("hit");
    return e;
}

inline GameObject& MakeHero(Scene& s) {
    GameObject& h = s.CreateObject("Hero");
    h.SetTag("Player");
    auto& cc = h.AddComponent<CharacterController>();
    cc.radius = 0.4f;
    cc.height = 1.8f;
    cc.center = {0, 0.9f, 0};
    h.AddComponent<Animation>().controller = Controller("rosterHero");
    h.AddComponent<AudioSource>().playOnAwake = false;
    h.AddComponent<Radar>();
    // The bound is inclusive: eleven children, Part0 to Part10.
    for (int i = 0; i <= 10; ++i) Child(s, h, "Part" + std::to_string(i));
    return h;
}

// Builds the roster objects into a level frame; the hero's references are filled in here.
inline void BuildRosterYard(Scene& s) {
    // Must come first: the main camera looked up below is taken from this frame and used without a
    // null check.
    BuildSceneFromFile(s, "assets/scenes/LevelFrame.json");
    GameObject& floor = s.CreateObject("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    // Centred at y -0.5 and 1 thick, the floor has its top at y 0; it spans -10 to 10 on x and z.
    floor.AddComponent<BoxCollider>().size = {20, 1, 20};
    GameObject& camera = *s.Find("Main Camera");
    camera.AddComponent<RodItem>();
    camera.AddComponent<KeyItem>();
    camera.AddComponent<HammerItem>();
    camera.AddComponent<CashItem>();
    GameObject& heroObject = MakeHero(s);
    auto& h = heroObject.AddComponent<heroattack>();
    h.MainCamera = &camera;
    h.raycube = &Child(s, heroObject, "raycube", {0, 1, 0});
    h.empty = &s.CreateObject("empty");
    h.empty->transform().SetPosition({-100, 0, -100});
    for (int n = 1; n <= kStruckSlots; ++n) {
        GameObject& e = MakeEnemy(s, n);
        // The slot's `enemy` is a pointer to a heroattack field, so one loop can fill the hero's
        // separately named enemy fields.
        h.*RosterSlotOf(n).enemy = &e;
        // Asking for the base type finds whichever attacking class this slot was given.
        e.GetComponent<MeleeEnemy>()->hero = &heroObject;
        e.GetComponent<MeleeEnemy>()->mainCamera = &camera;
    }
    // Makes a bare object at the scene root. It serves for the tools and effects as well as the
    // buttons, since the hero only needs something to refer to.
    auto button = [&](const char* name) { return Ref<GameObject>(&s.CreateObject(name)); };
    h.cam4 = button("cam4");
    h.cam4->SetActive(false);
    h.joystick2 = button("joystick2");
    h.punchBtn = button("punchBtn");
    h.kickbtn = button("kickbtn");
    h.hammerbtn = button("hammerbtn");
    h.stickbtn = button("stickbtn");
    h.keybtn = button("keybtn");
    h.stick = button("stick");
    h.hammer = button("hammer");
    h.Key = button("KeyTool");
    h.wallbreak = button("wallbreak");
    h.wallbreak->SetActive(false);
    h.sparkpos = button("sparkpos");
    h.spark = button("spark");
    h.target = &button("kills")->AddComponent<TextMesh>();
    h.theNewMaterial = AssetLibrary::Get().Find<Material>("Red");
    h.hitsound2 = Sound("punch");
    h.hitsound3 = Sound("hit");
    h.rodsound = Sound("cutting");
    h.hammersound = Sound("wallbreak");
    h.doorunlocksound = Sound("dooropen");
    h.collectionsound = Sound("cash");
}

struct RosterFixture : level_testing::LevelFixture {
    RosterFixture() {
        // Goes before any scene is built, because the builder takes its controllers, sounds and
        // material from the asset library.
        LoadAssetFolder(sim.engine(), DefaultAssetFolder());
        // Level names run two behind the scene index: scene 3 is "Level1", scene 22 is "Level20".
        for (int i = 3; i <= 22; ++i) sim.AddScene(i, "Level" + std::to_string(i - 2), &BuildRosterYard);
        Time::SetTimeScale(1);
    }

    heroattack& hero() { return *GameObject::FindWithTag("Player")->GetComponent<heroattack>(); }
    // Reads the hero's slot field as it stands now, so a test sees what the hero refers to and not
    // a lookup by name.
    GameObject& enemy(int slot) { return *(hero().*RosterSlotOf(slot).enemy); }
    template <class M>
    M& member(int slot) {
        // M has to be a component that slot's enemy carries, such as attacking3 for slot 3; the
        // result is dereferenced unchecked.
        return *enemy(slot).GetComponent<M>();
    }
    void Place(GameObject& o, glm::vec3 at) { o.transform().SetPosition(at); }
    // Parks every enemy and switches off the members the setup switched on.
    void QuietEnemies() {
        // Only the MeleeEnemy component is touched; positions and the walker stay as they are. A
        // slot whose object has no such component is skipped.
        for (int n = 1; n <= kStruckSlots; ++n)
            if (auto* melee = enemy(n).GetComponent<MeleeEnemy>().get()) melee->SetEnabled(false);
    }
};

}  // namespace roster_testing
