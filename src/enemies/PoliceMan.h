#pragma once
// A policeman that patrols until the cellmates start fighting, then joins in once as a melee
// enemy: `PoliceMan1` switches on `attacking`, `PoliceMan2` switches on `attacking3`.
#include "engine/Engine.h"

namespace game {

class PoliceMan : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> redlite;  // a red light

    void Update() override;

protected:
    using SwitchOnMember = void (*)(const engine::GameObject& self);
    PoliceMan(bool showsRedlite, SwitchOnMember switchOnMember)
        : showsRedlite_(showsRedlite), switchOnMember_(switchOnMember) {}

    template <class T>
    static void reflectPoliceMan(engine::Reflection<T>& r) {
        r.field("redlite", &PoliceMan::redlite);
    }

private:
    void JoinFight();

    bool showsRedlite_;
    SwitchOnMember switchOnMember_;
};

}  // namespace game
