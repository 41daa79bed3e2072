/*
 * Gives the physics tests one shared event list and the helpers that fill and empty it. LoadScene
 * clears the list and loads the scene, Box puts a ContactLog on the object it makes, the callbacks
 * append lines as the simulation runs, and TakeContacts hands over what has gathered.
 */
#pragma once
// Scenes built in code for the physics tests, and a component that records contact callbacks.
#include <string>
#include <vector>

#include "engine/Simulation.h"
#include "engine/physics/Physics.h"

namespace physics_test {

using namespace engine;

// Every ContactLog appends "<object>:<callback>:<other object>".
inline std::vector<std::string>& Contacts() {
    // A static local of an inline function is one object for the whole program, so all test files
    // share this list.
    static std::vector<std::string> events;
    return events;
}

class ContactLog : public Behaviour {
public:
    void OnCollisionEnter(const Collision& c) override { Log("CollisionEnter", c.gameObject()); }
    void OnCollisionExit(const Collision& c) override { Log("CollisionExit", c.gameObject()); }
    void OnTriggerEnter(Collider& c) override { Log("TriggerEnter", c.gameObject()); }
    void OnTriggerExit(Collider& c) override { Log("TriggerExit", c.gameObject()); }
    void OnControllerColliderHit(const ControllerColliderHit& h) override { Log("ControllerHit", h.gameObject()); }
    void Log(const char* what, GameObject& other) {
        Contacts().push_back(gameObject().name() + ":" + what + ":" + other.name());
    }
};

inline GameObject& Box(Scene& s, const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f),
                       Transform* parent = nullptr) {
    GameObject& o = s.CreateObject(name, parent);
    if (parent) o.transform().SetLocalPosition(position);
    else o.transform().SetPosition(position);
    o.AddComponent<BoxCollider>().size = size;
    o.AddComponent<ContactLog>();
    return o;
}

inline std::vector<std::string> TakeContacts() {
    std::vector<std::string> out;
    // The swap leaves the shared list empty, so the next call returns just what came later.
    out.swap(Contacts());
    return out;
}

inline void LoadScene(Simulation& sim, SceneBuilder build) {
    sim.AddScene(0, "Physics", std::move(build));
    // Cleared before the load, so events raised while loading are kept.
    Contacts().clear();
    sim.LoadScene(0);
}

}  // namespace physics_test
