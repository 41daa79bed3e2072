/*
 * Keeps a current page and a scroll position that slides towards it, both counted in pages.
 * GoToPage changes only the target; Slide, called with unscaled time, moves the scroll.
 */
#include "engine/ui/PageMenu.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "LiveList.h"

namespace engine {

int PageMenu::pageCount() const {
    return pages.empty() ? transform().childCount() : static_cast<int>(pages.size());
}

// The inner max keeps the range valid for a menu without pages, which stays at page 0.
void PageMenu::GoToPage(int page) { current_ = std::clamp(page, 0, std::max(0, pageCount() - 1)); }

void PageMenu::Awake() {
    GoToPage(startPage);
    // Set directly, so the menu opens on its start page without sliding there.
    scroll_ = static_cast<float>(current_);
}

void PageMenu::OnEnable() { LiveList<PageMenu>::Join(this); }

void PageMenu::OnDisable() {
    LiveList<PageMenu>::Leave(this);
    swiping_ = false;
}

void PageMenu::Slide(float unscaledDeltaTime) {
    const float target = static_cast<float>(current_);
    // slideTime is the time for one page: at 0.25 s, a 0.05 s frame moves 0.2 pages. Zero or less
    // jumps the whole way, and the min and max below prevent overshoot.
    const float step = slideTime > 0.0f ? unscaledDeltaTime / slideTime : std::abs(target - scroll_);
    scroll_ = scroll_ < target ? std::min(target, scroll_ + step) : std::max(target, scroll_ - step);
}

void PageMenu::reflect(Reflection<PageMenu>& r) {
    r.field("pages", &PageMenu::pages);
    r.field("startPage", &PageMenu::startPage);
    r.field("swipeDistance", &PageMenu::swipeDistance);
    r.field("slideTime", &PageMenu::slideTime);
    r.method("NextPage", &PageMenu::NextPage);
    r.method("PreviousPage", &PageMenu::PreviousPage);
    r.method("GoToPage", &PageMenu::GoToPage);
}
REGISTER_COMPONENT(PageMenu)

}  // namespace engine
