#pragma once
// The options screen, a list dialog over whatever shows (the main menu, a paused level): master,
// effects and music volume, window mode, v-sync and frame cap, key and pad bindings (press a key to
// bind), and resetting the saved progress after a confirmation. Every change applies at once and
// is saved through the program's settings (engine/platform/ProgramSettings.h); the game's rules
// never read them. `Open` is bound to the button that shows it.
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/ProgramSettings.h"
#include "engine/ui/ModalDialog.h"

namespace game {

class OptionsMenu : public engine::Behaviour {
public:
    void Open();
    bool showing() const { return dialog_ && dialog_->showing(); }

    // Follows the end of a binding capture (the program takes the key, not the game).
    void Update() override;
    void OnDestroy() override;

    static void reflect(engine::Reflection<OptionsMenu>& r);

private:
    enum class Page { Main, Keys, Pad, Capture, ConfirmReset };
    struct Row {
        std::string label;
        void (OptionsMenu::*choose)(int row);
    };

    void Show(Page page, std::string message = {});
    std::vector<Row> Rows() const;
    void Chosen(int row);
    void Change(void (*edit)(engine::ProgramOptions&));

    void CycleMaster(int);
    void CycleEffects(int);
    void CycleMusic(int);
    void ToggleWindow(int);
    void ToggleVsync(int);
    void CycleFrameCap(int);
    void OpenKeys(int);
    void OpenPad(int);
    void AskReset(int);
    void Leave(int);
    void Bind(int row);
    void BackToMain(int);
    void CancelCapture(int);
    void ResetProgress(int);

    std::unique_ptr<engine::ModalDialog> dialog_;
    Page page_ = Page::Main;
    int mainFocus_ = 0;
    std::string captureAction_;
};

}  // namespace game
