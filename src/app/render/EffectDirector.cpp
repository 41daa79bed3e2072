/*
 * Compares the scene's active objects with those remembered from the last call and turns the
 * differences into particle bursts and camera shake. Update marks what it remembers as unseen,
 * walks the scene for new, moved and still present objects, then treats whatever stayed unseen as
 * gone. Fires, the hero's swings and the fading of the shake follow, so effects begun in a frame
 * take part in that frame's step too. Shaken only reads the strength and time that Update left
 * behind.
 */
#include "render/EffectDirector.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/animation/Animator.h"

namespace desktop {

namespace {

// Each effect's particles. Blood is a short spray: a figure struck again and again stays in sight.
const BurstDesc kBlood{10, 3.5f, 0.8f, 0.5f, 0.07f, 0.0f, 9.0f, 0.5f, {0.55f, 0.02f, 0.02f, 1.0f}, {0.3f, 0.0f, 0.0f, 0.0f}};
const BurstDesc kSparks{14, 6.0f, 0.9f, 0.35f, 0.04f, 0.0f, 12.0f, 1.0f, {1.0f, 0.9f, 0.5f, 1.0f}, {1.0f, 0.4f, 0.1f, 0.0f}, true};
const BurstDesc kMuzzleFlash{6, 2.0f, 0.4f, 0.08f, 0.18f, 1.5f, 0.0f, 4.0f, {1.0f, 0.85f, 0.4f, 1.0f}, {1.0f, 0.4f, 0.1f, 0.0f}, true};
const BurstDesc kTracer{1, 0.0f, 0.0f, 0.07f, 0.06f, 0.0f, 0.0f, 0.0f, {1.0f, 0.95f, 0.6f, 0.9f}, {1.0f, 0.6f, 0.2f, 0.0f}, true};
// Shared by the grenade debris and the fallen Fighter, so a change here alters both.
const BurstDesc kBlastFire{40, 7.0f, 1.0f, 0.5f, 0.45f, 2.0f, -1.0f, 3.0f, {1.0f, 0.75f, 0.3f, 1.0f}, {0.8f, 0.2f, 0.05f, 0.0f}, true};
const BurstDesc kBlastSmoke{24, 2.5f, 1.0f, 2.2f, 0.6f, 1.2f, -0.8f, 1.5f, {0.25f, 0.24f, 0.23f, 0.8f}, {0.4f, 0.4f, 0.4f, 0.0f}};
const BurstDesc kWallDust{12, 2.0f, 1.0f, 1.6f, 0.45f, 0.9f, -0.3f, 1.8f, {0.7f, 0.66f, 0.6f, 0.7f}, {0.75f, 0.72f, 0.68f, 0.0f}};
const BurstDesc kWallChunks{10, 5.0f, 0.9f, 1.2f, 0.12f, 0.0f, 14.0f, 0.3f, {0.55f, 0.3f, 0.22f, 1.0f}, {0.45f, 0.25f, 0.2f, 1.0f}};
const BurstDesc kFlames{3, 2.2f, 0.5f, 0.7f, 0.5f, -0.4f, -2.0f, 1.0f, {1.0f, 0.6f, 0.15f, 0.9f}, {0.7f, 0.1f, 0.02f, 0.0f}, true};
const BurstDesc kFireSmoke{1, 1.8f, 0.4f, 2.5f, 0.7f, 0.8f, -0.5f, 0.5f, {0.12f, 0.11f, 0.1f, 0.7f}, {0.3f, 0.3f, 0.3f, 0.0f}};

// A swing of the hero's fist or foot: a pale arc in front of him, gone in a moment, hit or miss.
const BurstDesc kSwing{1, 0.4f, 0.2f, 0.22f, 0.16f, 0.5f, 0.0f, 2.0f, {1.0f, 1.0f, 0.95f, 0.75f}, {1.0f, 1.0f, 1.0f, 0.0f}, true};
// Nine dots leave eight gaps, so the 100 degrees from kSwingFrom to kSwingTo are cut into steps of
// 12.5.
constexpr int kSwingDots = 9;
constexpr float kSwingRadius = 0.9f, kSwingHeight = 1.25f, kKickHeight = 0.7f;
constexpr float kSwingFrom = -75.0f, kSwingTo = 25.0f;  // degrees from his facing, his right side first

// Copies the rules make, by name, and what their first appearance looks like.
struct AppearEffect {
    std::string_view name;
    // A slot without a burst is null, and Appeared skips it.
    const BurstDesc* bursts[2];
    glm::vec3 direction;
    float shake;
};
const AppearEffect kAppearing[] = {
    {"Blood", {&kBlood, nullptr}, {0, 1, 0}, 0.06f},
    {"Sparks", {&kSparks, nullptr}, {0, 1, 0}, 0.0f},
    {"GrenadeDebris", {&kBlastFire, &kBlastSmoke}, {0, 1, 0}, 0.35f},
    {"Bullet", {&kMuzzleFlash, nullptr}, {0, 1, 0}, 0.0f},
    {"YardBullet", {&kMuzzleFlash, nullptr}, {0, 1, 0}, 0.0f},
};

// Objects whose going (or, for a breakable wall's pieces, first move) is an event: the wall
// bursts in dust and chunks, the helicopter burns where it fell.
bool Breaks(const engine::GameObject& object) {
    const engine::Transform* parent = object.transform().parent();
    // Searching back from position 0 is a starts-with test: "piece3" under "Breakable wall 2"
    // counts, a piece without a parent does not.
    return object.name().rfind("piece", 0) == 0 && parent && parent->gameObject().name().rfind("Breakable wall", 0) == 0;
}
bool Burns(const engine::GameObject& object) { return object.name() == "Fighter"; }
bool Flies(const engine::GameObject& object) { return object.name() == "Bullet" || object.name() == "YardBullet"; }

constexpr float kFireSeconds = 8.0f;

}  // namespace

void EffectDirector::Update(const engine::Scene& scene, float seconds, double time) {
    // Time running backwards also means a new start, since a reloaded scene may sit at the same
    // address as the last one.
    if (&scene != scene_ || time < time_) {  // a new scene: nothing carries over
        scene_ = &scene;
        watched_.clear();
        fires_.clear();
        particles_.Clear();
        shake_ = 0;
        primed_ = false;
    }
    time_ = time;
    // Objects of the first frame are still remembered with their place, so their later move or
    // going is noticed; only Appeared is held back.
    const bool first = !primed_;  // what stands there when the scene starts appears quietly
    primed_ = true;
    for (auto& [id, what] : watched_) what.seen = false;
    for (const auto& object : scene.objects()) {
        // An inactive object is not marked as seen, so switching it off counts as its going and
        // switching it on again as a new appearance.
        if (!object->activeInHierarchy()) continue;
        const bool interesting = Breaks(*object) || Burns(*object) || Flies(*object) ||
                                 std::any_of(std::begin(kAppearing), std::end(kAppearing),
                                             [&](const AppearEffect& e) { return e.name == object->name(); });
        if (!interesting) continue;
        const engine::ObjectId id = object->id();
        // The generation fills the high half, so a reused index with a new generation is another
        // object rather than the old one moved.
        const unsigned long long key = (static_cast<unsigned long long>(id.generation) << 32) | id.index;
        const glm::vec3 position = object->transform().position();
        // An entry already there is left alone: start stays the place of the first sighting, and
        // breaks stays false once cleared.
        auto [entry, added] =
            watched_.try_emplace(key, Watched{object->name(), position, position, true, Breaks(*object) || Burns(*object)});
        if (added && !first) Appeared(object->name(), position);
        // Breaks is asked again because the flag is set for Fighter too, which may move about
        // without bursting.
        if (entry->second.breaks && Breaks(*object) && glm::distance(position, entry->second.start) > 0.3f) {
            Gone(entry->second);  // a piece on its way: the wall has burst
            // Cleared so that the same piece does not burst again when it moves further or is
            // removed.
            entry->second.breaks = false;
        }
        // The entry must still hold last frame's position here. From x 0 to 0.9, the dots fall at
        // 0.3, 0.6 and 0.9.
        if (!added && Flies(*object))  // a tracer dot every few tenths of a unit along its way
            for (int k = 1; k <= 3; ++k) particles_.Emit(kTracer, entry->second.position + (position - entry->second.position) * (k / 3.0f), {});
        entry->second.position = position;
        entry->second.seen = true;
    }
    for (auto it = watched_.begin(); it != watched_.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        if (it->second.breaks) Gone(it->second);
        it = watched_.erase(it);
    }
    for (Fire& fire : fires_) {
        fire.left -= seconds;
        // Flames are added per call, so a frame of 0 seconds must add none or they would pile up
        // while time stands still.
        if (seconds > 0) {
            particles_.Emit(kFlames, fire.position, {0, 1, 0});
            particles_.Emit(kFireSmoke, fire.position + glm::vec3(0, 1, 0), {0, 1, 0});
        }
    }
    std::erase_if(fires_, [](const Fire& f) { return f.left <= 0; });
    WatchSwings(scene);
    particles_.Update(seconds);
    // The 0.4 of a fallen Fighter fades out in a third of a second.
    shake_ = std::max(0.0f, shake_ - seconds * 1.2f);
}

// A striking state ("Action") that starts, or starts again, on the hero sweeps an arc where his
// fist or foot goes.
void EffectDirector::WatchSwings(const engine::Scene& scene) {
    engine::Ref<engine::GameObject> hero = scene.FindWithTag("Player");
    const engine::Animator* animator = hero ? hero->GetComponent<engine::Animator>().get() : nullptr;
    if (!animator || !animator->enabled()) {
        // Forgetting the last strike lets the same state count as a new one when the animator is
        // back.
        swing_ = {};
        return;
    }
    const std::string& state = animator->currentStateName();
    const float at = animator->GetCurrentAnimatorStateInfo().normalizedTime;
    const bool striking = animator->currentStateTag() == "Action";
    // The remembered state is empty after a frame without a strike, so a strike's first frame
    // differs from it. The same state at a smaller time, say 0.1 after 0.8, has started again.
    if (striking && (state != swing_.state || at < swing_.at)) Swing(hero->transform(), state.find("Kick") != std::string::npos);
    swing_ = {striking ? state : std::string(), at};
}

void EffectDirector::Swing(const engine::Transform& hero, bool kick) {
    const glm::vec3 centre = hero.position() + glm::vec3(0, kick ? kKickHeight : kSwingHeight, 0);
    const glm::vec3 forward = hero.forward(), right = hero.right();
    for (int i = 0; i < kSwingDots; ++i) {
        const float degrees = kSwingFrom + (kSwingTo - kSwingFrom) * static_cast<float>(i) / (kSwingDots - 1);
        const float a = glm::radians(degrees);
        // At -75 degrees the sine is about -0.97, which puts the dot almost wholly to his right;
        // at 25 it is about 0.42, a little to his left.
        const glm::vec3 way = forward * std::cos(a) - right * std::sin(a);
        particles_.Emit(kSwing, centre + way * kSwingRadius, way);
    }
}

void EffectDirector::Appeared(const std::string& name, glm::vec3 at) {
    for (const AppearEffect& effect : kAppearing) {
        if (effect.name != name) continue;
        for (const BurstDesc* burst : effect.bursts)
            if (burst) particles_.Emit(*burst, at, effect.direction);
        Shake(effect.shake);
    }
}

void EffectDirector::Gone(const Watched& what) {
    if (what.name == "Fighter") {
        // The last place seen is used, not the start, as it may have moved before it went.
        fires_.push_back({what.position, kFireSeconds});
        particles_.Emit(kBlastFire, what.position, {0, 1, 0});
        Shake(0.4f);
        return;
    }
    // Dust rises where the piece first stood, even if it has already moved off. Each piece comes
    // here by itself, but Shake keeps the larger value, so a whole wall shakes no harder than one
    // piece.
    particles_.Emit(kWallDust, what.start, {0, 1, 0});
    particles_.Emit(kWallChunks, what.start + glm::vec3(0, 0.5f, 0), {0, 1, 0});
    Shake(0.2f);
}

glm::mat4 EffectDirector::Shaken(const glm::mat4& view) const {
    if (shake_ <= 0) return view;
    const float t = static_cast<float>(time_);
    const glm::vec3 offset{std::sin(t * 71.0f), std::sin(t * 53.0f + 1.3f), std::sin(t * 61.0f + 2.1f)};
    glm::mat4 shaken = view;
    // The last column is the view's translation, so the shift runs along the camera's axes.
    // Squaring softens weak shakes: strength 0.4 moves an axis by at most 0.32, 0.2 by only 0.08.
    shaken[3] += glm::vec4(offset * shake_ * shake_ * 2.0f, 0.0f);
    return shaken;
}

}  // namespace desktop
