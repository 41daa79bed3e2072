/*
 * Checks how a template placement in a scene file merges its own component list into the copy it
 * makes. One scene places Guard twice, with and without changes, so the two copies can be compared
 * after the load.
 */
#include <gtest/gtest.h>

#include "Probes.h"
#include "engine/Simulation.h"
#include "engine/scene/SceneFile.h"

using namespace engine;
using namespace scene_test;

namespace {

// A placement fills in the scene references of its copy: a component the template has is set,
// another one is added.
TEST(TemplatePlacements, SetTheComponentsTheCopyHasAndAddTheRest) {
    Simulation sim;
    LoadTemplateFromText(sim.engine().templates(), R"({
      "name": "Guard", "components": [{"type": "Probe", "fields": {"label": "guard", "count": 3}}],
      "children": [{"name": "Head"}]})", "Guard.json");
    sim.AddScene(0, "Test", SceneFromText(R"({"objects": [
      {"name": "Door"},
      {"template": "Guard", "name": "Guard 1", "components": [
        {"type": "Probe", "enabled": false, "fields": {"other": {"path": "Door"}, "count": 9}},
        {"type": "Marker", "fields": {"number": 4}}]},
      {"template": "Guard", "name": "Guard 2"}]})", "test.json"));
    sim.LoadScene(0);
    GameObject& placed = *GameObject::Find("Guard 1");
    // The placement's Probe entry must land on the Probe the copy already has; a second one would
    // leave two here.
    ASSERT_EQ(placed.GetComponents<Probe>().size(), 1u);
    Probe& probe = *placed.GetComponent<Probe>();
    EXPECT_EQ(probe.label, "guard");  // kept from the template
    EXPECT_EQ(probe.count, 9);
    EXPECT_TRUE(probe.other == GameObject::Find("Door").get());
    EXPECT_FALSE(probe.enabled());
    EXPECT_EQ(placed.GetComponent<Marker>()->number, 4);
    // Still 3, because the first placement's 9 went into its own copy and not into the template.
    EXPECT_EQ(GameObject::Find("Guard 2")->GetComponent<Probe>()->count, 3);
    // Guard is a known template, so the refusal is not about its name: a placement may not list
    // children.
    EXPECT_THROW(BuildSceneFromText(sim.scene(), R"({"objects": [{"template": "Guard", "name": "G", "children": []}]})"),
                 SceneFileError);
}

}  // namespace
