// Feeds the desktop game's command line arbitrary arguments (one per line of the input), then looks
// up the start scene the way the program does.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "desktop/CommandLine.h"
#include "desktop/GameSession.h"
#include "engine/Engine.h"

namespace {

// An engine whose build order has scenes 0 to 29 (nothing is built).
engine::Engine& TheEngine() {
    static auto engine = [] {
        engine::EngineDesc desc;
        desc.registeredModules = false;
        auto e = std::make_unique<engine::Engine>(std::move(desc));
        for (int i = 0; i < 30; ++i) e->AddScene({i, "scene" + std::to_string(i), {}});
        return e;
    }();
    return *engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args{"cellbreak"};
    std::string arg;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') args.push_back(std::move(arg)), arg.clear();
        else arg += static_cast<char>(data[i]);
    }
    if (!arg.empty()) args.push_back(arg);
    std::vector<const char*> argv;
    for (auto& a : args) argv.push_back(a.c_str());
    auto parsed = desktop::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    if (auto* options = std::get_if<desktop::CommandLine>(&parsed)) {
        std::string error;
        (void)desktop::FindStartScene(TheEngine(), options->scene, error);
    }
    return 0;
}
