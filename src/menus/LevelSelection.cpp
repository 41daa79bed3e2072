/*
 * Drives a level menu in which picking a level opens its mission panel and a start button then
 * loads the scene. Input comes in two ways: Update passes taps on scene objects to HandleTap, and
 * the methods registered in reflect do the same work for named calls. Both meet in PickLevel and
 * HideMissions, which swap the level grid for a panel and back. The pick itself is held in static
 * flags, one per level, which the start code reads to build the scene name. Levels count from 1
 * throughout, while the tables behind them count from 0.
 */
#include "menus/LevelSelection.h"

#include <string>

#include "core/ExitDialog.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "menus/MenuTap.h"
#include "menus/StoryPageKeys.h"

namespace game {

using namespace engine;

// The order is the contract: slot k - 1 must hold level k's panel, as PickLevel and reflect both
// index it that way.
const std::array<LevelSelection::ObjectField, LevelSelection::kLevels> LevelSelection::kMissions = {
    &LevelSelection::m1,  &LevelSelection::m2,  &LevelSelection::m3,  &LevelSelection::m4,
    &LevelSelection::m5,  &LevelSelection::m6,  &LevelSelection::m7,  &LevelSelection::m8,
    &LevelSelection::m9,  &LevelSelection::m10, &LevelSelection::m11, &LevelSelection::m12,
    &LevelSelection::m13, &LevelSelection::m14, &LevelSelection::m15, &LevelSelection::m16};
// One entry shorter than kMissions: level 16 has no mission text, so it must not be picked with
// `withText` set.
const std::array<LevelSelection::ObjectField, LevelSelection::kLevels - 1> LevelSelection::kTexts = {
    &LevelSelection::ms1,  &LevelSelection::ms2,  &LevelSelection::ms3,  &LevelSelection::ms4,  &LevelSelection::ms5,
    &LevelSelection::ms6,  &LevelSelection::ms7,  &LevelSelection::ms8,  &LevelSelection::ms9,  &LevelSelection::ms10,
    &LevelSelection::ms11, &LevelSelection::ms12, &LevelSelection::ms13, &LevelSelection::ms14, &LevelSelection::ms15};

namespace {
// The same name serves twice: as the scene to load and as the name of the object to tap.
std::string LevelSceneName(int k) { return "level" + std::to_string(k); }

// k for an object named "level1" ... "level16", else 0.
int LevelNumberOf(const std::string& name) {
    // Whole names are compared, so "level12" is not taken for level 1.
    for (int k = 1; k <= LevelSelection::kLevels; ++k)
        if (name == LevelSceneName(k)) return k;
    return 0;
}

// The flags are static and outlive the component; without this, a pick from an earlier visit to
// the menu would still be set when start is pressed.
void ClearFlags() {
    for (int k = 1; k <= LevelSelection::kLevels; ++k) LevelSelection::Flag(k) = false;
}
}  // namespace

// Returns a reference so that callers can set the flag through it, as in `Flag(k) = true`. k must
// be from 1 to 16; it is not checked, and 0 or 17 would fall outside the array.
bool& LevelSelection::Flag(int k) {
    static bool* const flags[kLevels] = {&l1, &l2,  &l3,  &l4,  &l5,  &l6,  &l7,  &l8,
                                         &l9, &l10, &l11, &l12, &l13, &l14, &l15, &l16};
    return *flags[k - 1];
}

void LevelSelection::Start() {
    Time::SetTimeScale(1);
    ClearFlags();
    // Comes before OpenUnlockedLevels, which tests the keys through this same object.
    ReadKeys();
    // Then, once:
    Time::SetTimeScale(1);
    ClearFlags();
    OpenUnlockedLevels();
    ExitDialog::Create(exitClass, exitClassObject);
}

void LevelSelection::Update() {
    // Set again each frame, so a time scale changed elsewhere lasts no longer than the next
    // Update.
    Time::SetTimeScale(1);
    ExitDialog::ShowOnBackKey(exitClassObject);
    if (MenuTap::Hit(Camera::main(), hit)) HandleTap();
}

void LevelSelection::ReadKeys() { ReadStoryPageKeys(*this); }

// The first level of a page is always open; key N of a page opens its level N + 1.
void LevelSelection::OpenUnlockedLevels() {
    // Buttons are only ever switched on here; one whose key does not open it keeps the state it
    // had. `n` starts at 1 to pass over a page's first level, so page 0 with key 1 reaches
    // levels[1], the second button. Each entry opened needs a Button, as the component is used
    // without a test.
    for (int page = 0; page < kStoryPages; ++page)
        for (int n = 1; n < SavedKeys::kLevelsPerPage; ++n)
            if (StoryKeyOpens(*this, page, n)) {
                const std::size_t i = static_cast<std::size_t>(page * SavedKeys::kLevelsPerPage + n);
                MenuTap::Element(levels, i, "LevelSelection.levels").GetComponent<Button>()->interactable = true;
            }
}

void LevelSelection::HandleTap() {
    if (MenuTap::Is(hit, close)) HideMissions(false);
    if (MenuTap::Is(hit, start)) {
        loading->SetActive(true);
        LoadLowestPicked();
    }
    // LevelNumberOf's 0 counts as false, so a tap on an object not named for a level picks
    // nothing, and PickLevel is not given a 0 that would index before the start of kMissions.
    if (!MenuTap::Is(hit, back))
        if (const int k = LevelNumberOf(hit.gameObject().name())) PickLevel(k, false);
    if (MenuTap::Is(hit, back)) SceneManager::LoadScene(1);
}

// Shows level k's mission panel (and its mission text when `withText`) and marks it picked.
void LevelSelection::PickLevel(int k, bool withText) {
    // The grid and its back button give way to the panel with its own close and start buttons;
    // HideMissions undoes exactly this swap.
    lvl->SetActive(false);
    back->SetActive(false);
    (this->*kMissions[k - 1])->SetActive(true);
    // Valid for k up to 15 only, the length of kTexts. Taps pass false, which is how level 16 can
    // be picked.
    if (withText) (this->*kTexts[k - 1])->SetActive(true);
    close->SetActive(true);
    start->SetActive(true);
    Flag(k) = true;
}

void LevelSelection::HideMissions(bool withTexts) {
    // Hides every panel rather than tracking which one is open, so it works whichever level was
    // picked.
    for (ObjectField m : kMissions) (this->*m)->SetActive(false);
    if (withTexts)
        for (ObjectField ms : kTexts) (this->*ms)->SetActive(false);
    start->SetActive(false);
    close->SetActive(false);
    lvl->SetActive(true);
    back->SetActive(true);
}

void LevelSelection::LoadLowestPicked() {
    // Counts up and returns at the first set flag: with 3 and 7 set it loads "level3", and with
    // none set it loads nothing.
    for (int k = 1; k <= kLevels; ++k)
        if (Flag(k)) {
            SceneManager::LoadScene(LevelSceneName(k));
            return;
        }
}

void LevelSelection::start_func() {
    loading->SetActive(true);
    for (int k = 1; k <= kLevels; ++k)
        if (Flag(k)) SceneManager::LoadScene(LevelSceneName(k));
}

void LevelSelection::close_func() { HideMissions(true); }

// Goes by the active scene's place in the build order, unlike a tap on `back`, which loads scene 1
// by fixed index.
void LevelSelection::Back_btn() { SceneManager::LoadScene(SceneManager::activeSceneIndex() - 1); }

// Each button needs a function of its own because the table in reflect holds methods without
// parameters: STORY_BUTTON(3) defines button3(), which calls PickLevel(3, true). The list ends at
// 15, as kTexts does.
#define STORY_BUTTON(k) \
    void LevelSelection::button##k() { PickLevel(k, true); }
STORY_BUTTON(1) STORY_BUTTON(2) STORY_BUTTON(3) STORY_BUTTON(4) STORY_BUTTON(5) STORY_BUTTON(6) STORY_BUTTON(7)
STORY_BUTTON(8) STORY_BUTTON(9) STORY_BUTTON(10) STORY_BUTTON(11) STORY_BUTTON(12) STORY_BUTTON(13)
STORY_BUTTON(14) STORY_BUTTON(15)
#undef STORY_BUTTON

void LevelSelection::reflect(Reflection<LevelSelection>& r) {
    r.field("levels", &LevelSelection::levels);
    // The registered names are built from k, so "m1" is bound to m1 only while kMissions stays in
    // order.
    for (int k = 1; k <= kLevels; ++k) r.field("m" + std::to_string(k), kMissions[k - 1]);
    for (int k = 1; k < kLevels; ++k) r.field("ms" + std::to_string(k), kTexts[k - 1]);
    r.field("close", &LevelSelection::close);
    r.field("start", &LevelSelection::start);
    r.field("lvl", &LevelSelection::lvl);
    r.field("back", &LevelSelection::back);
    r.field("loading", &LevelSelection::loading);
    ReflectStoryPageKeys(r);
    void (LevelSelection::*const buttons[])() = {
        &LevelSelection::button1,  &LevelSelection::button2,  &LevelSelection::button3,  &LevelSelection::button4,
        &LevelSelection::button5,  &LevelSelection::button6,  &LevelSelection::button7,  &LevelSelection::button8,
        &LevelSelection::button9,  &LevelSelection::button10, &LevelSelection::button11, &LevelSelection::button12,
        &LevelSelection::button13, &LevelSelection::button14, &LevelSelection::button15};
    // The bound has to match the 15 entries of `buttons`; raising kLevels alone would read past
    // its end.
    for (int k = 1; k < kLevels; ++k) r.method("button" + std::to_string(k), buttons[k - 1]);
    r.method("start_func", &LevelSelection::start_func);
    r.method("close_func", &LevelSelection::close_func);
    r.method("Back_btn", &LevelSelection::Back_btn);
}
REGISTER_COMPONENT(LevelSelection)

}  // namespace game
