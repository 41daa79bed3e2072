#pragma once
// The screen's layer over the scene: the scene's UI elements (images, buttons with their icons and
// pressed state, texts, joysticks), the radar, advert banners, modal dialogs and the program's own
// overlays (paused, notices, loading). Drawn at the window's full resolution.
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/ModalDialog.h"
#include "engine/ui/UiRect.h"
#include "render/PictureTextures.h"

namespace engine {
class GameObject;
class GoalPointer;
class Joystick;
class Minimap;
class Radar;
}  // namespace engine

namespace desktop {

class BatchPainter;

class UiPainter {
public:
    explicit UiPainter(BatchPainter& painter);

    // Sets up drawing over the whole window of `width` × `height` pixels.
    void Begin(int width, int height);
    // One UI element (an object with a ScreenRect): its image, icon, joystick and text.
    void Element(const engine::GameObject& object);
    // Draws what the elements appended (before something else draws in between, the minimap).
    void Flush();

    // The screen's edges glow red while the hero is hurt (`strength` 0 to 1; 0 draws nothing).
    void HurtEdges(float strength);
    // The radars, with the mission's goal (when there is one) on their rim or inside.
    void Radars(const std::vector<const engine::Radar*>& radars, const engine::GoalPointer* goal);
    // The mission's goal on a minimap drawn in `centre`/`size` (pixels), on its edge when beyond it.
    void MinimapGoal(const engine::Minimap& map, const engine::GoalPointer* goal, glm::vec2 centre, glm::vec2 size);
    void Banners();
    void ModalDialogs();
    void FocusRing();
    void SuspendedOverlay();
    void Notice(const std::string& notice);
    // Where a notice stands (reference units): a short strip at the top middle, under the HUD.
    static engine::UiRect NoticeRect();
    // A card with the words "Loading..." over the last scene's picture while the next scene is
    // made, then fading out with that picture (`opacity` 1 to 0).
    void Loading(float opacity = 1.0f);

private:
    glm::vec2 ToPixels(glm::vec2 reference) const;
    void AppendUiRect(const engine::UiRect& r, glm::vec4 color);
    void UiText(const std::string& text, glm::vec2 centre, float height, float maxWidth, glm::vec4 color, float outline = 0.0f);
    void CardHeader(const std::string& header, const engine::UiRect& panel, const std::vector<engine::ModalButton>& buttons);
    void CentredText(const std::string& text, glm::vec2 baseline, float scale, float opacity = 1.0f);
    void Joystick(const engine::Joystick& joystick, glm::vec2 centre, glm::vec2 size);
    void Pointer(const engine::GoalPointer& pointer, glm::vec2 centre, glm::vec2 size);
    void GoalMark(glm::vec2 at, float size);
    // A picture by name in a reference rect, kept at its own shape and centred; false when none.
    bool Picture(const std::string& name, const engine::UiRect& room);

    BatchPainter& painter_;
    glm::mat4 screen_{1.0f};
    int width_ = 1, height_ = 1;
    PictureTextures pictures_;  // the house adverts' level pictures
};

}  // namespace desktop
