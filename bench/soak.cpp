// soak: plays story levels headless with random input (joystick, taps anywhere, the level's fight
// buttons), restarting a level whenever it ends, for a chosen game time per level, and prints the
// resident memory at the start and the end of each. A long game must not grow.
//
//   soak [--minutes M] [--seed N] [LEVEL...]      (levels are scene indices; default 3 to 22)
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/BuildOrder.h"
#include "engine/GameObject.h"
#include "engine/Simulation.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScreenRect.h"

namespace {

double ResidentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The level's fight and tool buttons, under both kinds of hero.
const char* const kButtons[] = {"controllers/Btns/btn_punchBtn", "controllers/Btns/btn_kickBtn",
                                "controllers/Btns/btn_rodBtn",   "controllers/Btns/btn_hammerBtn",
                                "controllers/Btns/punchBtn",     "controllers/Btns/kickBtn",
                                "controllers/Btns/punchBtn2"};

class RandomPlayer {
public:
    RandomPlayer(engine::Simulation& sim, unsigned seed) : sim_(sim), random_(seed) {
        engine::Joystick::SetStickSource([this] { return stick_; });
    }
    ~RandomPlayer() { engine::Joystick::SetStickSource({}); }

    // One frame of play (two for a tap).
    void Step() {
        std::uniform_real_distribution<float> unit(0, 1);
        if (unit(random_) < 1.0f / 30) stick_ = {unit(random_) * 2 - 1, unit(random_) * 2 - 1};
        const float roll = unit(random_);
        if (roll < 0.03f) return TapObject("dialogs/MD/play");
        if (roll < 0.08f) return TapObject(kButtons[random_() % std::size(kButtons)]);
        if (roll < 0.09f) return Tap({unit(random_) * engine::Screen::width(), unit(random_) * engine::Screen::height()});
        sim_.Step();
    }

private:
    void TapObject(const char* path) {
        engine::Ref<engine::GameObject> object = engine::GameObject::Find(path);
        if (!object || !object->activeInHierarchy()) return sim_.Step();
        if (auto rect = object->GetComponent<engine::ScreenRect>()) return Tap(rect->centerPixels());
        if (auto camera = engine::Camera::main())
            return Tap(glm::vec2(camera->WorldToScreenPoint(object->transform().position())));
        sim_.Step();
    }
    void Tap(glm::vec2 at) {
        sim_.PointerDown(at);
        sim_.Step();
        sim_.PointerUp(at);
        sim_.Step();
    }

    engine::Simulation& sim_;
    std::mt19937 random_;
    glm::vec2 stick_{0};
};

struct Result {
    int level;
    double startMb, endMb;
    int restarts;
    double seconds;
    unsigned long long logLines;  // written over the whole game
    std::size_t logKept;          // of which the log holds
};

Result Soak(int level, double minutes, unsigned seed) {
    engine::Simulation sim;
    game::RegisterBuildOrder(sim.engine());
    RandomPlayer player(sim, seed + static_cast<unsigned>(level));
    sim.LoadScene(level);
    // The start is measured after a minute of play, once the level's pools and caches are warm.
    const double warmUp = 60.0, end = warmUp + minutes * 60.0;
    double startMb = 0;
    int restarts = 0;
    const auto began = std::chrono::steady_clock::now();
    for (double played = 0; played < end; played = sim.engine().realtimeSinceStartup()) {
        player.Step();
        if (!sim.engine().scene() || sim.engine().scene()->buildIndex() != level) {
            sim.LoadScene(level);
            ++restarts;
        }
        if (startMb == 0 && played >= warmUp) startMb = ResidentMegabytes();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return {level, startMb, ResidentMegabytes(), restarts, seconds, sim.log().written(), sim.log().lines().size()};
}

}  // namespace

int main(int argc, char** argv) {
    double minutes = 120;
    unsigned seed = 1;
    std::vector<int> levels;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--minutes" && i + 1 < argc) minutes = std::atof(argv[++i]);
        else if (arg == "--seed" && i + 1 < argc) seed = static_cast<unsigned>(std::atoi(argv[++i]));
        else levels.push_back(std::atoi(arg.c_str()));
    }
    if (levels.empty())
        for (int level = 3; level <= 22; ++level) levels.push_back(level);
    std::printf("level | start MB | end MB | growth MB | restarts | game min | real s | log lines | kept\n");
    for (int level : levels) {
        const Result r = Soak(level, minutes, seed);
        std::printf("%5d | %8.1f | %6.1f | %9.1f | %8d | %8.0f | %6.1f | %9llu | %zu\n", r.level, r.startMb, r.endMb,
                    r.endMb - r.startMb, r.restarts, minutes, r.seconds, r.logLines, r.logKept);
        std::fflush(stdout);
    }
    return 0;
}
