#pragma once
// A sliding menu of pages side by side (the story pages of the level selection). The current page
// changes by a horizontal swipe inside the menu's ScreenRect (a release at least `swipeDistance`
// reference pixels left of the press goes to the next page, right to the previous) or by buttons
// bound to NextPage / PreviousPage / GoToPage. Pages stay in range; components read currentPage().
// `scroll` follows the current page in real time (`slideTime` seconds per page), so the menu slides
// while the time scale is 0; the renderer offsets page i by (i - scroll) page widths.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

class GameObject;

class PageMenu : public Behaviour {
public:
    std::vector<Ref<GameObject>> pages;  // in order; empty: the object's children
    int startPage = 0;
    float swipeDistance = 80.0f;  // reference pixels
    float slideTime = 0.25f;      // real seconds per page

    int currentPage() const { return current_; }
    int pageCount() const;
    float scroll() const { return scroll_; }

    void NextPage() { GoToPage(current_ + 1); }
    void PreviousPage() { GoToPage(current_ - 1); }
    // Clamped to the pages there are.
    void GoToPage(int page);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void reflect(Reflection<PageMenu>& r);

private:
    friend class EngineUi;
    void Slide(float unscaledDeltaTime);

    int current_ = 0;
    float scroll_ = 0.0f;
    bool swiping_ = false;
    int swipePointer_ = 0;  // the pointer slot (Input.h) of the swipe under way
    glm::vec2 swipeStart_{0.0f};
};

}  // namespace engine
