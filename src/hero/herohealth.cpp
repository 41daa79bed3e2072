/*
 * Turns the damage in lifecount into spent icons each frame and ends life at kLifeEnd. Other code
 * only has to raise lifecount; Update derives the rest. The static lifeEnd serves as the latch for
 * the failure sequence and tells FailureReason that the hero was beaten.
 */
#include "hero/herohealth.h"

#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "level/GameDialogs.h"

namespace game {

using namespace engine;

namespace {
struct IconStep {
    float atLeast;
    int spent;  // life1 … life<spent>
};
// Must stay in rising order, since Update keeps the last row reached: damage 18 passes 5, 10 and
// 17, so three icons are spent.
inline constexpr std::array<IconStep, 7> kIconSteps = {{
    {5, 1}, {10, 2}, {17, 3}, {25, 4}, {32, 5}, {38, 6}, {herohealth::kLifeEnd, 7},
}};
}  // namespace

void herohealth::Start() {
    lifecount = 0;
    // Static, so without this a death would carry over into the next level.
    lifeEnd = false;
}

void herohealth::Update() {
    int spent = 0;
    for (const IconStep& step : kIconSteps)
        if (lifecount >= step.atLeast) spent = step.spent;
    SpendIcons(spent);
    if (lifecount >= kLifeEnd) EndLife();
}

std::array<Ref<GameObject>*, 7> herohealth::icons() { return {&life1, &life2, &life3, &life4, &life5, &life6, &life7}; }

// Only ever spends: a lower count later does not give an icon its old material back. count must
// not exceed 7.
void herohealth::SpendIcons(int count) {
    auto all = icons();
    for (int i = 0; i < count; ++i) (*all[i])->GetComponent<Renderer>()->material = theNewMaterial;
}

void herohealth::EndLife() {
    // Update calls this every frame once damage reaches 50; the old value of lifeEnd lets the
    // sequence start on the first call alone.
    const bool first = !lifeEnd;
    lifeEnd = true;
    buttons->SetActive(false);
    joystick->SetActive(false);
    SpendIcons(7);
    if (first) StartSequence("FailedGame");
}

Sequence herohealth::FailedGame() {
    co_await Wait(0.01);
    buttons->SetActive(false);
    joystick->SetActive(false);
    pausebtn->SetActive(false);
    co_await Wait(3);
    GetComponent<GameDialogs>()->Dia_Failed();
    // Stopped last, after both waits and the dialog, as Dia_Failed leaves time running.
    Time::SetTimeScale(0);
}

void herohealth::reflect(Reflection<herohealth>& r) {
    r.field("lifecount", &herohealth::lifecount);
    r.field("theNewMaterial", &herohealth::theNewMaterial);
    r.field("life1", &herohealth::life1);
    r.field("life2", &herohealth::life2);
    r.field("life3", &herohealth::life3);
    r.field("life4", &herohealth::life4);
    r.field("life5", &herohealth::life5);
    r.field("life6", &herohealth::life6);
    r.field("life7", &herohealth::life7);
    r.field("buttons", &herohealth::buttons);
    r.field("joystick", &herohealth::joystick);
    r.field("pausebtn", &herohealth::pausebtn);
    r.sequence("FailedGame", &herohealth::FailedGame);
}
REGISTER_COMPONENT(herohealth)

}  // namespace game
