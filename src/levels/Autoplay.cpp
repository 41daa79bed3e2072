/*
 * Lets a bot play one level in a simulation and reports how it ended. PlayLevel clears what an
 * earlier level may have left, loads the scene and steps the bot until a result dialog is active
 * or a time bound is reached, then reads the ending from the dialogs. WinningPlan supplies a plan
 * from the story runs that end in success.
 */
#include "levels/Autoplay.h"

#include <memory>

#include "ads/KavrelDemoScript.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ads/Adverts.h"
#include "engine/ads/TestAdProvider.h"
#include "level/GameDialogs.h"
#include "level/LevelTimeLimits.h"
#include "level/TimeController.h"
#include "levels/LevelBot.h"
#include "levels/StoryPlans.h"

namespace game::autoplay {

using namespace engine;

namespace {

// Adverts that stay loading, so that none gets in the way of the level's end.
void SilenceAdverts() {
    KavrelDemoScript::interstitial.reset();
    KavrelDemoScript::bannerView.reset();
    if (Adverts* adverts = Adverts::Find()) adverts->UseProvider(std::make_unique<TestAdProvider>()).outcome = AdOutcome::StayLoading;
}

}  // namespace

PlayResult PlayLevel(Simulation& sim, int scene, const Plan& plan, double pressEvery) {
    SilenceAdverts();
    // A pause or time-up leaves the scale at 0, which would hold the scaled clock that the loop's
    // bounds are measured on.
    Time::SetTimeScale(1);
    sim.LoadScene(scene);
    TimeController::isTimeOver = false;  // left over from an earlier level in this program
    LevelBot player(sim, plan);
    if (pressEvery > 0) player.PressNoFasterThan(pressEvery);

    PlayResult result;
    result.limit = scene >= 0 && scene < static_cast<int>(kLevelTimeLimits.size()) ? kLevelTimeLimits[scene] : 180;
    Ref<GameObject> camera = GameObject::FindWithTag("MainCamera");
    Ref<GameDialogs> dialogs = camera ? camera->GetComponent<GameDialogs>() : nullptr;
    // Without the dialogs no ending can be seen, so the result goes back with only its limit
    // filled in.
    if (!dialogs) return result;
    auto ended = [&] { return dialogs->success->activeSelf() || dialogs->failed->activeSelf() || dialogs->timesup->activeSelf(); };
    // Two bounds end a run that opens no dialog: with a limit of 120, 130 s after playedAt once
    // played() is true, or 180 s on the clock in any case.
    while (!ended() && (!player.played() || Time::time() - player.playedAt() < result.limit + 10) && Time::time() < result.limit + 60)
        player.Step();
    result.played = player.played();
    result.took = player.played() ? Time::time() - player.playedAt() : 0;
    // Success is tested first, so it wins if more than one dialog is active.
    result.end = dialogs->success->activeSelf()   ? PlayResult::End::Success
                 : dialogs->timesup->activeSelf() ? PlayResult::End::TimesUp
                 : dialogs->failed->activeSelf()  ? PlayResult::End::Failed
                                                  : PlayResult::End::None;
    result.where = "goal " + std::to_string(player.goal()) + ", kills " + std::to_string(player.kills()) + ", " +
                   std::to_string(result.took) + " s";
    return result;
}

// Gives the first successful run listed for the scene, or null if it has none, which the caller
// must check.
const Plan* WinningPlan(int scene) {
    for (const StoryRun& run : StoryRuns())
        if (run.scene == scene && run.ending == Ending::Success) return &run.plan;
    return nullptr;
}

}  // namespace game::autoplay
