// The helicopter's crash rule, the scenery rotators and the keyboard test aids.
#include <gtest/gtest.h>

#include "enemies/HelliEffect.h"
#include "enemies/NewBehaviourScript.h"
#include "enemies/NewBehaviourScript1.h"
#include "enemies/heliCrash.h"
#include "level/GameDialogs.h"
#include "support/HazardYard.h"
#include "support/LevelFixture.h"

namespace {

using namespace engine;
using namespace game;
using hazard_testing::HazardYard;

struct SpinCase {
    const char* prop;
    glm::vec3 axis;
    // Per frame, so that both kinds of rotator compare alike: 45 degrees a second become 0.75
    // here, while a per-frame rate is entered as it is.
    float degreesPerFrame;  // at 60 frames a second
    bool perFrame;          // keeps turning while the game is paused
};

const SpinCase kSpins[] = {
    {"Rotor", {0, 1, 0}, 10 * 6 / 60.0f, false},  // 10 rpm: 60 degrees a second
    {"BigFan", {0, 1, 0}, 25, true},
    {"SmallFan", {1, 0, 0}, 30, true},
    {"Turner", {0, 1, 0}, 18 / 60.0f, false},
    {"FastTurner", {0, 1, 0}, 120 / 60.0f, false},
    {"SlowTurner", {0, 1, 0}, 45 / 60.0f, false},  // rotateSpeed 45
    {"Tyre", {0, 0, 1}, 2, true},
    {"Tyre1", {0, 0, 1}, 2, true},
};

// Turning of a prop over `frames` frames, as a rotation to compare.
bool TurnedBy(const GameObject& prop, glm::quat before, glm::vec3 axis, float degrees) {
    // Multiplying on the right turns about the prop's own axis, whatever its starting rotation.
    const glm::quat expected = before * glm::angleAxis(glm::radians(degrees), axis);
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit
    // allows about half a degree of error, so the smallest turn expected over three frames,
    // Turner's 0.9 degrees, is still told from standing still.
    return std::abs(glm::dot(expected, prop.transform().rotation())) > 0.99999f;
}

TEST(RotatorTest, EachTurnsAboutItsAxisAtItsRate) {
    HazardYard yard;
    yard.Load("SceneryYard");
    for (const SpinCase& c : kSpins) {
        SCOPED_TRACE(c.prop);
        // Read anew for each prop, because all of them have kept turning while the earlier rows
        // were measured.
        const glm::quat before = yard.Get(c.prop).transform().rotation();
        yard.sim.Step(3);
        EXPECT_TRUE(TurnedBy(yard.Get(c.prop), before, c.axis, 3 * c.degreesPerFrame));
    }
}

TEST(RotatorTest, HelliRotorAtTenRpmTurnsSixtyDegreesASecond) {
    HazardYard yard;
    yard.Load("SceneryYard");
    const glm::quat before = yard.Get("Rotor").transform().rotation();
    // Sixty frames at 1 degree each. The longer run also shows up small errors that three frames
    // would hide.
    yard.sim.Step(60);
    EXPECT_TRUE(TurnedBy(yard.Get("Rotor"), before, {0, 1, 0}, 60));
}

TEST(RotatorTest, UnderAPausePerSecondOnesStopAndPerFrameOnesTurnOn) {
    HazardYard yard;
    yard.Load("SceneryYard");
    Time::SetTimeScale(0);
    for (const SpinCase& c : kSpins) {
        SCOPED_TRACE(c.prop);
        const glm::quat before = yard.Get(c.prop).transform().rotation();
        yard.sim.Step(2);
        // With no game time passing, a rotator that scales by it turns 0 degrees, while a
        // per-frame one such as BigFan still makes 2 * 25 = 50.
        EXPECT_TRUE(TurnedBy(yard.Get(c.prop), before, c.axis, c.perFrame ? 2 * c.degreesPerFrame : 0));
    }
}

// The level frame (with its dialogs) and a helicopter flying at a "crash" box.
struct CrashYard : HazardYard {
    Ref<GameObject> heli, crash;

    explicit CrashYard(int scene) {
        LoadBuilt(scene, [](Scene& s) { BuildSceneFromFile(s, "assets/scenes/LevelFrame.json"); });
        heli = Spawn("Helicopter", {0, 30, 0});
        // Without gravity it stays at height 30, level with the crash box, until a test moves it.
        heli->GetComponent<CharacterController>()->gravity = 0;
        crash = &sim.scene().CreateObject("CrashSite");
        crash->SetTag("crash");
        crash->AddComponent<BoxCollider>().size = {10, 10, 1};
        // The box is 1 deep, so its near face is at z = 2.5 and a move of 3 from z = 0 runs into
        // it.
        crash->transform().SetPosition({0, 30, 3});
        sim.Step();
    }

    // The contact is reported during the move itself: the tests see the fighter vanish without
    // stepping a frame.
    void FlyIntoTheCrash() { heli->GetComponent<CharacterController>()->Move({0, 0, 3}); }
    GameDialogs& dialogs() { return *GameObject::FindWithTag("MainCamera")->GetComponent<GameDialogs>(); }
    GameObject& fighter() { return *heli->GetComponent<heliCrash>()->fighter; }
};

TEST(HeliCrashTest, CrashContactInSceneFourFailsTheLevelASecondLater) {
    CrashYard yard(heliCrash::kCrashScene);
    yard.FlyIntoTheCrash();
    EXPECT_FALSE(yard.fighter().activeSelf());
    // The checks stand on both sides of the one-second delay, at 0.95 and 1.05 seconds.
    yard.RunFor(0.95);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(yard.dialogs().failed->activeSelf());
    yard.RunFor(0.1);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(yard.dialogs().failed->activeSelf());
}

TEST(HeliCrashTest, LaterCrashContactsStayWaitingOnceTimeHasStopped) {
    CrashYard yard(heliCrash::kCrashScene);
    yard.FlyIntoTheCrash();
    yard.RunFor(0.5);
    yard.FlyIntoTheCrash();  // still touching: another countdown
    // At 1.1 seconds the first countdown has ended and stopped time. The second began at 0.5 and
    // would end at 1.5, a moment game time no longer reaches.
    yard.RunFor(0.6);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // Two seconds' worth of frames pass and the sequence is still waiting, so its delay follows
    // game time and not the frame count.
    yard.sim.Step(120);
    EXPECT_TRUE(yard.heli->GetComponent<heliCrash>()->IsSequenceRunning("Dai_Fail"));
}

TEST(HeliCrashTest, NoCrashOutsideSceneFourNorOnOtherContacts) {
    for (int scene : {3, 5, 22}) {
        SCOPED_TRACE(scene);
        CrashYard yard(scene);
        yard.FlyIntoTheCrash();
        yard.RunFor(1.5);
        EXPECT_TRUE(yard.fighter().activeSelf());
        EXPECT_EQ(Time::timeScale(), 1.0f);
    }
    // The right scene again with just the tag removed, so that the tag alone decides the outcome.
    CrashYard yard(heliCrash::kCrashScene);
    yard.crash->SetTag("Untagged");
    yard.FlyIntoTheCrash();
    yard.RunFor(1.5);
    EXPECT_TRUE(yard.fighter().activeSelf());
}

TEST(HeliCrashTest, SceneFourHoldsTheHelicopter) {
    HazardYard yard;
    // The tests above build their own crash site; this one checks that the game's own scene 4
    // holds both the helicopter and an object with the tag it reacts to.
    yard.sim.LoadScene(heliCrash::kCrashScene);
    EXPECT_TRUE(GameObject::FindObjectOfType<heliCrash>());
    EXPECT_TRUE(GameObject::Find("CrashSite")->CompareTag("crash"));
}

TEST(TestAidsTest, ReturnKeyWritesTheirNotes) {
    HazardYard yard;
    yard.Load("SceneryYard");
    // One press is seen by both components of TestAids, so their notes land in the same frame.
    yard.sim.KeyDown(KeyCode::Return);
    yard.sim.Step();
    EXPECT_EQ(yard.logged("first entry"), 1u);
    EXPECT_EQ(yard.logged("HelliEffect: the placement stays"), 1u);
    // The other component is NewBehaviourScript1; the first script of the object (HelliEffect) is
    // switched off and the object's name written.
    EXPECT_EQ(yard.logged("TestAids"), 1u);
    EXPECT_FALSE(yard.Get<HelliEffect>("TestAids").enabled());

    NewBehaviourScript list("start");
    list.AddInlist();
    EXPECT_EQ(list.arrayList, (std::vector<std::string>{"start", "entry0", "entry1", "entry2", "entry3", "entry4"}));
    // Cleared because the note "first entry" would also match the search for "entry" below.
    yard.sim.log().Clear();
    // The first two items are written, "start" and "entry0", which makes one match for each
    // search.
    yard.Get<NewBehaviourScript1>("TestAids").GetList(list.arrayList);  // m = 2
    EXPECT_EQ(yard.logged("entry"), 1u);
    EXPECT_EQ(yard.logged("start"), 1u);
    yard.Get<NewBehaviourScript1>("TestAids").m = 50;  // more than the list holds
    yard.Get<NewBehaviourScript1>("TestAids").GetList(list.arrayList);
    // The list holds six items, so the count of 50 is cut to its length. Its five entries join the
    // one already in the log: 1 + 5 = 6.
    EXPECT_EQ(yard.logged("entry"), 6u);
}

}  // namespace
