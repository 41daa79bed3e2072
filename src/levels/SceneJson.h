#pragma once
// Pieces of scene files (JSON, as scene files are written) that the level builders put together.
#include <string>

#include <nlohmann/json.hpp>

namespace game::levels {

using nlohmann::json;

// Text anchors as scene files write them.
constexpr int kUpperLeft = 0, kUpperCenter = 1, kUpperRight = 2, kMiddleLeft = 3, kMiddleCenter = 4;

json Comp(const std::string& type, json fields = json::object(), bool enabled = true);
json Obj(const std::string& name, json position = nullptr, json components = json::array(), json children = json::array());
json Path(const std::string& p);
json Mesh(int shape, const std::string& material);
json Text(const std::string& text, float size, int anchor, json color = json::array({1, 1, 1, 1}));
// A child that only shows: a shape of `scale` at `position`.
json Look(const std::string& name, json position, json scale, int shape, const std::string& material);

// The object at a path of root names and child names; nullptr when there is none.
json* At(json& scene, const std::string& path);
// The component of `type` on `object`, added when it has none.
json& Component(json& object, const std::string& type);
void AddChild(json& object, json child);
void SetLayer(json& object, int layer);
bool HasObject(const json& objects, const std::string& name);
// `object` or the first of its descendants named `name`; nullptr when none is.
json* FindChild(json& object, const std::string& name);
// Points the references inside a written-out template at the object's own name.
void RenamePaths(json& j, const std::string& from, const std::string& to);

}  // namespace game::levels
