#pragma once
// Creates a stopwatch template and starts an active copy of it with a 12 s period.
#include "engine/Engine.h"
#include "level/Timer.h"

namespace game {

class GamePlayScript : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> timer;  // the stopwatch template it creates
    engine::Ref<Timer> t;                   // the Timer on that template

    static constexpr int kPeriodSeconds = 12;

    void Start() override;

    // An active copy of `timer` at the origin with the period `period`; its Timer.
    engine::Ref<Timer> gametime(int period);

    static void reflect(engine::Reflection<GamePlayScript>& r);
};

}  // namespace game
