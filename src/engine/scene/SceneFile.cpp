// Scene and template files: JSON object trees whose component fields are set through each class's
// reflection table, so no component needs loader code of its own.
#include "engine/scene/SceneFile.h"

#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "SceneLifecycle.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/TemplateStore.h"

namespace engine {

using nlohmann::json;

namespace {

constexpr int kMaxDepth = 64;  // object nesting; deeper files are refused, not recursed into

// "file:line:column: malformed JSON: <parser's reason>".
[[noreturn]] void ThrowParseError(const json::parse_error& e, std::string_view text, const std::string& file) {
    std::size_t byte = std::min<std::size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
    int line = 1, column = 1;
    for (std::size_t i = 0; i < byte; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    std::string reason = e.what();
    if (auto at = reason.find(": ", reason.find("column")); at != std::string::npos) reason = reason.substr(at + 2);
    throw SceneFileError(file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": malformed JSON: " + reason);
}

json ParseJson(std::string_view text, const std::string& file) {
    try {
        return json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        ThrowParseError(e, text, file);
    }
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// What an error is about: the object path, then the component and field.
struct Where {
    std::string object;     // "Canvas/loading"
    std::string component;  // "GameDialogs"
    std::string field;      // "levels[3]"
    std::string Describe() const {
        std::string out = "object " + Quoted(object);
        if (!component.empty()) out += ", component " + component;
        if (!field.empty()) out += ", field " + Quoted(field);
        return out;
    }
};

// A reference field waiting for the whole tree to exist.
struct PendingRef {
    const FieldType* type;
    void* address;
    std::string path;
    Where where;
};

// Builds one file's objects into a scene (or, for templates, a template store).
class Builder {
public:
    Builder(std::string file, Scene* scene, TemplateStore* store, bool isTemplate)
        : file_(std::move(file)), scene_(scene), store_(store), isTemplate_(isTemplate) {}

    GameObject& BuildObject(const json& j, GameObject* parent, const std::string& parentPath, int depth) {
        Where where{parentPath.empty() ? "?" : parentPath + "/?", {}, {}};
        if (!j.is_object()) Fail(where, "an object must be a JSON object");
        const json* name = Find(j, "name");
        const json* placed = Find(j, "template");
        if (name && !name->is_string()) Fail(where, "\"name\" must be a string");
        std::string objectName = name ? name->get<std::string>() : std::string();
        if (!name && placed && placed->is_string()) objectName = placed->get<std::string>();
        if (!name && !placed) Fail(where, "an object needs a \"name\"");
        where.object = parentPath.empty() ? objectName : parentPath + "/" + objectName;
        if (depth > kMaxDepth) Fail(where, "objects are nested deeper than " + std::to_string(kMaxDepth) + " levels");
        for (auto& [key, value] : j.items())
            if (!IsObjectKey(key) || (placed && key == "children"))
                Fail(where, "unknown key " + Quoted(key) + (placed ? " on a template placement" : " on an object"));

        GameObject& object = placed ? Place(*placed, parent, objectName, where) : Create(objectName, parent);
        if (!parent) roots_.push_back(&object);
        if (const json* v = Find(j, "tag")) object.SetTag(String(*v, where, "tag"));
        if (const json* v = Find(j, "layer")) object.SetLayer(Int(*v, where, "layer"));
        if (const json* v = Find(j, "active")) object.SetActive(Bool(*v, where, "active"));
        Transform& t = object.transform();
        if (const json* v = Find(j, "position")) t.SetLocalPosition(Vec<3>(*v, where, "position"));
        if (const json* v = Find(j, "rotation")) t.SetLocalRotation(EulerToQuat(Vec<3>(*v, where, "rotation")));
        if (const json* v = Find(j, "scale")) t.SetLocalScale(Vec<3>(*v, where, "scale"));
        if (const json* list = Find(j, "components")) {
            if (!list->is_array()) Fail(where, "\"components\" must be an array");
            for (const json& c : *list) BuildComponent(c, object, where, placed != nullptr);
        }
        if (const json* list = Find(j, "children")) {
            if (!list->is_array()) Fail(where, "\"children\" must be an array");
            for (const json& c : *list) BuildObject(c, &object, where.object, depth + 1);
        }
        return object;
    }

    // Points every reference at its object, now that the whole tree exists.
    void ResolveReferences() {
        for (PendingRef& r : refs_) {
            GameObject* target = FindPath(r.path, r.where);
            Object* picked = r.type->pickFrom(*target);
            if (!picked || !r.type->setRef(r.address, picked))
                Fail(r.where, "object " + Quoted(r.path) + " has no " + r.type->targetName);
        }
    }

private:
    static bool IsObjectKey(std::string_view k) {
        return k == "name" || k == "tag" || k == "layer" || k == "active" || k == "position" || k == "rotation" ||
               k == "scale" || k == "components" || k == "children" || k == "template";
    }

    static const json* Find(const json& j, const char* key) {
        auto it = j.find(key);
        return it == j.end() ? nullptr : &*it;
    }

    [[noreturn]] void Fail(const Where& where, const std::string& what) const {
        throw SceneFileError(file_ + ": " + where.Describe() + ": " + what);
    }

    GameObject& Create(const std::string& name, GameObject* parent) {
        if (scene_) return scene_->CreateObject(name, parent ? &parent->transform() : nullptr);
        return parent ? store_->CreateChild(*parent, name) : store_->Create(name);
    }

    // A copy of a template, with its references inside the copy pointing at the copy.
    GameObject& Place(const json& name, GameObject* parent, const std::string& objectName, const Where& where) {
        if (!name.is_string()) Fail(where, "\"template\" must be a template name");
        if (isTemplate_ || !scene_) Fail(where, "a template cannot place another template");
        const GameObject* original = FindTemplate(name.get<std::string>(), where);
        CopyMap copies;
        std::vector<Component*> made;
        GameObject& copy = SceneLifecycle::CopyTree(*scene_, *original, parent ? &parent->transform() : nullptr, copies, made);
        SceneLifecycle::RemapReferences(made, copies);
        copy.SetName(objectName);
        return copy;
    }

    const GameObject* FindTemplate(const std::string& name, const Where& where) const {
        Engine* engine = Engine::TryGet();
        Ref<GameObject> found = engine ? engine->templates().Find(name) : Ref<GameObject>{};
        if (!found) Fail(where, "unknown template " + Quoted(name));
        return found.get();
    }

    // On a template placement a component the copy already has is set, not added again, so a
    // scene can fill in the scene references of a placed template.
    void BuildComponent(const json& j, GameObject& object, Where where, bool onPlacement = false) {
        if (!j.is_object()) Fail(where, "a component must be a JSON object");
        const json* type = Find(j, "type");
        if (!type || !type->is_string()) Fail(where, "a component needs a \"type\" string");
        where.component = type->get<std::string>();
        for (auto& [key, value] : j.items())
            if (key != "type" && key != "enabled" && key != "fields") Fail(where, "unknown key " + Quoted(key) + " on a component");
        if (where.component == "Transform") Fail(where, "the transform is set by position, rotation and scale");
        const TypeInfo* info = ComponentRegistry::Find(where.component);
        if (!info) Fail(where, "unknown component " + Quoted(where.component));
        if (!info->create) Fail(where, "component " + Quoted(where.component) + " cannot be created (abstract)");
        Component* existing = nullptr;
        if (onPlacement)
            for (auto& c : object.components())
                if (!existing && c->typeInfo().name == info->name) existing = c.get();
        Component& component = existing ? *existing : object.AddComponent(*info);
        if (const json* enabled = Find(j, "enabled")) {
            auto* behaviour = dynamic_cast<Behaviour*>(&component);
            if (!behaviour) Fail(where, "this component cannot be switched off");
            behaviour->SetEnabled(Bool(*enabled, where, "enabled"));
        }
        const json* fields = Find(j, "fields");
        if (!fields) return;
        if (!fields->is_object()) Fail(where, "\"fields\" must be a JSON object");
        for (auto& [key, value] : fields->items()) {
            where.field = key;
            const FieldInfo* field = info->FindField(key);
            if (!field) Fail(where, "unknown field");
            SetValue(*field->type, field->address(component), value, where);
        }
    }

    void SetValue(const FieldType& type, void* at, const json& v, const Where& where) {
        switch (type.kind) {
            case FieldKind::Bool: *static_cast<bool*>(at) = Bool(v, where); break;
            case FieldKind::Int: *static_cast<int*>(at) = Int(v, where); break;
            case FieldKind::Float: *static_cast<float*>(at) = static_cast<float>(Number(v, where)); break;
            case FieldKind::Double: *static_cast<double*>(at) = Number(v, where); break;
            case FieldKind::String: *static_cast<std::string*>(at) = String(v, where); break;
            case FieldKind::Vec2: *static_cast<glm::vec2*>(at) = Vec<2>(v, where); break;
            case FieldKind::Vec3: *static_cast<glm::vec3*>(at) = Vec<3>(v, where); break;
            case FieldKind::Vec4: *static_cast<glm::vec4*>(at) = Vec<4>(v, where); break;
            case FieldKind::Quat: *static_cast<glm::quat*>(at) = Quat(v, where); break;
            case FieldKind::Enum: type.setInt(at, Int(v, where)); break;
            case FieldKind::ObjectRef: SetReference(type, at, v, where); break;
            case FieldKind::List: SetList(type, at, v, where); break;
            case FieldKind::Asset: SetAsset(type, at, v, where); break;
        }
    }

    void SetReference(const FieldType& type, void* at, const json& v, const Where& where) {
        if (v.is_null()) {
            type.setRef(at, nullptr);
            return;
        }
        const json* path = v.is_object() && v.size() == 1 ? Find(v, "path") : nullptr;
        const json* name = v.is_object() && v.size() == 1 ? Find(v, "template") : nullptr;
        if (path && path->is_string()) {
            refs_.push_back({&type, at, path->get<std::string>(), where});
        } else if (name && name->is_string()) {
            const GameObject* original = FindTemplate(name->get<std::string>(), where);
            Object* picked = type.pickFrom(const_cast<GameObject&>(*original));
            if (!picked || !type.setRef(at, picked))
                Fail(where, "template " + Quoted(name->get<std::string>()) + " has no " + type.targetName);
        } else {
            Fail(where, "expected a reference ({\"path\": ...}, {\"template\": ...} or null) for " + type.name);
        }
    }

    void SetList(const FieldType& type, void* at, const json& v, Where where) {
        if (!v.is_array()) Fail(where, "expected an array for " + type.name);
        if (type.fixedSize && v.size() != type.fixedSize)
            Fail(where, "expected " + std::to_string(type.fixedSize) + " elements, found " + std::to_string(v.size()));
        if (!type.fixedSize) type.resize(at, v.size());
        const std::string field = where.field;
        for (std::size_t i = 0; i < v.size(); ++i) {
            where.field = field + "[" + std::to_string(i) + "]";
            SetValue(*type.element, type.at(at, i), v[i], where);
        }
    }

    void SetAsset(const FieldType& type, void* at, const json& v, const Where& where) {
        if (!v.is_null() && !v.is_string()) Fail(where, "expected the name of a " + type.assetCategory);
        std::string name = v.is_null() ? std::string() : v.get<std::string>();
        if (!type.setAsset(at, name)) Fail(where, "unknown " + type.assetCategory + " " + Quoted(name));
    }

    // Values of the plain kinds; `key` names an object property when it is not a field.
    Where At(Where where, const char* key) const {
        if (key) where.field = key;
        return where;
    }
    bool Bool(const json& v, const Where& where, const char* key = nullptr) const {
        if (!v.is_boolean()) Fail(At(where, key), "expected true or false");
        return v.get<bool>();
    }
    int Int(const json& v, const Where& where, const char* key = nullptr) const {
        bool fits = (v.is_number_unsigned() && v.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max())) ||
                    (v.is_number_integer() && !v.is_number_unsigned() && v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                     v.get<std::int64_t>() <= std::numeric_limits<int>::max());
        if (!fits) Fail(At(where, key), "expected a whole number");
        return static_cast<int>(v.get<std::int64_t>());
    }
    double Number(const json& v, const Where& where, const char* key = nullptr) const {
        if (!v.is_number()) Fail(At(where, key), "expected a number");
        return v.get<double>();
    }
    std::string String(const json& v, const Where& where, const char* key = nullptr) const {
        if (!v.is_string()) Fail(At(where, key), "expected a string");
        return v.get<std::string>();
    }
    template <int N>
    glm::vec<N, float> Vec(const json& v, const Where& where, const char* key = nullptr) const {
        if (!v.is_array() || v.size() != N) Fail(At(where, key), "expected an array of " + std::to_string(N) + " numbers");
        glm::vec<N, float> out;
        for (int i = 0; i < N; ++i) out[i] = static_cast<float>(Number(v[i], where, key));
        return out;
    }
    glm::quat Quat(const json& v, const Where& where) const {
        if (v.is_array() && v.size() == 3) return EulerToQuat(Vec<3>(v, where));
        glm::vec4 q = Vec<4>(v, where);
        glm::quat out;
        out.x = q.x;
        out.y = q.y;
        out.z = q.z;
        out.w = q.w;
        return out;
    }

    // A path from a root object of this file: each name must be unique where the path passes.
    GameObject* FindPath(const std::string& path, const Where& where) const {
        GameObject* at = nullptr;
        std::string_view rest = path;
        std::string walked;
        if (path.empty()) Fail(where, "empty path");
        while (true) {
            auto slash = rest.find('/');
            std::string_view part = rest.substr(0, slash);
            GameObject* found = nullptr;
            int matches = 0;
            auto consider = [&](GameObject& o) {
                if (o.name() == part && ++matches == 1) found = &o;
            };
            if (!at) {
                for (GameObject* root : roots_) consider(*root);
            } else {
                for (Transform* child : at->transform().children()) consider(child->gameObject());
            }
            walked += (walked.empty() ? "" : "/") + std::string(part);
            if (matches == 0) Fail(where, "no object at path " + Quoted(path) + " (nothing named " + Quoted(walked) + ")");
            if (matches > 1)
                Fail(where, "path " + Quoted(path) + " is ambiguous: " + std::to_string(matches) + " objects named " + Quoted(walked));
            at = found;
            if (slash == std::string_view::npos) return at;
            rest = rest.substr(slash + 1);
        }
    }

    std::string file_;
    Scene* scene_;
    TemplateStore* store_;
    bool isTemplate_;
    std::vector<GameObject*> roots_;
    std::vector<PendingRef> refs_;
};

void BuildScene(const json& doc, Scene& scene, const std::string& file) {
    if (!doc.is_object()) throw SceneFileError(file + ": a scene file must be a JSON object with \"objects\"");
    for (auto& [key, value] : doc.items())
        if (key != "objects") throw SceneFileError(file + ": unknown key " + Quoted(key) + " in a scene file");
    auto objects = doc.find("objects");
    if (objects == doc.end() || !objects->is_array()) throw SceneFileError(file + ": a scene file needs an \"objects\" array");
    Builder builder(file, &scene, nullptr, false);
    for (const json& o : *objects) builder.BuildObject(o, nullptr, "", 0);
    builder.ResolveReferences();
}

}  // namespace

std::string ReadTextFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SceneFileError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void BuildSceneFromText(Scene& scene, std::string_view text, const std::string& file) {
    json doc = ParseJson(text, file);
    {
        // A scratch scene takes any error, so the real one only ever gets a whole file.
        Scene scratch(scene.name(), scene.buildIndex());
        BuildScene(doc, scratch, file);
    }
    BuildScene(doc, scene, file);
}

void BuildSceneFromFile(Scene& scene, const std::filesystem::path& file) {
    BuildSceneFromText(scene, ReadTextFile(file), file.string());
}

SceneBuilder SceneFromFile(std::filesystem::path file) {
    return [file = std::move(file)](Scene& scene) { BuildSceneFromFile(scene, file); };
}

SceneBuilder SceneFromText(std::string text, std::string file) {
    return [text = std::move(text), file = std::move(file)](Scene& scene) { BuildSceneFromText(scene, text, file); };
}

std::string LoadTemplateFromText(TemplateStore& store, std::string_view text, const std::string& file) {
    json doc = ParseJson(text, file);
    {
        Scene scratch("template", -1);
        Builder check(file, &scratch, nullptr, true);
        check.BuildObject(doc, nullptr, "", 0);
        check.ResolveReferences();
    }
    Builder builder(file, nullptr, &store, true);
    GameObject& root = builder.BuildObject(doc, nullptr, "", 0);
    builder.ResolveReferences();
    return root.name();
}

std::string LoadTemplateFromFile(TemplateStore& store, const std::filesystem::path& file) {
    return LoadTemplateFromText(store, ReadTextFile(file), file.string());
}

}  // namespace engine
