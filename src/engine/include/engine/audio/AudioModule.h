#pragma once
// The audio layer of a running engine: it starts the synthesised sounds in the asset library,
// hands every play to the silent recorder and to the output backend (when the program set one),
// and passes listener-volume changes on.
#include <cstdint>
#include <memory>

#include "engine/EngineModule.h"
#include "engine/audio/SilentAudioBackend.h"

namespace engine {

class AudioModule final : public EngineModule {
public:
    AudioModule();
    static AudioModule* Find();  // the running engine's, or nullptr

    // The program's sound output (the desktop's SDL2 output); none in headless runs.
    void SetOutput(std::unique_ptr<AudioBackend> output);
    AudioBackend* output() const { return output_.get(); }
    // Every play since the engine started (or the last Clear).
    SilentAudioBackend& recorder() { return recorder_; }

    std::uint64_t Start(AudioPlay play);
    void Stop(std::uint64_t voice);

    void EngineUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    void SyncListenerVolume();

    SilentAudioBackend recorder_;
    std::unique_ptr<AudioBackend> output_;
    std::uint64_t nextVoice_ = 1;
    float sentVolume_ = -1;
};

}  // namespace engine
