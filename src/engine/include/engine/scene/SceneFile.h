#pragma once
// Scene and template files (JSON). A scene file lists its root objects:
//
//   {"objects": [
//     {"name": "Main Camera", "tag": "MainCamera", "layer": 0, "active": true,
//      "position": [0, 1, -10], "rotation": [10, 0, 0], "scale": [1, 1, 1],
//      "components": [{"type": "GameDialogs", "enabled": true,
//                      "fields": {"loading": {"path": "Canvas/loading"}, "enemy": {"template": "Enemy"},
//                                 "buttonClick": "click", "speed": 2.5}}],
//      "children": [ ... ]},
//     {"template": "Enemy", "name": "Enemy (1)", "position": [4, 0, 2]}
//   ]}
//
// Every key is optional but "name" (and "type" of a component); what the file leaves out keeps the
// default the engine or the class gives it. Rotations are Euler degrees. Field values go by the
// field's registered kind: bool, whole number, number, string, [x, y(, z(, w))], quaternion as Euler
// degrees [x, y, z] or [x, y, z, w], enum as its whole number, a list as an array, an asset by name,
// and an object or component reference as {"path": "Root/Child"} (from a root object of the same
// file), {"template": "Name"} or null. An object with "template" places a copy of that template.
// A template file holds one object (no placements of its own); paths in it start at its root. A
// placement may list "components": one the copy already has (by type) gets its fields set, others
// are added, so a scene fills in the scene references of a placed template.
//
// Loading is all or nothing: the whole file is checked in a scratch scene first, so a bad file
// leaves the target untouched and throws one SceneFileError line naming the file, the object path,
// the component and field, and the JSON line when the parser knows it.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/SceneManager.h"

namespace engine {

class Scene;
class TemplateStore;

class SceneFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Builds the objects of a scene file into `scene` (not yet started). Templates are looked up in the
// running engine's store.
void BuildSceneFromText(Scene& scene, std::string_view json, const std::string& file = "<text>");
void BuildSceneFromFile(Scene& scene, const std::filesystem::path& file);

// Builders for the build order: the file is read on every load.
SceneBuilder SceneFromFile(std::filesystem::path file);
SceneBuilder SceneFromText(std::string json, std::string file = "<text>");

// Reads a template file into `store` under its root object's name; returns that name.
std::string LoadTemplateFromText(TemplateStore& store, std::string_view json, const std::string& file = "<text>");
std::string LoadTemplateFromFile(TemplateStore& store, const std::filesystem::path& file);

// The whole text of a file; SceneFileError when it cannot be read.
std::string ReadTextFile(const std::filesystem::path& file);

}  // namespace engine
