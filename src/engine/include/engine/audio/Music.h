#pragma once
// The game's music. Loading a scene starts the track whose "scenes" list its build index (a scene
// no track lists keeps what plays) and ends any tension; the game raises the tension (the alarm,
// time running out) and plays stings (a level won or lost). Headless runs only record the requests
// (the silent backend); the desktop's output renders the tracks and plays them.
#include <string_view>

namespace engine {

class Music {
public:
    static void Play(std::string_view track);  // cross-fades to it; "" fades the music out
    static void SetTension(bool tense);
    static void Sting(std::string_view sting);
};

}  // namespace engine
