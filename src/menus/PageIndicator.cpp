/*
 * Turns the page menu's current page, counted from 0, into a line counted from 1: page 0 of 3
 * reads "Page 1 of 3" plus the swipe hint.
 */
#include "menus/PageIndicator.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/PageMenu.h"

namespace game {

using namespace engine;

void PageIndicator::Update() {
    const Ref<PageMenu> pager = menu ? menu->GetComponent<PageMenu>() : Ref<PageMenu>();
    if (!pager || !text) return;
    const int page = pager->currentPage() + 1, pages = pager->pageCount();
    std::string shown = "Page " + std::to_string(page) + " of " + std::to_string(pages);
    if (pages > 1) shown += "  -  swipe to turn the page";
    // An unchanged line is not written again, though this runs each frame.
    if (text->text != shown) text->text = std::move(shown);
}

void PageIndicator::reflect(Reflection<PageIndicator>& r) {
    r.field("menu", &PageIndicator::menu);
    r.field("text", &PageIndicator::text);
}
REGISTER_COMPONENT(PageIndicator)

}  // namespace game
