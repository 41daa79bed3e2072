#pragma once
// The path walkers' one stepping implementation. A walker moves along the children of
// `pathsGiven`, out and back (ping-pong) or out and straight back to the first waypoint (loop), and
// each frame casts a front ray: when it meets the member's marker the member acts instead of
// stepping. Each member (CharterScript, CharterScript1, charterscript2 ... charterscript5,
// charterstopbike) is a small class naming its form, speed, class-wide fields and marker action.
// A walker's place on its path is kept while it is switched off, so it resumes toward the same
// waypoint. A path of fewer than two waypoints stands still.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"

namespace game {

enum class PathReturn { PingPong, LoopToStart };
enum class MarkerKind { None, Name, Tag };  // what the front ray's hit is compared by

struct WalkerForm {
    float rayLength;
    MarkerKind markerKind;
    const char* marker;  // the object's name or tag
    PathReturn way;
};

class PathWalker : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> pathsGiven;  // its children, in order, are the waypoints
    glm::vec3 frontoffSets{0.0f};                // world offset from the walker to its ray's origin
    bool isCollideWithPoliceCar = false;         // while set the walker does not move

    std::vector<engine::Ref<engine::GameObject>> Targets;
    int counter = 0;          // the waypoint walked to
    bool isComplete = false;  // on the way back
    engine::RaycastHit hit;   // the front ray's last hit

    inline static constexpr float kReached = 0.1f;  // a waypoint nearer than this is reached

    void Start() override;
    void Update() override;

protected:
    virtual const WalkerForm& form() const = 0;
    virtual float walkSpeed() const = 0;
    // When the walker first runs, before the path is gathered.
    virtual void ResetClassFields() {}
    virtual void OnMarker() = 0;
    // The front ray met some other collider.
    virtual void OnOtherCollider() {}

    // The zombies' barrier: "attack", the frame time noted, the barrier flag up, and "death" while a
    // grenade is about to go off.
    void StandAtBarrier(bool& lifeBarChecker, float& timeSpawn);
    // "death": 2 s, then counted and gone; the first to finish ends the others with the object.
    engine::Sequence DieByGrenade(int& gernatecount);

    template <class T>
    static void ReflectPath(engine::Reflection<T>& r);

private:
    bool MeetsMarker() const;
    void Step();
    void Reached();
};

template <class T>
void PathWalker::ReflectPath(engine::Reflection<T>& r) {
    r.field("pathsGiven", &PathWalker::pathsGiven);
    r.field("frontoffSets", &PathWalker::frontoffSets);
    r.field("isCollideWithPoliceCar", &PathWalker::isCollideWithPoliceCar);
    r.field("Targets", &PathWalker::Targets);
    r.field("counter", &PathWalker::counter);
    r.field("isComplete", &PathWalker::isComplete);
}

}  // namespace game
