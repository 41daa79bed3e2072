/*
 * Presses the hero's action buttons and checks what a press does at once: the animator state,
 * which striking colliders are on, the sound, and the turn towards a foe. The first test drives a
 * table of seven moves through nine scenes, with ByScene working out the disarms that depend on
 * the scene. The others cover the choice of the foe to face and two tools pressed in a row. The
 * colliders are capsules on objects held by the HeroController, and Striker finds them by name.
 */
#include "support/JoystickLevel.h"

#include <map>
#include <set>

using namespace hero_testing;

namespace {

const char* const kColliders[] = {"rightpunch", "leftpunch", "rightkick", "leftkick", "rodused", "hammerused", "keyused"};

// The names are those in kColliders and in the armed field of Move; at() throws for any other
// name, so a new collider has to be added here as well.
Ref<GameObject> Striker(HeroController& h, const std::string& n) {
    const std::map<std::string, Ref<GameObject>> all = {
        {"rightpunch", h.rightpunch}, {"leftpunch", h.leftpunch}, {"rightkick", h.rightkick}, {"leftkick", h.leftkick},
        {"rodused", h.rodused},       {"hammerused", h.hammerused}, {"keyused", h.keyused}};
    return all.at(n);
}

struct Move {
    const char* operation;
    const char* state;
    const char* armed;
    std::set<std::string> disarmedAlways;
    bool strikeDisarms;  // the rod in 4, 5, 7, the hammer in 5, 11, 14, the key in 6, 7, 15
    bool sound;
};

// What the scene-bound disarms of a move are in one scene.
std::set<std::string> ByScene(const Move& m, int scene) {
    std::set<std::string> out;
    // Worked through for scene 5: a punch disarms the rod and the hammer, the Rod move disarms the
    // hammer alone, and WallBreak and Key disarm nothing here. In scene 7 a punch disarms the rod
    // and the key, while Rod and WallBreak disarm just the key.
    const bool rod = m.strikeDisarms && (scene == 4 || scene == 5 || scene == 7);
    const bool hammer = (m.strikeDisarms || std::string(m.operation) == "Rod") && (scene == 5 || scene == 11 || scene == 14);
    const bool key = std::string(m.operation) != "Key" && (scene == 6 || scene == 7 || scene == 15);
    if (rod) out.insert("rodused");
    if (hammer) out.insert("hammerused");
    if (key) out.insert("keyused");
    return out;
}

TEST(HeroButtons, EachMoveArmsItsColliderAndDisarmsTheOthersByScene) {
    const std::set<std::string> limbs = {"rightpunch", "leftpunch", "rightkick", "leftkick"};
    const Move moves[] = {
        {"punchBtn", "Punch 1", "rightpunch", {"leftpunch", "rightkick", "leftkick"}, true, true},
        {"punchBtn2", "Punch 2", "leftpunch", {"rightpunch", "rightkick", "leftkick"}, true, true},
        {"kickBtn", "Kick 1", "rightkick", {"leftpunch", "rightpunch", "leftkick"}, true, true},
        {"kickBtn2", "Kick 2", "leftkick", {"leftpunch", "rightpunch", "rightkick"}, true, true},
        {"Rod", "Rod", "rodused", limbs, false, false},
        {"WallBreak", "Punch 1", "hammerused", limbs, false, false},
        {"Key", "Rod", "keyused", {"rightpunch", "leftpunch", "rightkick", "leftkick", "rodused"}, false, false},
    };
    for (int scene : {3, 4, 5, 6, 7, 11, 14, 15, 20}) {
        JoystickLevel level;
        level.Play(scene);
        HeroController& h = level.controller();
        for (const Move& m : moves) {
            SCOPED_TRACE(testing::Message() << m.operation << " in scene " << scene);
            // Every collider starts switched on, so one found off afterwards was disarmed by this
            // press and not by the move before it in the table.
            for (const char* c : kColliders) Striker(h, c)->GetComponent<CapsuleCollider>()->SetEnabled(true);
            // Set to true beforehand so that the moves which clear it can be told from WallBreak
            // and Key, which leave it as it was.
            level.heroAnimator().SetBool("isReact", true);
            level.sounds().Clear();
            level.Press(m.operation);
            EXPECT_EQ(level.heroState(), m.state);
            EXPECT_TRUE(HeroController::aniControl);
            const std::set<std::string> byScene = ByScene(m, scene);
            for (const char* c : kColliders) {
                const bool off = m.disarmedAlways.count(c) || byScene.count(c);
                EXPECT_EQ(Striker(h, c)->GetComponent<CapsuleCollider>()->enabled(), !off || c == std::string(m.armed)) << c;
            }
            EXPECT_EQ(level.heroAnimator().GetBool("isReact"), std::string(m.operation) == "WallBreak" ||
                                                                   std::string(m.operation) == "Key");
            // The first count ties the sound to the striking limb's own object; the second shows
            // that no other object played it too.
            EXPECT_EQ(level.sounds().Count("punch", Striker(h, m.armed)->name()), m.sound ? 1u : 0u);
            EXPECT_EQ(level.sounds().Count("punch"), m.sound ? 1u : 0u);
        }
    }
}

TEST(HeroButtons, APunchTurnsTheHeroToTheLastFoeInReachPoliceLast) {
    struct Case {
        std::vector<std::pair<const char*, glm::vec3>> foes;  // in scene order
        // In the third case the policeman comes first in the scene and still wins over the later
        // enemy, so the index is 0. The foe at distance 5 and the Rod move leave the hero's
        // rotation untouched.
        int facing;  // index of the foe the hero turns to, -1 for none
        const char* operation;
    };
    const Case cases[] = {
        {{{"Enemy", {1, 0, 0.5f}}, {"Enemy", {-1, 0, 0.5f}}}, 1, "punchBtn"},
        {{{"Enemy", {-1, 0, 0.5f}}, {"Enemy", {1, 0, 0.5f}}}, 1, "kickBtn2"},
        {{{"PoliceMan", {1, 0, -0.5f}}, {"Enemy", {-1, 0, 0.5f}}}, 0, "punchBtn2"},
        {{{"Enemy", {0, 0, 5}}}, -1, "kickBtn"},
        {{{"Enemy", {1, 0, 0.5f}}}, -1, "Rod"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        JoystickLevel level;
        level.Play(16);
        std::vector<GameObject*> foes;
        for (auto& [tag, at] : c.foes) foes.push_back(&level.NewFoe(tag, at));
        level.sim.Step();  // the hero's lists see them
        const glm::quat before = level.hero().transform().rotation();
        level.Press(c.operation);
        Transform& hero = level.hero().transform();
        if (c.facing < 0) {
            EXPECT_EQ(hero.rotation(), before);
        } else {
            // Height is dropped because the turn is judged in the ground plane. A dot product
            // above 0.99 allows about 8 degrees between the hero's forward direction and the foe.
            glm::vec3 to = foes[c.facing]->transform().position() - hero.position();
            EXPECT_GT(glm::dot(glm::normalize(glm::vec3(to.x, 0, to.z)), hero.forward()), 0.99f);
        }
    }
}

// The order matters: in scene 5 Rod switches the hammer's collider off, and WallBreak then
// switches it on without touching the rod's. Pressed the other way round, the hammer would end up
// disarmed.
TEST(HeroButtons, WallBreakAfterRodInScene5LeavesBothToolsArmed) {
    JoystickLevel level;
    level.Play(5);
    level.Press("Rod");
    level.Press("WallBreak");
    EXPECT_TRUE(level.controller().rodused->GetComponent<CapsuleCollider>()->enabled());
    EXPECT_TRUE(level.controller().hammerused->GetComponent<CapsuleCollider>()->enabled());
}

}  // namespace
