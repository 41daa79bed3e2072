#pragma once
// Under a page menu: which page shows, of how many, and that a swipe turns them.
#include "engine/Component.h"
#include "engine/render/TextMesh.h"

namespace game {

class PageIndicator : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> menu;  // the object with the PageMenu
    engine::Ref<engine::TextMesh> text;

    void Update() override;

    static void reflect(engine::Reflection<PageIndicator>& r);
};

}  // namespace game
