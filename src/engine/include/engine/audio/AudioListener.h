#pragma once
// The global listener volume: scales every sound; it outlives scene loads (the pause dialog sets
// it to 0, the game's resume paths back to 1).
namespace engine {

class AudioListener {
public:
    static float volume();
    static void SetVolume(float volume);  // clamped to 0..1
};

}  // namespace engine
