#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Focusable.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ModalDialog.h"
#include "engine/ui/ModalLayer.h"
#include "engine/ui/PointerBlockers.h"
#include "engine/ui/ScreenRect.h"
#include "LiveList.h"

namespace engine {

namespace {

// One place the focus can rest, with its box on the screen (pixels).
struct Stop {
    Ref<Button> button;
    Ref<GameObject> object;  // a Focusable's
    int modalButton = -1;
    glm::vec2 centre{0.0f}, size{0.0f};
    bool operator==(const Stop& o) const { return button == o.button && object == o.object && modalButton == o.modalButton; }
};

struct FocusState {
    Stop focused;
    bool has = false;
    bool moved = false;  // by the player since the screen came up
    bool visible = false;
    bool active = false;
    std::optional<FocusNavigator::Ring> ring;
};

FocusState& State() {
    static FocusState state;
    return state;
}

glm::vec2 ScreenPixels() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

bool OnScreen(glm::vec2 p) {
    const glm::vec2 screen = ScreenPixels();
    return p.x >= 0 && p.y >= 0 && p.x <= screen.x && p.y <= screen.y;
}

std::optional<Stop> FocusableStop(Focusable& f, const Camera& camera) {
    auto collider = f.GetComponent<Collider>();
    const glm::vec3 lo = collider ? collider->boundsMin() : f.transform().position();
    const glm::vec3 hi = collider ? collider->boundsMax() : f.transform().position();
    glm::vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
        const glm::vec3 s = camera.WorldToScreenPoint(p);
        if (s.z <= 0) return std::nullopt;  // behind the camera
        min = glm::min(min, glm::vec2(s));
        max = glm::max(max, glm::vec2(s));
    }
    const glm::vec2 centre = glm::vec2(camera.WorldToScreenPoint((lo + hi) * 0.5f));
    if (!OnScreen(centre)) return std::nullopt;
    Stop stop;
    stop.object = &f.gameObject();
    stop.centre = centre;
    stop.size = max - min;
    return stop;
}

bool Allowed(const GameObject& object, bool blocked) { return !blocked || PointerBlockers::Inside(object); }

std::optional<Stop> ButtonStop(Button& b) {
    auto rect = b.GetComponent<ScreenRect>();
    // A page menu's other pages lie off the screen.
    if (!rect || !b.interactable || !b.enabled() || !OnScreen(rect->centerPixels())) return std::nullopt;
    Stop stop;
    stop.button = &b;
    stop.centre = rect->centerPixels();
    stop.size = rect->sizePixels();
    return stop;
}

// An on-screen button (it has a ScreenRect) that takes no press now but is marked Focusable (a
// locked entry, whose press says why): a stop at its rect, pressed by a tap there.
std::optional<Stop> LockedButtonStop(Button& b) {
    auto rect = b.GetComponent<ScreenRect>();
    if (!OnScreen(rect->centerPixels())) return std::nullopt;
    Stop stop;
    stop.object = &b.gameObject();
    stop.centre = rect->centerPixels();
    stop.size = rect->sizePixels();
    return stop;
}

// The stops of the scene: its active Buttons and Focusable objects.
std::vector<Stop> SceneStops(Scene& scene) {
    std::vector<Stop> stops;
    const bool blocked = PointerBlockers::Any();
    Ref<Camera> camera = Camera::main();
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy() || !Allowed(*object, blocked)) continue;
        auto button = object->GetComponent<Button>();
        auto focusable = object->GetComponent<Focusable>();
        std::optional<Stop> stop = button ? ButtonStop(*button) : std::nullopt;
        // A marked on-screen button is where its rect is (off the screen on a page not shown).
        const bool marked = focusable && focusable->enabled(), hasRect = button && button->GetComponent<ScreenRect>();
        if (!stop && marked && hasRect) stop = LockedButtonStop(*button);
        else if (!stop && marked && camera) stop = FocusableStop(*focusable, *camera);
        if (stop) stops.push_back(*stop);
    }
    return stops;
}

std::vector<Stop> ModalStops(const ModalDialog& dialog) {
    std::vector<Stop> stops;
    const glm::vec2 scale = ScreenPixels() / UiRect::kReference;
    for (std::size_t i = 0; i < dialog.buttons().size(); ++i) {
        const UiRect& r = dialog.buttons()[i].rect;
        Stop stop;
        stop.modalButton = static_cast<int>(i);
        stop.centre = glm::vec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f) * scale;
        stop.size = glm::vec2(r.width, r.height) * scale;
        stops.push_back(stop);
    }
    return stops;
}

bool JoystickLive() {
    const auto& sticks = LiveList<Joystick>::All();
    return std::any_of(sticks.begin(), sticks.end(), [](const Ref<Joystick>& j) { return j && j->isActiveAndEnabled(); });
}

// The nearest stop whose centre lies in `direction` from `from`; a stop off to the side counts as
// farther than one straight ahead.
const Stop* Nearest(const std::vector<Stop>& stops, const Stop& from, glm::vec2 direction) {
    const Stop* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    const glm::vec2 side{-direction.y, direction.x};
    for (const Stop& s : stops) {
        const glm::vec2 d = s.centre - from.centre;
        const float ahead = glm::dot(d, direction), across = std::abs(glm::dot(d, side));
        if (ahead <= 1.0f || s == from) continue;
        const float score = ahead + 2.0f * across;
        if (score < bestScore) {
            bestScore = score;
            best = &s;
        }
    }
    return best;
}

// This frame's arrow, once per press (the pad's stick and d-pad come as these keys too).
std::optional<glm::vec2> ArrowDown(InputState& input) {
    static constexpr std::array<std::pair<KeyCode, glm::vec2>, 4> kArrows = {{
        {KeyCode::Up, {0, 1}}, {KeyCode::Down, {0, -1}}, {KeyCode::Left, {-1, 0}}, {KeyCode::Right, {1, 0}}}};
    for (const auto& [key, direction] : kArrows)
        if (input.keyDown(key)) {
            input.ConsumeKey(key);
            return direction;
        }
    return std::nullopt;
}

void Press(const Stop& stop, InputState& input) {
    if (Button* b = stop.button.get()) b->Click();
    else if (stop.object && !input.tapInjected()) input.InjectTap(stop.centre);
}

}  // namespace

std::optional<FocusNavigator::Ring> FocusNavigator::ring() { return State().ring; }
bool FocusNavigator::active() { return State().active; }

// The ring stays visible across scenes for a player who walks the menus by keys.
void FocusNavigator::Reset() {
    FocusState& state = State();
    state.focused = {};
    state.has = false;
    state.moved = false;
    state.ring.reset();
}

void FocusNavigator::ShowFocus() { State().visible = true; }
void FocusNavigator::HideFocus() { State().visible = false; }

void FocusNavigator::HandleInput(Scene& scene, InputState& input) {
    FocusState& state = State();
    state.ring.reset();
    // A finger or the mouse took over; a key that taps a button (P on the pause button) is a key,
    // so the dialog it opens shows the focus.
    if (input.tapFromKey()) state.visible = true;
    else if (input.buttonDown(0) || input.buttonHeld(0)) state.visible = false;

    ModalLayer* layer = ModalLayer::Find();
    ModalDialog* modal = layer && layer->anyShowing() ? layer->showing().back() : nullptr;
    state.active = modal || PointerBlockers::Any() || !JoystickLive();
    if (!state.active) return;
    const bool keyed = input.keyDown(KeyCode::Up) || input.keyDown(KeyCode::Down) || input.keyDown(KeyCode::Left) ||
                       input.keyDown(KeyCode::Right) || input.keyDown(KeyCode::Return);
    if (!keyed && !state.visible) return;
    const std::vector<Stop> stops = modal ? ModalStops(*modal) : SceneStops(scene);
    if (stops.empty()) return;

    // The focused stop as it stands this frame (it may have moved or gone).
    const Stop* current = nullptr;
    if (modal && modal->focusedButton() >= 0) current = &stops[static_cast<std::size_t>(modal->focusedButton())];
    else if (!modal && state.has)
        for (const Stop& s : stops)
            if (s == state.focused) current = &s;
    // A dialog's focus starts on its accept button, a screen's on its top-left stop (the first row
    // is what a player reads first).
    auto defaultStop = [&]() -> const Stop& {
        if (modal && modal->acceptButton() >= 0 && modal->acceptButton() < static_cast<int>(stops.size()))
            return stops[static_cast<std::size_t>(modal->acceptButton())];
        return *std::min_element(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) {
            if (std::abs(a.centre.y - b.centre.y) > 4.0f) return a.centre.y > b.centre.y;
            return a.centre.x < b.centre.x;
        });
    };

    // A shown focus starts on the default stop of a new screen (and follows it while the screen
    // sets itself up, until the player moves it); a hidden one shows there first.
    if (!modal && state.visible && (!current || !state.moved)) current = &defaultStop();
    if (auto direction = ArrowDown(input)) {
        if (!current) current = &defaultStop();
        else if (const Stop* next = Nearest(stops, *current, *direction)) current = next;
        state.visible = state.moved = true;
    }
    const bool press = !modal && input.keyDown(KeyCode::Return);
    if (press) {
        if (!current) current = &defaultStop();
        input.ConsumeKey(KeyCode::Return);
        state.visible = true;
    } else if (modal && input.keyDown(KeyCode::Return) && !current) {
        current = &defaultStop();  // the modal layer chooses it on the release
    }

    if (current) {
        state.focused = *current;
        state.has = !modal;
        if (modal) modal->Focus(current->modalButton);
        if (state.visible) state.ring = Ring{current->centre, current->size};
    }
    if (press && current) Press(*current, input);
}

}  // namespace engine
