// The OpenGL renderer of the desktop program: every camera of the scene in depth order, the lit
// primitives, sprites and 3D text each camera sees, then the screen-space UI, the debug view and
// the program's own overlays.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "desktop/DesktopApp.h"
#include "engine/DebugDraw.h"
#include "engine/GameObject.h"
#include "engine/ads/HouseAdProvider.h"
#include "engine/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Minimap.h"
#include "engine/ui/Radar.h"
#include "engine/ui/ModalDialog.h"
#include "engine/ui/ModalLayer.h"
#include "engine/ui/ScreenRect.h"
#include "engine/scene/AssetFolder.h"
#include "render/FontAtlas.h"
#include "render/GlResources.h"
#include "render/PictureTextures.h"
#include "render/PrimitiveMeshes.h"
#include "render/Shaders.h"

namespace desktop {

namespace {

using engine::Camera;
using engine::GameObject;

constexpr glm::vec3 kLightDirection{-0.35f, -0.85f, 0.4f};
constexpr glm::vec3 kSkyAmbient{0.42f, 0.45f, 0.52f};
constexpr glm::vec3 kGroundAmbient{0.20f, 0.18f, 0.16f};

glm::vec2 TextAnchorOffset(engine::TextAnchor anchor, float width, float height) {
    const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    return {-width * 0.5f * column, height * 0.5f * row};
}

// What one frame draws, gathered once and drawn by every camera that sees it.
struct FrameContents {
    std::vector<const engine::MeshRenderer*> meshes;
    std::vector<const engine::SpriteRenderer*> sprites;
    std::vector<const engine::TextMesh*> texts;           // in the world
    std::vector<const GameObject*> screenElements;        // objects with a ScreenRect, in scene order
    std::vector<glm::mat4> shadows;                       // a dark disc under each character
    std::vector<const engine::Radar*> radars;             // switched on
};

class GlRenderer final : public FrameRenderer {
public:
    GlRenderer()
        : lit_(shaders::kLitVertex, shaders::kLitFragment), batch_(shaders::kBatchVertex, shaders::kBatchFragment) {
        meshes_[static_cast<int>(engine::PrimitiveShape::Box)] = Upload(MakeBox());
        meshes_[static_cast<int>(engine::PrimitiveShape::Sphere)] = Upload(MakeSphere());
        meshes_[static_cast<int>(engine::PrimitiveShape::Capsule)] = Upload(MakeCapsule());
        meshes_[static_cast<int>(engine::PrimitiveShape::Cylinder)] = Upload(MakeCylinder());
        meshes_[static_cast<int>(engine::PrimitiveShape::Quad)] = Upload(MakeQuad());
        if (auto file = FontAtlas::FindFont()) font_ = std::make_unique<FontAtlas>(*file, 48.0f);
    }

    void Draw(engine::Engine& engine, int width, int height, bool suspended, const std::string& notice) override {
        width_ = width;
        height_ = height;
        glViewport(0, 0, width, height);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);  // what no camera covers stays black
        if (engine::Scene* scene = engine.scene()) {
            Gather(*scene);
            for (Camera* camera : Camera::allCameras()) DrawCamera(*camera);
            DrawScreenElements();
            DrawRadars();
        }
        DrawBanners();
        DrawModalDialogs();
        DrawFocusRing();
        if (suspended) DrawSuspendedOverlay();
        if (!notice.empty()) DrawNotice(notice);
    }

    // The debug view: collider outlines, rays and the navigation mesh, collected by the engine while on.
    void ToggleDebugView() override { engine::DebugDraw::SetEnabled(!engine::DebugDraw::enabled()); }

private:
    static GpuMesh Upload(const MeshData& m) { return GpuMesh(m.vertices, m.indices); }

    void Gather(const engine::Scene& scene) {
        contents_ = {};
        for (const auto& object : scene.objects()) {
            if (!object->activeInHierarchy()) continue;
            if (object->GetComponent<engine::ScreenRect>()) {
                contents_.screenElements.push_back(object.get());
                continue;
            }
            for (const auto& component : object->components()) {
                const engine::Component* c = component.get();
                if (auto* mesh = dynamic_cast<const engine::MeshRenderer*>(c); mesh && mesh->enabled())
                    contents_.meshes.push_back(mesh);
                else if (auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(c); sprite && sprite->enabled())
                    contents_.sprites.push_back(sprite);
                else if (auto* text = dynamic_cast<const engine::TextMesh*>(c))
                    contents_.texts.push_back(text);
                else if (auto* controller = dynamic_cast<const engine::CharacterController*>(c); controller && controller->enabled())
                    AddShadow(*controller);
                else if (auto* radar = dynamic_cast<const engine::Radar*>(c); radar && radar->enabled())
                    contents_.radars.push_back(radar);
            }
        }
    }

    // A soft round shadow on the ground under a character: cheap, and enough to read its height.
    void AddShadow(const engine::CharacterController& controller) {
        const glm::vec3 feet = controller.transform().position();
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(feet + glm::vec3(0, 0.1f, 0), {0, -1, 0}, hit, 6.0f)) return;
        if (hit.collider.get() == &controller) return;
        const float size = controller.radius * 2.4f * (1.0f - std::min(hit.distance / 6.0f, 0.8f));
        contents_.shadows.push_back(glm::scale(glm::translate(glm::mat4(1.0f), hit.point + glm::vec3(0, 0.02f, 0)),
                                               glm::vec3(size, 0.01f, size)));
    }

    void DrawCamera(const Camera& camera) {
        const glm::ivec4 viewport{camera.rect.x * width_, camera.rect.y * height_, camera.rect.z * width_,
                                  camera.rect.w * height_};
        if (viewport.z <= 0 || viewport.w <= 0) return;
        glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
        if (camera.clearDepthOnly) {
            glClear(GL_DEPTH_BUFFER_BIT);
        } else {
            const glm::vec4 bg = camera.backgroundColor;
            glClearColor(bg.x, bg.y, bg.z, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        glDisable(GL_SCISSOR_TEST);

        const engine::Transform& eye = camera.transform();
        const glm::mat4 view = glm::inverse(glm::translate(glm::mat4(1.0f), eye.position()) * glm::mat4_cast(eye.rotation()));
        const float aspect = float(viewport.z) / float(viewport.w);
        const glm::mat4 projection =
            camera.orthographic
                ? glm::orthoLH_NO(-camera.orthographicSize * aspect, camera.orthographicSize * aspect,
                                  -camera.orthographicSize, camera.orthographicSize, camera.nearClipPlane, camera.farClipPlane)
                : glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, camera.nearClipPlane, camera.farClipPlane);
        DrawWorld(projection * view, eye.position(), std::min(camera.farClipPlane, 250.0f), camera.cullingMask, &camera);
        glDisable(GL_DEPTH_TEST);
    }

    // The lit world as seen from `eye`: every shape, sprite and shadow on the `layers`, and with a
    // camera its 3D texts and debug lines (the minimap has none).
    void DrawWorld(const glm::mat4& viewProjection, glm::vec3 eye, float fogFar, int layers, const Camera* camera) {
        auto draws = [layers](const GameObject& object) {
            return engine::LayerMask::Contains(static_cast<std::uint32_t>(layers), object.layer());
        };
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);  // the engine's world is left-handed
        glDisable(GL_BLEND);
        lit_.Use();
        lit_.Set("uViewProjection", viewProjection);
        lit_.Set("uLightDirection", glm::normalize(kLightDirection));
        lit_.Set("uEye", eye);
        lit_.Set("uSkyAmbient", kSkyAmbient);
        lit_.Set("uGroundAmbient", kGroundAmbient);
        lit_.Set("uFogFar", fogFar);
        // Opaque shapes nearest first, so the depth test spares the pixels they hide.
        opaque_.clear();
        transparent_.clear();
        for (const auto* mesh : contents_.meshes) {
            if (!draws(mesh->gameObject())) continue;
            const bool seeThrough = mesh->fade < 1.0f || (mesh->material && mesh->material->look == engine::MaterialLook::Transparent);
            const float distance = glm::distance(eye, mesh->transform().position());
            (seeThrough ? transparent_ : opaque_).push_back({distance, mesh});
        }
        std::sort(opaque_.begin(), opaque_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::sort(transparent_.begin(), transparent_.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [distance, mesh] : opaque_)
            DrawMesh(*mesh, ShownColor(*mesh), mesh->material ? mesh->material->look : engine::MaterialLook::Matte);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);  // a sprite's colour may be see-through (the HUD's panels)
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        for (const auto* sprite : contents_.sprites) {
            if (!draws(sprite->gameObject())) continue;
            const glm::mat4 model = sprite->transform().localToWorldMatrix() *
                                    glm::scale(glm::mat4(1.0f), glm::vec3(sprite->size, 1.0f));
            if (const GLuint picture = pictures_.Find(sprite->sprite)) {
                DrawPicture(picture, viewProjection * model, sprite->color);
                lit_.Use();
                continue;
            }
            DrawShape(engine::PrimitiveShape::Quad, model, sprite->color * sprite->materialColor(), engine::MaterialLook::Emissive);
        }
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        lit_.Use();
        for (const glm::mat4& shadow : contents_.shadows)
            DrawShape(engine::PrimitiveShape::Sphere, shadow, {0.0f, 0.0f, 0.0f, 0.35f}, engine::MaterialLook::Emissive);
        for (const auto& [distance, mesh] : transparent_) DrawMesh(*mesh, ShownColor(*mesh), engine::MaterialLook::Transparent);
        if (camera) {
            DrawWorldTexts(*camera, viewProjection);
            DrawDebugLines(viewProjection);
        }
        glDepthMask(GL_TRUE);
    }

    // The minimap: the world straight from above in the map's ScreenRect, centred on its target and
    // turned with its heading, with the hero's arrow in the middle.
    void DrawMinimap(const engine::Minimap& map, glm::vec2 centre, glm::vec2 size) {
        const engine::Transform* target = map.Centre();
        if (!target || size.x < 2 || size.y < 2) return;
        const glm::ivec4 viewport{centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
        glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
        glClearColor(0.08f, 0.09f, 0.1f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);

        glm::vec3 up{0, 0, 1};
        if (map.rotateWithTarget) {
            const glm::vec3 f = target->forward();
            if (glm::length(glm::vec2(f.x, f.z)) > 1e-3f) up = glm::normalize(glm::vec3(f.x, 0, f.z));
        }
        constexpr float kAbove = 60.0f;
        const glm::vec3 eye = target->position() + glm::vec3(0, kAbove, 0);
        const glm::mat4 view = glm::lookAtLH(eye, target->position(), up);
        const float aspect = size.x / size.y, range = map.range;
        const glm::mat4 projection = glm::orthoLH_NO(-range * aspect, range * aspect, -range, range, 0.1f, kAbove * 2);
        DrawWorld(projection * view, eye, 1000.0f, map.cullingMask, nullptr);
        glDisable(GL_DEPTH_TEST);

        glViewport(0, 0, width_, height_);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        const float r = std::min(size.x, size.y) * 0.06f;
        batchVertices_.clear();
        const glm::vec4 arrow{1.0f, 0.85f, 0.2f, 1.0f};
        batchVertices_.push_back({{centre + glm::vec2(0, r * 1.4f), 0}, {}, arrow});
        batchVertices_.push_back({{centre + glm::vec2(r, -r), 0}, {}, arrow});
        batchVertices_.push_back({{centre + glm::vec2(-r, -r), 0}, {}, arrow});
        DrawBatch(glm::ortho(0.0f, float(width_), 0.0f, float(height_)), false, GL_TRIANGLES);
    }

    // The material's colour, tinted by a hit's flash and thinned by a fade.
    static glm::vec4 ShownColor(const engine::Renderer& renderer) {
        constexpr glm::vec4 kFlash{1.0f, 0.97f, 0.85f, 1.0f};
        glm::vec4 color = glm::mix(renderer.materialColor(), kFlash, std::clamp(renderer.flash, 0.0f, 1.0f) * 0.8f);
        color.w *= std::clamp(renderer.fade, 0.0f, 1.0f);
        return color;
    }

    void DrawMesh(const engine::MeshRenderer& mesh, glm::vec4 color, engine::MaterialLook look) {
        DrawShape(mesh.shape, mesh.transform().localToWorldMatrix(), color, look);
    }

    void DrawShape(engine::PrimitiveShape shape, const glm::mat4& model, glm::vec4 color, engine::MaterialLook look) {
        lit_.Set("uModel", model);
        glUniformMatrix3fv(lit_.Uniform("uNormalMatrix"), 1, GL_FALSE, &glm::mat3(glm::transpose(glm::inverse(model)))[0][0]);
        lit_.Set("uColor", color);
        lit_.Set("uLook", static_cast<int>(look));
        meshes_[static_cast<int>(shape)].Draw();
    }

    void DrawWorldTexts(const Camera& camera, const glm::mat4& viewProjection) {
        if (!font_ || !font_->ok()) return;
        batchVertices_.clear();
        for (const auto* text : contents_.texts) {
            if (text->text.empty() || !camera.Draws(text->gameObject())) continue;
            const float scale = text->lineHeight() / font_->pixelHeight();
            const std::size_t first = batchVertices_.size();
            const int lines = 1 + static_cast<int>(std::count(text->text.begin(), text->text.end(), '\n'));
            const float blockHeight = lines * font_->pixelHeight() * 1.2f;
            const glm::vec2 offset = TextAnchorOffset(text->anchor, font_->Measure(text->text), blockHeight);
            font_->AppendText(batchVertices_, text->text, {offset.x, offset.y - font_->pixelHeight() * 0.8f}, 1.0f, text->color);
            const glm::mat4 model = text->transform().localToWorldMatrix() * glm::scale(glm::mat4(1.0f), glm::vec3(scale));
            for (std::size_t i = first; i < batchVertices_.size(); ++i)
                batchVertices_[i].position = glm::vec3(model * glm::vec4(batchVertices_[i].position, 1.0f));
        }
        DrawBatch(viewProjection, true, GL_TRIANGLES);
    }

    void DrawDebugLines(const glm::mat4& viewProjection) {
        if (!engine::DebugDraw::enabled() || engine::DebugDraw::lines().empty()) return;
        batchVertices_.clear();
        for (const auto& line : engine::DebugDraw::lines()) {
            batchVertices_.push_back({line.from, {}, line.color});
            batchVertices_.push_back({line.to, {}, line.color});
        }
        glDisable(GL_DEPTH_TEST);  // the debug view shows what walls hide
        DrawBatch(viewProjection, false, GL_LINES);
        glEnable(GL_DEPTH_TEST);
    }

    // Screen-space elements: images, texts and joysticks in their ScreenRects, in scene order.
    void DrawScreenElements() {
        glViewport(0, 0, width_, height_);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        const glm::mat4 screen = glm::ortho(0.0f, float(width_), 0.0f, float(height_));
        for (const GameObject* object : contents_.screenElements) {
            const auto rect = object->GetComponent<engine::ScreenRect>();
            const glm::vec2 centre = rect->centerPixels(), size = rect->sizePixels();
            if (auto image = object->GetComponent<engine::Image>(); image && image->enabled()) {
                batchVertices_.clear();
                AppendRect(centre - size * 0.5f, centre + size * 0.5f, image->color);
                DrawBatch(screen, false, GL_TRIANGLES);
            }
            if (auto map = object->GetComponent<engine::Minimap>(); map && map->enabled()) DrawMinimap(*map, centre, size);
            if (auto joystick = object->GetComponent<engine::Joystick>(); joystick && joystick->enabled())
                DrawJoystick(*joystick, centre, size, screen);
            if (auto text = object->GetComponent<engine::TextMesh>(); text && !text->text.empty() && font_ && font_->ok()) {
                batchVertices_.clear();
                float scale = std::min(size.y * 0.6f, text->lineHeight() * 24.0f) / font_->pixelHeight();
                if (const float room = size.x * 0.9f, wide = font_->Measure(text->text) * scale; wide > room)
                    scale *= room / wide;  // a label stays inside its button on a narrow screen
                const float textWidth = font_->Measure(text->text) * scale;
                font_->AppendText(batchVertices_, text->text, {centre.x - textWidth * 0.5f, centre.y - font_->pixelHeight() * scale * 0.3f},
                                  scale, text->color);
                DrawBatch(screen, true, GL_TRIANGLES);
            }
        }
    }

    // A switched-on radar: a round screen at the right under the pause button, ahead pointing up,
    // a blip for each target in range.
    void DrawRadars() {
        if (contents_.radars.empty()) return;
        const glm::mat4 screen = BeginScreenSpace();
        const glm::vec2 centre = ToPixels({1280.0f - 110.0f, 720.0f - 250.0f});
        const float radius = ToPixels({0, 85.0f}).y;
        batchVertices_.clear();
        AppendDisc(centre, radius, {0.05f, 0.2f, 0.1f, 0.7f});
        AppendDisc(centre, radius * 0.06f, {0.9f, 0.9f, 0.9f, 1.0f});
        for (const engine::Radar* radar : contents_.radars)
            for (const glm::vec2 blip : radar->blips())
                if (glm::length(blip) <= 1.0f) AppendDisc(centre + blip * radius, radius * 0.07f, {0.95f, 0.2f, 0.15f, 1.0f});
        DrawBatch(screen, false, GL_TRIANGLES);
    }

    // Reference units (1280 × 720, origin bottom left) to this frame's pixels.
    glm::vec2 ToPixels(glm::vec2 reference) const { return reference * glm::vec2(width_, height_) / engine::UiRect::kReference; }

    void AppendUiRect(const engine::UiRect& r, glm::vec4 color) {
        AppendRect(ToPixels({r.x, r.y}), ToPixels({r.x + r.width, r.y + r.height}), color);
    }

    // Text centred on a reference point, `height` reference units tall, shrunk to fit `maxWidth`.
    void DrawUiText(const std::string& text, glm::vec2 centre, float height, float maxWidth, glm::vec4 color,
                    const glm::mat4& screen) {
        if (text.empty() || !font_ || !font_->ok()) return;
        float scale = ToPixels({0, height}).y / font_->pixelHeight();
        const float width = font_->Measure(text) * scale, room = ToPixels({maxWidth, 0}).x;
        if (width > room && width > 0) scale *= room / width;
        const glm::vec2 c = ToPixels(centre);
        batchVertices_.clear();
        font_->AppendText(batchVertices_, text, {c.x - font_->Measure(text) * scale * 0.5f, c.y - font_->pixelHeight() * scale * 0.3f},
                          scale, color);
        DrawBatch(screen, true, GL_TRIANGLES);
    }

    // The house adverts' banner strips.
    void DrawBanners() {
        const auto* house = engine::HouseAdProvider::Find();
        if (!house || house->banners().empty()) return;
        const glm::mat4 screen = BeginScreenSpace();
        for (const auto& [id, strip] : house->banners()) {
            batchVertices_.clear();
            AppendUiRect(strip.rect, {0.95f, 0.75f, 0.25f, 0.95f});
            DrawBatch(screen, false, GL_TRIANGLES);
            const engine::UiRect& r = strip.rect;
            DrawUiText(strip.text, {r.x + r.width * 0.5f, r.y + r.height * 0.5f}, r.height * 0.45f, r.width * 0.92f,
                       {0.1f, 0.08f, 0.05f, 1.0f}, screen);
        }
    }

    // Modal dialogs (the exit question) and full-screen advert cards, bottom to top.
    void DrawModalDialogs() {
        const auto* layer = engine::ModalLayer::Find();
        if (!layer || !layer->anyShowing()) return;
        const glm::mat4 screen = BeginScreenSpace();
        for (const engine::ModalDialog* dialog : layer->showing()) {
            const bool card = dialog->style() == engine::ModalStyle::FullScreenCard;
            const engine::UiRect& panel = dialog->panel();
            batchVertices_.clear();
            if (!card) AppendRect({0, 0}, {float(width_), float(height_)}, {0.0f, 0.0f, 0.0f, 0.55f});  // dim behind
            AppendUiRect(panel, card ? glm::vec4(0.12f, 0.16f, 0.28f, 1.0f) : glm::vec4(0.93f, 0.93f, 0.9f, 1.0f));
            for (const auto& button : dialog->buttons())
                AppendUiRect(button.rect, card ? glm::vec4(0.85f, 0.25f, 0.2f, 1.0f) : glm::vec4(0.2f, 0.45f, 0.8f, 1.0f));
            DrawBatch(screen, false, GL_TRIANGLES);
            const glm::vec4 ink = card ? glm::vec4(1.0f) : glm::vec4(0.1f, 0.1f, 0.12f, 1.0f);
            const glm::vec2 centre{panel.x + panel.width * 0.5f, panel.y + panel.height * 0.5f};
            if (dialog->style() == engine::ModalStyle::List) {  // title and message above the column
                const glm::vec2 top{centre.x, panel.y + panel.height};
                DrawUiText(dialog->title(), top - glm::vec2(0, 34), 34.0f, panel.width * 0.9f, ink, screen);
                DrawUiText(dialog->message(), top - glm::vec2(0, 72), 20.0f, panel.width * 0.9f, ink, screen);
            } else {
                DrawUiText(dialog->title(), centre + glm::vec2(0, panel.height * (card ? 0.12f : 0.25f)), card ? 64.0f : 34.0f,
                           panel.width * 0.9f, ink, screen);
                DrawUiText(dialog->message(), centre + glm::vec2(0, card ? -panel.height * 0.02f : panel.height * 0.05f),
                           card ? 30.0f : 24.0f, panel.width * 0.9f, ink, screen);
            }
            for (const auto& button : dialog->buttons())
                DrawUiText(button.label, {button.rect.x + button.rect.width * 0.5f, button.rect.y + button.rect.height * 0.5f},
                           button.rect.height * 0.5f, button.rect.width * 0.9f, glm::vec4(1.0f), screen);
        }
    }

    // The keyboard and pad focus: a bright frame around the focused button.
    void DrawFocusRing() {
        const auto ring = engine::FocusNavigator::ring();
        if (!ring) return;
        const glm::mat4 screen = BeginScreenSpace();
        const float t = std::max(3.0f, height_ / 180.0f);
        const glm::vec2 lo = ring->centre - ring->size * 0.5f - t, hi = ring->centre + ring->size * 0.5f + t;
        const glm::vec4 colour{1.0f, 0.85f, 0.2f, 1.0f};
        batchVertices_.clear();
        AppendRect(lo, {hi.x, lo.y + t}, colour);
        AppendRect({lo.x, hi.y - t}, hi, colour);
        AppendRect(lo, {lo.x + t, hi.y}, colour);
        AppendRect({hi.x - t, lo.y}, hi, colour);
        DrawBatch(screen, false, GL_TRIANGLES);
    }

    glm::mat4 BeginScreenSpace() {
        glViewport(0, 0, width_, height_);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        return glm::ortho(0.0f, float(width_), 0.0f, float(height_));
    }

    void DrawJoystick(const engine::Joystick& joystick, glm::vec2 centre, glm::vec2 size, const glm::mat4& screen) {
        batchVertices_.clear();
        const float radius = std::min(size.x, size.y) * 0.5f;
        AppendDisc(centre, radius, {1.0f, 1.0f, 1.0f, 0.18f});
        AppendDisc(centre + joystick.axis() * radius * 0.6f, radius * 0.38f, {1.0f, 1.0f, 1.0f, 0.55f});
        DrawBatch(screen, false, GL_TRIANGLES);
    }

    void DrawSuspendedOverlay() {
        glViewport(0, 0, width_, height_);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        const glm::mat4 screen = glm::ortho(0.0f, float(width_), 0.0f, float(height_));
        batchVertices_.clear();
        AppendRect({0, 0}, {float(width_), float(height_)}, {0.0f, 0.0f, 0.0f, 0.6f});
        DrawBatch(screen, false, GL_TRIANGLES);
        DrawCentredText("Paused", {width_ * 0.5f, height_ * 0.55f}, 1.4f, screen);
        DrawCentredText("Click the window or reconnect the controller to go on", {width_ * 0.5f, height_ * 0.45f}, 0.5f, screen);
    }

    void DrawNotice(const std::string& notice) {
        const glm::mat4 screen = glm::ortho(0.0f, float(width_), 0.0f, float(height_));
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        batchVertices_.clear();
        AppendRect({0, 0}, {float(width_), 40.0f}, {0.0f, 0.0f, 0.0f, 0.55f});
        DrawBatch(screen, false, GL_TRIANGLES);
        DrawCentredText(notice, {width_ * 0.5f, 12.0f}, 0.45f, screen);
    }

    void DrawCentredText(const std::string& text, glm::vec2 baseline, float scale, const glm::mat4& screen) {
        if (!font_ || !font_->ok()) return;
        batchVertices_.clear();
        font_->AppendText(batchVertices_, text, {baseline.x - font_->Measure(text) * scale * 0.5f, baseline.y}, scale,
                          {1.0f, 1.0f, 1.0f, 1.0f});
        DrawBatch(screen, true, GL_TRIANGLES);
    }

    void AppendRect(glm::vec2 lo, glm::vec2 hi, glm::vec4 color) {
        const BatchVertex a{{lo.x, lo.y, 0}, {}, color}, b{{hi.x, lo.y, 0}, {}, color}, c{{hi.x, hi.y, 0}, {}, color},
            d{{lo.x, hi.y, 0}, {}, color};
        batchVertices_.insert(batchVertices_.end(), {a, b, c, a, c, d});
    }

    void AppendDisc(glm::vec2 centre, float radius, glm::vec4 color) {
        constexpr int kSegments = 32;
        for (int i = 0; i < kSegments; ++i) {
            const float a0 = 6.2831853f * i / kSegments, a1 = 6.2831853f * (i + 1) / kSegments;
            batchVertices_.push_back({{centre, 0}, {}, color});
            batchVertices_.push_back({{centre + radius * glm::vec2(std::cos(a0), std::sin(a0)), 0}, {}, color});
            batchVertices_.push_back({{centre + radius * glm::vec2(std::cos(a1), std::sin(a1)), 0}, {}, color});
        }
    }

    // A picture on the unit quad that `transform` places (top of the picture up).
    void DrawPicture(GLuint picture, const glm::mat4& transform, glm::vec4 tint) {
        batchVertices_.clear();
        const BatchVertex a{{-0.5f, -0.5f, 0}, {0, 1}, tint}, b{{0.5f, -0.5f, 0}, {1, 1}, tint},
            c{{0.5f, 0.5f, 0}, {1, 0}, tint}, d{{-0.5f, 0.5f, 0}, {0, 0}, tint};
        batchVertices_.insert(batchVertices_.end(), {a, b, c, a, c, d});
        batch_.Use();
        batch_.Set("uProjection", transform);
        batch_.Set("uTextured", 2);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, picture);
        batch_.Set("uAtlas", 0);
        stream_.Draw(batchVertices_, GL_TRIANGLES);
    }

    void DrawBatch(const glm::mat4& projection, bool textured, GLenum mode) {
        if (batchVertices_.empty()) return;
        batch_.Use();
        batch_.Set("uProjection", projection);
        batch_.Set("uTextured", textured ? 1 : 0);
        if (textured) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, font_->texture());
            batch_.Set("uAtlas", 0);
        }
        stream_.Draw(batchVertices_, mode);
    }

    ShaderProgram lit_, batch_;
    std::array<GpuMesh, 5> meshes_;
    std::unique_ptr<FontAtlas> font_;
    PictureTextures pictures_{engine::DefaultAssetFolder() / "pictures"};
    StreamBuffer stream_;
    std::vector<BatchVertex> batchVertices_;
    FrameContents contents_;
    std::vector<std::pair<float, const engine::MeshRenderer*>> opaque_, transparent_;  // by distance
    int width_ = 1, height_ = 1;
};

}  // namespace

std::unique_ptr<FrameRenderer> MakeGlRenderer() { return std::make_unique<GlRenderer>(); }

}  // namespace desktop
