#pragma once
// The project's exit-dialog plugin, reached through the native bridge as
// "com.cellbreak.plugins.ExitDialog": "CreateExitDialog" makes an in-game modal that asks whether
// to quit (again and again is fine), "ShowExitDialog" shows it. "Yes" (or Return) quits the
// application; "No" (or Escape) closes the dialog.
#include <memory>

#include "engine/platform/NativePlugin.h"

namespace engine {

class ModalDialog;

class ExitDialogPlugin : public NativePlugin {
public:
    static constexpr const char* kClassName = "com.cellbreak.plugins.ExitDialog";
    enum Button { Yes = 0, No = 1 };

    ExitDialogPlugin();
    ~ExitDialogPlugin() override;

    bool Call(std::string_view method, const std::vector<std::string>& args) override;

    // The dialog, once created.
    const ModalDialog* dialog() const { return dialog_.get(); }

private:
    void CreateExitDialog();
    void ShowExitDialog();

    std::unique_ptr<ModalDialog> dialog_;
};

}  // namespace engine
