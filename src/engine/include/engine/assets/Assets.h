#pragma once
// Named assets: materials, animation controllers, sound clips and fonts. Components hold them as
// AssetRef<T> fields, which scene files set by name. The library keeps every asset for the life of
// the process, so an AssetRef's pointer never dangles: adding an asset under a name that exists
// replaces the old one's contents in place, and the AssetRefs to it see the new value.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/FieldType.h"

namespace engine {

// How a surface looks; the renderer maps each to its shading.
enum class MaterialLook { Matte, Shiny, Emissive, Transparent };

// The texture a surface wears, tinted by its material's colour; the desktop renderer makes them
// from noise at start (headless runs make none). None is the plain colour.
enum class MaterialSurface { None, Concrete, PaintedBlock, Tiles, Bars, Steel, Wood, Grass, Asphalt, Cracked, Brick };
inline constexpr int kMaterialSurfaceCount = 11;

struct Material {
    std::string name;
    glm::vec4 color{1.0f};  // linear RGBA
    MaterialLook look = MaterialLook::Matte;
    MaterialSurface surface = MaterialSurface::None;
    static constexpr const char* kCategory = "material";
};

struct AnimationClipDesc {
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = false;
};

struct AnimatorStateDesc {
    std::string name;
    std::string tag;      // "Action" on the hero's striking states, ...
    float length = 1.0f;  // seconds
    bool loop = false;
    float speed = 1.0f;
    std::string pose;     // the procedural pose it drives ("walk", "punch", ...); the name when empty
};

struct AnimatorCondition {
    std::string flag;
    bool value = true;
};

struct AnimatorTransitionDesc {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool onEnd = false;                         // taken when a non-looping `from` state ends
    float fade = 0.1f;                          // seconds
};

// A clip list (for the clip player) and a state machine (for the animator), read from assets/.
struct AnimationController {
    std::string name;
    std::vector<AnimationClipDesc> clips;
    std::vector<AnimatorStateDesc> states;
    std::vector<AnimatorTransitionDesc> transitions;
    std::vector<std::string> flags;  // every boolean flag, false at start
    std::string defaultState;        // the first state when empty
    static constexpr const char* kCategory = "controller";
};

struct LazySamples;

// A sound: mono float samples at `sampleRate`. A synthesised clip may be registered with its length
// only (`frames`) and a recipe, and made the first time something needs its samples: a headless
// run, which only records what plays, never pays for the synthesis.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;  // a clip given whole
    std::size_t frames = 0;      // a clip made on first use: its length in samples
    void MakeOnFirstUse(std::size_t frameCount, std::function<std::vector<float>()> recipe);
    // The samples, made first if need be (safe from any thread).
    const std::vector<float>& Samples() const;
    std::size_t frameCount() const { return lazy_ ? frames : samples.size(); }
    float length() const { return sampleRate > 0 ? static_cast<float>(frameCount()) / sampleRate : 0.0f; }
    static constexpr const char* kCategory = "sound";

    std::shared_ptr<LazySamples> lazy_ = nullptr;  // set by MakeOnFirstUse
};

struct Font {
    std::string name;
    std::string file;  // a TrueType file found at run time
    static constexpr const char* kCategory = "font";
};

class AssetLibrary {
public:
    static AssetLibrary& Get();  // one per process

    // The stored asset; its address stays the same when the name is added again.
    template <class T>
    const T& Add(T asset) {
        auto& slot = table<T>()[asset.name];
        if (slot) {
            *slot = std::move(asset);
            ++revision_;
        } else {
            slot = std::make_unique<T>(std::move(asset));
        }
        return *slot;
    }
    // Counts the replacements so far: a component that keeps state built from an asset's contents
    // (an animator's current state) builds it again when this changes.
    std::uint64_t revision() const { return revision_; }
    template <class T>
    const T* Find(std::string_view name) const {
        auto& t = const_cast<AssetLibrary*>(this)->table<T>();
        auto it = t.find(name);
        return it == t.end() ? nullptr : it->second.get();
    }
    template <class T>
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& [name, asset] : const_cast<AssetLibrary*>(this)->table<T>()) out.push_back(name);
        return out;
    }

private:
    std::uint64_t revision_ = 0;
    template <class T>
    std::map<std::string, std::unique_ptr<T>, std::less<>>& table() {
        static std::map<std::string, std::unique_ptr<T>, std::less<>> assets;
        return assets;
    }
};

// A field that names an asset. Empty (null) until set; using an empty one is the component's call.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(const T* asset) : asset_(asset) {}
    const T* get() const { return asset_; }
    const T* operator->() const { return asset_; }
    const T& operator*() const { return *asset_; }
    explicit operator bool() const { return asset_ != nullptr; }
    bool operator==(const AssetRef&) const = default;
    std::string name() const { return asset_ ? asset_->name : std::string(); }

private:
    const T* asset_ = nullptr;
};

template <class T>
struct FieldTypeFor<AssetRef<T>> {
    static FieldType Make() {
        FieldType t = MakeFieldType(FieldKind::Asset, std::string("AssetRef<") + T::kCategory + ">", &CopyAssign<AssetRef<T>>);
        t.assetCategory = T::kCategory;
        t.setAsset = [](void* p, const std::string& name) {
            const T* found = AssetLibrary::Get().Find<T>(name);
            if (!found && !name.empty()) return false;
            *static_cast<AssetRef<T>*>(p) = found;
            return true;
        };
        t.getAsset = [](const void* p) { return static_cast<const AssetRef<T>*>(p)->name(); };
        return t;
    }
};

}  // namespace engine
