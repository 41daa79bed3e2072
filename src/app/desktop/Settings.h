#pragma once
// The desktop program's own settings (volumes, window, frame pacing, key and pad bindings), kept in
// $XDG_CONFIG_HOME/cellbreak/settings.toml. The game never reads them: the master and effects
// volumes (and the music's) scale the sound after the game's listener volume and never change it.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace desktop {

enum class WindowMode { Windowed, Fullscreen };

// The largest window side the settings accept; the display bounds it further when a window opens.
inline constexpr int kMaxWindowSide = 16384;

struct Settings {
    float masterVolume = 1.0f;
    float effectsVolume = 1.0f;
    float musicVolume = 1.0f;
    WindowMode windowMode = WindowMode::Windowed;
    int windowWidth = 1280;
    int windowHeight = 720;
    bool vsync = true;
    int frameCap = 60;  // frames per second; 0 = none
    // The picture's quality: "low", "medium" or "high"; "auto" measures the machine in the first
    // level played and stores the choice.
    std::string quality = "auto";
    // Action → key name (SDL's names: "J", "Space", ...) and → pad button name ("a", "x", ...).
    std::map<std::string, std::string> keys;
    std::map<std::string, std::string> pad;

    static Settings Defaults();
};

// The settings file's default place: $XDG_CONFIG_HOME/cellbreak/settings.toml, else
// ~/.config/cellbreak/settings.toml.
std::filesystem::path DefaultSettingsPath();

struct LoadedSettings {
    Settings settings;
    // One line per value that was out of range or of the wrong type (it keeps its default, the rest
    // of the file is used), or the one line saying why the file did not parse.
    std::vector<std::string> problems;
    // The file did not parse: it was moved aside to "<file>.bad" and every value is a default.
    bool unreadable = false;
};

// A missing file gives the defaults silently.
LoadedSettings LoadSettings(const std::filesystem::path& path);
// Writes atomically (a temporary file renamed over the old one); returns an error line or "".
std::string SaveSettings(const Settings& settings, const std::filesystem::path& path);

}  // namespace desktop
