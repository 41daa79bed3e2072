#include "render/FigureCasting.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace desktop {

namespace {

// The foes of a tag ("Enemy", "PoliceMan") or of one object's name (a roster slot, "Enemy2").
struct Casting {
    std::string_view who, look;
};
struct LevelCast {
    int scene;
    std::string_view mission;  // what the row reads like
    std::array<Casting, 2> foes;
};
constexpr LevelCast kCasts[] = {
    {8, "Kill prisoners and break the wall of their room", {{{"Enemy", "cellmate"}}}},
    {11, "Officials doze beside his cellmate; a second inmate waits in the corridor", {{{"Enemy2", "cellmate"}, {"Enemy5", "cellmate"}}}},
    {13, "Kill Policemen", {{{"Enemy", "police"}}}},
    {14, "A force of Police and Gangsters", {{{"Enemy", "gangster"}, {"PoliceMan", "police"}}}},
    {18, "Kill marshals", {{{"PoliceMan", "marshal"}}}},
    {19, "Kill your cellmates", {{{"Enemy", "cellmate"}}}},
    {20, "Kill any guard or marshal", {{{"Enemy", "guard"}, {"PoliceMan", "marshal"}}}},
    {21, "They'll never let you go: guards and marshals", {{{"Enemy", "guard"}, {"PoliceMan", "marshal"}}}},
    {22, "Kill all the Guards; marshals come too", {{{"Enemy", "guard"}, {"PoliceMan", "marshal"}}}},
};

const LevelCast* CastOf(const engine::Scene* scene) {
    if (!scene) return nullptr;
    for (const LevelCast& cast : kCasts)
        if (cast.scene == scene->buildIndex()) return &cast;
    return nullptr;
}

}  // namespace

std::string_view CastLookOf(const engine::GameObject& figure) {
    const LevelCast* cast = CastOf(figure.scene());
    if (!cast || figure.tag() == "Player") return {};
    // The animated root may sit under the object that carries the enemy's name and tag.
    const engine::Transform* at = &figure.transform();
    for (int depth = 0; at && depth < 3; ++depth, at = at->parent()) {
        const engine::GameObject& object = at->gameObject();
        for (const Casting& foe : cast->foes)
            if (!foe.who.empty() && object.name() == foe.who) return foe.look;
        for (const Casting& foe : cast->foes)
            if (!foe.who.empty() && object.tag() == foe.who) return foe.look;
    }
    return {};
}

}  // namespace desktop
