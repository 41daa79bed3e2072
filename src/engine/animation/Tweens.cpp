/*
 * Moves objects over time, either along one axis or along a path through the children of a named
 * object. MoveAxis and MovePath build a Running record with a tweeny curve and hand it to Replace,
 * which removes tweens of the same object on the same axes. EngineUpdate computes each tween's
 * progress from the engine clock and its start time, so no step errors add up. It collects the
 * completion messages of finished tweens and sends them after the list has been walked and swept.
 */
#include "engine/animation/Tweens.h"

#include <cmath>
#include <cstdint>
#include <tweeny/tweeny.h>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

namespace {

// tweeny counts a segment's time in 16-bit whole units; a curve spans this many in all and is
// sampled by progress, so a path's segments get their shares of it.
constexpr std::uint32_t kUnits = 60000;

// Sets the easing of the curve's last segment.
template <class Tween>
void Via(Tween& t, Ease e) {
    using E = tweeny::easing;
    switch (e) {
        case Ease::Linear: t.via(E::linear); break;
        case Ease::QuadIn: t.via(E::quadraticIn); break;
        case Ease::QuadOut: t.via(E::quadraticOut); break;
        case Ease::QuadInOut: t.via(E::quadraticInOut); break;
        case Ease::CubicIn: t.via(E::cubicIn); break;
        case Ease::CubicOut: t.via(E::cubicOut); break;
        case Ease::CubicInOut: t.via(E::cubicInOut); break;
        case Ease::SineIn: t.via(E::sinusoidalIn); break;
        case Ease::SineOut: t.via(E::sinusoidalOut); break;
        case Ease::SineInOut: t.via(E::sinusoidalInOut); break;
        case Ease::ExpoIn: t.via(E::exponentialIn); break;
        case Ease::ExpoOut: t.via(E::exponentialOut); break;
        case Ease::ExpoInOut: t.via(E::exponentialInOut); break;
        case Ease::BackIn: t.via(E::backIn); break;
        case Ease::BackOut: t.via(E::backOut); break;
        case Ease::BackInOut: t.via(E::backInOut); break;
        case Ease::BounceOut: t.via(E::bounceOut); break;
        case Ease::ElasticOut: t.via(E::elasticOut); break;
    }
}

unsigned AxisBit(Axis a) { return 1u << static_cast<unsigned>(a); }
constexpr unsigned kAllAxes = 7;

// Progress 0..1 along the curve after `elapsed` seconds of a `seconds` long tween.
float Progress(double elapsed, double seconds, Loop loop) {
    // Needs seconds above 0, which both starters check. After 2.5 s of a 2 s tween, cycles is
    // 1.25: without a loop the result is 1, a ping-pong is on its way back at 0.75, and a plain
    // repeat is at 0.25.
    const double cycles = elapsed / seconds;
    if (loop == Loop::None) return static_cast<float>(std::min(cycles, 1.0));
    const double whole = std::floor(cycles);
    const double p = cycles - whole;
    const bool back = loop == Loop::PingPong && static_cast<long long>(whole) % 2 == 1;
    return static_cast<float>(back ? 1.0 - p : p);
}

}  // namespace

// One active tween, holding either an axis move or a path as isPath tells.
struct Tweens::Running {
    Ref<GameObject> object;
    // Bit mask of the world or local axes this tween drives, used by Replace to find conflicts.
    unsigned axes = 0;
    double start = 0;
    double seconds = 1;
    Loop loop = Loop::None;
    // An axis move...
    Axis axis = Axis::X;
    bool local = false;
    tweeny::tween<float> curve;
    // ... or a path.
    bool isPath = false;
    tweeny::tween<float, float, float> path;
    std::string onComplete;
    Ref<GameObject> target;

    void Apply(float progress) {
        GameObject& o = *object;
        if (isPath) {
            auto [x, y, z] = path.seek(progress, true);
            o.transform().SetPosition({x, y, z});
            return;
        }
        const float v = curve.seek(progress, true);
        // Reads the position afresh and changes one component, so moves on other axes, or code
        // that sets them, can work alongside.
        glm::vec3 p = local ? o.transform().localPosition() : o.transform().position();
        p[static_cast<int>(axis)] = v;
        if (local) o.transform().SetLocalPosition(p);
        else o.transform().SetPosition(p);
    }
};

// Defined here, where Running is a complete type, because unique_ptr needs that to delete it.
Tweens::Tweens() = default;
Tweens::~Tweens() = default;

Tweens* Tweens::Current() {
    Engine* e = Engine::TryGet();
    return e ? e->FindModule<Tweens>() : nullptr;
}

void Tweens::Replace(std::unique_ptr<Running> tween) {
    const ObjectId id = tween->object.id();
    // X, Y and Z have bits 1, 2 and 4, and a path has 7. A Y move leaves an X move running, while
    // a path replaces both, and a later Y move removes the whole path.
    std::erase_if(running_, [&](const std::unique_ptr<Running>& r) { return r && r->object.id() == id && (r->axes & tween->axes); });
    running_.push_back(std::move(tween));
}

bool Tweens::MoveAxis(GameObject& object, Axis axis, float to, double seconds, const TweenDesc& desc) {
    Tweens* self = Current();
    if (!self) {
        Debug::LogError("Tweens: no engine is running");
        return false;
    }
    auto t = std::make_unique<Running>();
    t->object = &object;
    t->axes = AxisBit(axis);
    t->axis = axis;
    t->local = desc.local;
    t->loop = desc.loop;
    t->start = Engine::Get().time();
    t->seconds = seconds;
    t->onComplete = desc.onComplete;
    // Without an explicit target the message goes to the moved object itself.
    t->target = desc.onCompleteTarget ? desc.onCompleteTarget : Ref<GameObject>(&object);
    const glm::vec3 from = desc.local ? object.transform().localPosition() : object.transform().position();
    t->curve = tweeny::from(from[static_cast<int>(axis)]).to(to).during(static_cast<std::uint16_t>(kUnits));
    Via(t->curve, desc.ease);
    // Written as a negation so that NaN is caught too. The object is put at its end value and the
    // message is sent right here; false tells the caller that nothing is running.
    if (!(seconds > 0)) {
        Debug::LogWarning("Tweens: a move of \"" + object.name() + "\" over " + std::to_string(seconds) + " s ends at once");
        t->Apply(1.0f);
        if (!t->onComplete.empty()) t->target->SendMessage(t->onComplete);
        return false;
    }
    self->Replace(std::move(t));
    return true;
}

bool Tweens::MovePath(GameObject& object, std::string_view pathName, double seconds, Loop loop, Ease ease) {
    Tweens* self = Current();
    // Without an engine the reference stays empty, so this case ends in the same error below.
    Ref<GameObject> pathObject = self ? GameObject::Find(pathName) : Ref<GameObject>{};
    if (!pathObject || pathObject->transform().childCount() == 0 || !(seconds > 0)) {
        Debug::LogError("Tweens: no path \"" + std::string(pathName) + "\" with points for \"" + object.name() + "\"");
        return false;
    }
    std::vector<glm::vec3> points;
    for (Transform* child : pathObject->transform().children()) points.push_back(child->position());
    // A single point is doubled to give the curve the one segment it needs; the object then rests
    // there.
    if (points.size() == 1) points.push_back(points.front());
    double total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) total += glm::distance(points[i - 1], points[i]);

    auto t = std::make_unique<Running>();
    t->object = &object;
    t->axes = kAllAxes;
    t->isPath = true;
    t->loop = loop;
    t->start = Engine::Get().time();
    t->seconds = seconds;
    t->path = tweeny::from(points[0].x, points[0].y, points[0].z);
    const double segments = static_cast<double>(points.size() - 1);
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Sharing by length gives even speed between segments: lengths 1 and 3 get 15000 and 45000
        // units. If all points coincide, total is 0 and the segments share equally.
        const double share = total > 0 ? glm::distance(points[i - 1], points[i]) / total : 1.0 / segments;
        // At least one unit, so that repeated points don't make a segment of zero duration.
        const auto units = static_cast<std::uint16_t>(std::max<long>(1, std::lround(share * kUnits)));
        t->path.to(points[i].x, points[i].y, points[i].z).during(units);
        // Must follow each to(), as it eases just the newest segment. The easing therefore starts
        // over at every point of the path.
        Via(t->path, ease);
    }
    // Puts the object on the first point now instead of at the next update.
    t->Apply(0.0f);
    self->Replace(std::move(t));
    return true;
}

// Leaves the object where it is and sends no completion message.
void Tweens::Stop(GameObject& object) {
    if (Tweens* self = Current())
        std::erase_if(self->running_, [&](const std::unique_ptr<Running>& r) { return r->object.id() == object.id(); });
}

bool Tweens::IsMoving(const GameObject& object) {
    Tweens* self = Current();
    if (!self) return false;
    for (auto& r : self->running_)
        if (r && r->object.id() == object.id()) return true;
    return false;
}

void Tweens::EngineUpdate(float, float) {
    const double now = Engine::Get().time();
    struct Completion {
        Ref<GameObject> target;
        std::string method;
    };
    std::vector<Completion> done;
    for (auto& r : running_) {
        if (!r->object) {
            r.reset();
            continue;
        }
        const double elapsed = now - r->start;
        // Looping tweens never end by themselves. The slack lets a tween finish on its due frame
        // despite rounding.
        const bool ended = r->loop == Loop::None && elapsed + 1e-9 >= r->seconds;
        r->Apply(ended ? 1.0f : Progress(elapsed, r->seconds, r->loop));
        if (!ended) continue;
        if (!r->onComplete.empty()) done.push_back({r->target, r->onComplete});
        // Only emptied here, because erasing would disturb the loop; the null entries are swept
        // out afterwards. The message was copied first, since this destroys the record.
        r.reset();
    }
    std::erase(running_, nullptr);
    // Sent after the walk: a completion may start new tweens.
    for (Completion& c : done)
        if (GameObject* target = c.target.get()) target->SendMessage(c.method);
}

void Tweens::OnSceneUnloaded() { running_.clear(); }

REGISTER_ENGINE_MODULE(Tweens, ModuleRank::Tweens)

}  // namespace engine
