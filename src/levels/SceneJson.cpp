/*
 * Makes and edits scene objects as plain JSON values. The makers leave out what is empty or
 * default, and the editing functions cope with such missing keys. Several of these return pointers
 * or references into the scene's arrays, which hold only until the array they point into grows, so
 * use them before adding a sibling.
 */
#include "levels/SceneJson.h"

#include <algorithm>

namespace game::levels {

json Comp(const std::string& type, json fields, bool enabled) {
    json c = {{"type", type}};
    if (!enabled) c["enabled"] = false;
    // Code that later indexes a missing `fields` gets a null, which update() turns into an object.
    if (!fields.empty()) c["fields"] = std::move(fields);
    return c;
}

json Obj(const std::string& name, json position, json components, json children) {
    json o = {{"name", name}};
    if (!position.is_null()) o["position"] = std::move(position);
    if (!components.empty()) o["components"] = std::move(components);
    if (!children.empty()) o["children"] = std::move(children);
    return o;
}

json Path(const std::string& p) { return {{"path", p}}; }

json Mesh(int shape, const std::string& material) { return Comp("MeshRenderer", {{"shape", shape}, {"material", material}}); }

json Text(const std::string& text, float size, int anchor, json color) {
    return Comp("TextMesh", {{"text", text}, {"characterSize", size}, {"anchor", anchor}, {"color", std::move(color)}});
}

json Look(const std::string& name, json position, json scale, int shape, const std::string& material) {
    json o = Obj(name, std::move(position), json::array({Mesh(shape, material)}));
    o["scale"] = std::move(scale);
    return o;
}

// Among siblings of one name the last is taken, while FindChild takes the first. Walking "a/b"
// gives `a` an empty children array if it had none, so a failed search can still change the scene.
json* At(json& scene, const std::string& path) {
    json* list = &scene["objects"];
    json* found = nullptr;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = path.find('/', start);
        const std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        found = nullptr;
        for (json& o : *list)
            if (o.value("name", "") == part) found = &o;
        if (!found) return nullptr;
        if (end == std::string::npos) break;
        if (!found->contains("children")) (*found)["children"] = json::array();
        list = &(*found)["children"];
        start = end + 1;
    }
    return found;
}

json& Component(json& object, const std::string& type) {
    // A missing list reads as null: the loop then does nothing and push_back makes it an array.
    for (json& c : object["components"])
        if (c.value("type", "") == type) return c;
    object["components"].push_back(Comp(type));
    return object["components"].back();
}

void AddChild(json& object, json child) {
    if (!object.contains("children")) object["children"] = json::array();
    object["children"].push_back(std::move(child));
}

void SetLayer(json& object, int layer) {
    object["layer"] = layer;
    if (object.contains("children"))
        for (json& c : object["children"]) SetLayer(c, layer);
}

bool HasObject(const json& objects, const std::string& name) {
    return std::any_of(objects.begin(), objects.end(), [&](const json& o) { return o.value("name", "") == name; });
}

json* FindChild(json& object, const std::string& name) {
    if (object.value("name", "") == name) return &object;
    if (object.contains("children"))
        for (json& c : object["children"])
            if (json* found = FindChild(c, name)) return found;
    return nullptr;
}

void RenamePaths(json& j, const std::string& from, const std::string& to) {
    // An object whose only key is `path` counts as a reference, the form Path() writes.
    if (j.is_object() && j.size() == 1 && j.contains("path") && j["path"].is_string()) {
        const std::string p = j["path"];
        // The slash keeps longer names apart: from "Door" to "Door 2", "Door/lock" becomes "Door
        // 2/lock" but "Doorway" stays.
        if (p == from || p.rfind(from + "/", 0) == 0) j["path"] = to + p.substr(from.size());
        return;
    }
    if (j.is_structured())
        for (json& child : j) RenamePaths(child, from, to);
}

}  // namespace game::levels
