#pragma once
// The game's sounds, made by a small synthesiser (tones, noise bursts, envelopes) rather than read
// from files. RegisterAll adds them to the asset library's "sound" category once per process under
// these names, which scene files use:
//   typing, punch, hit, cash, wallbreak, cutting, dooropen, alarm, fall, death, gunshot, blast,
//   buttonclick, footsteps, stepstile, stepsgrit, stepsmetal, stepswood, stepsgrass, rotor,
//   carengine, bikeengine
// alarm, the six steps, rotor and the two engines are seamless loops.
#include <span>
#include <string_view>

#include "engine/assets/Assets.h"

namespace engine {

class SoundSynth {
public:
    static constexpr int kSampleRate = 44100;
    static std::span<const std::string_view> Names();
    // The named sound (mono, kSampleRate, peak 0.8); an empty clip for an unknown name.
    static AudioClip Make(std::string_view name);
    // Its length in samples, known without making it (0 for an unknown name).
    static std::size_t Frames(std::string_view name);
    // Registers every sound with its length; each is synthesised the first time it is needed.
    static void RegisterAll();
};

}  // namespace engine
