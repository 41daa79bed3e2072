/*
 * Checks what using an empty handle does: it throws MissingReference, which ends only the callback
 * that raised it and is logged with component, callback and object. Look-ups that find nothing
 * return an empty handle and do not throw.
 */
#include <gtest/gtest.h>

#include "engine/Simulation.h"
#include "support/Recorder.h"

using namespace engine;
using namespace testing_support;

namespace {

// The two counters stand on either side of the use of target, so a gap between them shows that
// Update was cut short there.
class UsesTarget : public Behaviour {
public:
    Ref<GameObject> target;
    int updatesBeforeUse = 0, updatesAfterUse = 0;
    void Update() override {
        ++updatesBeforeUse;
        target->transform().Translate({0, 1, 0});
        ++updatesAfterUse;
    }
    static void reflect(Reflection<UsesTarget>& r) { r.field("target", &UsesTarget::target); }
};

TEST(MissingReference, AnEmptyHandleEndsThatUpdateAloneAndLogsOneLine) {
    Simulation sim;
    Ref<UsesTarget> user;
    Ref<Recorder> bystander;
    LoadOneScene(sim, [&](Scene& s) {
        user = &s.CreateObject("User").AddComponent<UsesTarget>();
        bystander = &s.CreateObject("Bystander").AddComponent<Recorder>();
    });
    EXPECT_EQ(user->updatesBeforeUse, 1);
    EXPECT_EQ(user->updatesAfterUse, 0);
    EXPECT_EQ(sim.log().Count("MissingReference in UsesTarget.Update on \"User\": missing reference to a GameObject"), 1u);
    EXPECT_EQ(EventsEnding("Bystander.Update").size(), 1u);  // later components still ran
    sim.Step();
    // The failure doesn't switch the component off.
    EXPECT_EQ(user->updatesBeforeUse, 2);  // the next frame runs too
    EXPECT_EQ(EventsEnding("Bystander.Update").size(), 2u);
}

TEST(MissingReference, LookUpsThatFindNothingGiveEmptyHandles) {
    Simulation sim;
    LoadOneScene(sim, [](Scene& s) { s.CreateObject("Lonely"); });
    EXPECT_FALSE(GameObject::FindWithTag("Player"));
    EXPECT_FALSE(GameObject::Find("Nobody"));
    auto& lonely = *GameObject::Find("Lonely");
    EXPECT_FALSE(lonely.GetComponent<Recorder>());
    EXPECT_FALSE(lonely.transform().GetChild(0));
    // The look-up of a child that isn't there succeeds; it is the use of the empty handle that
    // throws.
    EXPECT_THROW(lonely.transform().GetChild(3)->position(), MissingReference);
}

}  // namespace
