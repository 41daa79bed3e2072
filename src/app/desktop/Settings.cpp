#include "desktop/Settings.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include <toml++/toml.h>

namespace desktop {

Settings Settings::Defaults() {
    Settings s;
    s.keys = {{"punch", "J"}, {"kick", "K"}, {"rod", "L"}, {"hammer", "H"}, {"key", "E"}, {"pause", "P"}};
    s.pad = {{"punch", "x"}, {"kick", "a"}, {"rod", "b"}, {"hammer", "y"}, {"key", "rightshoulder"},
             {"pause", "start"}, {"back", "back"}};
    return s;
}

std::filesystem::path DefaultSettingsPath() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "cellbreak" / "settings.toml";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".config" / "cellbreak" / "settings.toml";
}

namespace {

float ClampVolume(double v) { return static_cast<float>(v < 0 ? 0 : v > 1 ? 1 : v); }

void ReadBindings(const toml::table* table, std::map<std::string, std::string>& bindings) {
    if (!table) return;
    for (auto& [action, value] : *table)
        if (auto name = value.value<std::string>()) bindings[std::string(action.str())] = *name;
}

}  // namespace

LoadedSettings LoadSettings(const std::filesystem::path& path) {
    LoadedSettings out{Settings::Defaults(), {}};
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return out;
    try {
        toml::table file = toml::parse_file(path.string());
        Settings& s = out.settings;
        s.masterVolume = ClampVolume(file["audio"]["master"].value_or(1.0));
        s.effectsVolume = ClampVolume(file["audio"]["effects"].value_or(1.0));
        const std::string mode = file["window"]["mode"].value_or(std::string("windowed"));
        if (mode != "windowed" && mode != "fullscreen")
            throw std::runtime_error("window.mode must be \"windowed\" or \"fullscreen\", not \"" + mode + "\"");
        s.windowMode = mode == "fullscreen" ? WindowMode::Fullscreen : WindowMode::Windowed;
        s.windowWidth = std::max<int>(320, file["window"]["width"].value_or(1280));
        s.windowHeight = std::max<int>(240, file["window"]["height"].value_or(720));
        s.vsync = file["video"]["vsync"].value_or(true);
        s.frameCap = std::max<int>(0, file["video"]["frame_cap"].value_or(0));
        s.quality = file["video"]["quality"].value_or(std::string("auto"));
        ReadBindings(file["keys"].as_table(), s.keys);
        ReadBindings(file["pad"].as_table(), s.pad);
    } catch (const toml::parse_error& e) {
        out = {Settings::Defaults(), path.string() + ":" + std::to_string(e.source().begin.line) + ": " +
                                         std::string(e.description()) + " (using the default settings)"};
    } catch (const std::exception& e) {
        out = {Settings::Defaults(), path.string() + ": " + e.what() + " (using the default settings)"};
    }
    return out;
}

std::string SaveSettings(const Settings& s, const std::filesystem::path& path) {
    toml::table keys, pad;
    for (auto& [action, key] : s.keys) keys.insert(action, key);
    for (auto& [action, button] : s.pad) pad.insert(action, button);
    toml::table file{
        {"audio", toml::table{{"master", s.masterVolume}, {"effects", s.effectsVolume}}},
        {"window", toml::table{{"mode", s.windowMode == WindowMode::Fullscreen ? "fullscreen" : "windowed"},
                               {"width", s.windowWidth},
                               {"height", s.windowHeight}}},
        {"video", toml::table{{"vsync", s.vsync}, {"frame_cap", s.frameCap}, {"quality", s.quality}}},
        {"keys", keys},
        {"pad", pad},
    };
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    const auto temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << "# Cellbreak desktop settings\n" << file << "\n";
        if (!out) return "cannot write " + temporary;
    }
    std::filesystem::rename(temporary, path, ec);
    return ec ? "cannot replace " + path.string() + ": " + ec.message() : "";
}

}  // namespace desktop
