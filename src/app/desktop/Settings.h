#pragma once
// The desktop program's own settings (volumes, window, frame pacing, key and pad bindings), kept in
// $XDG_CONFIG_HOME/cellbreak/settings.toml. The game never reads them: the master and effects
// volumes scale the sound after the game's listener volume and never change it.
#include <filesystem>
#include <map>
#include <string>

namespace desktop {

enum class WindowMode { Windowed, Fullscreen };

struct Settings {
    float masterVolume = 1.0f;
    float effectsVolume = 1.0f;
    WindowMode windowMode = WindowMode::Windowed;
    int windowWidth = 1280;
    int windowHeight = 720;
    bool vsync = true;
    int frameCap = 0;  // frames per second; 0 = none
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
    std::string error;  // one line when the file was bad and defaults were used instead
};

// A missing file gives the defaults silently; a bad one gives the defaults and an error line.
LoadedSettings LoadSettings(const std::filesystem::path& path);
// Writes atomically (a temporary file renamed over the old one); returns an error line or "".
std::string SaveSettings(const Settings& settings, const std::filesystem::path& path);

}  // namespace desktop
