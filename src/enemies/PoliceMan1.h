#pragma once
// A policeman that joins the cellmate fight as `attacking` (PoliceMan.h).
#include "enemies/PoliceMan.h"

namespace game {

class PoliceMan1 : public PoliceMan {
public:
    PoliceMan1();
    static void reflect(engine::Reflection<PoliceMan1>& r);
};

}  // namespace game
