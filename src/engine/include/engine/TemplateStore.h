#pragma once
// Templates: object trees kept outside any scene, never awake, copied into the scene by
// Instantiate. They outlive scene loads.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

class TemplateStore {
public:
    TemplateStore();
    ~TemplateStore();

    // A new template root (replacing one of the same name) or a child of a template object.
    GameObject& Create(std::string name);
    GameObject& CreateChild(GameObject& parent, std::string name);
    Ref<GameObject> Find(std::string_view name) const;
    void Clear();

private:
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::map<std::string, GameObject*, std::less<>> roots_;
};

}  // namespace engine
