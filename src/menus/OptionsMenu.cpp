/*
 * Builds each options page as a new list dialog and sends the chosen row back to a method. Rows
 * supplies both labels and handlers: Show lists the labels, and Chosen rebuilds the rows and calls
 * the handler at the same index. Setting handlers go through Change, which edits a copy of the
 * options, applies it and shows the page again. A binding capture runs in the program's settings,
 * so Update polls for its end while page_ is Capture.
 */
#include "menus/OptionsMenu.h"

#include <array>
#include <algorithm>
#include <cmath>

#include "core/SavedKeys.h"

namespace game {

using namespace engine;

namespace {

// An input that can be bound. The name is the key into the binding maps, while the label is just
// display text. padOnly keeps an entry off the keyboard page, so Keys lists eight of the nine
// below and Pad lists all nine.
struct Action {
    const char* name;   // as the settings file spells it
    const char* label;  // as the screen shows it
    bool padOnly;
};
constexpr std::array<Action, 9> kActions = {{{"punch", "Punch", false},
                                             {"punch2", "Punch 2", false},
                                             {"kick", "Kick", false},
                                             {"kick2", "Kick 2", false},
                                             {"rod", "Rod", false},
                                             {"hammer", "Hammer", false},
                                             {"key", "Key", false},
                                             {"pause", "Pause", false},
                                             {"back", "Back key", true}}};
// The order in which the frame cap row steps; 0 means no cap.
constexpr std::array<int, 5> kFrameCaps = {30, 60, 120, 144, 0};

// The pointers refer to the constant table above, so they stay valid. Rows and Bind both rely on
// this order to match a row number with its action.
std::vector<const Action*> ActionsOf(bool pad) {
    std::vector<const Action*> out;
    for (const Action& a : kActions)
        if (pad || !a.padOnly) out.push_back(&a);
    return out;
}

std::string Percent(float v) { return std::to_string(static_cast<int>(std::lround(v * 100))) + "%"; }

// A volume step of 10 %, from full back round to silent.
float NextVolume(float v) {
    // Rounding to tenths first brings in-between values onto the steps: 0.84 becomes 8 tenths and
    // moves to 0.9, while 0.96 becomes 10 and wraps to 0.
    const int tenths = static_cast<int>(std::lround(v * 10));
    return tenths >= 10 ? 0.0f : static_cast<float>(tenths + 1) / 10.0f;
}

std::string Bound(const std::map<std::string, std::string>& bindings, const char* action) {
    // A missing entry and an empty one both read as "none".
    auto it = bindings.find(action);
    return it == bindings.end() || it->second.empty() ? "none" : it->second;
}

}  // namespace

void OptionsMenu::Open() { Show(Page::Main); }

void OptionsMenu::OnDestroy() {
    // The capture belongs to the settings object, not to this component, so it has to be cancelled
    // if the menu is destroyed while waiting for a key.
    if (auto* settings = ProgramSettings::Current(); settings && page_ == Page::Capture) settings->CancelCapture();
}

void OptionsMenu::Update() {
    if (page_ != Page::Capture || !showing()) return;
    ProgramSettings* settings = ProgramSettings::Current();
    // The capture is over when capturing() turns false or the settings are gone. Showing the
    // starting page again rebuilds its rows from the current bindings.
    if (!settings || !settings->capturing()) Show(captureAction_ == "pad" ? Page::Pad : Page::Keys);
}

std::vector<OptionsMenu::Row> OptionsMenu::Rows() const {
    ProgramSettings* settings = ProgramSettings::Current();
    // Without a settings object the page shows the default options.
    const ProgramOptions o = settings ? settings->Get() : ProgramOptions{};
    // On each page the last row is the way back or the cancel, because Show makes the last row the
    // dialog's cancel button. A new row must go above it.
    switch (page_) {
        case Page::Main:
            return {{"Master volume: " + Percent(o.masterVolume), &OptionsMenu::CycleMaster},
                    {"Effects volume: " + Percent(o.effectsVolume), &OptionsMenu::CycleEffects},
                    {"Music volume: " + Percent(o.musicVolume), &OptionsMenu::CycleMusic},
                    {std::string("Window: ") + (o.fullscreen ? "full screen" : "windowed"), &OptionsMenu::ToggleWindow},
                    {std::string("V-sync: ") + (o.vsync ? "on" : "off"), &OptionsMenu::ToggleVsync},
                    {"Frame cap: " + (o.frameCap > 0 ? std::to_string(o.frameCap) + " fps" : std::string("none")),
                     &OptionsMenu::CycleFrameCap},
                    {"Key bindings", &OptionsMenu::OpenKeys},
                    {"Pad bindings", &OptionsMenu::OpenPad},
                    {"Reset progress", &OptionsMenu::AskReset},
                    {"Back", &OptionsMenu::Leave}};
        case Page::Keys:
        case Page::Pad: {
            const bool pad = page_ == Page::Pad;
            std::vector<Row> rows;
            // Actions come first, so the row number passed to Bind is also the index into
            // ActionsOf; Back follows them.
            for (const Action* a : ActionsOf(pad))
                rows.push_back({std::string(a->label) + ": " + Bound(pad ? o.pad : o.keys, a->name), &OptionsMenu::Bind});
            rows.push_back({"Back", &OptionsMenu::BackToMain});
            return rows;
        }
        case Page::Capture: return {{"Cancel", &OptionsMenu::CancelCapture}};
        case Page::ConfirmReset: return {{"Reset", &OptionsMenu::ResetProgress}, {"Cancel", &OptionsMenu::BackToMain}};
    }
    return {};
}

void OptionsMenu::Show(Page page, std::string message) {
    // Indexed by the Page value, so the titles must keep the enum's order.
    static constexpr std::array<const char*, 5> kTitles = {"Options", "Key bindings", "Pad bindings", "Bind a key",
                                                           "Reset progress?"};
    // The focus stays on its row when a page is shown again, and comes back to the row that opened
    // a page when the list returns.
    const int focused = dialog_ ? dialog_->focusedButton() : -1;
    // Must run before page_ changes. Opening "Key bindings" from row 6 stores 6; the new page
    // starts at row 0, and Back returns the focus to row 6.
    if (dialog_ && page_ == Page::Main && page != Page::Main) mainFocus_ = focused;
    const int focus = page == page_ ? focused : page == Page::Main ? mainFocus_ : 0;
    // Rows builds for page_, so this has to be set before the labels are collected.
    page_ = page;
    if (!ProgramSettings::Current() && message.empty()) message = "The settings cannot be changed here.";
    if (page == Page::ConfirmReset && message.empty()) message = "Levels, cash and shop items go back to the start.";
    std::vector<std::string> labels;
    for (const Row& row : Rows()) labels.push_back(row.label);
    ModalDialogDesc desc;
    desc.title = kTitles[static_cast<std::size_t>(page)];
    desc.message = std::move(message);
    desc.style = ModalStyle::List;
    // The count is taken here because the labels are moved away below. The main page has ten rows,
    // so its cancel row is 9.
    desc.cancelButton = static_cast<int>(labels.size()) - 1;
    if (dialog_) dialog_->Close();
    desc.buttons = std::move(labels);
    dialog_ = std::make_unique<ModalDialog>(std::move(desc));
    // A focus of -1, as when no dialog was open, becomes the first row.
    dialog_->Focus(std::max(focus, 0));
    dialog_->onChosen = [this](int row) { Chosen(row); };
    dialog_->Show();
}

// Runs inside the dialog's own choice: the new page's dialog replaces it once this returns.
void OptionsMenu::Chosen(int row) {
    const std::vector<Row> rows = Rows();
    if (row < 0 || row >= static_cast<int>(rows.size())) return;
    (this->*rows[static_cast<std::size_t>(row)].choose)(row);
}

void OptionsMenu::Change(void (*edit)(ProgramOptions&)) {
    ProgramSettings* settings = ProgramSettings::Current();
    // Nothing can be applied without settings; Show adds its own notice in that case.
    if (!settings) return Show(page_);
    ProgramOptions o = settings->Get();
    edit(o);
    // Whatever text Apply returns becomes the message of the page shown again.
    Show(page_, settings->Apply(o));
}

void OptionsMenu::CycleMaster(int) { Change([](ProgramOptions& o) { o.masterVolume = NextVolume(o.masterVolume); }); }
void OptionsMenu::CycleEffects(int) { Change([](ProgramOptions& o) { o.effectsVolume = NextVolume(o.effectsVolume); }); }
void OptionsMenu::CycleMusic(int) { Change([](ProgramOptions& o) { o.musicVolume = NextVolume(o.musicVolume); }); }
void OptionsMenu::ToggleWindow(int) { Change([](ProgramOptions& o) { o.fullscreen = !o.fullscreen; }); }
void OptionsMenu::ToggleVsync(int) { Change([](ProgramOptions& o) { o.vsync = !o.vsync; }); }
void OptionsMenu::CycleFrameCap(int) {
    Change([](ProgramOptions& o) {
        std::size_t i = 0;
        while (i < kFrameCaps.size() && kFrameCaps[i] != o.frameCap) ++i;
        // Wraps from 0 (index 4) to 30. A cap that is not in the list, such as 45, leaves i at 5,
        // and 6 % 5 picks index 1, which is 60.
        o.frameCap = kFrameCaps[(i + 1) % kFrameCaps.size()];
    });
}

void OptionsMenu::OpenKeys(int) { Show(Page::Keys); }
void OptionsMenu::OpenPad(int) { Show(Page::Pad); }
void OptionsMenu::AskReset(int) { Show(Page::ConfirmReset); }
void OptionsMenu::BackToMain(int) { Show(Page::Main); }
void OptionsMenu::Leave(int) {
    dialog_.reset();
    // With no dialog and page_ back at Main, the next Open starts at the first row instead of the
    // remembered one.
    page_ = Page::Main;
}

void OptionsMenu::Bind(int row) {
    ProgramSettings* settings = ProgramSettings::Current();
    const bool pad = page_ == Page::Pad;
    const auto actions = ActionsOf(pad);
    if (!settings || row >= static_cast<int>(actions.size())) return Show(page_);
    const Action& action = *actions[static_cast<std::size_t>(row)];
    // Holds the kind of binding, not the action's name; Update and CancelCapture read it to choose
    // the page to return to.
    captureAction_ = pad ? "pad" : "keys";
    // The capture has to start before the Capture page shows, because Update leaves that page as
    // soon as capturing() is false.
    settings->CaptureBinding(action.name, pad);
    Show(Page::Capture, std::string(pad ? "Press a pad button for " : "Press a key for ") + action.label +
                            " (Escape cancels)");
}

void OptionsMenu::CancelCapture(int) {
    if (ProgramSettings* settings = ProgramSettings::Current()) settings->CancelCapture();
    Show(captureAction_ == "pad" ? Page::Pad : Page::Keys);
}

void OptionsMenu::ResetProgress(int) {
    SavedProgress::ResetAll();
    // Returns the focus to "Reset progress", row 8, from which the confirmation was opened.
    Show(Page::Main, "Progress reset.");
}

// Open alone is registered by name; the rows reach their handlers through member pointers.
void OptionsMenu::reflect(Reflection<OptionsMenu>& r) { r.method("Open", &OptionsMenu::Open); }
REGISTER_COMPONENT(OptionsMenu)

}  // namespace game
