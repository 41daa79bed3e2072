#pragma once
// The paged story selection: three pages of five levels in a sliding page menu. Picking a level
// opens its mission panel and sets its flag; start loads the picked level by its scene name
// ("level1" ... "level16"). Levels 2 to 5 of each page open by their saved keys.
#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/physics/Physics.h"
#include "engine/platform/NativeClass.h"

namespace game {

class LevelSelection : public engine::Behaviour {
public:
    // Flag k: level k was picked during this visit.
    inline static bool l1 = false, l2 = false, l3 = false, l4 = false, l5 = false, l6 = false, l7 = false,
                       l8 = false, l9 = false, l10 = false, l11 = false, l12 = false, l13 = false, l14 = false,
                       l15 = false, l16 = false;

    std::vector<engine::Ref<engine::GameObject>> levels;  // the 15 level buttons, page by page
    engine::Ref<engine::GameObject> m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16;
    engine::Ref<engine::GameObject> ms1, ms2, ms3, ms4, ms5, ms6, ms7, ms8, ms9, ms10, ms11, ms12, ms13, ms14, ms15;
    engine::Ref<engine::GameObject> close, start, lvl, back, loading;
    // Copies of the story pages' keys: page 1, page 2, page 3.
    int s_booslvl1 = 0, s_booslvl2 = 0, s_booslvl3 = 0, s_booslvl4 = 0, s_booslvl5 = 0;
    int zoomlvl1 = 0, zoomlvl2 = 0, zoomlvl3 = 0, zoomlvl4 = 0, zoomlvl5 = 0;
    int booslvl1 = 0, booslvl2 = 0, booslvl3 = 0, booslvl4 = 0, booslvl5 = 0;
    engine::NativeClass exitClass;
    engine::NativeObject exitClassObject;
    engine::RaycastHit hit;

    void Start() override;
    void Update() override;

    void button1(), button2(), button3(), button4(), button5(), button6(), button7(), button8(), button9(),
        button10(), button11(), button12(), button13(), button14(), button15();
    void start_func();
    void close_func();
    void Back_btn();

    static void reflect(engine::Reflection<LevelSelection>& r);

    static constexpr int kLevels = 16;
    // Flag k (1 to 16).
    static bool& Flag(int k);

private:
    using ObjectField = engine::Ref<engine::GameObject> LevelSelection::*;
    static const std::array<ObjectField, kLevels> kMissions;     // m1 ... m16
    static const std::array<ObjectField, kLevels - 1> kTexts;    // ms1 ... ms15

    void ReadKeys();
    void OpenUnlockedLevels();
    void HandleTap();
    void PickLevel(int k, bool withText);
    void HideMissions(bool withTexts);
    void LoadLowestPicked();
};

}  // namespace game
