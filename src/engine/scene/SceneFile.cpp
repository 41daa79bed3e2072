// Scene and template files: JSON object trees whose component fields are set through each class's
// reflection table, so no component needs loader code of its own.
#include "engine/scene/SceneFile.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <tuple>
#include <unordered_map>

#include "JsonTree.h"
#include "SceneLifecycle.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/TemplateStore.h"

namespace engine {

namespace {

// Root objects have depth 0 and the test is depth > kMaxDepth, so a root with 64 levels below it
// still loads and the next level is refused.
constexpr int kMaxDepth = 64;  // object nesting; deeper files are refused, not recursed into

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// What an error is about: the object path, then the component and field. Views only; the text of
// a message is put together when something fails.
struct Where {
    std::string_view object;     // "Canvas/loading"
    std::string_view component;  // "GameDialogs"
    std::string_view field;      // "levels"
    const Where* list = nullptr;  // for a list element: where the list is, and the index
    std::size_t index = 0;

    // The result points back at this Where, which must outlive it. Field() follows those pointers
    // outwards: element 0 of element 2 of "levels" reads "levels[2][0]".
    Where Element(std::size_t i) const { return {object, component, {}, this, i}; }
    std::string Field() const { return list ? list->Field() + "[" + std::to_string(index) + "]" : std::string(field); }
    std::string Describe() const {
        std::string out = "object " + Quoted(object);
        if (!component.empty()) out += ", component " + std::string(component);
        if (std::string f = Field(); !f.empty()) out += ", field " + Quoted(f);
        return out;
    }
};

// A reference field waiting for the whole tree to exist; what it needs to name itself in an error.
struct PendingRef {
    // The address is the field or list element itself, so it must not move before
    // ResolveReferences runs. The object and field texts are owned because they come from locals
    // of the build; path and component are views into the JSON tree, which has to live until then.
    const FieldType* type;
    void* address;
    std::string_view path;
    std::string object;
    std::string_view component;
    std::string field;
};

// Builds one file's objects into a scene (or, for templates, a template store).
class Builder {
public:
    // With a scene, objects are created there; with a null scene they go into the store.
    // isTemplate is separate because a template is also built into a scene once, as a check, and
    // must obey the template rules there too.
    Builder(std::string file, Scene* scene, TemplateStore* store, bool isTemplate)
        : file_(std::move(file)), scene_(scene), store_(store), isTemplate_(isTemplate) {}

    // Builds one entry and, recursively, its children. The keys are collected first, since the
    // name may come after other keys in the file, and errors found before it is known show "?" in
    // the path. For parent path "Canvas", nameAt is 7 and the path goes from "Canvas/?" to
    // "Canvas/loading".
    GameObject& BuildObject(const JsonNode& j, GameObject* parent, std::string_view parentPath, int depth) {
        std::string path(parentPath);  // "?" stands for the name until it is known
        if (!path.empty()) path += '/';
        const std::size_t nameAt = path.size();
        path += '?';
        Where where{path, {}, {}};
        if (!j.IsObject()) Fail(where, "an object must be a JSON object");
        const ObjectKeys keys = ReadObjectKeys(j);
        const JsonNode* name = keys.name;
        const JsonNode* placed = keys.placed;
        if (name && !name->IsString()) Fail(where, "\"name\" must be a string");
        // A placement without a name of its own takes the template's name.
        std::string_view objectName = name ? name->text : std::string_view();
        if (!name && placed && placed->IsString()) objectName = placed->text;
        if (!name && !placed) Fail(where, "an object needs a \"name\"");
        // Changing the string can move its characters, so the view in where is taken again once
        // the name is in.
        path.resize(nameAt);
        path += objectName;
        where.object = path;
        if (depth > kMaxDepth) Fail(where, "objects are nested deeper than " + std::to_string(kMaxDepth) + " levels");
        if (keys.unknown) Fail(where, "unknown key " + Quoted(keys.unknown->key) + (placed ? " on a template placement" : " on an object"));
        if (placed && keys.children) Fail(where, "unknown key " + Quoted(keys.children->key) + " on a template placement");

        GameObject& object = placed ? Place(*placed, parent, objectName, where) : Create(objectName, parent);
        // A root is recorded before its properties are set, so that Discard can still remove it
        // when a later key is refused.
        if (!parent) roots_.push_back(&object);
        // From here on a missing key changes nothing: a created object keeps its defaults and a
        // placed copy keeps the template's values. The order is fixed by this code, not by the
        // file, so the transform is set before components are added.
        if (keys.tag) object.SetTag(String(*keys.tag, At(where, "tag")));
        if (keys.layer) object.SetLayer(Int(*keys.layer, At(where, "layer")));
        if (keys.active) object.SetActive(Bool(*keys.active, At(where, "active")));
        Transform& t = object.transform();
        if (keys.position) t.SetLocalPosition(Vec<3>(*keys.position, At(where, "position")));
        if (keys.rotation) t.SetLocalRotation(EulerToQuat(Vec<3>(*keys.rotation, At(where, "rotation"))));
        if (keys.scale) t.SetLocalScale(Vec<3>(*keys.scale, At(where, "scale")));
        if (const JsonNode* list = keys.components) {
            if (!list->IsArray()) Fail(where, "\"components\" must be an array");
            for (const JsonNode& c : *list) BuildComponent(c, object, where, placed != nullptr);
        }
        // Reached only for created objects, as a placement with children was refused above.
        if (const JsonNode* list = keys.children) {
            if (!list->IsArray()) Fail(where, "\"children\" must be an array");
            for (const JsonNode& c : *list) BuildObject(c, &object, path, depth + 1);
        }
        return object;
    }

    // Points every reference at its object, now that the whole tree exists.
    void ResolveReferences() {
        // Runs once, after the last BuildObject, because a reference may name an object that comes
        // later in the file. Roots are indexed by name with the first root and a count: two roots
        // named "Door" give the first one and 2, which FindPath reports as ambiguous if a path
        // passes there.
        if (refs_.empty()) return;
        rootsByName_.reserve(roots_.size());
        for (GameObject* root : roots_) {
            auto [at, added] = rootsByName_.try_emplace(root->name(), root, 0);
            ++at->second.second;
        }
        for (const PendingRef& r : refs_) {
            Where where{r.object, r.component, r.field};
            GameObject* target = FindPath(r.path, where);
            // A reference may want a component instead of the object, so the field's type picks
            // what it needs from the target. A null pick and a refused assignment give the same
            // error.
            Object* picked = r.type->pickFrom(*target);
            if (!picked || !r.type->setRef(r.address, picked))
                Fail(where, "object " + Quoted(r.path) + " has no " + r.type->targetName);
        }
    }

    // Takes a refused file's objects out of the scene again; the scene is not started, so no
    // callbacks run.
    void Discard(Scene& scene) const {
        // Only roots are listed, so this relies on DestroyNow to take their children along.
        // Objects that were in the scene before this file are not in roots_ and stay.
        std::vector<ObjectId> ids;
        ids.reserve(roots_.size());
        for (GameObject* root : roots_) ids.push_back(root->id());
        SceneLifecycle::DestroyNow(scene, ids);
    }

private:
    // The members of an object entry, picked out in one pass over its keys (a repeated key: the last).
    struct ObjectKeys {
        const JsonNode *name = nullptr, *tag = nullptr, *layer = nullptr, *active = nullptr, *position = nullptr,
                       *rotation = nullptr, *scale = nullptr, *components = nullptr, *children = nullptr, *placed = nullptr;
        const JsonNode* unknown = nullptr;       // the first key that is none of these
    };
    // Compares a key only with the names of its own length: "scale" is tried against "layer" and
    // "scale" and nothing else. A new key must be added under the case for its length, or it
    // counts as unknown.
    static ObjectKeys ReadObjectKeys(const JsonNode& j) {
        ObjectKeys keys;
        for (const JsonNode& m : j) {
            const std::string_view k = m.key;
            const JsonNode** slot = nullptr;
            switch (k.size()) {
                case 3: slot = k == "tag" ? &keys.tag : nullptr; break;
                case 4: slot = k == "name" ? &keys.name : nullptr; break;
                case 5: slot = k == "layer" ? &keys.layer : k == "scale" ? &keys.scale : nullptr; break;
                case 6: slot = k == "active" ? &keys.active : nullptr; break;
                case 8:
                    slot = k == "position" ? &keys.position : k == "rotation" ? &keys.rotation
                         : k == "children" ? &keys.children : k == "template" ? &keys.placed : nullptr;
                    break;
                case 10: slot = k == "components" ? &keys.components : nullptr; break;
                default: break;
            }
            // An unknown key is noted, not refused here, so that the error can give the object's
            // name even when it comes later in the entry. The first one is kept for the message.
            if (!slot) {
                if (!keys.unknown) keys.unknown = &m;
                continue;
            }
            *slot = &m;
        }
        return keys;
    }

    // Gives messages such as: main.json: object "Canvas/loading", component GameDialogs, field
    // "levels[2]": expected a string. It never returns, so code after a failed check can rely on
    // what was checked.
    [[noreturn]] void Fail(const Where& where, const std::string& what) const {
        throw SceneFileError(file_ + ": " + where.Describe() + ": " + what);
    }

    GameObject& Create(std::string_view name, GameObject* parent) {
        if (scene_) return scene_->CreateObject(std::string(name), parent ? &parent->transform() : nullptr);
        return parent ? store_->CreateChild(*parent, std::string(name)) : store_->Create(std::string(name));
    }

    // A copy of a template, with its references inside the copy pointing at the copy.
    GameObject& Place(const JsonNode& name, GameObject* parent, std::string_view objectName, const Where& where) {
        // CopyTree fills copies and made, which RemapReferences then needs to turn references to
        // the original's parts into references to the copy's. The caller sets the entry's other
        // keys afterwards, over the copied values.
        if (!name.IsString()) Fail(where, "\"template\" must be a template name");
        // The isTemplate_ test matters for the check build of a template, which does have a scene.
        if (isTemplate_ || !scene_) Fail(where, "a template cannot place another template");
        const GameObject* original = FindTemplate(name.text, where);
        CopyMap copies;
        std::vector<Component*> made;
        GameObject& copy = SceneLifecycle::CopyTree(*scene_, *original, parent ? &parent->transform() : nullptr, copies, made);
        SceneLifecycle::RemapReferences(made, copies);
        copy.SetName(std::string(objectName));
        return copy;
    }

    // Without a running engine there are no templates to search, so the result is the same
    // "unknown template" error.
    const GameObject* FindTemplate(std::string_view name, const Where& where) const {
        Engine* engine = Engine::TryGet();
        Ref<GameObject> found = engine ? engine->templates().Find(name) : Ref<GameObject>{};
        if (!found) Fail(where, "unknown template " + Quoted(name));
        return found.get();
    }

    // Classes by name, looked up once per file.
    const TypeInfo* FindType(std::string_view name) {
        // The cached names are views into the JSON tree, so a Builder must not be used after its
        // tree is gone.
        for (const auto& [known, info] : types_)
            if (known == name) return info;
        const TypeInfo* info = ComponentRegistry::Find(name);
        types_.emplace_back(name, info);
        return info;
    }

    // On a template placement a component the copy already has is set, not added again, so a
    // scene can fill in the scene references of a placed template.
    void BuildComponent(const JsonNode& j, GameObject& object, Where where, bool onPlacement = false) {
        // The where parameter is a copy, so the component and field names set here do not leak
        // into the caller's later messages. Keys are gathered first because "type" may come after
        // "fields", yet the class must be known before a field can be set.
        if (!j.IsObject()) Fail(where, "a component must be a JSON object");
        const JsonNode *type = nullptr, *enabled = nullptr, *fields = nullptr, *unknown = nullptr;
        for (const JsonNode& m : j) {
            if (m.key == "type") type = &m;
            else if (m.key == "enabled") enabled = &m;
            else if (m.key == "fields") fields = &m;
            else if (!unknown) unknown = &m;
        }
        if (!type || !type->IsString()) Fail(where, "a component needs a \"type\" string");
        where.component = type->text;
        if (unknown) Fail(where, "unknown key " + Quoted(unknown->key) + " on a component");
        // Refused before the class lookup, since the transform is set from the object's own keys.
        if (where.component == "Transform") Fail(where, "the transform is set by position, rotation and scale");
        const TypeInfo* info = FindType(where.component);
        if (!info) Fail(where, "unknown component " + Quoted(where.component));
        if (!info->create) Fail(where, "component " + Quoted(where.component) + " cannot be created (abstract)");
        // Components are matched by exact class name, and the first match wins. On a placement,
        // two entries of one type therefore both set the same component, while on an ordinary
        // object each entry adds a new one.
        Component* existing = nullptr;
        if (onPlacement)
            for (auto& c : object.components())
                if (!existing && c->typeInfo().name == info->name) existing = c.get();
        Component& component = existing ? *existing : object.AddComponent(*info);
        if (enabled) {
            // The enabled switch belongs to Behaviour, so other components refuse the key, even
            // with the value true.
            auto* behaviour = dynamic_cast<Behaviour*>(&component);
            if (!behaviour) Fail(where, "this component cannot be switched off");
            behaviour->SetEnabled(Bool(*enabled, At(where, "enabled")));
        }
        if (!fields) return;
        if (!fields->IsObject()) Fail(where, "\"fields\" must be a JSON object");
        // Fields the file leaves out keep the value the component already has.
        for (const JsonNode& value : *fields) {
            where.field = value.key;
            const FieldInfo* field = info->FindField(value.key);
            if (!field) Fail(where, "unknown field");
            SetValue(*field->type, field->address(component), value, where);
        }
    }

    // The casts trust type.kind, so at must point to a value of just that kind. Lists come back
    // here for each element, which lets lists nest. Enums are written in the file as whole numbers
    // and stored through setInt, as their storage type is not known here.
    void SetValue(const FieldType& type, void* at, const JsonNode& v, const Where& where) {
        switch (type.kind) {
            case FieldKind::Bool: *static_cast<bool*>(at) = Bool(v, where); break;
            case FieldKind::Int: *static_cast<int*>(at) = Int(v, where); break;
            case FieldKind::Float: *static_cast<float*>(at) = Float(v, where); break;
            case FieldKind::Double: *static_cast<double*>(at) = Number(v, where); break;
            case FieldKind::String: static_cast<std::string*>(at)->assign(String(v, where)); break;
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

    void SetReference(const FieldType& type, void* at, const JsonNode& v, const Where& where) {
        // Null is applied at once and a template is looked up at once, but a path has to wait in
        // refs_ until the whole tree exists.
        if (v.IsNull()) {
            type.setRef(at, nullptr);
            return;
        }
        // Exactly one member is allowed, so an object with both "path" and "template" matches
        // neither and gets the error below.
        const JsonNode* path = v.IsObject() && v.size == 1 ? v.Find("path") : nullptr;
        const JsonNode* name = v.IsObject() && v.size == 1 ? v.Find("template") : nullptr;
        if (path && path->IsString()) {
            refs_.push_back({&type, at, path->text, std::string(where.object), where.component, where.Field()});
        } else if (name && name->IsString()) {
            const GameObject* original = FindTemplate(name->text, where);
            Object* picked = type.pickFrom(const_cast<GameObject&>(*original));
            if (!picked || !type.setRef(at, picked)) Fail(where, "template " + Quoted(name->text) + " has no " + type.targetName);
        } else {
            Fail(where, "expected a reference ({\"path\": ...}, {\"template\": ...} or null) for " + type.name);
        }
    }

    // A fixedSize of 0 means the list can be resized; otherwise the file must give exactly that
    // many elements.
    void SetList(const FieldType& type, void* at, const JsonNode& v, const Where& where) {
        if (!v.IsArray()) Fail(where, "expected an array for " + type.name);
        if (type.fixedSize && v.size != type.fixedSize)
            Fail(where, "expected " + std::to_string(type.fixedSize) + " elements, found " + std::to_string(v.size));
        // The list gets its final size before any element is set, because refs_ may keep element
        // addresses that a later resize could move.
        if (!type.fixedSize) type.resize(at, v.size);
        std::size_t i = 0;
        for (const JsonNode& e : v) {
            SetValue(*type.element, type.at(at, i), e, where.Element(i));
            ++i;
        }
    }

    // A null carries no text, so setAsset is asked with an empty name and decides whether that is
    // allowed.
    void SetAsset(const FieldType& type, void* at, const JsonNode& v, const Where& where) {
        if (!v.IsNull() && !v.IsString()) Fail(where, "expected the name of a " + type.assetCategory);
        std::string name(v.text);
        if (!type.setAsset(at, name)) Fail(where, "unknown " + type.assetCategory + " " + Quoted(name));
    }

    // Values of the plain kinds; an object property is named like a field.
    static Where At(Where where, std::string_view key) {
        where.field = key;
        return where;
    }
    bool Bool(const JsonNode& v, const Where& where) const {
        if (!v.IsBool()) Fail(where, "expected true or false");
        return v.boolean;
    }
    // The parser reports non-negative whole numbers as Unsigned and negative ones as Integer, so
    // both are range-checked before the cast. 2147483647 passes and 2147483648 fails; 3.0 fails
    // too, because it is parsed as Float.
    int Int(const JsonNode& v, const Where& where) const {
        bool fits = (v.type == JsonType::Unsigned && v.unsignedInteger <= std::uint64_t(std::numeric_limits<int>::max())) ||
                    (v.type == JsonType::Integer && v.integer >= std::numeric_limits<int>::min() &&
                     v.integer <= std::numeric_limits<int>::max());
        if (!fits) Fail(where, "expected a whole number");
        return v.type == JsonType::Unsigned ? static_cast<int>(v.unsignedInteger) : static_cast<int>(v.integer);
    }
    double Number(const JsonNode& v, const Where& where) const {
        if (!v.IsNumber()) Fail(where, "expected a number");
        return v.AsDouble();
    }
    // Converting a double beyond float's range is undefined, so 1e39 is refused. Very small values
    // such as 1e-50 pass and become 0.
    float Float(const JsonNode& v, const Where& where) const {
        const double d = Number(v, where);
        if (std::fabs(d) > std::numeric_limits<float>::max()) Fail(where, "the number is too large for a float");
        return static_cast<float>(d);
    }
    std::string_view String(const JsonNode& v, const Where& where) const {
        if (!v.IsString()) Fail(where, "expected a string");
        return v.text;
    }
    template <int N>
    glm::vec<N, float> Vec(const JsonNode& v, const Where& where) const {
        // The size check comes before the loop and keeps i below N.
        if (!v.IsArray() || v.size != N) Fail(where, "expected an array of " + std::to_string(N) + " numbers");
        glm::vec<N, float> out;
        int i = 0;
        for (const JsonNode& e : v) out[i++] = Float(e, where);
        return out;
    }
    // Three numbers are Euler angles and go through the same conversion as an object's rotation;
    // anything else must be four numbers in the order x, y, z, w. So [0, 0, 0, 1] is no rotation.
    // The members are set by name because glm's constructor usually takes w first.
    glm::quat Quat(const JsonNode& v, const Where& where) const {
        if (v.IsArray() && v.size == 3) return EulerToQuat(Vec<3>(v, where));
        glm::vec4 q = Vec<4>(v, where);
        glm::quat out;
        out.x = q.x;
        out.y = q.y;
        out.z = q.z;
        out.w = q.w;
        return out;
    }

    // A path from a root object of this file: each name must be unique where the path passes.
    GameObject* FindPath(std::string_view path, const Where& where) const {
        // Walks one name per turn: the first is looked up among this file's roots, the later ones
        // among the children of the object found before. It needs rootsByName_, so it works only
        // from ResolveReferences on.
        GameObject* at = nullptr;
        std::string_view rest = path;
        if (path.empty()) Fail(where, "empty path");
        while (true) {
            auto slash = rest.find('/');
            std::string_view part = rest.substr(0, slash);
            GameObject* found = nullptr;
            int matches = 0;
            // Keeps the first match but goes on counting, so the error can say how many objects
            // share the name.
            auto consider = [&](GameObject& o) {
                if (o.name() == part && ++matches == 1) found = &o;
            };
            if (!at) {
                if (auto root = rootsByName_.find(part); root != rootsByName_.end()) std::tie(found, matches) = root->second;
            } else {
                for (Transform* child : at->transform().children()) consider(child->gameObject());
            }
            // part is a view into path, so the pointer difference gives the length walked so far.
            // In "Canvas/loading/bar", "loading" starts at 7 and has 7 characters, so walked is
            // the first 14: "Canvas/loading".
            std::string_view walked = path.substr(0, std::size_t(part.data() + part.size() - path.data()));
            if (matches == 0) Fail(where, "no object at path " + Quoted(path) + " (nothing named " + Quoted(walked) + ")");
            if (matches > 1)
                Fail(where, "path " + Quoted(path) + " is ambiguous: " + std::to_string(matches) + " objects named " + Quoted(walked));
            at = found;
            // A trailing slash does not end the walk here: it leaves an empty last part, which is
            // looked up as a child's name like any other.
            if (slash == std::string_view::npos) return at;
            rest = rest.substr(slash + 1);
        }
    }

    std::string file_;
    Scene* scene_;
    TemplateStore* store_;
    bool isTemplate_;
    // In file order; used both to start paths and to discard a refused file.
    std::vector<GameObject*> roots_;
    std::vector<PendingRef> refs_;
    std::vector<std::pair<std::string_view, const TypeInfo*>> types_;
    // The keys are views of the roots' names, so no root may be renamed once this is filled.
    std::unordered_map<std::string_view, std::pair<GameObject*, int>> rootsByName_;  // the first, and how many
};

// The document's shape is checked before the Builder exists, so these errors leave the scene
// untouched.
void BuildScene(const JsonNode& doc, Scene& scene, const std::string& file) {
    if (!doc.IsObject()) throw SceneFileError(file + ": a scene file must be a JSON object with \"objects\"");
    for (const JsonNode& m : doc)
        if (m.key != "objects") throw SceneFileError(file + ": unknown key " + Quoted(m.key) + " in a scene file");
    const JsonNode* objects = doc.Find("objects");
    if (!objects || !objects->IsArray()) throw SceneFileError(file + ": a scene file needs an \"objects\" array");
    Builder builder(file, &scene, nullptr, false);
    // Catches everything, not just SceneFileError, so the roots recorded so far are removed
    // whatever failed; the caller still gets the original exception.
    try {
        for (const JsonNode& o : *objects) builder.BuildObject(o, nullptr, "", 0);
        builder.ResolveReferences();
    } catch (...) {
        builder.Discard(scene);
        throw;
    }
}

}  // namespace

std::string ReadTextFile(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are on disk. An empty file gives an empty string, which
    // the JSON parser then refuses as malformed.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SceneFileError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The tree copies its strings, so text is needed only for parsing, but the tree itself must live
// through the build, whose names and pending references point into it.
void BuildSceneFromText(Scene& scene, std::string_view text, const std::string& file) {
    JsonTree tree(text, file);
    BuildScene(tree.root(), scene, file);
}

void BuildSceneFromFile(Scene& scene, const std::filesystem::path& file) {
    BuildSceneFromText(scene, ReadTextFile(file), file.string());
}

// The file is read when the returned builder is called, and again on each call, so a missing file
// throws then and not here.
SceneBuilder SceneFromFile(std::filesystem::path file) {
    return [file = std::move(file)](Scene& scene) { BuildSceneFromFile(scene, file); };
}

// The builder owns its text and file name and parses them anew on each call.
SceneBuilder SceneFromText(std::string text, std::string file) {
    return [text = std::move(text), file = std::move(file)](Scene& scene) { BuildSceneFromText(scene, text, file); };
}

// The document is a single object entry, without the "objects" array of a scene. It is built
// twice: first into a scratch scene, so that a bad file throws before the store has been changed,
// then into the store. It has one root, so paths inside it start with that root's name.
std::string LoadTemplateFromText(TemplateStore& store, std::string_view text, const std::string& file) {
    JsonTree tree(text, file);
    const JsonNode& doc = tree.root();
    {
        Scene scratch("template", -1);
        Builder check(file, &scratch, nullptr, true);
        check.BuildObject(doc, nullptr, "", 0);
        check.ResolveReferences();
    }
    Builder builder(file, nullptr, &store, true);
    GameObject& root = builder.BuildObject(doc, nullptr, "", 0);
    builder.ResolveReferences();
    // The name comes from the file's root object, not from the file's name.
    return root.name();
}

std::string LoadTemplateFromFile(TemplateStore& store, const std::filesystem::path& file) {
    return LoadTemplateFromText(store, ReadTextFile(file), file.string());
}

}  // namespace engine
