/*
 * Turns the settings file into a Settings value and back, with a TOML table in between. Loading
 * starts from the defaults and overwrites them value by value, so whatever is absent or refused
 * keeps its default. The single values are driven in both directions by one table of rows holding
 * pointers to Settings members, while the key and pad bindings are open-ended maps handled on
 * their own. Complaints are gathered as lines of text for the caller rather than thrown.
 */
#include "desktop/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <variant>

#include "core/TomlText.h"

namespace desktop {

// The volumes, window and video values come from the member initialisers; the bindings are filled
// in here, so a Settings made without this call has empty key and pad maps.
Settings Settings::Defaults() {
    Settings s;
    s.keys = {{"punch", "J"}, {"kick", "K"}, {"rod", "L"}, {"hammer", "H"}, {"key", "E"}, {"pause", "P"}, {"punch2", "U"}, {"kick2", "I"}};
    s.pad = {{"punch", "x"}, {"kick", "a"}, {"rod", "b"}, {"hammer", "y"}, {"key", "rightshoulder"},
             {"pause", "start"}, {"back", "back"}, {"punch2", "leftshoulder"}, {"kick2", "rightstick"}};
    return s;
}

std::filesystem::path DefaultSettingsPath() {
    // An empty variable counts as unset, here and for HOME. With neither, the path is relative
    // (./.config/cellbreak/settings.toml) and depends on the working directory.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "cellbreak" / "settings.toml";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".config" / "cellbreak" / "settings.toml";
}

namespace {

// Every single value of the file: where it lives, which setting it fills and what it may be.
// A new setting is one more row.
struct Field {
    const char* section;
    const char* key;
    // The pointer's type picks the Fill overload that checks the value. The string overload
    // accepts just the picture qualities, so a text setting of another kind needs a check of its
    // own.
    std::variant<float Settings::*, int Settings::*, bool Settings::*, WindowMode Settings::*, std::string Settings::*> member;
    // Both bounds are inclusive. They matter to float and int members; the other rows leave them
    // at 0.
    double min = 0;
    double max = 0;
};

const Field kFields[] = {
    {"audio", "master", &Settings::masterVolume, 0, 1},
    {"audio", "effects", &Settings::effectsVolume, 0, 1},
    {"audio", "music", &Settings::musicVolume, 0, 1},
    {"window", "mode", &Settings::windowMode},
    {"window", "width", &Settings::windowWidth, 320, kMaxWindowSide},
    {"window", "height", &Settings::windowHeight, 240, kMaxWindowSide},
    {"video", "vsync", &Settings::vsync},
    {"video", "frame_cap", &Settings::frameCap, 0, 1000},
    {"video", "quality", &Settings::quality},
};

// The picture qualities the renderer knows; "auto" measures the machine first.
constexpr const char* kQualities[] = {"auto", "low", "medium", "high"};

const char* ModeName(WindowMode mode) { return mode == WindowMode::Fullscreen ? "fullscreen" : "windowed"; }

// A stream drops trailing zeros, so a bound of 1 reads "1" in a message where std::to_string would
// give "1.000000".
std::string Number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

std::string Shown(const toml::node& node) {
    std::ostringstream out;
    if (node.is_table()) out << "a table";
    else if (node.is_array()) out << "a list";
    else if (auto s = node.value_exact<std::string>()) out << '"' << *s << '"';
    else node.visit([&](auto& v) { out << v; });
    return out.str();
}

std::string Where(const std::string& file, const toml::node& node) {
    return file + ":" + std::to_string(node.source().begin.line) + ": ";
}

// Holds references to the file name, the settings and the problem list, so it must not outlive
// them. Read unpacks the member pointer and overload resolution on the member's type chooses the
// Fill.
class FieldReader {
public:
    FieldReader(const std::string& file, Settings& settings, std::vector<std::string>& problems)
        : file_(file), settings_(settings), problems_(problems) {}

    void Read(const Field& field, const toml::node& node) {
        std::visit([&](auto member) { Fill(field, node, settings_.*member); }, field.member);
    }

private:
    void Fill(const Field& field, const toml::node& node, float& target) {
        const auto v = node.value<double>();  // integers read as numbers too
        // TOML allows inf and nan as numbers; neither gets through.
        if (v && std::isfinite(*v) && *v >= field.min && *v <= field.max) target = static_cast<float>(*v);
        else Refuse(field, node, "a number from " + Number(field.min) + " to " + Number(field.max), Number(target));
    }
    void Fill(const Field& field, const toml::node& node, int& target) {
        // The exact type is asked for, so frame_cap = 60.0 is refused though it is whole. The
        // range is checked before the cast to int, so a huge number cannot wrap round into it.
        const auto v = node.value_exact<std::int64_t>();
        if (v && *v >= field.min && *v <= field.max) target = static_cast<int>(*v);
        else Refuse(field, node, "a whole number from " + Number(field.min) + " to " + Number(field.max),
                    std::to_string(target));
    }
    void Fill(const Field& field, const toml::node& node, bool& target) {
        if (auto v = node.value_exact<bool>()) target = *v;
        else Refuse(field, node, "true or false", target ? "true" : "false");
    }
    void Fill(const Field& field, const toml::node& node, WindowMode& target) {
        const auto v = node.value_exact<std::string>();
        if (v && (*v == "windowed" || *v == "fullscreen"))
            target = *v == "fullscreen" ? WindowMode::Fullscreen : WindowMode::Windowed;
        else Refuse(field, node, "\"windowed\" or \"fullscreen\"", std::string("\"") + ModeName(target) + "\"");
    }

    void Fill(const Field& field, const toml::node& node, std::string& target) {
        const auto v = node.value_exact<std::string>();
        if (v && std::find(std::begin(kQualities), std::end(kQualities), *v) != std::end(kQualities)) target = *v;
        else Refuse(field, node, "\"auto\", \"low\", \"medium\" or \"high\"", "\"" + target + "\"");
    }

    // The callers pass the target's present value as `used`, since a refused value leaves it
    // alone. A line reads like: settings.toml:3: audio.master must be a number from 0 to 1, not
    // 1.5 (using 1).
    void Refuse(const Field& field, const toml::node& node, const std::string& wanted, const std::string& used) {
        problems_.push_back(Where(file_, node) + std::string(field.section) + "." + field.key + " must be " + wanted +
                            ", not " + Shown(node) + " (using " + used + ")");
    }

    const std::string& file_;
    Settings& settings_;
    std::vector<std::string>& problems_;
};

void ReadBindings(const std::string& file, const char* section, const toml::node* node,
                  std::map<std::string, std::string>& bindings, std::vector<std::string>& problems) {
    if (!node) return;
    const toml::table* table = node->as_table();
    if (!table) {
        problems.push_back(Where(file, *node) + section + " must be a table of action = \"name\" (using the defaults)");
        return;
    }
    // The file's bindings are laid over the defaults: a keys table with just kick = "X" changes
    // kick and leaves punch on J. Neither action nor key names are checked here, so an unknown one
    // is stored as it stands.
    for (auto& [action, value] : *table) {
        if (auto name = value.value_exact<std::string>()) bindings[std::string(action.str())] = *name;
        else problems.push_back(Where(file, value) + section + "." + std::string(action.str()) +
                                " must be a name in quotes, not " + Shown(value) + " (keeping its default)");
    }
}

}  // namespace

LoadedSettings LoadSettings(const std::filesystem::path& path) {
    LoadedSettings out{Settings::Defaults(), {}, false};
    std::ifstream in(path, std::ios::binary);
    if (!in) return out;
    std::ostringstream text;
    text << in.rdbuf();
    const std::string file = path.string();
    const auto parsed = game::ParseTomlText(text.str(), file);
    if (!parsed.error.empty()) {
        // Moved aside, not overwritten: the player's bindings are still in it.
        std::error_code ec;
        // The error code form does not throw; a failed move just changes the wording of the
        // problem line, and the defaults are used either way.
        std::filesystem::rename(path, file + ".bad", ec);
        out.unreadable = true;
        out.problems.push_back(parsed.error + (ec ? " (using the default settings)"
                                                  : " (moved to " + file + ".bad; using the default settings)"));
        return out;
    }
    FieldReader reader(file, out.settings, out.problems);
    // A value absent from the file gives a null node and is skipped without a problem line.
    for (const Field& field : kFields)
        if (const toml::node* node = parsed.table.at_path(std::string(field.section) + "." + field.key).node())
            reader.Read(field, *node);
    ReadBindings(file, "keys", parsed.table.get("keys"), out.settings.keys, out.problems);
    ReadBindings(file, "pad", parsed.table.get("pad"), out.settings.pad, out.problems);
    return out;
}

std::string SaveSettings(const Settings& s, const std::filesystem::path& path) {
    toml::table file;
    for (const Field& field : kFields) {
        // The first row of a section creates its table, and later rows of that section add to it.
        if (!file.contains(field.section)) file.insert(field.section, toml::table{});
        toml::table& section = *file[field.section].as_table();
        std::visit(
            [&](auto member) {
                const auto& value = s.*member;
                // TOML has no type for the enum, so it is stored by the name that the matching
                // Fill reads back.
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, WindowMode>)
                    section.insert(field.key, ModeName(value));
                else
                    section.insert(field.key, value);
            },
            field.member);
    }
    toml::table keys, pad;
    for (auto& [action, key] : s.keys) keys.insert(action, key);
    for (auto& [action, button] : s.pad) pad.insert(action, button);
    file.insert("keys", keys);
    file.insert("pad", pad);
    std::error_code ec;
    // The error is not looked at here: without the folder, opening the temporary file fails and
    // that is what gets reported.
    std::filesystem::create_directories(path.parent_path(), ec);
    const auto temporary = path.string() + ".tmp";
    {
        // The inner scope closes the file before it is renamed.
        std::ofstream out(temporary, std::ios::trunc);
        out << "# Cellbreak desktop settings\n" << file << "\n";
        if (!out) return "cannot write " + temporary;
    }
    // The temporary file lies beside the target, so the rename stays within one file system and
    // replaces the old settings in one step.
    std::filesystem::rename(temporary, path, ec);
    return ec ? "cannot replace " + path.string() + ": " + ec.message() : "";
}

}  // namespace desktop
