// heroattack: the punch and kick buttons and the three sensing rays.
#include <array>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "combat/HitFlash.h"
#include "combat/RosterSlots.h"
#include "combat/heroattack.h"
#include "engine/audio/AudioSource.h"
#include "hero/SmoothFollow.h"

namespace game {

using namespace engine;

namespace {
constexpr float kSenseReach = 2.0f;
// A guard a little to one side of straight ahead is still in front of the hero: two more rays,
// this far to either side of the front one, sense an enemy the thin front ray passes by.
constexpr float kFrontSpreadDegrees = 25.0f;
constexpr float kStrikeClipSpeed = 1.5f;
constexpr int kPunchWrap = 5;  // punchcounter cycles 0 … 5
constexpr int kKickWrap = 4;   // kickcounter cycles 0 … 4

struct StrikeKind {
    const char* clip;
    int* counter;
    int wrap;
    double RosterSlot::*blowTime;
};
const std::array<StrikeKind, 2> kStrikes = {{
    {"punch", &heroattack::punchcounter, kPunchWrap, &RosterSlot::punchBlow},
    {"kick", &heroattack::kickcounter, kKickWrap, &RosterSlot::kickBlow},
}};
constexpr int kPunch = 0, kKick = 1;

bool InRange(int counter, int wrap) { return counter >= 0 && counter <= wrap; }
}  // namespace

void heroattack::PlayOnHero(const AssetRef<AudioClip>& clip) {
    Ref<AudioSource> source = GetComponent<AudioSource>();
    source->clip = clip;
    source->PlayOneShot(clip);
}

// Each ray reports only the first collider along it; offsets are in world axes.
void heroattack::Sense() {
    const Transform& base = raycube->transform();
    const glm::vec3 p = base.position();
    if (Physics::Raycast(p + frontoffSets, base.forward(), hit, kSenseReach)) {
        GameObject& o = hit.gameObject();
        Door = o.CompareTag("Door") ? Ref<GameObject>(&o) : empty;
        Wall = o.CompareTag("Wall") ? Ref<GameObject>(&o) : empty;
        DoorKey = o.CompareTag("DoorKey") ? Ref<GameObject>(&o) : empty;
        Enemy = o.CompareTag("Enemy") ? Ref<GameObject>(&o) : empty;
    } else {
        Enemy = Wall = Door = DoorKey = empty;
    }
    RaycastHit aside;
    for (float degrees : {-kFrontSpreadDegrees, kFrontSpreadDegrees})
        if (Enemy == empty) Enemy = SenseEnemy(p + frontoffSets, glm::angleAxis(glm::radians(degrees), base.up()) * base.forward(), aside);
    Enemy_2 = SenseEnemy(p + riteoffSets, base.right(), ritehit);
    Enemy_3 = SenseEnemy(p + leftoffSets, -base.right(), lefthit);
}

Ref<GameObject> heroattack::SenseEnemy(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& into) {
    if (Physics::Raycast(origin, direction, into, kSenseReach) && into.gameObject().CompareTag("Enemy"))
        return &into.gameObject();
    return empty;
}

void heroattack::punchButton() { PressStrike("puncing"); }
void heroattack::kickButton() { PressStrike("kicking"); }

// One strike at a time: the press hides both buttons, but a slow frame may take the punch and
// the kick key at once, and a second strike would strike the guard the first has just killed.
void heroattack::PressStrike(const char* sequence) {
    if (strikeUnderWay_) return;
    strikeUnderWay_ = true;
    if (Enemy == empty && Enemy_2 == empty && Enemy_3 == empty) TurnToNearestFoe();
    StartSequence(sequence);
    PlayOnHero(hitsound2);
    ShowFightButtons(false);
}

// No ray senses a foe: the hero turns to the nearest one standing within reach, behind him too, so
// that the rays find him by the time the blow lands.
void heroattack::TurnToNearestFoe() {
    const glm::vec3 at = transform().position();
    Ref<GameObject> nearest;
    float best = kSenseReach;
    for (int n = 1; n <= kStruckSlots; ++n) {
        const Ref<GameObject> foe = this->*RosterSlotOf(n).enemy;
        if (!foe || *RosterSlotOf(n).enemykilled || !foe->activeInHierarchy()) continue;
        const glm::vec3 to = foe->transform().position() - at;
        const float d = glm::length(glm::vec2(to.x, to.z));
        if (d > best) continue;
        best = d;
        nearest = foe;
    }
    if (nearest) TurnTo(nearest->transform().position());
}

// A blow's turn: the view keeps its heading (the player did not turn).
void heroattack::TurnTo(glm::vec3 at) {
    SmoothFollow::HoldHeading();
    transform().LookAt(glm::vec3(at.x, transform().position().y, at.z));
}

void heroattack::ShowFightButtons(bool on) {
    if (InRange(punchcounter, kPunchWrap)) punchBtn->SetActive(on);
    if (InRange(kickcounter, kKickWrap)) kickbtn->SetActive(on);
}

Sequence heroattack::puncing() { return Strike(kPunch); }
Sequence heroattack::kicking() { return Strike(kKick); }

bool heroattack::IsSensed(const Ref<GameObject>& enemy) const {
    return enemy && (enemy == Enemy || enemy == Enemy_2 || enemy == Enemy_3);
}

// One blow per sensed slot, lowest first; later slots are tested against what is sensed by then.
Sequence heroattack::Strike(int kind) {
    const StrikeKind& strike = kStrikes[static_cast<std::size_t>(kind)];
    co_await Wait(0.01);
    GetComponent<Animation>()->CrossFade(strike.clip);
    anim = GetComponent<Animation>();
    *strike.counter += 1;
    anim->SetSpeed(strike.clip, kStrikeClipSpeed);
    co_await Wait(0.5);
    if (*strike.counter > strike.wrap) *strike.counter = 0;
    for (int n = 1; n <= kStruckSlots; ++n) {
        const RosterSlot& slot = RosterSlotOf(n);
        const Ref<GameObject> enemy = this->*slot.enemy;
        if (!IsSensed(enemy)) continue;
        TurnTo(enemy->transform().position());
        enemy->GetComponent<Animation>()->CrossFade("hit");
        slot.markFirstAttack();
        reelingSlot_ = n;
        co_await Wait(slot.*strike.blowTime);
        LandBlow(n);
    }
    strikeUnderWay_ = false;
    ShowFightButtons(true);
}

// The struck guard's reel is over: he stands again and the blow counts.
void heroattack::LandBlow(int n) {
    reelingSlot_ = 0;
    const RosterSlot& slot = RosterSlotOf(n);
    const Ref<GameObject> enemy = this->*slot.enemy;
    if (!enemy) return;
    enemy->GetComponent<Animation>()->CrossFade("idle");
    *slot.eneCounter += 1;
    HitFlash::On(*enemy);
    PlayOnHero(hitsound3);
}

}  // namespace game
