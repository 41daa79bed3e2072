/*
 * Checks the item components on the main camera, which show or hide objects, switch other
 * components or complete a level when shared counters reach certain values. Each test loads a
 * scene, puts fresh objects into a component's fields, writes the static counters by hand and
 * steps the simulation before it looks at the result. The fields must be filled before the step
 * that is to act on them.
 */
#include <gtest/gtest.h>

#include "support/RosterLevel.h"
#include "hero/ClimbJump.h"

using namespace roster_testing;

namespace {

struct ItemRowsTest : ::testing::Test, RosterFixture {
    // Fills every object field of `item` with a fresh object, shown or hidden.
    template <class T>
    void FillFields(T& item, bool shownAtStart) {
        // Reflection finds the fields, so a new object field is filled without a change here.
        // `msg` is left out because RodItem's is a TextMesh, which the cast to Ref<GameObject>
        // below would not fit; tests that need it set it themselves.
        for (const FieldInfo& f : TypeInfoOf<T>().fields) {
            if (f.type->kind != FieldKind::ObjectRef || f.name == "msg") continue;
            auto* ref = static_cast<Ref<GameObject>*>(f.address(item));
            GameObject& o = sim.scene().CreateObject(f.name);
            o.SetActive(shownAtStart);
            *ref = &o;
        }
    }
};

// One expectation: in `scene`, once the condition holds, `component` sets the object in `field`
// active or inactive as `shows` says.
struct ItemRow {
    const char* component;
    int scene;
    // The value of EnemyCount at which the row applies, or -1 if it depends on `counter` alone;
    // the test then holds EnemyCount at 0.
    int kills;
    int* counter;  // another counter set to `value`, or null
    int value;
    const char* field;
    bool shows;
};

// The first dereference gives the Ref stored in the item, the second the object it refers to.
// `name` must be a field of T that FillFields has already filled.
template <class T>
GameObject& FieldObject(T& item, const char* name) {
    return **static_cast<Ref<GameObject>*>(TypeInfoOf<T>().FindField(name)->address(item));
}

TEST_F(ItemRowsTest, EveryRowShowsOrHidesItsObjectAtItsCondition) {
    int* wc = &heroattack::wallcounter;
    int* wf = &heroattack::wallfall;
    int* un = &heroattack::unlock;
    const ItemRow rows[] = {
        {"Items", 3, 2, nullptr, 0, "rod", true},        {"Items", 3, 2, nullptr, 0, "redspotlight", false},
        {"Items", 4, 3, nullptr, 0, "cashbox", true},    {"Items", 5, 3, nullptr, 0, "rod", true},
        {"Items", 5, 3, nullptr, 0, "cashbox", true},    {"Items", 6, 2, nullptr, 0, "redspotlight", false},
        {"Items", 6, 3, nullptr, 0, "key", true},        {"Items", 6, 3, nullptr, 0, "cashbox", true},
        {"Items", 7, 2, nullptr, 0, "rod", true},        {"Items", 7, 5, nullptr, 0, "key", true},
        {"Items", 7, 5, nullptr, 0, "cashbox", true},    {"Items", 8, -1, wc, 1, "hammerbtn", false},
        {"Items", 8, -1, wc, 1, "hammeruse", false},     {"Items", 8, 4, nullptr, 0, "hammerbtn", true},
        {"Items", 8, 4, nullptr, 0, "cashbox", true},    {"Items", 9, 2, nullptr, 0, "key", true},
        {"Items", 9, 3, nullptr, 0, "rod2", true},       {"Items", 9, 5, nullptr, 0, "key2", true},
        {"RodItem", 3, 2, nullptr, 0, "rod", true},      {"RodItem", 3, 2, nullptr, 0, "redspotlight", false},
        {"RodItem", 5, 3, nullptr, 0, "cash", true},     {"RodItem", 7, 2, nullptr, 0, "rod", true},
        {"RodItem", 9, 3, nullptr, 0, "rod2", true},     {"RodItem", 11, 3, nullptr, 0, "rod", true},
        {"RodItem", 13, 3, nullptr, 0, "rod", true},
        {"KeyItem", 6, 2, nullptr, 0, "redspotlight", false}, {"KeyItem", 6, 3, nullptr, 0, "cash", true},
        {"KeyItem", 7, 5, nullptr, 0, "key", true},      {"KeyItem", 9, 2, nullptr, 0, "key", true},
        {"KeyItem", 9, 5, nullptr, 0, "key2", true},     {"KeyItem", 10, -1, un, 1, "redspotlight", true},
        {"KeyItem", 11, 5, nullptr, 0, "redspotlight", false}, {"KeyItem", 11, 5, nullptr, 0, "key", true},
        {"KeyItem", 15, -1, wf, 2, "key", true},         {"KeyItem", 16, 7, nullptr, 0, "key", true},
        {"HammerItem", 8, -1, wc, 1, "hammerbutton", false}, {"HammerItem", 8, 4, nullptr, 0, "hammeruse", true},
        {"HammerItem", 10, 4, nullptr, 0, "hammer", true}, {"HammerItem", 10, 4, nullptr, 0, "redspotlight", false},
        {"HammerItem", 11, 6, nullptr, 0, "hammer", true}, {"HammerItem", 13, 2, nullptr, 0, "hammer", true},
        {"HammerItem", 15, 7, nullptr, 0, "hammer", true},
        {"CashItem", 4, 3, nullptr, 0, "cash", true},    {"CashItem", 8, 4, nullptr, 0, "cash", true},
        {"CashItem", 10, 5, nullptr, 0, "cash", true},
    };
    for (const ItemRow& r : rows) {
        SCOPED_TRACE(std::string(r.component) + " scene " + std::to_string(r.scene) + " " + r.field);
        Load(r.scene);
        QuietEnemies();
        Behaviour* item = nullptr;
        GameObject* object = nullptr;
        // Starts the objects in the opposite state to the one the row sets, so that a row which
        // never fires cannot pass. It is generic because reflection needs the concrete type, while
        // the rest of the loop needs only the Behaviour.
        auto prepare = [&](auto& c) {
            FillFields(c, !r.shows);
            object = &FieldObject(c, r.field);
            item = &c;
        };
        GameObject& camera = *mainCamera();
        const std::string name = r.component;
        // Items is added here, whereas the other four components are expected on the camera once
        // the scene is loaded.
        if (name == "Items") prepare(camera.AddComponent<Items>());
        if (name == "RodItem") prepare(*camera.GetComponent<RodItem>());
        if (name == "KeyItem") prepare(*camera.GetComponent<KeyItem>());
        if (name == "HammerItem") prepare(*camera.GetComponent<HammerItem>());
        if (name == "CashItem") prepare(*camera.GetComponent<CashItem>());
        if (auto* rod = dynamic_cast<RodItem*>(item)) rod->msg = &sim.scene().CreateObject("msg").AddComponent<TextMesh>();
        sim.Step();  // a newly added component comes alive
        // A row with kills = 3 first runs at 2, where its object must not change, and then at 3,
        // where it must. A row with kills = -1 stays at 0 both times and is set off by its
        // counter.
        heroattack::EnemyCount = r.kills < 0 ? 0 : r.kills - 1;
        sim.Step();
        if (r.kills > 0) {
            EXPECT_EQ(object->activeSelf(), !r.shows) << "one kill short";
        }
        heroattack::EnemyCount = r.kills < 0 ? 0 : r.kills;
        if (r.counter) *r.counter = r.value;
        sim.Step();
        EXPECT_EQ(object->activeSelf(), r.shows);
        item->SetEnabled(false);  // a switched-off item applies no rows
        // The counters still meet the row's condition, so the object keeps this opposite state
        // only if the disabled item leaves it alone.
        object->SetActive(!r.shows);
        sim.Step();
        EXPECT_EQ(object->activeSelf(), !r.shows);
    }
}

// Contrasts two kinds of condition. In scene 13 the rod's row is listed at 3 kills, yet a jump
// straight to 6 still fires it. In scene 3 the row fires at exactly 2, so a rod hidden again stays
// hidden at 3.
TEST_F(ItemRowsTest, AtLeastRowsKeepFiringAsKillsMountWhileEqualRowsStop) {
    Load(13);
    RodItem& rod13 = *mainCamera()->GetComponent<RodItem>();
    FillFields(rod13, false);
    heroattack::EnemyCount = 6;
    sim.Step();
    EXPECT_TRUE(rod13.rod->activeSelf());
    Load(3);
    RodItem& rod3 = *mainCamera()->GetComponent<RodItem>();
    FillFields(rod3, false);
    heroattack::EnemyCount = 2;
    sim.Step();
    rod3.rod->SetActive(false);  // as if taken while the count moved on
    heroattack::EnemyCount = 3;
    sim.Step();
    EXPECT_FALSE(rod3.rod->activeSelf());
}

TEST_F(ItemRowsTest, Scene12ShowsTheHintWithTheRod) {
    Load(12);
    RodItem& rod = *mainCamera()->GetComponent<RodItem>();
    FillFields(rod, false);
    rod.msg = &sim.scene().CreateObject("msg").AddComponent<TextMesh>();
    // Hidden first, so that finding it active later proves the row showed it along with the rod.
    rod.msg->gameObject().SetActive(false);
    heroattack::EnemyCount = 2;
    sim.Step();
    EXPECT_TRUE(rod.rod->activeSelf());
    EXPECT_TRUE(rod.msg->gameObject().activeSelf());
    EXPECT_EQ(rod.msg->text, "Collect the Rod and go to Room # 199 for the Key");
}

TEST_F(ItemRowsTest, TheHammerSwitchesTheKeyOffInScene10AndWakesTheCellmateInScene11) {
    Load(10);
    QuietEnemies();
    HammerItem& hammer10 = *mainCamera()->GetComponent<HammerItem>();
    FillFields(hammer10, false);
    // One short of the four kills at which the hammer appears in scene 10; the key item must stay
    // enabled until then.
    heroattack::EnemyCount = 3;
    sim.Step();
    EXPECT_TRUE(mainCamera()->GetComponent<KeyItem>()->enabled());
    heroattack::EnemyCount = 4;
    sim.Step();
    EXPECT_FALSE(mainCamera()->GetComponent<KeyItem>()->enabled());

    Load(11);
    QuietEnemies();
    HammerItem& hammer11 = *mainCamera()->GetComponent<HammerItem>();
    FillFields(hammer11, false);
    // Set after FillFields, which writes to every object field but `msg` and could replace it.
    hammer11.cellmate = &enemy(5);
    sim.Step();
    EXPECT_FALSE(member<attacking5>(5).enabled());
    heroattack::eneCounter5 = 1;
    sim.Step();
    EXPECT_TRUE(member<attacking5>(5).enabled());
}

// Each case sets off the completion, checks that the success dialog waits for its delay, then runs
// on to see that the reward is not paid again.
TEST_F(ItemRowsTest, CashItemCompletesScenes15And16And22Once) {
    struct Case {
        int scene;
        double delay;
        bool stopsTime;
    };
    for (const Case& c : {Case{15, 1.5, false}, Case{16, 2.5, true}, Case{22, 2.5, true}}) {
        SCOPED_TRACE("scene " + std::to_string(c.scene));
        // A case that stops time leaves the scale at 0, so it is restored before the next scene
        // loads.
        Time::SetTimeScale(1);
        Load(c.scene);
        QuietEnemies();
        CashItem& cash = *mainCamera()->GetComponent<CashItem>();
        cash.dummylock = &sim.scene().CreateObject("dummylock");
        // The order of creation matters: the shackle becomes child 0 and the bolt child 1, and the
        // rotation check below reads child 1.
        sim.scene().CreateObject("shackle", &cash.dummylock->transform());
        sim.scene().CreateObject("bolt", &cash.dummylock->transform());
        sim.store().SetInt("myCash", 0);
        // Scene 22 is completed by the jump flag, the other two by the unlock counter.
        if (c.scene == 22) ClimbJump::isJumped = true;
        else heroattack::unlock = 1;
        sim.Step();
        // The trigger lasts a single step, so in scenes 15 and 16 the delayed success must go on
        // without it. In scene 22 the jump flag stays set, which also tests that a lasting trigger
        // pays once.
        heroattack::unlock = 0;
        if (c.scene == 16) {
            EXPECT_NEAR(cash.dummylock->transform().GetChild(1)->localEulerAngles().y, 350.0f, 1e-3f);
        }
        // Brackets the delay: with 1.5 s the dialog must be absent at about 1.45 s and present at
        // about 1.55 s.
        RunFor(c.delay - 0.05);
        EXPECT_FALSE(shown(dialogs().success));
        RunFor(0.1);
        EXPECT_TRUE(shown(dialogs().success));
        EXPECT_EQ(Time::timeScale(), c.stopsTime ? 0.0f : 1.0f);
        // With the scale left at 0, game time would stand still during the next three seconds and
        // a second payment could go unnoticed.
        Time::SetTimeScale(1);
        RunFor(3);
        EXPECT_EQ(sim.store().GetInt("myCash"), 500);  // the reward is paid once
    }
    // The flag is static and outlives the scene, so it is cleared for the tests that follow.
    ClimbJump::isJumped = false;
}

}  // namespace
