// Feeds the settings reader arbitrary bytes. Whatever it reads must be written back and read again
// unchanged, with no problem reported: a bad value never survives into the saved file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/TomlText.h"
#include "desktop/Settings.h"

using namespace desktop;

namespace {

const std::filesystem::path& Folder() {
    static const auto folder = [] {
        auto f = std::filesystem::temp_directory_path() / ("cellbreak-settings-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(f);
        return f;
    }();
    return folder;
}

bool Same(const Settings& a, const Settings& b) {
    return a.masterVolume == b.masterVolume && a.effectsVolume == b.effectsVolume && a.windowMode == b.windowMode &&
           a.windowWidth == b.windowWidth && a.windowHeight == b.windowHeight && a.vsync == b.vsync &&
           a.frameCap == b.frameCap && a.keys == b.keys && a.pad == b.pad;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)game::ParseTomlText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.toml");
    const auto file = Folder() / "settings.toml";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const LoadedSettings first = LoadSettings(file);
    if (!SaveSettings(first.settings, file).empty()) std::abort();
    const LoadedSettings again = LoadSettings(file);
    if (!again.problems.empty() || !Same(first.settings, again.settings)) std::abort();
    return 0;
}
