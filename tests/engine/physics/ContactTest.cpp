/*
 * Checks which pairs of colliders raise contact callbacks, which objects hear of them, and when a
 * contact begins and ends. The tests build a small scene through LoadScene, advance it with
 * sim.Step so that physics runs, and compare the lines that TakeContacts hands over, which also
 * empties the shared list for the next check. The first test walks a table of party kinds built by
 * Make. The later ones follow a pair through moves, switches, a destroyed object, a disabled
 * listener and a callback that throws.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "PhysicsFixture.h"

using namespace physics_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

namespace {

// The numeric value of a kind is what SCOPED_TRACE prints on a failure, so "kinds 0 and 2" means
// Static and Dynamic.
enum class Kind { Static, Kinematic, Dynamic, Trigger, Controller, DynamicChild, KinematicChild, ControllerChild, ControllerChildTrigger };

// True for the kinds where Make creates a separate owner, which must then hear of the limb's
// contacts too. A new kind with an owner has to be added here, or Make builds it as a plain box
// and the expected list lacks the owner's line.
bool IsChild(Kind k) {
    return k == Kind::DynamicChild || k == Kind::KinematicChild || k == Kind::ControllerChild ||
           k == Kind::ControllerChildTrigger;
}

// A party whose collider stands at `at`: on its own object, or on a child limb of an owner named
// name + "Owner" whose own collider (if any) is far away.
void Make(Scene& s, Kind kind, const std::string& name, glm::vec3 at) {
    if (kind == Kind::Controller) {
        GameObject& o = s.CreateObject(name);
        o.transform().SetPosition(at);
        // The controller brings its own shape, so this party gets no BoxCollider.
        o.AddComponent<CharacterController>().height = 1.0f;
        o.AddComponent<ContactLog>();
        return;
    }
    if (IsChild(kind)) {
        GameObject& owner = s.CreateObject(name + "Owner");
        // The owner stands 20 above the limb, so a controller on it stays clear of the other party
        // and the contact has to come from the limb. The limb's local offset of -20 undoes this:
        // for `at` (0.6, 0, 0) the owner is at y 20 and the limb at y 0.
        owner.transform().SetPosition(at + glm::vec3(0, 20, 0));
        owner.AddComponent<ContactLog>();
        if (kind == Kind::ControllerChild || kind == Kind::ControllerChildTrigger) owner.AddComponent<CharacterController>();
        else {
            auto& rb = owner.AddComponent<Rigidbody>();
            rb.useGravity = false;
            rb.isKinematic = kind == Kind::KinematicChild;
        }
        Box(s, name, {0, -20, 0}, glm::vec3(1.0f), &owner.transform())
            .GetComponent<BoxCollider>()->isTrigger = kind == Kind::ControllerChildTrigger;
        return;
    }
    GameObject& o = Box(s, name, at);
    o.GetComponent<BoxCollider>()->isTrigger = kind == Kind::Trigger;
    // Static and Trigger get no Rigidbody, so a Trigger party is a static box with isTrigger set.
    if (kind == Kind::Kinematic || kind == Kind::Dynamic) {
        auto& rb = o.AddComponent<Rigidbody>();
        rb.useGravity = false;
        rb.isKinematic = kind == Kind::Kinematic;
    }
}

// One pair of kinds and the callback it must raise. The order of a and b only decides which party
// is named A and stands at the origin.
struct Row {
    Kind a, b;
    const char* expected;  // "CollisionEnter", "TriggerEnter" or "" for no contact
};

}  // namespace

TEST(Contacts, PairsRaiseEnterOnEveryPartyByTheRules) {
    // Solid pairs touch only when a dynamic body or a controller takes part, while a trigger
    // raises its enter even against a static box.
    const Row rows[] = {
        {Kind::Static, Kind::Static, ""},
        {Kind::Static, Kind::Kinematic, ""},
        {Kind::Kinematic, Kind::Kinematic, ""},
        {Kind::Static, Kind::Dynamic, "CollisionEnter"},
        {Kind::Kinematic, Kind::Dynamic, "CollisionEnter"},
        {Kind::Dynamic, Kind::Dynamic, "CollisionEnter"},
        {Kind::Static, Kind::Controller, "CollisionEnter"},
        {Kind::Kinematic, Kind::Controller, "CollisionEnter"},
        {Kind::Trigger, Kind::Static, "TriggerEnter"},
        {Kind::Trigger, Kind::Kinematic, "TriggerEnter"},
        {Kind::Trigger, Kind::Dynamic, "TriggerEnter"},
        {Kind::Trigger, Kind::Controller, "TriggerEnter"},
        {Kind::Trigger, Kind::Trigger, "TriggerEnter"},
        {Kind::DynamicChild, Kind::Static, "CollisionEnter"},
        {Kind::KinematicChild, Kind::Static, ""},
        {Kind::ControllerChild, Kind::Static, "CollisionEnter"},
        {Kind::ControllerChild, Kind::DynamicChild, "CollisionEnter"},
        {Kind::ControllerChildTrigger, Kind::Static, "TriggerEnter"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "kinds " << int(row.a) << " and " << int(row.b));
        Simulation sim;
        LoadScene(sim, [&](Scene& s) {
            Make(s, row.a, "A", {0, 0, 0});
            // Unit boxes at x 0 and 0.6 overlap by 0.4: A ends at 0.5 and B starts at 0.1.
            Make(s, row.b, "B", {0.6f, 0, 0});
        });
        sim.Step(2);
        std::vector<std::string> expected;
        if (*row.expected) {
            std::string what = row.expected;
            // Both sides hear of the contact, and so does an owner, which is told the other
            // collider's object and not that object's owner. ControllerChild against DynamicChild
            // therefore gives four lines, from A, B, AOwner and BOwner.
            expected = {"A:" + what + ":B", "B:" + what + ":A"};
            if (IsChild(row.a)) expected.push_back("AOwner:" + what + ":B");
            if (IsChild(row.b)) expected.push_back("BOwner:" + what + ":A");
        }
        // The order is free but the content is exact, so a second enter or a stray ControllerHit
        // line fails the row too.
        EXPECT_THAT(TakeContacts(), UnorderedElementsAreArray(expected));
    }
}

TEST(Contacts, EnterOnceWhileTouchingAndExitOnSeparation) {
    Simulation sim;
    Ref<GameObject> mover;
    LoadScene(sim, [&](Scene& s) {
        Box(s, "Wall", {0, 0, 0});
        mover = &Box(s, "Mover", {0.6f, 0, 0});
        mover->GetComponent<BoxCollider>()->isTrigger = true;
    });
    // Thirty steps of unbroken overlap must still give a single enter per side.
    sim.Step(30);
    EXPECT_THAT(TakeContacts(), UnorderedElementsAreArray({"Wall:TriggerEnter:Mover", "Mover:TriggerEnter:Wall"}));
    // At x 5 the mover's near side is at 4.5, well clear of the wall's side at 0.5.
    mover->transform().SetPosition({5, 0, 0});
    sim.Step(2);
    // Exits in pair order: the wall was switched on first.
    EXPECT_THAT(TakeContacts(), ElementsAre("Wall:TriggerExit:Mover", "Mover:TriggerExit:Wall"));
}

TEST(Contacts, SwitchingOnInsideStartsAContactAndSwitchingOffEndsItWithoutExit) {
    Simulation sim;
    Ref<BoxCollider> zone;
    Ref<GameObject> visitor;
    LoadScene(sim, [&](Scene& s) {
        zone = Box(s, "Zone", {0, 0, 0}).GetComponent<BoxCollider>();
        zone->isTrigger = true;
        // Switched off before the first step, so the overlap that is already there raises nothing
        // until the zone is enabled.
        zone->SetEnabled(false);
        visitor = &Box(s, "Visitor", {0.5f, 0, 0});
    });
    sim.Step(3);
    EXPECT_THAT(TakeContacts(), IsEmpty());
    zone->SetEnabled(true);
    sim.Step(2);
    EXPECT_THAT(TakeContacts(), UnorderedElementsAreArray({"Zone:TriggerEnter:Visitor", "Visitor:TriggerEnter:Zone"}));
    zone->SetEnabled(false);  // off: no exit
    sim.Step(3);
    EXPECT_THAT(TakeContacts(), IsEmpty());
    zone->SetEnabled(true);  // on again inside: a new contact
    sim.Step(2);
    // Two lines are one enter per side. The earlier TakeContacts left the list empty, so nothing
    // older is counted.
    EXPECT_EQ(TakeContacts().size(), 2u);
    visitor->SetActive(false);  // deactivated: no exit
    sim.Step(3);
    EXPECT_THAT(TakeContacts(), IsEmpty());
    visitor->SetActive(true);
    sim.Step(2);
    EXPECT_EQ(TakeContacts().size(), 2u);
    Destroy(*visitor);  // destroyed: no exit
    sim.Step(3);
    EXPECT_THAT(TakeContacts(), IsEmpty());
}

TEST(Contacts, ReachSwitchedOffComponentsOfActiveObjects) {
    Simulation sim;
    LoadScene(sim, [&](Scene& s) {
        Box(s, "Zone", {0, 0, 0}).GetComponent<BoxCollider>()->isTrigger = true;
        // Disabling the log does not silence it: its object is still active, so the callback
        // arrives.
        Box(s, "Visitor", {0.5f, 0, 0}).GetComponent<ContactLog>()->SetEnabled(false);
    });
    sim.Step(2);
    EXPECT_THAT(TakeContacts(), UnorderedElementsAreArray({"Zone:TriggerEnter:Visitor", "Visitor:TriggerEnter:Zone"}));
}

TEST(Contacts, ALimbMovedOutAndBackInStartsASecondContact) {
    Simulation sim;
    Ref<GameObject> fist;
    LoadScene(sim, [&](Scene& s) {
        GameObject& hero = s.CreateObject("Hero");
        hero.transform().SetPosition({0, 1, 0});
        hero.AddComponent<CharacterController>();
        hero.AddComponent<ContactLog>();
        fist = &Box(s, "Fist", {0, 0, 1.0f}, glm::vec3(0.3f), &hero.transform());
        fist->GetComponent<BoxCollider>()->isTrigger = true;
        Box(s, "Enemy", {0, 1, 3});
    });
    // Drops whatever the load recorded, so the counts below cover just the two strikes.
    Contacts().clear();
    for (int strike = 0; strike < 2; ++strike) {
        // The enemy spans z 2.5 to 3.5. At 2.6 the fist spans 2.45 to 2.75 and reaches in; at 1.0
        // it ends at 1.15 and is out again. Without steps between the two poses, physics would
        // have no overlap to find.
        fist->transform().SetLocalPosition({0, 0, 2.6f});  // the pose reaches out
        sim.Step(3);
        fist->transform().SetLocalPosition({0, 0, 1.0f});  // and back
        sim.Step(3);
    }
    // Each strike is an enter of its own, on the fist and on the hero that owns it.
    std::vector<std::string> all = TakeContacts();
    EXPECT_EQ(std::count(all.begin(), all.end(), "Enemy:TriggerEnter:Fist"), 2);
    EXPECT_EQ(std::count(all.begin(), all.end(), "Fist:TriggerEnter:Enemy"), 2);
    EXPECT_EQ(std::count(all.begin(), all.end(), "Hero:TriggerEnter:Enemy"), 2);
    EXPECT_EQ(std::count(all.begin(), all.end(), "Enemy:TriggerExit:Fist"), 2);
}

TEST(Contacts, AMissingReferenceInsideACallbackEndsOnlyThatCallback) {
    struct Careless : Behaviour {
        Ref<GameObject> gone;
        // Counts the callbacks that got past the throwing line, so it must stay 0.
        int after = 0;
        void OnTriggerEnter(Collider&) override {
            gone->SetActive(false);  // throws: the reference is empty
            ++after;
        }
    };
    Simulation sim;
    Ref<Careless> careless;
    LoadScene(sim, [&](Scene& s) {
        GameObject& zone = Box(s, "Zone", {0, 0, 0});
        zone.GetComponent<BoxCollider>()->isTrigger = true;
        careless = &zone.AddComponent<Careless>();
        Box(s, "Visitor", {0.5f, 0, 0});
    });
    sim.Step(2);
    EXPECT_EQ(careless->after, 0);
    // Both logs get their enter, including the one that shares the zone with Careless, so the
    // exception did not stop delivery to other components.
    EXPECT_THAT(TakeContacts(), UnorderedElementsAreArray({"Zone:TriggerEnter:Visitor", "Visitor:TriggerEnter:Zone"}));
    int missing = 0;
    // Adds 1 for a log line that holds the text and 0 otherwise; one failed callback must leave
    // one report.
    for (auto& line : sim.log().lines()) missing += line.text.find("MissingReference in") != std::string::npos;
    EXPECT_EQ(missing, 1);
}
