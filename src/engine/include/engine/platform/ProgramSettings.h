#pragma once
// The program's own settings as the options screen sees them: volumes, window, frame pacing and the
// key and pad bindings of the actions. The desktop program installs its settings file behind this;
// tests install a MemoryProgramSettings. The game's rules never read these: only the options
// screen shows and changes them.
#include <map>
#include <string>

namespace engine {

struct ProgramOptions {
    float masterVolume = 1.0f;  // 0..1
    float effectsVolume = 1.0f;
    float musicVolume = 1.0f;
    bool fullscreen = false;
    bool vsync = true;
    int frameCap = 60;  // frames per second; 0 = none
    // Action ("punch", "pause", ...) → key name as the program shows it ("J") and pad button ("x").
    std::map<std::string, std::string> keys;
    std::map<std::string, std::string> pad;
};

class ProgramSettings {
public:
    virtual ~ProgramSettings() = default;

    virtual ProgramOptions Get() const = 0;
    // Applies at once (volumes, window, pacing, bindings) and saves; returns an error line or "".
    virtual std::string Apply(const ProgramOptions& options) = 0;
    // The next key (or pad button) the player presses binds `action` instead of acting; Escape
    // cancels. capturing() stays true until then.
    virtual void CaptureBinding(const std::string& action, bool pad) = 0;
    virtual void CancelCapture() = 0;
    virtual bool capturing() const = 0;

    // The installed settings, or nullptr (headless runs without any).
    static ProgramSettings* Current();
    // Not owned; pass nullptr before the object goes.
    static void Install(ProgramSettings* settings);
};

// Settings kept in memory: a binding capture ends when the test calls Press.
class MemoryProgramSettings : public ProgramSettings {
public:
    ProgramOptions options;
    int applied = 0;  // Apply calls

    ProgramOptions Get() const override { return options; }
    std::string Apply(const ProgramOptions& o) override {
        options = o;
        ++applied;
        return "";
    }
    void CaptureBinding(const std::string& action, bool pad) override {
        captureAction_ = action;
        capturePad_ = pad;
    }
    void CancelCapture() override { captureAction_.clear(); }
    bool capturing() const override { return !captureAction_.empty(); }
    // A key or pad button pressed during a capture binds it.
    void Press(const std::string& name) {
        if (!capturing()) return;
        (capturePad_ ? options.pad : options.keys)[captureAction_] = name;
        captureAction_.clear();
        ++applied;
    }

private:
    std::string captureAction_;
    bool capturePad_ = false;
};

}  // namespace engine
