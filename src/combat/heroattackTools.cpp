// heroattack: the rod, hammer and key buttons, their knocks, and the pickup contacts.
#include <algorithm>
#include <array>
#include <vector>

#include "combat/CashItem.h"
#include "combat/HammerItem.h"
#include "combat/KeyItem.h"
#include "combat/PickupContactTable.h"
#include "combat/RodItem.h"
#include "combat/heroattack.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "level/LevelTips.h"

namespace game {

using namespace engine;

namespace {
constexpr int kWallBurstScene = 8;

// One step of a knock: wait, then act on the target the check found.
struct KnockStep {
    double wait;
    void (*act)(heroattack&, const Ref<GameObject>& target);
};

// One tool: a press on its target raises the hit count; its sequence knocks at the threshold.
struct Tool {
    Ref<GameObject> heroattack::*target;
    AssetRef<AudioClip> heroattack::*sound;
    int* hitCount;
    int threshold;
    int* cycle;
    int wrap;
    Ref<GameObject> heroattack::*button;
    const char* clip;
    double buttonDelay;
    bool idleOnReturn;
    std::vector<KnockStep> knock;
    // What the tip's line says after a press: how far the target has got, or where to stand.
    KeyCode key;
    const char* progress;  // "Door cut", then " 1 of 2: press [L] again"
    const char* aim;       // a press with nothing in reach
};

// A knocked object keeps one rigid body: a second knock pushes the body it already has.
Rigidbody& BodyOf(GameObject& object) {
    if (Ref<Rigidbody> body = object.GetComponent<Rigidbody>()) return *body;
    return object.AddComponent<Rigidbody>();
}

// A target removed during the knock's waits is not pushed; the knock goes on without it.
void Push(const Ref<GameObject>& object, const glm::vec3& force) {
    if (object) BodyOf(*object).AddForce(force);
}
}  // namespace

// The knocks reach the component's private steps through this friend.
struct heroattackTools {
    static void DoorFalls(heroattack& h, const Ref<GameObject>& door) {
        Push(door, h.transform().forward() * 50.0f);
    }
    // The wall and its first three pieces fly; a wall with fewer pieces bursts what it has.
    static void WallBursts(heroattack& h, const Ref<GameObject>& wall) {
        const glm::vec3 forward = h.transform().forward();
        Push(wall, forward * 120.0f);
        if (!wall) return;
        for (int child = 0; child < std::min(3, wall->transform().childCount()); ++child) {
            GameObject& piece = wall->transform().GetChild(child)->gameObject();
            if (!piece.GetComponent<BoxCollider>()) piece.AddComponent<BoxCollider>();
            BodyOf(piece).AddForce(forward * 150.0f);
        }
    }
    static void ShowWallbreak(heroattack& h, const Ref<GameObject>&) { h.wallbreak->SetActive(true); }
    static void WallSettles(heroattack& h, const Ref<GameObject>&) {
        h.wallbreak->SetActive(false);
        if (SceneManager::activeSceneIndex() != kWallBurstScene) return;
        heroattack::wallcounter = 1;
        h.MainCamera->GetComponent<HammerItem>()->SetEnabled(true);
    }
    static void LockSwings(heroattack&, const Ref<GameObject>& lock) {
        if (lock) lock->transform().Rotate(glm::vec3(0, 50, 0), Space::Self);
    }

    static const Tool& Of(int tool) {
        static const std::array<Tool, 3> kTools = {{
            {&heroattack::Door, &heroattack::rodsound, &heroattack::doorfall, 2, &heroattack::stickcounter, 2,
             &heroattack::stickbtn, "cuting", 0.6, true, {{0.4, &DoorFalls}},
             KeyCode::L, "Door cut", "Stand close in front of a door to cut it"},
            {&heroattack::Wall, &heroattack::hammersound, &heroattack::wallfall, 2, &heroattack::hammercounter, 2,
             &heroattack::hammerbtn, "punch", 0.4, false,
             {{0.4, &WallBursts}, {0.4, &ShowWallbreak}, {1.2, &WallSettles}},
             KeyCode::H, "Wall struck", "Stand close in front of a cracked wall to break it"},
            {&heroattack::DoorKey, &heroattack::doorunlocksound, &heroattack::unlock, 1, &heroattack::doorkeys, 1,
             &heroattack::keybtn, "cuting", 0.4, true, {{0.2, &LockSwings}},
             KeyCode::E, "Lock turned", "Stand close in front of the lock to open it"},
        }};
        return kTools[static_cast<std::size_t>(tool)];
    }
};

namespace {
constexpr int kRod = 0, kHammer = 1, kKey = 2;

bool InCycle(const Tool& tool) { return *tool.cycle >= 0 && *tool.cycle <= tool.wrap; }

// Every press shows on the tip's line: a target not yet given way says how far it has got, and a
// press with nothing in front says where to stand. The last blow needs no word: the target goes.
void TellProgress(const Tool& tool, bool struck) {
    if (!struck) LevelTips::Tell(tool.aim);
    else if (*tool.hitCount < tool.threshold)
        LevelTips::Tell(std::string(tool.progress) + " " + std::to_string(*tool.hitCount) + " of " + std::to_string(tool.threshold) +
                        ": press [" + KeyLabel(tool.key) + "] again");
}

void SetItemEnabled(const GameObject& camera, PickupItem item, bool on) {
    switch (item) {
        case PickupItem::Rod: camera.GetComponent<RodItem>()->SetEnabled(on); break;
        case PickupItem::Key: camera.GetComponent<KeyItem>()->SetEnabled(on); break;
        case PickupItem::Hammer: camera.GetComponent<HammerItem>()->SetEnabled(on); break;
        case PickupItem::Cash: camera.GetComponent<CashItem>()->SetEnabled(on); break;
    }
}
}  // namespace

void heroattack::stickButton() {
    const Tool& tool = heroattackTools::Of(kRod);
    if (Door != empty) {
        sparkclone = Instantiate(*spark, sparkpos->transform().position(), sparkpos->transform().rotation());
        PlayOnHero(rodsound);
        doorfall += 1;
    }
    TellProgress(tool, Door != empty);
    toolUnderWay_[kRod] = true;
    StartSequence("Sticking");
    if (sparkclone) Destroy(sparkclone, 2.0);  // the last spark made, whether or not this press made one
    if (InCycle(tool)) stickbtn->SetActive(false);
}

void heroattack::HammerButton() { PressTool(kHammer, "WallBreak"); }
void heroattack::KeyButton() { PressTool(kKey, "Unlocking"); }

void heroattack::PressTool(int index, const char* sequence) {
    const Tool& tool = heroattackTools::Of(index);
    if (this->*tool.target != empty) {
        PlayOnHero(this->*tool.sound);
        *tool.hitCount += 1;
    }
    TellProgress(tool, this->*tool.target != empty);
    toolUnderWay_[static_cast<std::size_t>(index)] = true;
    StartSequence(sequence);
    if (InCycle(tool)) (this->*tool.button)->SetActive(false);
}

Sequence heroattack::Sticking() { return ToolSequence(kRod); }
Sequence heroattack::WallBreak() { return ToolSequence(kHammer); }
Sequence heroattack::Unlocking() { return ToolSequence(kKey); }

// A target that left the front ray since the press is not knocked, and its count is kept. The
// knock acts on the target found at the check, wherever the front ray looks during its waits.
Sequence heroattack::ToolSequence(int index) {
    const Tool& tool = heroattackTools::Of(index);
    co_await Wait(0.01);
    GetComponent<Animation>()->CrossFade(tool.clip);
    const Ref<GameObject> target = this->*tool.target;
    if (*tool.hitCount == tool.threshold && target != empty) {
        *tool.hitCount = 0;
        GetComponent<Animation>()->CrossFade(tool.clip);
        for (const KnockStep& step : tool.knock) {
            co_await Wait(step.wait);
            step.act(*this, target);
        }
    }
    *tool.cycle += 1;
    if (*tool.cycle > tool.wrap) *tool.cycle = 0;
    co_await Wait(tool.buttonDelay);
    if (tool.idleOnReturn) GetComponent<Animation>()->CrossFade("idle");
    toolUnderWay_[static_cast<std::size_t>(index)] = false;
    ShowToolButton(index);
}

void heroattack::ShowToolButton(int index) {
    const Tool& tool = heroattackTools::Of(index);
    if (InCycle(tool)) (this->*tool.button)->SetActive(true);
}

void heroattack::Take(GameObject& pickup) {
    PlayOnHero(collectionsound);
    pickup.SetActive(false);
}

void heroattack::OnControllerColliderHit(const ControllerColliderHit& contact) {
    const int scene = SceneManager::activeSceneIndex();
    GameObject& touched = contact.gameObject();
    for (const PickupRow& row : kPickupRows) {
        if (row.scene != scene || row.name != touched.name()) continue;
        for (const PickupEffect& e : row.effects) {
            switch (e.kind) {
                case PickupEffect::ItemOff: SetItemEnabled(*MainCamera, e.item, false); break;
                case PickupEffect::ItemOn: SetItemEnabled(*MainCamera, e.item, true); break;
                case PickupEffect::Take: Take(touched); break;
                case PickupEffect::Show: (this->*e.object)->SetActive(true); break;
                case PickupEffect::Hide: (this->*e.object)->SetActive(false); break;
                case PickupEffect::Complete: StartSequence("lvlcomplete"); break;
            }
        }
    }
}

}  // namespace game
