#pragma once
// The lock icons of the story pages: each frame it shows the current page's five buttons and lock
// icons, hides the other pages', and hides the locks of the levels the saved keys open.
#include "engine/Component.h"
#include "engine/ui/PageMenu.h"

namespace game {

class buttons : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    ObjectRef button00_1, button00_2, button00_3, button00_4, button00_5;
    ObjectRef button01_1, button01_2, button01_3, button01_4, button01_5;
    ObjectRef button02_1, button02_2, button02_3, button02_4, button02_5;
    // Two lock icons for each of levels 2 to 5 of a page: 00 and 01 on page 1, 02 and 03 on page 2,
    // 04 and 05 on page 3.
    ObjectRef button00_Lock2, button00_Lock3, button00_Lock4, button00_Lock5;
    ObjectRef button01_Lock2, button01_Lock3, button01_Lock4, button01_Lock5;
    ObjectRef button02_Lock2, button02_Lock3, button02_Lock4, button02_Lock5;
    ObjectRef button03_Lock2, button03_Lock3, button03_Lock4, button03_Lock5;
    ObjectRef button04_Lock2, button04_Lock3, button04_Lock4, button04_Lock5;
    ObjectRef button05_Lock2, button05_Lock3, button05_Lock4, button05_Lock5;
    int s_booslvl1 = 0, s_booslvl2 = 0, s_booslvl3 = 0, s_booslvl4 = 0, s_booslvl5 = 0;
    int zoomlvl1 = 0, zoomlvl2 = 0, zoomlvl3 = 0, zoomlvl4 = 0, zoomlvl5 = 0;
    int booslvl1 = 0, booslvl2 = 0, booslvl3 = 0, booslvl4 = 0, booslvl5 = 0;

    void Start() override;
    void Update() override;

    static void reflect(engine::Reflection<buttons>& r);

private:
    void ShowOnly(int page);
    void HideOpenedLocks(int page);

    engine::Ref<engine::PageMenu> pageMenu_;  // the scene's sliding page menu, found when it comes alive
};

}  // namespace game
