// The story levels as a player meets them, headless:
//  - the wall-clock cost of each simulation frame over 60 s of autoplay from "play" (or to the
//    level's end), median and worst, per story level;
//  - the load time of every scene of the build order, its navigation mesh included;
//  - the peak resident memory of a headless level run, each level in a fresh process of this
//    program (`level_bench --level-run N` plays level N once and exits).
// A table of all figures per scene is printed at the end. Run it pinned to one core (bench/README.md).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include "FreshProcessMemory.h"

#include "ads/KavrelDemoScript.h"
#include "core/BuildOrder.h"
#include "engine/GameObject.h"
#include "engine/Simulation.h"
#include "engine/Time.h"
#include "engine/ads/Adverts.h"
#include "engine/ads/TestAdProvider.h"
#include "level/GameDialogs.h"
#include "level/TimeController.h"
#include "support/StoryPlans.h"

using namespace engine;
using namespace game;
namespace bot = testing_support;

namespace {

using Clock = std::chrono::steady_clock;

// The glue forgets an earlier run's adverts, and new ones stay loading, so no advert stops a run.
void HoldAdverts() {
    KavrelDemoScript::interstitial.reset();
    KavrelDemoScript::bannerView.reset();
    Adverts::Find()->UseProvider(std::make_unique<TestAdProvider>()).outcome = AdOutcome::StayLoading;
}
constexpr double kPlaySeconds = 60;
constexpr int kEmptyScene = 1000;  // a scene of nothing, loaded between timed loads

// The winning plan of the scene's row, or fighting all comers for a scene without a row yet.
const bot::Plan& PlanFor(int scene) {
    for (const bot::StoryRun& run : bot::StoryRuns())
        if (run.scene == scene && run.ending == bot::Ending::Success) return run.plan;
    static const bot::Plan fallback{bot::Fight(100)};
    return fallback;
}

bool HasRow(int scene) { return &PlanFor(scene) != &PlanFor(-1); }

struct LevelRun {
    std::vector<double> frameMicros;  // each simulation frame from "play" on
    const char* ending = "playing";   // how the run stopped: "won", "failed", "time up" or still playing
};

// Plays the level with the bot from "play" for kPlaySeconds of game time or until a result dialog shows.
LevelRun PlayLevel(int scene) {
    Simulation sim;
    HoldAdverts();
    Time::SetTimeScale(1);
    RegisterBuildOrder(sim.engine());
    sim.LoadScene(scene);
    TimeController::isTimeOver = false;  // left over from an earlier level in this process
    Ref<GameObject> camera = GameObject::FindWithTag("MainCamera");
    GameDialogs* dialogs = camera ? camera->GetComponent<GameDialogs>().get() : nullptr;

    LevelRun run;
    run.frameMicros.reserve(static_cast<std::size_t>(kPlaySeconds * 60) + 16);
    bot::LevelBot player(sim, PlanFor(scene));
    // LEVEL_BENCH_SLOW=<us> prints each frame slower than that, to find what to profile.
    static const double slowMicros = std::getenv("LEVEL_BENCH_SLOW") ? std::atof(std::getenv("LEVEL_BENCH_SLOW")) : 0;
    player.SetFrameRunner([&](Simulation& s) {
        const auto start = Clock::now();
        s.Step();
        const std::chrono::duration<double, std::micro> took = Clock::now() - start;
        if (!player.played()) return;
        run.frameMicros.push_back(took.count());
        if (slowMicros > 0 && took.count() > slowMicros)
            std::printf("scene %d: frame of %.0f us at %.3f s of play\n", scene, took.count(), Time::time() - player.playedAt());
    });
    auto ended = [&] {
        if (!dialogs) return false;
        if (dialogs->success->activeSelf()) return run.ending = "won", true;
        if (dialogs->failed->activeSelf()) return run.ending = "failed", true;
        if (dialogs->timesup->activeSelf()) return run.ending = "time up", true;
        return false;
    };
    // "play" shows within the level's intro; a level that never offers it is played for the same time.
    while (!ended() && (player.played() ? Time::time() - player.playedAt() : Time::time()) < kPlaySeconds) player.Step();
    if (!player.played()) run.ending = "no \"play\" (not a playable level yet)";
    return run;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    const auto at = v.begin() + static_cast<std::ptrdiff_t>(p * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), at, v.end());
    return *at;
}
double Median(std::vector<double> v) { return Percentile(std::move(v), 0.5); }

// Figures per scene, over the repetitions, for the table.
struct Figures {
    std::vector<double> medianMicros, worstMicros, worstRawMicros, loadMillis;
    double residentMegabytes = 0;
    const char* ending = "";
};
std::map<int, Figures> figures;

// Each iteration plays the level once. The play is the same every time (a fixed frame time, seed and
// plan), so frame i of one run is frame i of the next: the cost of a frame is its least over the runs,
// which leaves out the time this process lost to others on a busy machine. The worst raw frame is
// the slowest of any run.
void BM_LevelFrames(benchmark::State& state, int scene) {
    std::vector<double> best;
    double worstRaw = 0;
    LevelRun run;
    for (auto _ : state) {
        run = PlayLevel(scene);
        const std::vector<double>& frames = run.frameMicros;
        if (best.empty()) best = frames;
        best.resize(std::min(best.size(), frames.size()));
        for (std::size_t i = 0; i < best.size(); ++i) best[i] = std::min(best[i], frames[i]);
        double total = 0;
        for (double f : frames) total += f, worstRaw = std::max(worstRaw, f);
        state.SetIterationTime(total / 1e6);
    }
    const double median = Median(best);
    const double worst = best.empty() ? 0 : *std::max_element(best.begin(), best.end());
    state.counters["median_us"] = median;
    state.counters["p99_us"] = Percentile(best, 0.99);
    state.counters["worst_us"] = worst;
    state.counters["worst_raw_us"] = worstRaw;
    state.counters["frames"] = static_cast<double>(best.size());
    state.SetLabel(std::string(run.ending) + (HasRow(scene) ? "" : ", no plan row: Fight(100)"));
    Figures& f = figures[scene];
    f.ending = run.ending;
    if (best.empty()) return;
    f.medianMicros.push_back(median);
    f.worstMicros.push_back(worst);
    f.worstRawMicros.push_back(worstRaw);
}

// Loading a scene: building its objects and navigation mesh and running the frame that brings it in.
void BM_LoadScene(benchmark::State& state, int scene) {
    Simulation sim;
    HoldAdverts();
    Time::SetTimeScale(1);
    RegisterBuildOrder(sim.engine());
    sim.AddScene(kEmptyScene, "BenchEmpty", [](Scene&) {});
    std::vector<double> millis;
    for (auto _ : state) {
        sim.LoadScene(kEmptyScene);  // unloading the last copy is not part of loading
        const auto start = Clock::now();
        sim.LoadScene(scene);
        const std::chrono::duration<double> took = Clock::now() - start;
        state.SetIterationTime(took.count());
        millis.push_back(took.count() * 1e3);
    }
    state.counters["median_ms"] = Median(millis);
    figures[scene].loadMillis.push_back(Median(millis));
}

void PrintTable() {
    std::printf("\n%5s %10s %10s %14s %9s %13s  %s\n", "scene", "median us", "worst us", "worst raw us",
                "load ms", "peak RSS MB", "bot run");
    auto cell = [](const std::vector<double>& v, const char* format) {
        char text[32] = "-";
        if (!v.empty()) std::snprintf(text, sizeof text, format, Median(v));
        return std::string(text);
    };
    for (auto& [scene, f] : figures) {
        char rss[32] = "-";
        if (f.residentMegabytes > 0) std::snprintf(rss, sizeof rss, "%.1f", f.residentMegabytes);
        const bool story = !f.medianMicros.empty();
        std::printf("%5d %10s %10s %14s %9s %13s  %s%s\n", scene, cell(f.medianMicros, "%.0f").c_str(),
                    cell(f.worstMicros, "%.0f").c_str(), cell(f.worstRawMicros, "%.0f").c_str(),
                    cell(f.loadMillis, "%.1f").c_str(), rss, f.ending,
                    story && !HasRow(scene) ? " (no plan row: Fight(100))" : "");
    }
    std::printf("frame costs: each frame's least over the runs of an iteration; worst raw: the slowest frame of any run\n");
    std::printf("targets: median <= 250 us, worst <= 1000 us per frame; load <= 50 ms; peak RSS <= 100 MB\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--level-run") == 0) {
        PlayLevel(std::atoi(argv[2]));
        return 0;
    }
    for (int scene = scenes::kFirstStoryLevel; scene <= scenes::kLastStoryLevel; ++scene)
        benchmark::RegisterBenchmark(("BM_LevelFrames/scene" + std::to_string(scene)).c_str(), BM_LevelFrames, scene)
            ->Iterations(3)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    for (int scene = scenes::kMainMenu; scene <= scenes::kBonusYard; ++scene)
        benchmark::RegisterBenchmark(("BM_LoadScene/scene" + std::to_string(scene)).c_str(), BM_LoadScene, scene)
            ->Iterations(5)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    bool measureMemory = true;
    if (argc == 2 && std::strcmp(argv[1], "--no-memory") == 0) measureMemory = false, --argc;
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Before anything else grows this process: a child's peak counts its parent's size at the spawn.
    if (measureMemory)
        for (int scene = scenes::kFirstStoryLevel; scene <= scenes::kLastStoryLevel; ++scene)
            figures[scene].residentMegabytes = bench::PeakResidentMegabytes(scene);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintTable();
    return 0;
}
