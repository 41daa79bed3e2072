#pragma once
// Class-wide statics outlive scenes and tests. The kit keeps each one's starting value (the game's
// statics are listed in GameStatics.cpp, written by tools/list_game_statics.py) and puts them all
// back, with the engine-wide settings a test may change, whenever a `Game` is made or goes away.
#include <functional>
#include <vector>

namespace testkit {

class StaticKeeper {
public:
    // Remembers `value` as it is now, to be put back by RestoreAll.
    template <class T>
    void operator()(T& value) {
        restores_.push_back([&value, start = value] { value = start; });
    }
    void RestoreAll() const {
        for (const auto& restore : restores_) restore();
    }

private:
    std::vector<std::function<void()>> restores_;
};

void KeepGameStatics(StaticKeeper& keep);

// Puts every game static back to its starting value and forgets the adverts, the joystick's stick
// source and the system launcher a test installed. Safe with or without a running simulation.
void ResetStatics();

}  // namespace testkit
