// The sky is drawn only where it can show: a level top that fills the whole view hides it.
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "render/WorldPass.h"

namespace {

TEST(SkyCoverTest, AFloorHidesTheSkyOnlyWhenItsTopFillsTheWholeView) {
    // A box of `size` across with its top at height 0, turned `tilt` degrees about x.
    const auto floor = [](float size, float tilt) {
        const glm::mat4 turned = glm::rotate(glm::mat4(1.0f), glm::radians(tilt), glm::vec3(1, 0, 0));
        return glm::scale(glm::translate(turned, glm::vec3(0, -0.5f, 0)), glm::vec3(size, 1, size));
    };
    // A level camera's view from `eye` towards `target`.
    const auto camera = [](glm::vec3 eye, glm::vec3 target) {
        return glm::perspectiveLH_NO(glm::radians(55.0f), 16.0f / 9.0f, 0.3f, 1000.0f) * glm::lookAtLH(eye, target, glm::vec3(0, 1, 0));
    };
    const glm::vec3 above{0, 10, -8};
    struct Case {
        const char* what;
        glm::mat4 box, viewProjection;
        bool hides;
    };
    const Case cases[] = {
        {"looking down on the grounds", floor(160, 0), camera(above, {0, 0, 0}), true},
        {"looking out to the horizon", floor(160, 0), camera(above, {0, 10, 20}), false},
        {"a floor smaller than the view", floor(6, 0), camera(above, {0, 0, 0}), false},
        {"a sloping box", floor(160, 20), camera(above, {0, 0, 0}), false},
        {"from under the top", floor(160, 0), camera({0, -2, -8}, {0, -3, 0}), false},
    };
    for (const Case& c : cases) EXPECT_EQ(desktop::TopFillsView(c.box, c.viewProjection), c.hides) << c.what;
}

}  // namespace
