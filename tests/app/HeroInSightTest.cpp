// Every story level, played by the autoplay bot and drawn by the desktop renderer: right after
// "play" and 10 s later the hero shows on the screen (his pixels are found by drawing the frame
// with him and without him), and no on-screen control stands over him. A blow on the hero shows
// on the screen's edges.
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "combat/HitFlash.h"
#include "core/BuildOrder.h"
#include "desktop/DesktopApp.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Simulation.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"
#include "support/Game.h"
#include "support/LevelFixture.h"
#include "level/TimeController.h"
#include "app/GlChild.h"
#include "support/StoryPlans.h"

using namespace engine;
namespace bot = testing_support;

namespace {

// The child's window, the game's Screen and the pixels read back all take this size; if they
// differed, screen points and pixels would no longer match.
constexpr int kWidth = 1280, kHeight = 720;
constexpr int kEnoughPixels = 400;  // about a 20 x 20 patch of the hero at 1280 x 720

// The renderers may sit on any child, so the whole tree below the object is walked, with a list of
// open nodes in place of recursion. Nothing in it is special to the hero: the crowd test hides a
// guard with it.
void SetHeroDrawn(GameObject& hero, bool drawn) {
    std::vector<Transform*> open{&hero.transform()};
    while (!open.empty()) {
        Transform* t = open.back();
        open.pop_back();
        for (Renderer* r : t->gameObject().GetComponents<Renderer>()) r->SetEnabled(drawn);
        for (Transform* child : t->children()) open.push_back(child);
    }
}

// The hero's pixels: those that change when he is not drawn. The picture is saved with them marked.
int HeroPixels(Engine& engine, desktop::FrameRenderer& renderer, GameObject& hero, const std::string& picture) {
    // The game is not stepped between the two drawings, so the hero is the only thing that can
    // differ between them.
    renderer.Draw(engine, kWidth, kHeight, false, "");
    bot::Pixels with = bot::ReadPixels(kWidth, kHeight);
    SetHeroDrawn(hero, false);
    renderer.Draw(engine, kWidth, kHeight, false, "");
    const bot::Pixels without = bot::ReadPixels(kWidth, kHeight);
    // He is shown again at once, since the game goes on and later pictures need him.
    SetHeroDrawn(hero, true);
    with.Save(picture + ".png");
    int count = 0;
    bot::Pixels mask = with;
    for (std::size_t i = 0; i < with.rgba.size(); i += 4) {
        int difference = 0;
        for (int c = 0; c < 3; ++c) difference += std::abs(int(with.rgba[i + c]) - int(without.rgba[i + c]));
        // The differences of red, green and blue are summed: a change of 8 in each gives 24 and
        // does not count, 9 in each gives 27 and does. Slight changes of shade are left out this
        // way.
        const bool his = difference > 24;
        count += his;
        for (int c = 0; c < 3; ++c) mask.rgba[i + c] = his ? 255 : 0;
    }
    mask.Save(picture + "-mask.png");
    return count;
}

// The on-screen control (a ScreenRect that draws) over the hero's feet, middle or head, or "".
std::string ControlOverHero(const Scene& scene, const Camera& camera, const GameObject& hero) {
    for (float height : {0.2f, 1.0f, 1.7f}) {
        const glm::vec3 p = camera.WorldToScreenPoint(hero.transform().position() + glm::vec3(0, height, 0));
        // A point behind the camera has no meaningful place on the screen, so it can't be covered.
        if (p.z <= 0) continue;
        for (const auto& object : scene.objects()) {
            if (!object->activeInHierarchy()) continue;
            const auto rect = object->GetComponent<ScreenRect>();
            const auto image = object->GetComponent<Image>();
            // A picture with an alpha of 0.3 or less lets the hero show and does not count as
            // covering him. The first control found in scene order is named, even if several
            // overlap.
            if (rect && image && image->enabled() && image->color.w > 0.3f && rect->Contains(glm::vec2(p)))
                return object->name();
        }
    }
    return "";
}

struct Sight {
    int pixels = 0;
    std::string control;
};

// The parameter is the scene's number, given by the range at the end of the file.
class HeroInSightTest : public ::testing::TestWithParam<int> {};

TEST_P(HeroInSightTest, TheHeroShowsAtTheStartAndTenSecondsLater) {
    const int scene = GetParam();
    const std::filesystem::path folder = std::filesystem::path(CELLBREAK_SCREENSHOT_DIR) / "hero-in-sight";
    std::filesystem::create_directories(folder);
    // The body runs in a forked child, so nothing it changes in memory reaches this process. The
    // findings have to travel in the returned text, and the expectations are checked here, after
    // it.
    const std::string report = bot::InGlChild(kWidth, kHeight, [&] {
        Screen::SetSize(kWidth, kHeight);
        testkit::Game game;  // the shipped scenes, fresh statics, adverts that stay loading
        Simulation& sim = game.sim;
        sim.LoadScene(scene);
        // The plan that wins the level is wanted. Every scene in the range needs such a run, for
        // `run` is dereferenced just below; when several match, the last is taken.
        const bot::StoryRun* run = nullptr;
        for (const bot::StoryRun& r : bot::StoryRuns())
            if (r.scene == scene && r.ending == bot::Ending::Success) run = &r;
        bot::LevelBot player(sim, run->plan);
        std::unique_ptr<desktop::FrameRenderer> renderer = desktop::MakeGlRenderer();
        std::ostringstream out;
        // The bot plays on until `after` seconds have passed since "play", but no further than
        // `after` + 40 on the game's clock: 50 for the later look. If the hero or camera is gone,
        // a line with 0 pixels is written, so the look still counts and fails on its pixels.
        auto look = [&](const char* when, double after) {
            while ((!player.played() || Time::time() - player.playedAt() < after) && Time::time() < after + 40) player.Step();
            Ref<GameObject> hero = GameObject::Find("Player");
            Ref<GameObject> eye = GameObject::Find("Level camera");
            if (!hero || !eye) {
                out << when << " 0 -\n";
                return;
            }
            const std::string picture = (folder / ("scene" + std::to_string(scene) + "-" + when)).string();
            const int pixels = HeroPixels(sim.engine(), *renderer, *hero, picture);
            const std::string control = ControlOverHero(sim.scene(), *eye->GetComponent<Camera>(), *hero);
            // The dash stands for no control: the reader splits at blanks, and an empty field
            // would shift the values after it.
            out << when << ' ' << pixels << ' ' << (control.empty() ? "-" : control) << '\n';
        };
        // Both looks share one bot and one game, so the earlier moment must come first.
        look("start", 0.5);
        look("later", 10.0);
        return out.str();
    });
    std::istringstream lines(report);
    int shots = 0;
    for (std::string when, control; lines >> when;) {
        int pixels = 0;
        lines >> pixels >> control;
        ++shots;
        SCOPED_TRACE(when);
        EXPECT_GE(pixels, kEnoughPixels) << "the hero hardly shows";
        EXPECT_EQ(control, "-") << "a control covers the hero";
    }
    // This catches a child that never drew: its "no window" is read as a single look, not two, and
    // the report is printed.
    EXPECT_EQ(shots, 2) << report;
}

// Level 1's guards crowd round the hero in his cell; one of them stands right before him, between
// him and the camera. The hero shows through him: as much of him as with that guard not drawn.
TEST(HeroInSightTest, TheHeroShowsThroughAGuardStandingBeforeHim) {
    const std::string report = bot::InGlChild(kWidth, kHeight, [&] {
        Screen::SetSize(kWidth, kHeight);
        testkit::Game game;
        game.sim.LoadScene(3);
        bot::LevelBot player(game.sim, {bot::StrikeCellmate(1), bot::Fight(3)});
        // A guard within 1.6 of the hero will do, as he is moved into place afterwards. The result
        // is null while none is near, which keeps the loop below stepping.
        const auto nearestGuard = [] {
            Ref<GameObject> hero = GameObject::Find("Player"), nearest;
            for (const char* tag : {"Enemy", "PoliceMan"})
                for (const Ref<GameObject>& guard : GameObject::FindGameObjectsWithTag(tag))
                    if (hero && guard->name() != "Enemy2" && guard->name() != "Cellmate" &&
                        glm::distance(guard->transform().position(), hero->transform().position()) < 1.6f)
                        nearest = guard;
            return nearest;
        };
        for (int frame = 0; frame < 60 * 60 && !nearestGuard(); ++frame) player.Step();  // frames: a result stops the clock
        Ref<GameObject> hero = GameObject::Find("Player"), eye = GameObject::Find("Level camera"), guard = nearestGuard();
        if (!hero || !eye || !guard) return std::string("no guard came to the hero");
        glm::vec3 toCamera = eye->transform().position() - hero->transform().position();
        // The direction is flattened so that the guard stands on the hero's own level, 0.8 from
        // him toward the camera.
        toCamera.y = 0;
        guard->transform().SetPosition(hero->transform().position() + glm::normalize(toCamera) * 0.8f);
        std::unique_ptr<desktop::FrameRenderer> renderer = desktop::MakeGlRenderer();
        const std::filesystem::path folder = std::filesystem::path(CELLBREAK_SCREENSHOT_DIR) / "hero-in-sight";
        std::filesystem::create_directories(folder);
        // The count with the guard drawn must come first, because he is hidden for the second one
        // and not shown again.
        const int behind = HeroPixels(game.sim.engine(), *renderer, *hero, (folder / "scene3-crowd").string());
        SetHeroDrawn(*guard, false);
        const int alone = HeroPixels(game.sim.engine(), *renderer, *hero, (folder / "scene3-crowd-alone").string());
        return std::to_string(behind) + " " + std::to_string(alone);
    });
    std::istringstream values(report);
    int behind = 0, alone = 0;
    // A message such as "no guard came to the hero" holds no numbers, so reading fails here and
    // the message is printed.
    ASSERT_TRUE(values >> behind >> alone) << report;
    EXPECT_GE(alone, kEnoughPixels);
    // With 1000 pixels alone, at least 900 must still show behind the guard.
    EXPECT_GE(behind, alone * 9 / 10) << "the guard hides the hero";
}

// How much redder than grey the middle of the screen's left edge is, at each moment: before a
// blow, as it lands, and a second later.
TEST(HeroHurtTest, ABlowOnTheHeroReddensTheScreensEdgesForAMoment) {
    const std::string report = bot::InGlChild(kWidth, kHeight, [&] {
        Screen::SetSize(kWidth, kHeight);
        Simulation sim;
        testkit::InstallTestAdverts();
        // The time scale and the flag below are static and not part of the Simulation, so they are
        // set by hand before the level starts.
        Time::SetTimeScale(1);
        game::TimeController::isTimeOver = false;
        if (!game::RegisterBuildOrder(sim.engine()).empty()) return std::string("no build order");
        sim.LoadScene(5);
        bot::LevelBot player(sim, {bot::Wait()});
        while ((!player.played() || Time::time() - player.playedAt() < 0.5) && Time::time() < 30) player.Step();
        std::unique_ptr<desktop::FrameRenderer> renderer = desktop::MakeGlRenderer();
        auto redness = [&](const char* when) {
            renderer->Draw(sim.engine(), kWidth, kHeight, false, "");
            const bot::Pixels picture = bot::ReadPixels(kWidth, kHeight);
            picture.Save((std::filesystem::path(CELLBREAK_SCREENSHOT_DIR) / "hero-in-sight" / ("hurt-" + std::string(when) + ".png")).string());
            const unsigned char* p = picture.At(3, kHeight / 2);
            // Red less the mean of green and blue: a grey pixel gives 0, and (200, 50, 70) gives
            // 200 - 60 = 140.
            return std::to_string(int(p[0]) - (int(p[1]) + int(p[2])) / 2);
        };
        Ref<GameObject> hero = GameObject::FindWithTag("Player");
        if (!hero) return std::string("no hero");
        std::filesystem::create_directories(std::filesystem::path(CELLBREAK_SCREENSHOT_DIR) / "hero-in-sight");
        const std::string before = redness("before");
        game::HitFlash::On(*hero);
        // No step is taken between the blow and this picture, so the flash is seen as it starts.
        const std::string struck = redness("struck");
        sim.Advance(1.0);
        return before + " " + struck + " " + redness("later");
    });
    std::istringstream values(report);
    int before = 0, struck = 0, later = 0;
    ASSERT_TRUE(values >> before >> struck >> later) << report;
    EXPECT_GT(struck, before + 60) << "the blow does not show";
    EXPECT_LT(std::abs(later - before), 20) << "the red stays";
}

// The upper end is left out, so the scenes are 3 to 22, and each test is named after its scene, as
// in "scene3".
INSTANTIATE_TEST_SUITE_P(StoryLevels, HeroInSightTest, ::testing::Range(3, 23),
                         [](const auto& info) { return "scene" + std::to_string(info.param); });

}  // namespace
