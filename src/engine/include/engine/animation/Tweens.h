#pragma once
// Tweens: move an object along one axis to a value over a time with an easing curve (tweeny's),
// or along a named path. They run at engine step 7 in scaled time (a time scale of 0 holds them)
// and end with their scene.
//
//   Tweens::MoveAxis(popup, Axis::Y, 15.25125f, 2.0, {.ease = Ease::SineInOut, .local = true,
//                    .onComplete = "Disappear", .onCompleteTarget = owner});
//   Tweens::MovePath(camera, "camFollow", 200.0, Loop::Restart);
//
// A new tween on an object replaces its running tween on the same axis (a path tween uses all
// three), without the completion call. The completion method is sent by name (SendMessage) to the
// target object once, when a non-looping tween reaches its end; a looping tween never completes.
// A tween whose object is destroyed is dropped.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/EngineModule.h"
#include "engine/Ref.h"

namespace engine {

class GameObject;

enum class Axis { X, Y, Z };
enum class Ease {
    Linear,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    SineIn, SineOut, SineInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    BackIn, BackOut, BackInOut,
    BounceOut, ElasticOut,
};
enum class Loop { None, Restart, PingPong };

struct TweenDesc {
    Ease ease = Ease::Linear;
    bool local = false;  // the local position's axis (else the world position's)
    Loop loop = Loop::None;
    std::string onComplete;              // a method called by name when the tween ends
    Ref<GameObject> onCompleteTarget;    // where it is sent; the moved object when empty
};

class Tweens final : public EngineModule {
public:
    Tweens();
    ~Tweens() override;

    // Returns false (and logs) when no engine runs or the time is not positive (the object is
    // then put at the value at once, and the completion is sent).
    static bool MoveAxis(GameObject& object, Axis axis, float to, double seconds, const TweenDesc& desc = {});
    // Along the world positions of the children of the object found by `pathName`, in order, at
    // an even speed; starts at the first child. False (and a log line) when there is no such path.
    static bool MovePath(GameObject& object, std::string_view pathName, double seconds, Loop loop = Loop::None,
                         Ease ease = Ease::Linear);
    static void Stop(GameObject& object);
    static bool IsMoving(const GameObject& object);

    void EngineUpdate(float deltaTime, float unscaledDeltaTime) override;
    void OnSceneUnloaded() override;

private:
    struct Running;
    static Tweens* Current();
    void Replace(std::unique_ptr<Running> tween);

    std::vector<std::unique_ptr<Running>> running_;
};

}  // namespace engine
