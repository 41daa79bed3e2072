// The app's life cycle as a phone gives it: sent to the background in the middle of a level, and back.
#include <gtest/gtest.h>

#include <memory>

#include "core/BuildOrder.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScreenRect.h"
#include "level/TimeController.h"
#include "support/Game.h"

using namespace engine;

namespace {

// A memory store that counts its flushes.
class FlushCountingStore final : public ProgressStore {
public:
    std::int32_t GetInt(std::string_view key, std::int32_t fallback) const override { return inner_->GetInt(key, fallback); }
    void SetInt(std::string_view key, std::int32_t value) override { inner_->SetInt(key, value); }
    bool HasKey(std::string_view key) const override { return inner_->HasKey(key); }
    void DeleteKey(std::string_view key) override { inner_->DeleteKey(key); }
    void Flush() override { ++flushes; }
    std::string Describe() const override { return "counting memory"; }
    int flushes = 0;

private:
    std::unique_ptr<ProgressStore> inner_ = MakeMemoryStore();
};

TEST(AppLifecycle, TheBackgroundHoldsTheLevelSilencesItAndFlushesProgressAndTheForegroundGoesOn) {
    testkit::Game game;
    auto owned = std::make_unique<FlushCountingStore>();
    FlushCountingStore& store = *owned;
    game.sim.engine().SetStore(std::move(owned));
    game.Load(game::scenes::kFirstStoryLevel);
    ASSERT_GE(game.RunUntil([&] { return game.Shown("dialogs/MD/play"); }), 0);
    game.Tap("dialogs/MD/play");
    game.RunFor(1);
    Joystick* stick = game.sim.scene().FindObjectsOfType<Joystick>().at(0);
    const glm::vec2 centre = stick->GetComponent<ScreenRect>()->centerPixels();
    game.FingerDown(1, centre + glm::vec2(0, 40));  // walking forward
    game.RunFor(0.5);
    ASSERT_TRUE(stick->dragging());

    auto* clock = game.sim.scene().FindObjectsOfType<game::TimeController>().at(0);
    GameObject& hero = game.Get("Player");
    const double time = Time::time();
    const float left = clock->timeToCompleteLevel;
    const glm::vec3 at = hero.transform().position();
    const std::size_t plays = game.sounds().plays().size();

    game.sim.engine().EnterBackground();
    EXPECT_EQ(store.flushes, 1);
    EXPECT_TRUE(game.sounds().paused());
    game.RunFor(3);
    game.sim.engine().EnterBackground();  // told twice (Android's "will" and "did"): once is enough
    EXPECT_EQ(store.flushes, 1);
    EXPECT_EQ(Time::time(), time);
    EXPECT_EQ(clock->timeToCompleteLevel, left);
    EXPECT_EQ(hero.transform().position(), at);
    EXPECT_EQ(game.sounds().plays().size(), plays);

    // Back: the level goes on from where it was; the finger that held the stick was let go.
    game.sim.engine().EnterForeground();
    EXPECT_FALSE(game.sounds().paused());
    game.Step();
    EXPECT_FALSE(stick->dragging());
    game.RunFor(1);
    EXPECT_NEAR(Time::time() - time, 1 + game.sim.frameTime(), 1e-6);
    EXPECT_LT(clock->timeToCompleteLevel, left);
    EXPECT_FALSE(game.Shown("dialogs/success"));
    EXPECT_EQ(game.logged("The app went to the background"), 1u);
    EXPECT_EQ(game.logged("The app came back to the foreground"), 1u);

    // A low-memory notice drops the caches and leaves the game running.
    game.sim.engine().LowMemory();
    EXPECT_EQ(game.sounds().cachesDropped(), 1);
    game.RunFor(0.5);
    EXPECT_GT(Time::time() - time, 1.4);
}

}  // namespace
