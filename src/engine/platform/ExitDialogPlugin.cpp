/*
 * Serves a yes/no quit prompt to callers that name its methods as strings. Call routes to creation
 * or display, and creation has to come first, since showing without a dialog only logs a warning.
 * Choosing Yes quits the application; another choice does nothing more here.
 */
#include "engine/platform/ExitDialogPlugin.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/platform/NativeBridge.h"
#include "engine/ui/ModalDialog.h"

namespace engine {

ExitDialogPlugin::ExitDialogPlugin() = default;
ExitDialogPlugin::~ExitDialogPlugin() = default;

// False means that the name or the argument count matched nothing, which NativeObject::CallWith
// turns into an error log.
bool ExitDialogPlugin::Call(std::string_view method, const std::vector<std::string>& args) {
    if (!args.empty()) return false;
    if (method == "CreateExitDialog")
        CreateExitDialog();
    else if (method == "ShowExitDialog")
        ShowExitDialog();
    else
        return false;
    return true;
}

// Every menu scene creates the dialog when it comes alive; one made earlier is kept (and stays up
// if it is showing).
void ExitDialogPlugin::CreateExitDialog() {
    if (dialog_) return;
    dialog_ = std::make_unique<ModalDialog>(ModalDialogDesc{
        .title = "Exit",
        .message = "Do you want to quit the game?",
        .buttons = {"Yes", "No"},
        .acceptButton = Yes,
        .cancelButton = No,
    });
    // The handler captures nothing, so it does not depend on the plugin's lifetime.
    dialog_->onChosen = [](int button) {
        if (button == Yes) Application::Quit();
    };
}

void ExitDialogPlugin::ShowExitDialog() {
    if (!dialog_) {
        Debug::LogWarning("ExitDialog: ShowExitDialog before CreateExitDialog; nothing to show");
        return;
    }
    dialog_->Show();
}

REGISTER_NATIVE_CLASS(ExitDialogPlugin)

}  // namespace engine
