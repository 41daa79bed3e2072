// Story level 3 (the roster hero breaks his cell's wall with the hammer and fights three guards)
// played as a player plays it: the keyboard, a guard roughly in front, pauses between moves, and
// a frame rate far below 60 as on a loaded machine.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "combat/heroattack.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/Time.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Radar.h"
#include "support/Game.h"
#include "support/LevelBot.h"

using namespace engine;
using namespace game;

namespace {

constexpr int kLevel3 = 5;
constexpr float kCellWallZ = -7.0f;  // the breakable wall between the hero's cell and the block

struct Level3 : testkit::Game {
    explicit Level3(double frameTime = 1.0 / 60) : Game(testkit::GameDesc{.frameTime = frameTime}) {
        Load(kLevel3);
        EXPECT_GE(RunUntil([&] { return Shown("dialogs/MD/play"); }, 20), 0);
        Tap("dialogs/MD/play");
        RunFor(0.5);
    }
    GameObject& hero() { return Get("Player"); }
    bool FightButtonsShown() { return Shown("controllers/Btns/punchBtn") && Shown("controllers/Btns/kickbtn"); }
    // Guard `name` stood `metres` from the hero, `degrees` to his right of straight ahead.
    void StandGuard(const std::string& name, float metres, float degrees) {
        const Transform& h = hero().transform();
        const glm::vec3 aside = glm::angleAxis(glm::radians(-degrees), glm::vec3(0, 1, 0)) * h.forward();
        Get(name).transform().SetPosition(h.position() + aside * metres);
    }
};

// The guards patrol the block behind the cell's wall: none walks through it to the hero, and
// none punches him through it, however long he stands at the wall.
TEST(Level3FightTest, NoGuardComesThroughTheCellWall) {
    for (double frameTime : {1.0 / 60, 1.0 / 12}) {
        SCOPED_TRACE(frameTime);
        Level3 game(frameTime);
        game.sim.KeyDown(KeyCode::W);  // up to the wall, and on into it
        game.RunFor(2.0);
        const std::size_t punchesBefore = game.plays("hit");
        game.RunFor(12.0);
        game.sim.KeyUp(KeyCode::W);
        EXPECT_LT(game.hero().transform().position().z, kCellWallZ);
        for (const char* guard : {"Enemy1", "Enemy3", "Enemy4"})
            EXPECT_GT(game.Get(guard).transform().position().z, kCellWallZ + 0.3f) << guard;
        EXPECT_EQ(game.plays("hit"), punchesBefore);  // no punch landed on the hero
    }
}

// A punch at a guard in reach lands, straight ahead, a little to one side or behind the hero (he
// turns to him), at 60 and at 12 frames a second.
TEST(Level3FightTest, APunchLandsOnAGuardInReachInAnyDirection) {
    struct Case {
        double frameTime;
        float degrees;
    };
    for (const Case c : {Case{1.0 / 60, 0}, Case{1.0 / 60, 20}, Case{1.0 / 60, -20}, Case{1.0 / 12, 20}, Case{1.0 / 60, 180},
                         Case{1.0 / 60, -140}, Case{1.0 / 12, 160}}) {
        SCOPED_TRACE(std::to_string(c.frameTime) + " s a frame, " + std::to_string(c.degrees) + " degrees");
        Level3 game(c.frameTime);
        game.StandGuard("Enemy1", 1.3f, c.degrees);
        game.RunFor(0.2);
        game.Key(KeyCode::J);
        game.RunFor(1.2);
        EXPECT_EQ(heroattack::eneCounter1, 1);
    }
}

// With a guard in front and a nearer one behind, the punch goes to the one in front.
TEST(Level3FightTest, APunchPrefersTheGuardInFront) {
    Level3 game;
    game.StandGuard("Enemy1", 1.5f, 0);
    game.StandGuard("Enemy3", 1.0f, 180);
    game.RunFor(0.2);
    game.Key(KeyCode::J);
    game.RunFor(1.2);
    EXPECT_EQ(heroattack::eneCounter1, 1);
    EXPECT_EQ(heroattack::eneCounter3, 0);
}

// A punch pressed while the last one is still under way (its button away) is not lost: it comes
// once the buttons are back, if that is soon; one pressed long before is dropped.
TEST(Level3FightTest, APunchPressedDuringTheLastOneFollowsIt) {
    Level3 game;
    game.StandGuard("Enemy1", 1.3f, 0);
    game.RunFor(0.2);
    game.Key(KeyCode::J);
    game.RunFor(0.3);
    ASSERT_FALSE(game.FightButtonsShown());
    game.Key(KeyCode::J);
    game.RunFor(2.5);
    EXPECT_EQ(heroattack::eneCounter1, 2);
    EXPECT_TRUE(game.FightButtonsShown());
    game.Get("controllers/Btns/punchBtn").SetActive(false);  // away for good
    game.Key(KeyCode::J);
    game.RunFor(2.0);
    game.Get("controllers/Btns/punchBtn").SetActive(true);
    game.RunFor(1.5);
    EXPECT_EQ(heroattack::eneCounter1, 2);
}

// A punch that turns the hero to a guard behind him leaves the view where it was; the player's
// next move turns him back the way the view looks, and he walks that way.
TEST(Level3FightTest, ABlowsTurnDoesNotSwingTheView) {
    Level3 game;
    game.RunFor(2.0);  // the view has settled behind the hero
    const Transform& view = game.Get("Level camera").transform();
    const glm::vec3 viewAhead = glm::normalize(glm::vec3(view.forward().x, 0, view.forward().z));
    game.StandGuard("Enemy1", 1.2f, 180);
    game.RunFor(0.2);
    game.Key(KeyCode::J);
    game.RunFor(1.5);
    ASSERT_EQ(heroattack::eneCounter1, 1);
    EXPECT_LT(glm::dot(game.hero().transform().forward(), viewAhead), -0.9f);  // he faces the guard
    const glm::vec3 nowAhead = glm::normalize(glm::vec3(view.forward().x, 0, view.forward().z));
    EXPECT_GT(glm::dot(nowAhead, viewAhead), 0.98f);
    game.sim.KeyDown(KeyCode::W);
    game.Step(2);
    game.sim.KeyUp(KeyCode::W);
    EXPECT_GT(glm::dot(game.hero().transform().forward(), viewAhead), 0.98f);
}

// Pausing (P) during a strike hides the hero, which cuts the strike short: the fight buttons
// come back with the resume, and the next punch lands. While a strike has them away, their dim
// stand-ins show in their place; the pause dialog has the screen without them.
TEST(Level3FightTest, APauseDuringAStrikeGivesTheFightButtonsBack) {
    Level3 game;
    auto resting = [&] { return game.Shown("controllers/rests/punchBtn rest/look") && game.Shown("controllers/rests/kickbtn rest/look"); };
    game.StandGuard("Enemy1", 1.3f, 0);
    game.RunFor(0.2);
    EXPECT_FALSE(resting());
    game.Key(KeyCode::J);
    game.RunFor(0.2);
    EXPECT_FALSE(game.FightButtonsShown());
    EXPECT_TRUE(resting());
    game.Key(KeyCode::P);
    game.RunFor(0.5);
    ASSERT_TRUE(game.Shown("dialogs/paused"));
    EXPECT_FALSE(game.Shown("controllers/rests/punchBtn rest/look"));
    game.Key(KeyCode::P);
    game.RunFor(0.1);
    EXPECT_FALSE(game.Shown("dialogs/paused"));
    EXPECT_TRUE(game.FightButtonsShown());
    EXPECT_FALSE(resting());
    game.Key(KeyCode::J);
    game.RunFor(1.2);
    EXPECT_EQ(heroattack::eneCounter1, 1);
    EXPECT_TRUE(game.FightButtonsShown());
}

// A pause while the struck guard reels (the blow lands 0.3 s after his "hit") does not lose the
// blow nor leave him reeling: he stands again and the blow counts once.
TEST(Level3FightTest, APauseWhileTheGuardReelsKeepsTheBlow) {
    Level3 game;
    game.StandGuard("Enemy1", 1.3f, 0);
    game.RunFor(0.2);
    game.Key(KeyCode::J);
    game.RunFor(0.62);
    ASSERT_TRUE(game.Get("Enemy1").GetComponent<Animation>()->IsPlaying("hit"));
    game.Key(KeyCode::P);
    game.RunFor(0.5);
    game.Key(KeyCode::P);
    game.RunFor(1.5);
    EXPECT_EQ(heroattack::eneCounter1, 1);
    EXPECT_FALSE(game.Get("Enemy1").GetComponent<Animation>()->IsPlaying("hit"));
    EXPECT_TRUE(game.FightButtonsShown());
}

// The tips say where the hammer lies and what it is for, each until it is done, and then how many
// guards stand between the hero and the rod.
TEST(Level3FightTest, TheTipsLeadToTheHammerThenToTheWallThenToTheGuards) {
    namespace bot = testing_support;
    Level3 game;
    auto tip = [&] { return game.Shown("hud/tip") ? game.Get<TextMesh>("hud/tip").text : std::string(); };
    EXPECT_NE(tip().find("a hammer lies"), std::string::npos) << tip();
    bot::LevelBot player(game.sim, {bot::PickUp("Hammer"), bot::Use("hammerbtn", "Breakable wall"), bot::Wait(3)});
    while (player.goal() < 1 && Time::time() < 60) player.Step();
    EXPECT_NE(tip().find("cracked wall"), std::string::npos) << tip();
    while (player.goal() < 3 && Time::time() < 60) player.Step();
    EXPECT_EQ(tip(), "Tip: beat 3 more guards,\nthen the rod shows.");
}

// A guard killed before a pause is still carried off after it, and leaves no radar blip at the
// hero's feet: the pause hides the hero, which ended the sequence that removes the dead.
TEST(Level3FightTest, TheDeadAreCarriedOffAcrossAPause) {
    Level3 game;
    game.StandGuard("Enemy1", 1.0f, 0);
    heroattack::eneCounter1 = 3;  // the third blow has landed
    game.RunFor(1.0);
    ASSERT_TRUE(heroattack::enemykilled1);
    game.Key(KeyCode::P);
    game.RunFor(0.5);
    game.Key(KeyCode::P);
    game.RunFor(3.6);  // his removal waits its 3.5 s again from the resume
    EXPECT_FALSE(game.Find("Enemy1"));
    for (const glm::vec2& blip : game.Get<Radar>("Player").blips()) EXPECT_GT(glm::length(blip), 0.1f);
}

// A level's dead guards are its own: one killed in the level before does not carry off the
// guard of the same slot here.
TEST(Level3FightTest, TheLastLevelsDeadTakeNoneOfThisLevelsGuards) {
    heroattack::b_death1 = true;  // left by the level played before
    Level3 game;
    game.RunFor(5.0);
    EXPECT_TRUE(game.Find("Enemy1"));
}

// Punch and kick pressed in the same frame (a slow frame takes both keys) make one strike, as a
// press hides both buttons: a second one would land its own blow after the first had killed the
// guard, and its "idle" would stand the dead guard up again.
TEST(Level3FightTest, PunchAndKickInOneFrameStrikeOnceAndTheDeadStayDown) {
    Level3 game;
    game.StandGuard("Enemy3", 1.3f, 0);
    game.RunFor(0.2);
    heroattack::eneCounter3 = 2;  // two blows taken: the next kills him
    game.sim.KeyDown(KeyCode::J);
    game.sim.KeyDown(KeyCode::K);
    game.Step();
    game.sim.KeyUp(KeyCode::J);
    game.sim.KeyUp(KeyCode::K);
    game.RunFor(2.0);
    EXPECT_EQ(heroattack::punchcounter + heroattack::kickcounter, 1);
    EXPECT_TRUE(heroattack::enemykilled3);
    EXPECT_EQ(heroattack::eneCounter3, 5);  // the third blow, and no fourth
    auto& clips = game.Get<Animation>("Enemy3");
    ASSERT_EQ(clips.shownClips().size(), 1u);  // the pose the figure holds
    EXPECT_EQ(clips.shownClips()[0].clip, "death");
}

// However the pause dialog was opened, it says what Escape does there, and one Escape leaves.
TEST(Level3FightTest, ThePauseDialogSaysThatEscapeLeaves) {
    for (KeyCode opener : {KeyCode::P, KeyCode::Escape}) {
        SCOPED_TRACE(KeyName(opener));
        Level3 game;
        game.Key(opener);
        game.RunFor(0.2);
        ASSERT_TRUE(game.Shown("dialogs/paused/keys"));
        EXPECT_EQ(game.Get<TextMesh>("dialogs/paused/keys").text, "Esc: leave the level");
        game.Key(KeyCode::Escape);
        game.RunFor(0.3);
        EXPECT_EQ(game.sceneIndex(), 0);
    }
}

}  // namespace
