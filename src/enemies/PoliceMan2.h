#pragma once
// A policeman that joins the cellmate fight as `attacking3` (PoliceMan.h).
#include "enemies/PoliceMan.h"

namespace game {

class PoliceMan2 : public PoliceMan {
public:
    PoliceMan2();
    static void reflect(engine::Reflection<PoliceMan2>& r);
};

}  // namespace game
