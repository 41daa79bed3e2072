// The asset folder: materials, fonts, animation controllers, templates and the build order.
#include "engine/scene/AssetFolder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/audio/MusicTrack.h"
#include "engine/scene/SceneFile.h"

namespace engine {

using nlohmann::json;

namespace {

// Reads the fields of one JSON object, refusing keys it does not know.
class Reader {
public:
    // Holds j by reference, so the document must outlive the Reader; where starts each error
    // message. The check up front lets the other methods rely on an object.
    Reader(const json& j, std::string where) : j_(j), where_(std::move(where)) {
        if (!j.is_object()) Fail("expected a JSON object");
    }
    [[noreturn]] void Fail(const std::string& what) const { throw SceneFileError(where_ + ": " + what); }
    // A misspelt key would otherwise go unnoticed and its default be used, so the parsers call
    // this before they read fields.
    void Only(std::initializer_list<const char*> keys) const {
        for (auto& item : j_.items())
            if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return item.key() == k; }))
                Fail("unknown key \"" + item.key() + "\"");
    }
    // The pointer leads into the document and is null only for an absent key. A key holding a JSON
    // null is present, so it fails the type checks and does not take the fallback.
    const json* Get(const char* key) const {
        auto it = j_.find(key);
        return it == j_.end() ? nullptr : &*it;
    }
    // required asks for the key, not for content: an empty string passes, which is why
    // ParseBuildOrder tests the scene name itself.
    std::string String(const char* key, std::string fallback, bool required = false) const {
        const json* v = Get(key);
        if (!v && required) Fail("\"" + std::string(key) + "\" is missing");
        if (!v) return fallback;
        if (!v->is_string()) Fail("\"" + std::string(key) + "\" must be a string");
        return v->get<std::string>();
    }
    float Number(const char* key, float fallback) const {
        const json* v = Get(key);
        if (!v) return fallback;
        return Float(*v, "\"" + std::string(key) + "\"");
    }
    // A number that fits a float, or the error "<what> must be a number".
    float Float(const json& v, const std::string& what) const {
        // NaN marks a non-number, so the one test below refuses both kinds of bad value. 1e39 is a
        // number but exceeds the float maximum of about 3.4e38, and gets the longer message.
        const double d = v.is_number() ? v.get<double>() : std::nan("");
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
            Fail(what + " must be a number" + (v.is_number() ? " a float can hold, not " + v.dump() : ""));
        return static_cast<float>(d);
    }
    // There is no fallback: an absent key fails like a wrong value. 2.0 is refused because the
    // JSON library stores it as floating point, and the limit of 100000 keeps the value within
    // int.
    int Int(const char* key) const {
        const json* v = Get(key);
        if (!v || !v->is_number_integer() || v->get<std::int64_t>() < 0 || v->get<std::int64_t>() > 100000)
            Fail("\"" + std::string(key) + "\" must be a whole number from 0");
        return v->get<int>();
    }
    bool Bool(const char* key, bool fallback) const {
        const json* v = Get(key);
        if (!v) return fallback;
        if (!v->is_boolean()) Fail("\"" + std::string(key) + "\" must be true or false");
        return v->get<bool>();
    }
    const json& Array(const char* key) const {
        // Static because a reference is returned; a missing array reads as empty, so loops over it
        // run zero times.
        static const json empty = json::array();
        const json* v = Get(key);
        if (!v) return empty;
        if (!v->is_array()) Fail("\"" + std::string(key) + "\" must be an array");
        return *v;
    }

private:
    const json& j_;
    std::string where_;
};

// Turns the library's exceptions into SceneFileError, the type LoadFile catches; a json::exception
// would pass through it and stop the whole load.
json Parse(std::string_view text, const std::string& file) {
    try {
        return json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {  // also a number too large for a double (out_of_range)
        throw SceneFileError(file + ": malformed JSON: " + e.what());
    }
}

const json& TopObject(const json& doc, const std::string& file) {
    if (!doc.is_object()) throw SceneFileError(file + ": expected a JSON object");
    return doc;
}

// Names match exactly, case included, so "matte" fails. The reader is passed in so that the error
// can name the material.
MaterialLook LookNamed(const std::string& name, const Reader& r) {
    static const std::map<std::string, MaterialLook> looks = {
        {"Matte", MaterialLook::Matte}, {"Shiny", MaterialLook::Shiny},
        {"Emissive", MaterialLook::Emissive}, {"Transparent", MaterialLook::Transparent}};
    auto it = looks.find(name);
    if (it == looks.end()) r.Fail("unknown look \"" + name + "\" (Matte, Shiny, Emissive or Transparent)");
    return it->second;
}

// Works like LookNamed. A new surface needs a map entry and also a mention in the error text,
// which is written by hand.
MaterialSurface SurfaceNamed(const std::string& name, const Reader& r) {
    static const std::map<std::string, MaterialSurface> surfaces = {
        {"none", MaterialSurface::None},       {"concrete", MaterialSurface::Concrete},
        {"painted", MaterialSurface::PaintedBlock}, {"tiles", MaterialSurface::Tiles},
        {"bars", MaterialSurface::Bars},       {"steel", MaterialSurface::Steel},
        {"wood", MaterialSurface::Wood},       {"grass", MaterialSurface::Grass},
        {"asphalt", MaterialSurface::Asphalt}, {"cracked", MaterialSurface::Cracked},
        {"brick", MaterialSurface::Brick}};
    auto it = surfaces.find(name);
    if (it == surfaces.end())
        r.Fail("unknown surface \"" + name +
               "\" (none, concrete, painted, tiles, bars, steel, wood, grass, asphalt, cracked or brick)");
    return it->second;
}

// Confines a failure to its file: a SceneFileError becomes one entry in errors and the caller goes
// on to the next file. What load stored before throwing stays stored, so the material and font
// callbacks parse the whole file before adding anything.
void LoadFile(const std::filesystem::path& file, std::vector<std::string>& errors, const auto& load) {
    try {
        load(ReadTextFile(file), file.string());
    } catch (const SceneFileError& e) {
        errors.push_back(e.what());
    }
}

std::vector<std::filesystem::path> JsonFilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With the error code, a missing folder gives an empty range and no exception, which makes the
    // controllers, music and templates folders optional.
    for (auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the load order, and so the order of errors,
    // repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::vector<Material> ParseMaterials(std::string_view text, const std::string& file) {
    std::vector<Material> out;
    json doc = Parse(text, file);
    for (auto& [name, value] : TopObject(doc, file).items()) {
        Reader r(value, file + ": material \"" + name + "\"");
        r.Only({"color", "look", "surface"});
        Material m;
        m.name = name;
        const json& c = r.Array("color");
        // A missing "color" reads as an empty array and fails here, so the key is in effect
        // required. With three numbers the alpha keeps Material's initial value.
        if (c.size() != 3 && c.size() != 4) r.Fail("\"color\" must be [r, g, b] or [r, g, b, a]");
        for (std::size_t i = 0; i < c.size(); ++i) m.color[static_cast<int>(i)] = r.Float(c[i], "\"color\"");
        m.look = LookNamed(r.String("look", "Matte"), r);
        m.surface = SurfaceNamed(r.String("surface", "none"), r);
        out.push_back(std::move(m));
    }
    return out;
}

std::vector<Font> ParseFonts(std::string_view text, const std::string& file) {
    std::vector<Font> out;
    json doc = Parse(text, file);
    for (auto& [name, value] : TopObject(doc, file).items()) {
        Reader r(value, file + ": font \"" + name + "\"");
        r.Only({"file"});
        out.push_back({name, r.String("file", "", true)});
    }
    return out;
}

// State names are gathered first, because transitions and the default state are checked against
// them. The first problem throws, so the caller gets a complete controller or none.
AnimationController ParseAnimationController(std::string_view text, const std::string& file, std::string name) {
    json doc = Parse(text, file);
    Reader top(doc, file);
    top.Only({"clips", "states", "transitions", "flags", "default"});
    AnimationController c;
    c.name = std::move(name);
    for (const json& j : top.Array("clips")) {
        Reader r(j, file + ": clip");
        r.Only({"name", "length", "loop"});
        c.clips.push_back({r.String("name", "", true), r.Number("length", 1.0f), r.Bool("loop", false)});
    }
    std::set<std::string> states;
    for (const json& j : top.Array("states")) {
        Reader r(j, file + ": state");
        r.Only({"name", "tag", "length", "loop", "speed", "pose"});
        AnimatorStateDesc s{r.String("name", "", true), r.String("tag", ""), r.Number("length", 1.0f),
                            r.Bool("loop", false), r.Number("speed", 1.0f), r.String("pose", "")};
        // second is false when the name was already in the set; names must be unique because
        // transitions refer to states by name.
        if (!states.insert(s.name).second) r.Fail("duplicate state \"" + s.name + "\"");
        c.states.push_back(std::move(s));
    }
    for (const json& f : top.Array("flags")) {
        if (!f.is_string()) top.Fail("\"flags\" must hold strings");
        c.flags.push_back(f.get<std::string>());
    }
    auto knownState = [&](const std::string& s, const Reader& r, const char* role) {
        if (!states.count(s)) r.Fail(std::string(role) + " state \"" + s + "\" is not a state of this controller");
    };
    for (const json& j : top.Array("transitions")) {
        Reader r(j, file + ": transition");
        r.Only({"from", "to", "when", "onEnd", "fade"});
        AnimatorTransitionDesc t;
        t.from = r.String("from", "");
        t.to = r.String("to", "", true);
        t.onEnd = r.Bool("onEnd", false);
        t.fade = r.Number("fade", 0.1f);
        // An absent or empty "from" is allowed and left unchecked, while "to" has to name a listed
        // state.
        if (!t.from.empty()) knownState(t.from, r, "\"from\"");
        knownState(t.to, r, "\"to\"");
        if (t.onEnd && t.from.empty()) r.Fail("\"onEnd\" needs a \"from\" state");
        if (const json* when = r.Get("when")) {
            if (!when->is_object()) r.Fail("\"when\" must map flags to true or false");
            for (auto& [flag, value] : when->items()) {
                if (!value.is_boolean()) r.Fail("flag \"" + flag + "\" must be true or false");
                t.conditions.push_back({flag, value.get<bool>()});
                // A flag used here need not be declared: with "flags" holding "run", a condition
                // on "jump" makes the list run, jump. The search keeps a flag shared by several
                // transitions from being added again.
                if (std::find(c.flags.begin(), c.flags.end(), flag) == c.flags.end()) c.flags.push_back(flag);
            }
        }
        // Without a condition or an end to wait for, nothing would say when the transition fires.
        if (!t.onEnd && t.conditions.empty()) r.Fail("a transition needs \"when\" flags or \"onEnd\"");
        c.transitions.push_back(std::move(t));
    }
    c.defaultState = top.String("default", "");
    if (!c.defaultState.empty()) knownState(c.defaultState, top, "\"default\"");
    return c;
}

// Entries keep their file order. Indices may have gaps and come in any order, but neither an index
// nor a name may repeat.
std::vector<BuildOrderEntry> ParseBuildOrder(std::string_view text, const std::string& file) {
    json doc = Parse(text, file);
    Reader top(doc, file);
    top.Only({"scenes"});
    std::vector<BuildOrderEntry> out;
    std::set<int> indices;
    std::set<std::string> names;
    for (const json& j : top.Array("scenes")) {
        // A bad entry throws, so out.size() equals the current entry's zero-based position.
        Reader r(j, file + ": scene " + std::to_string(out.size()));
        r.Only({"index", "name", "file"});
        BuildOrderEntry e{r.Int("index"), r.String("name", "", true), r.String("file", "", true)};
        if (e.name.empty()) r.Fail("\"name\" must not be empty");
        if (!indices.insert(e.index).second) r.Fail("index " + std::to_string(e.index) + " is given twice");
        if (!names.insert(e.name).second) r.Fail("name \"" + e.name + "\" is given twice");
        out.push_back(std::move(e));
    }
    return out;
}

// Loads what it can and returns the problems, which it also logs. Materials, fonts, controllers
// and music go into the shared AssetLibrary; templates and scenes go to the engine, scenes last.
std::vector<std::string> LoadAssetFolder(Engine& engine, const std::filesystem::path& folder) {
    std::vector<std::string> errors;
    auto& library = AssetLibrary::Get();
    if (!std::filesystem::is_directory(folder)) {
        errors.push_back(folder.string() + ": the asset folder does not exist");
    } else {
        LoadFile(folder / "materials.json", errors, [&](const std::string& text, const std::string& file) {
            for (Material& m : ParseMaterials(text, file)) library.Add(std::move(m));
        });
        // fonts.json may be absent, so it is looked for first; materials.json and build.json are
        // read without asking.
        if (std::filesystem::exists(folder / "fonts.json"))
            LoadFile(folder / "fonts.json", errors, [&](const std::string& text, const std::string& file) {
                for (Font& f : ParseFonts(text, file)) library.Add(std::move(f));
            });
        for (const auto& path : JsonFilesIn(folder / "controllers"))
            LoadFile(path, errors, [&](const std::string& text, const std::string& file) {
                library.Add(ParseAnimationController(text, file, path.stem().string()));
            });
        for (const auto& path : JsonFilesIn(folder / "music"))
            LoadFile(path, errors, [&](const std::string& text, const std::string& file) {
                library.Add(ParseMusicTrack(text, file, path.stem().string()));
            });
        // Templates may refer to one another: keep loading while a round makes progress.
        std::vector<std::filesystem::path> pending = JsonFilesIn(folder / "templates");
        // Holds the errors of the current round only. A file that failed because another was not
        // loaded yet may succeed later, so just the final round's errors are reported.
        std::vector<std::string> templateErrors;
        // If a needs b, round one fails a and loads b, and round two loads a. A round that loads
        // nothing ends the loop, so two templates waiting for each other end as errors and not in
        // an endless loop.
        for (bool progress = true; progress && !pending.empty();) {
            progress = false;
            templateErrors.clear();
            std::vector<std::filesystem::path> failed;
            for (const auto& path : pending) {
                // LoadFile returns nothing, so a longer error list is how a failure shows.
                std::size_t before = templateErrors.size();
                LoadFile(path, templateErrors, [&](const std::string& text, const std::string& file) {
                    LoadTemplateFromText(engine.templates(), text, file);
                });
                if (templateErrors.size() > before) failed.push_back(path);
                else progress = true;
            }
            pending = std::move(failed);
        }
        errors.insert(errors.end(), templateErrors.begin(), templateErrors.end());
        LoadFile(folder / "build.json", errors, [&](const std::string& text, const std::string& file) {
            std::vector<BuildOrderEntry> entries = ParseBuildOrder(text, file);
            // The files are all checked before the first AddScene, so one missing scene file keeps
            // the whole build order out.
            for (const BuildOrderEntry& e : entries)
                if (!std::filesystem::is_regular_file(folder / e.file))
                    throw SceneFileError(file + ": scene " + std::to_string(e.index) + " \"" + e.name + "\": no file " +
                                         (folder / e.file).string());
            for (BuildOrderEntry& e : entries) engine.AddScene({e.index, e.name, SceneFromFile(folder / e.file)});
        });
    }
    for (const std::string& e : errors) Debug::LogError(e);
    return errors;
}

// Tries three places in turn: the environment variable, taken as it stands when not empty; the
// installed share folder; then the path fixed at compile time.
std::filesystem::path DefaultAssetFolder() {
    if (const char* env = std::getenv("CELLBREAK_ASSETS"); env && *env) return env;
    // An installed program keeps its assets in <prefix>/share/cellbreak next to <prefix>/bin.
    std::error_code ec;
    // On Linux this link leads to the running program, so the lookup does not depend on the
    // working directory. If it cannot be read, the installed location is skipped.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Two steps up from the program: /usr/bin/game gives /usr, and the share folder is looked
        // for there.
        const auto installed = exe.parent_path().parent_path() / "share" / "cellbreak";
        if (std::filesystem::is_regular_file(installed / "build.json", ec)) return installed;
    }
    return CELLBREAK_SOURCE_ASSETS;
}

}  // namespace engine
