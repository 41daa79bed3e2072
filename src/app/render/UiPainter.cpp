#include "render/UiPainter.h"

#include <algorithm>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"
#include "engine/scene/AssetFolder.h"
#include "engine/ads/HouseAdProvider.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/GoalPointer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Minimap.h"
#include "engine/ui/ModalDialog.h"
#include "engine/ui/ModalLayer.h"
#include "engine/ui/Radar.h"
#include "engine/ui/ScreenRect.h"
#include "render/BatchPainter.h"
#include "render/ButtonIcons.h"

namespace desktop {

namespace {
constexpr float kSceneOutline = 0.12f;  // text standing over the scene gets a dark rim
constexpr glm::vec4 kGoalColour{0.45f, 1.0f, 0.55f, 1.0f};  // the mission's goal, wherever it is marked
}

UiPainter::UiPainter(BatchPainter& painter) : painter_(painter), pictures_(engine::DefaultAssetFolder() / "pictures") {}

void UiPainter::Begin(int width, int height) {
    width_ = width;
    height_ = height;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    screen_ = glm::ortho(0.0f, float(width), 0.0f, float(height));
}

void UiPainter::Flush() { painter_.Flush(screen_); }

// Reference units (1280 × 720, origin bottom left) to this frame's pixels.
glm::vec2 UiPainter::ToPixels(glm::vec2 reference) const {
    return reference * glm::vec2(width_, height_) / engine::UiRect::kReference;
}

void UiPainter::AppendUiRect(const engine::UiRect& r, glm::vec4 color) {
    painter_.AppendRect(ToPixels({r.x, r.y}), ToPixels({r.x + r.width, r.y + r.height}), color);
}

void UiPainter::Element(const engine::GameObject& object) {
    const auto rect = object.GetComponent<engine::ScreenRect>();
    glm::vec2 centre = rect->centerPixels(), size = rect->sizePixels();
    const auto button = object.GetComponent<engine::Button>();
    const bool pressed = button && button->pressed();
    const ButtonIcon icon = button ? IconForButton(object.name()) : ButtonIcon::None;
    const auto image = object.GetComponent<engine::Image>();
    const bool hasImage = image && image->enabled() && image->color.w > 0.4f;  // a faint one leaves the text over the scene
    if (hasImage) {
        glm::vec4 color = image->color;
        if (pressed) {  // pushed in: a little smaller and darker, a rim of light round it
            painter_.AppendRect(centre - size * 0.5f, centre + size * 0.5f, {1.0f, 1.0f, 1.0f, 0.5f * color.w});
            size *= 0.92f;
            color = glm::vec4(glm::vec3(color) * 0.65f, color.w);
        }
        painter_.AppendRect(centre - size * 0.5f, centre + size * 0.5f, color);
    }
    if (icon != ButtonIcon::None) {
        const float iconSize = std::min(size.x, size.y) * 0.5f;
        const glm::vec2 iconCentre = centre + glm::vec2(0, size.y * 0.14f);
        AppendButtonIcon(painter_, icon, iconCentre + glm::vec2(iconSize * 0.04f, -iconSize * 0.04f), iconSize, {0, 0, 0, 0.35f});
        AppendButtonIcon(painter_, icon, iconCentre, iconSize, {1.0f, 1.0f, 1.0f, 0.95f});
    }
    if (auto joystick = object.GetComponent<engine::Joystick>(); joystick && joystick->enabled()) Joystick(*joystick, centre, size);
    if (auto pointer = object.GetComponent<engine::GoalPointer>()) return Pointer(*pointer, centre, size);
    const auto text = object.GetComponent<engine::TextMesh>();
    const FontAtlas* font = painter_.font();
    if (!text || text->text.empty() || !font) return;
    float scale = std::min(size.y * 0.6f, text->lineHeight() * 24.0f) / font->pixelHeight();
    glm::vec2 textCentre = centre;
    if (icon != ButtonIcon::None) {  // the label goes under the icon
        scale = std::min(scale, size.y * 0.22f / font->pixelHeight());
        textCentre.y -= size.y * 0.3f;
    }
    if (const float room = size.x * 0.9f, wide = font->Measure(text->text) * scale; wide > room)
        scale *= room / wide;  // a label stays inside its button on a narrow screen
    const float textWidth = font->Measure(text->text) * scale;
    painter_.AppendText(text->text, {textCentre.x - textWidth * 0.5f, textCentre.y - font->pixelHeight() * scale * 0.3f}, scale,
                        text->color, hasImage ? 0.0f : kSceneOutline);
}

void UiPainter::Joystick(const engine::Joystick& joystick, glm::vec2 centre, glm::vec2 size) {
    const float radius = std::min(size.x, size.y) * 0.5f;
    painter_.AppendDisc(centre, radius, {1.0f, 1.0f, 1.0f, 0.18f});
    painter_.AppendRing(centre, radius * 0.94f, radius, {1.0f, 1.0f, 1.0f, 0.4f}, 48);
    painter_.AppendDisc(centre + joystick.axis() * radius * 0.6f, radius * 0.38f, {1.0f, 1.0f, 1.0f, 0.55f});
}

// An arrow with a shaft in the top of the pointer's box turned towards the goal, what the goal is
// and its distance under it. The shaft makes its way plain at a glance: a bare chevron reads as
// pointing either way.
void UiPainter::Pointer(const engine::GoalPointer& pointer, glm::vec2 centre, glm::vec2 size) {
    if (!pointer.pointing()) return;
    const glm::vec2 d = pointer.direction(), side{-d.y, d.x};
    const float r = std::min(size.x, size.y) * 0.26f;
    const glm::vec2 c = centre + glm::vec2(0, size.y * 0.2f);
    auto arrow = [&](float grow, glm::vec4 colour) {
        const float head = r * 0.62f + grow, shaft = r * 0.24f + grow, neck = -r * 0.05f;
        const glm::vec2 tip = c + d * (r + grow * 1.6f), back = c - d * (r * 0.85f + grow), base = c + d * neck;
        painter_.AppendQuad(tip, base + side * head, base, base - side * head, colour);
        painter_.AppendQuad(base + side * shaft, back + side * shaft, back - side * shaft, base - side * shaft, colour);
    };
    arrow(2.0f, {0.0f, 0.0f, 0.0f, 0.8f});
    arrow(0.0f, kGoalColour);
    const auto text = pointer.GetComponent<engine::TextMesh>();
    const FontAtlas* font = painter_.font();
    if (!text || text->text.empty() || !font) return;
    // The distance at the foot of the box, what the goal is (when the game names it) over it.
    const std::size_t split = text->text.rfind('\n');
    const std::string distance = split == std::string::npos ? text->text : text->text.substr(split + 1);
    const float line = size.y * 0.18f;
    auto write = [&](const std::string& words, float y) {
        float scale = line / font->pixelHeight();
        scale = std::min(scale, size.x * 0.92f / std::max(1.0f, font->Measure(words)));
        const float width = font->Measure(words) * scale;
        painter_.AppendText(words, {centre.x - width * 0.5f, y}, scale, text->color, kSceneOutline);
    };
    write(distance, centre.y - size.y * 0.45f);
    if (split != std::string::npos) write(text->text.substr(0, split), centre.y - size.y * 0.45f + line * 1.1f);
}

// A goal's mark on a map: a diamond with a dark rim.
void UiPainter::GoalMark(glm::vec2 at, float size) {
    const float s = size * 1.35f;
    painter_.AppendQuad(at + glm::vec2(0, s), at + glm::vec2(s, 0), at - glm::vec2(0, s), at - glm::vec2(s, 0), {0, 0, 0, 0.85f});
    painter_.AppendQuad(at + glm::vec2(0, size), at + glm::vec2(size, 0), at - glm::vec2(0, size), at - glm::vec2(size, 0), kGoalColour);
}

void UiPainter::MinimapGoal(const engine::Minimap& map, const engine::GoalPointer* goal, glm::vec2 centre, glm::vec2 size) {
    if (!goal || !goal->HasGoal()) return;
    const glm::vec2 p = map.MapPoint(goal->GoalPosition()) * size.y * 0.5f;  // ahead is up; a range is half the height
    const float mark = std::min(size.x, size.y) * 0.06f;
    const glm::vec2 room = size * 0.5f - mark * 1.4f;
    const float beyond = std::max(std::abs(p.x) / room.x, std::abs(p.y) / room.y);
    GoalMark(centre + (beyond > 1.0f ? p / beyond : p), mark);
    Flush();
}

void UiPainter::HurtEdges(float strength) {
    // Only the first part of the hero's flash, and only a thin frame: the scene inside stays clear.
    const float glow = std::clamp((strength - 0.4f) / 0.6f, 0.0f, 1.0f);
    if (glow <= 0.01f) return;
    const float band = std::min(width_, height_) * 0.012f;
    const glm::vec2 screen(width_, height_);
    for (int k = 0; k < 3; ++k) {  // three bands, fainter inwards
        const glm::vec4 red{0.85f, 0.05f, 0.02f, glow * (0.45f - 0.14f * k)};
        const float in = band * k, out = band * (k + 1);
        painter_.AppendRect({in, in}, {screen.x - in, out}, red);
        painter_.AppendRect({in, screen.y - out}, {screen.x - in, screen.y - in}, red);
        painter_.AppendRect({in, out}, {out, screen.y - out}, red);
        painter_.AppendRect({screen.x - out, out}, {screen.x - in, screen.y - out}, red);
    }
    Flush();
}

// A switched-on radar: a round screen at the right under the pause button, ahead pointing up,
// a blip for each target in range.
void UiPainter::Radars(const std::vector<const engine::Radar*>& radars, const engine::GoalPointer* goal) {
    if (radars.empty()) return;
    const glm::vec2 centre = ToPixels({1280.0f - 110.0f, 720.0f - 250.0f});
    const float radius = ToPixels({0, 85.0f}).y;
    painter_.AppendDisc(centre, radius, {0.05f, 0.2f, 0.1f, 0.7f});
    painter_.AppendRing(centre, radius * 0.5f, radius * 0.52f, {0.3f, 0.9f, 0.4f, 0.35f});
    painter_.AppendDisc(centre, radius * 0.06f, {0.9f, 0.9f, 0.9f, 1.0f});
    for (const engine::Radar* radar : radars)
        for (const glm::vec2 blip : radar->blips())
            if (glm::length(blip) <= 1.0f) painter_.AppendDisc(centre + blip * radius, radius * 0.07f, {0.95f, 0.2f, 0.15f, 1.0f});
    if (goal && goal->HasGoal()) {  // the goal, on the rim when out of range
        glm::vec2 at = radars.front()->Blip(goal->GoalPosition());
        if (glm::length(at) > 0.9f) at *= 0.9f / glm::length(at);
        GoalMark(centre + at * radius, radius * 0.08f);
    }
    Flush();
}

// Text centred on a reference point, `height` reference units tall, shrunk to fit `maxWidth`.
void UiPainter::UiText(const std::string& text, glm::vec2 centre, float height, float maxWidth, glm::vec4 color, float outline) {
    const FontAtlas* font = painter_.font();
    if (text.empty() || !font) return;
    float scale = ToPixels({0, height}).y / font->pixelHeight();
    const float width = font->Measure(text) * scale, room = ToPixels({maxWidth, 0}).x;
    if (width > room && width > 0) scale *= room / width;
    const glm::vec2 c = ToPixels(centre);
    painter_.AppendText(text, {c.x - font->Measure(text) * scale * 0.5f, c.y - font->pixelHeight() * scale * 0.3f}, scale, color,
                        outline);
}

bool UiPainter::Picture(const std::string& name, const engine::UiRect& room) {
    const GLuint texture = name.empty() ? 0 : pictures_.Find(name);
    if (!texture) return false;
    constexpr float kShape = 16.0f / 9.0f;  // the level pictures' width over height
    const glm::vec2 lo = ToPixels({room.x, room.y}), hi = ToPixels({room.x + room.width, room.y + room.height});
    glm::vec2 size = hi - lo;
    size = size.x > size.y * kShape ? glm::vec2(size.y * kShape, size.y) : glm::vec2(size.x, size.x / kShape);
    const glm::vec2 centre = (lo + hi) * 0.5f;
    Flush();  // what stands behind the picture
    painter_.DrawPicture(texture, glm::scale(glm::translate(screen_, glm::vec3(centre, 0)), glm::vec3(size, 1)), glm::vec4(1.0f));
    return true;
}

// The house adverts' banner strips, framed as adverts: an "AD" badge at the right end, the level's
// picture at the left, its title between them.
void UiPainter::Banners() {
    const auto* house = engine::HouseAdProvider::Find();
    if (!house || house->banners().empty()) return;
    for (const auto& [id, strip] : house->banners()) {
        engine::UiRect r = strip.rect;
        const glm::vec2 pixel = ToPixels({1, 1});  // reference units to pixels, across and up
        const float rim = std::max(2.0f / pixel.y, r.height * 0.06f);
        AppendUiRect(r, {0.12f, 0.1f, 0.08f, 1.0f});  // the frame
        r = {r.x + rim, r.y + rim, r.width - 2 * rim, r.height - 2 * rim};
        AppendUiRect(r, {0.95f, 0.75f, 0.25f, 0.95f});
        const float badgeHeight = r.height * 0.62f, badgeWidth = badgeHeight * 1.5f * pixel.y / pixel.x;
        const engine::UiRect badge{r.x + r.width - badgeWidth - r.height * 0.15f, r.y + (r.height - badgeHeight) * 0.5f, badgeWidth, badgeHeight};
        AppendUiRect(badge, {0.7f, 0.1f, 0.08f, 1.0f});
        UiText("AD", {badge.x + badge.width * 0.5f, badge.y + badge.height * 0.5f}, badgeHeight * 0.7f, badgeWidth * 0.9f, {1, 1, 1, 1});
        r.width -= badgeWidth + r.height * 0.25f;
        const float inset = r.height * 0.08f, thumb = (r.height - 2 * inset) * pixel.y / pixel.x * 16.0f / 9.0f;
        if (Picture(strip.picture, {r.x + inset, r.y + inset, thumb, r.height - 2 * inset})) {
            r.x += thumb + 2 * inset;
            r.width -= thumb + 2 * inset;
        }
        UiText(strip.text, {r.x + r.width * 0.5f, r.y + r.height * 0.5f}, r.height * 0.45f, r.width * 0.92f, {0.1f, 0.08f, 0.05f, 1.0f});
    }
    Flush();
}

// Modal dialogs (the exit question) and full-screen advert cards, bottom to top.
void UiPainter::ModalDialogs() {
    const auto* layer = engine::ModalLayer::Find();
    if (!layer || !layer->anyShowing()) return;
    const auto* house = engine::HouseAdProvider::Find();
    for (const engine::ModalDialog* dialog : layer->showing()) {
        const bool card = dialog->style() == engine::ModalStyle::FullScreenCard;
        const engine::UiRect& panel = dialog->panel();
        if (!card) painter_.AppendRect({0, 0}, {float(width_), float(height_)}, {0.0f, 0.0f, 0.0f, 0.55f});  // dim behind
        AppendUiRect(panel, card ? glm::vec4(0.12f, 0.16f, 0.28f, 1.0f) : glm::vec4(0.93f, 0.93f, 0.9f, 1.0f));
        for (const auto& button : dialog->buttons())
            AppendUiRect(button.rect, card ? glm::vec4(0.85f, 0.25f, 0.2f, 1.0f) : glm::vec4(0.2f, 0.45f, 0.8f, 1.0f));
        const glm::vec4 ink = card ? glm::vec4(1.0f) : glm::vec4(0.1f, 0.1f, 0.12f, 1.0f);
        const glm::vec2 centre{panel.x + panel.width * 0.5f, panel.y + panel.height * 0.5f};
        // A card with its level's picture: the picture on top, the title and the line under it.
        if (card && house &&
            Picture(house->pictureOf(*dialog), {panel.x + panel.width * 0.2f, panel.y + panel.height * 0.42f, panel.width * 0.6f,
                                                panel.height * 0.5f})) {
            UiText(dialog->title(), {centre.x, panel.y + panel.height * 0.33f}, 52.0f, panel.width * 0.9f, ink);
            UiText(dialog->message(), {centre.x, panel.y + panel.height * 0.25f}, 28.0f, panel.width * 0.9f, ink);
        } else if (dialog->style() == engine::ModalStyle::List) {  // title and message above the column
            const glm::vec2 top{centre.x, panel.y + panel.height};
            UiText(dialog->title(), top - glm::vec2(0, 34), 34.0f, panel.width * 0.9f, ink);
            UiText(dialog->message(), top - glm::vec2(0, 72), 20.0f, panel.width * 0.9f, ink);
        } else {
            UiText(dialog->title(), centre + glm::vec2(0, panel.height * (card ? 0.12f : 0.25f)), card ? 64.0f : 34.0f,
                   panel.width * 0.9f, ink);
            UiText(dialog->message(), centre + glm::vec2(0, card ? -panel.height * 0.02f : panel.height * 0.05f),
                   card ? 30.0f : 24.0f, panel.width * 0.9f, ink);
        }
        for (const auto& button : dialog->buttons())
            UiText(button.label, {button.rect.x + button.rect.width * 0.5f, button.rect.y + button.rect.height * 0.5f},
                   button.rect.height * 0.5f, button.rect.width * 0.9f, glm::vec4(1.0f));
        if (card && house) CardHeader(house->headerOf(*dialog), panel, dialog->buttons());
    }
    Flush();
}

// A house card's top line, left of its close button: an "AD" badge, then what the card came over
// and how to close it.
void UiPainter::CardHeader(const std::string& header, const engine::UiRect& panel,
                           const std::vector<engine::ModalButton>& buttons) {
    if (header.empty()) return;
    const float right = buttons.empty() ? panel.x + panel.width : buttons.front().rect.x;
    const engine::UiRect strip{panel.x + 16.0f, panel.y + panel.height - 76.0f, right - panel.x - 32.0f, 60.0f};
    const engine::UiRect badge{strip.x, strip.y, 80.0f, strip.height};
    AppendUiRect(strip, {0.05f, 0.07f, 0.13f, 1.0f});
    AppendUiRect(badge, {0.95f, 0.76f, 0.2f, 1.0f});
    UiText("AD", {badge.x + badge.width * 0.5f, badge.y + badge.height * 0.5f}, 30.0f, badge.width * 0.9f,
           {0.1f, 0.1f, 0.12f, 1.0f});
    const float textLeft = badge.x + badge.width + 12.0f;
    UiText(header, {(textLeft + strip.x + strip.width) * 0.5f, strip.y + strip.height * 0.5f}, 28.0f,
           strip.x + strip.width - textLeft - 12.0f, glm::vec4(1.0f));
}

// The keyboard and pad focus: a bright frame around the focused button.
void UiPainter::FocusRing() {
    const auto ring = engine::FocusNavigator::ring();
    if (!ring) return;
    const float t = std::max(3.0f, height_ / 180.0f);
    const glm::vec2 lo = ring->centre - ring->size * 0.5f - t, hi = ring->centre + ring->size * 0.5f + t;
    const glm::vec4 colour{1.0f, 0.85f, 0.2f, 1.0f};
    painter_.AppendRect(lo, {hi.x, lo.y + t}, colour);
    painter_.AppendRect({lo.x, hi.y - t}, hi, colour);
    painter_.AppendRect(lo, {lo.x + t, hi.y}, colour);
    painter_.AppendRect({hi.x - t, lo.y}, hi, colour);
    Flush();
}

void UiPainter::CentredText(const std::string& text, glm::vec2 baseline, float scale, float opacity) {
    const FontAtlas* font = painter_.font();
    if (!font) return;
    painter_.AppendText(text, {baseline.x - font->Measure(text) * scale * 0.5f, baseline.y}, scale, {1.0f, 1.0f, 1.0f, opacity},
                        kSceneOutline);
}

void UiPainter::SuspendedOverlay() {
    painter_.AppendRect({0, 0}, {float(width_), float(height_)}, {0.0f, 0.0f, 0.0f, 0.6f});
    CentredText("Paused", {width_ * 0.5f, height_ * 0.55f}, 1.4f);
    CentredText("Click the window or reconnect the controller to go on", {width_ * 0.5f, height_ * 0.45f}, 0.5f);
    Flush();
}

// Under the HUD's top row and its tip line, between the health bar and the pause button: nothing
// the player needs stands there, and the fight buttons and the joystick stay clear.
engine::UiRect UiPainter::NoticeRect() {
    constexpr float kWidth = 400.0f, kHeight = 30.0f, kTop = 112.0f;  // reference units; kTop from the top edge
    return {(engine::UiRect::kReference.x - kWidth) * 0.5f, engine::UiRect::kReference.y - kTop - kHeight, kWidth, kHeight};
}

// A longer notice (a save or level file fault) widens its strip to keep a readable size.
void UiPainter::Notice(const std::string& notice) {
    engine::UiRect r = NoticeRect();
    if (const FontAtlas* font = painter_.font()) {
        const float textHeight = ToPixels({0, r.height * 0.6f}).y;
        const float needed = font->Measure(notice) * textHeight / font->pixelHeight() / ToPixels({1, 0}).x + r.height;
        const float wide = std::min(std::max(r.width, needed), engine::UiRect::kReference.x - 40.0f);
        r.x -= (wide - r.width) * 0.5f;
        r.width = wide;
    }
    AppendUiRect(r, {0.0f, 0.0f, 0.0f, 0.65f});
    UiText(notice, {r.x + r.width * 0.5f, r.y + r.height * 0.5f}, r.height * 0.6f, r.width * 0.94f, {1, 1, 1, 1}, kSceneOutline);
    Flush();
}

void UiPainter::Loading(float opacity) {
    // Over the last scene's picture, dimmed; the whole card fades with the picture.
    painter_.AppendRect({0, 0}, {float(width_), float(height_)}, {0.03f, 0.035f, 0.05f, 0.65f * opacity});
    const glm::vec2 bar = ToPixels({1280.0f * 0.5f, 720.0f * 0.4f});
    const float half = ToPixels({160.0f, 0}).x, thick = ToPixels({0, 6.0f}).y;
    painter_.AppendRect({bar.x - half, bar.y - thick}, {bar.x + half, bar.y + thick}, {0.2f, 0.22f, 0.28f, opacity});
    for (int i = 0; i < 7; ++i) {  // the cell bars of the game's sign
        const float x = bar.x - half + (i + 0.5f) * half * 2 / 7;
        painter_.AppendRect({x - thick * 0.6f, bar.y + thick}, {x + thick * 0.6f, bar.y + thick * 12}, {0.55f, 0.57f, 0.62f, opacity});
    }
    CentredText("Loading...", {width_ * 0.5f, height_ * 0.3f}, ToPixels({0, 40.0f}).y / 48.0f, opacity);
    Flush();
}

}  // namespace desktop
