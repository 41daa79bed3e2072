/*
 * Keeps fifteen level buttons and their lock icons in step with the sliding page menu. Start
 * copies the saved keys into the component and finds the menu; Update then works from those copies
 * and does not pick up a key saved later. Tables of member pointers, indexed by page, drive the
 * showing, the hiding and the registration, so a button or lock added to the class must also get a
 * place in them.
 */
#include "menus/buttons.h"

#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "menus/StoryPageKeys.h"

namespace game {

using namespace engine;

namespace {
using Field = buttons::ObjectRef buttons::*;
constexpr int kButtonsPerPage = 5;
constexpr int kLockedLevels = 4;  // levels 2 to 5 of a page

// The buttons of each page.
constexpr std::array<std::array<Field, kButtonsPerPage>, kStoryPages> kPageButtons = {{
    {&buttons::button00_1, &buttons::button00_2, &buttons::button00_3, &buttons::button00_4, &buttons::button00_5},
    {&buttons::button01_1, &buttons::button01_2, &buttons::button01_3, &buttons::button01_4, &buttons::button01_5},
    {&buttons::button02_1, &buttons::button02_2, &buttons::button02_3, &buttons::button02_4, &buttons::button02_5},
}};

// The two lock icon sets of each page, levels 2 to 5.
constexpr std::array<std::array<std::array<Field, kLockedLevels>, 2>, kStoryPages> kPageLocks = {{
    {{{&buttons::button00_Lock2, &buttons::button00_Lock3, &buttons::button00_Lock4, &buttons::button00_Lock5},
      {&buttons::button01_Lock2, &buttons::button01_Lock3, &buttons::button01_Lock4, &buttons::button01_Lock5}}},
    {{{&buttons::button02_Lock2, &buttons::button02_Lock3, &buttons::button02_Lock4, &buttons::button02_Lock5},
      {&buttons::button03_Lock2, &buttons::button03_Lock3, &buttons::button03_Lock4, &buttons::button03_Lock5}}},
    {{{&buttons::button04_Lock2, &buttons::button04_Lock3, &buttons::button04_Lock4, &buttons::button04_Lock5},
      {&buttons::button05_Lock2, &buttons::button05_Lock3, &buttons::button05_Lock4, &buttons::button05_Lock5}}},
}};

// Pads to the two digits the field names use: 5 gives "05", 12 stays "12".
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
}  // namespace

void buttons::Start() {
    ReadStoryPageKeys(*this);
    if (Scene* scene = CurrentScene()) pageMenu_ = scene->FindObjectOfType<PageMenu>();
}

void buttons::Update() {
    const int page = pageMenu_->currentPage();
    // A page outside the three leaves the objects as they were.
    if (page < 0 || page >= kStoryPages) return;
    ShowOnly(page);
    // Must follow ShowOnly, which switches on all the page's locks and would bring the opened ones
    // back.
    HideOpenedLocks(page);
}

void buttons::ShowOnly(int page) {
    for (int p = 0; p < kStoryPages; ++p) {
        const bool shown = p == page;
        for (Field b : kPageButtons[p]) (this->*b)->SetActive(shown);
        for (auto& set : kPageLocks[p])
            for (Field lock : set) (this->*lock)->SetActive(shown);
    }
}

// Key N of the page opens its level N + 1: both of that level's lock icons go.
void buttons::HideOpenedLocks(int page) {
    // With key 2 stored as 1, place 1 of each set is hidden, which is the Lock3 icon, because the
    // sets start at level 2.
    for (int n = 1; n <= kLockedLevels; ++n)
        if (StoryKeyOpens(*this, page, n))
            for (auto& set : kPageLocks[page]) (this->*set[n - 1])->SetActive(false);
}

void buttons::reflect(Reflection<buttons>& r) {
    for (int p = 0; p < kStoryPages; ++p)
        for (int i = 0; i < kButtonsPerPage; ++i)
            r.field("button" + TwoDigits(p) + "_" + std::to_string(i + 1), kPageButtons[p][i]);
    // Lock names count the sets across pages: page index 2, set 1, place 0 gives 2 * 2 + 1 = 5 and
    // so "button05_Lock2".
    for (int p = 0; p < kStoryPages; ++p)
        for (int s = 0; s < 2; ++s)
            for (int i = 0; i < kLockedLevels; ++i)
                r.field("button" + TwoDigits(2 * p + s) + "_Lock" + std::to_string(i + 2), kPageLocks[p][s][i]);
    ReflectStoryPageKeys(r);
}
REGISTER_COMPONENT(buttons)

}  // namespace game
