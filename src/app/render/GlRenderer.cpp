// The OpenGL renderer of the desktop program. A frame: the effects catch up with the game; every
// camera of the scene draws the lit world into the scene picture in depth order; the post pass
// smooths its edges onto the window (and fades it in after a scene change); then the UI, the
// minimap, the radar, banners, dialogs and the program's own overlays go on top.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "desktop/DesktopApp.h"
#include "engine/DebugDraw.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Minimap.h"
#include "engine/ui/ScreenRect.h"
#include "render/BatchPainter.h"
#include "render/EffectDirector.h"
#include "render/FrameContents.h"
#include "render/FrameFingerprint.h"
#include "render/PropLooks.h"
#include "render/SceneTarget.h"
#include "render/Shaders.h"
#include "render/SurfaceTextures.h"
#include "render/UiPainter.h"
#include "render/WorldPass.h"

namespace desktop {

namespace {

using engine::Camera;

constexpr int kSurfaceTexels = 256;

// How hard the hero was struck a moment ago (his hit flash, 0 to 1), for the red screen edges.
float HeroHurt() {
    engine::Ref<engine::GameObject> hero = engine::GameObject::FindWithTag("Player");
    if (!hero || !hero->activeInHierarchy()) return 0.0f;
    float flash = 0.0f;
    std::vector<engine::Transform*> open{&hero->transform()};
    while (!open.empty()) {
        engine::Transform* t = open.back();
        open.pop_back();
        for (engine::Renderer* r : t->gameObject().GetComponents<engine::Renderer>()) flash = std::max(flash, r->flash);
        open.insert(open.end(), t->children().begin(), t->children().end());
    }
    return flash;
}
// A scene change: the last picture (under the loading card) fades to black, then the new scene
// fades in from black. Unscaled time counts from the new scene's load; the load itself waits for
// nothing.
constexpr double kFadeOutSeconds = 0.2;
constexpr double kFadeInSeconds = 0.35;

// Whether a camera draws over the whole picture (so nothing needs clearing before it).
bool CoversTarget(const Camera& camera) {
    return !camera.clearDepthOnly && camera.rect.x <= 0.0f && camera.rect.y <= 0.0f && camera.rect.z >= 1.0f &&
           camera.rect.w >= 1.0f;
}

class GlRenderer final : public FrameRenderer {
public:
    GlRenderer()
        : surfaces_(kSurfaceTexels), world_(surfaces_, painter_), ui_(painter_) {
        for (const char* defines : shaders::kPostVariants)
            post_.emplace_back(shaders::kFullScreenVertex, (std::string(defines) + shaders::kPostFragment).c_str());
        glGenVertexArrays(1, &emptyVao_);
        SetQuality(RenderQuality::High);
    }
    ~GlRenderer() override { glDeleteVertexArrays(1, &emptyVao_); }

    void SetQuality(RenderQuality quality) override {
        level_ = LevelOf(quality);
        world_.SetQuality(level_);
        effects_.particles().SetBudget(level_.maxParticles);
    }

    int drawCalls() const override { return drawCalls_; }
    void DropCaches() override { world_.DropCaches(); }

    std::uint64_t Fingerprint(engine::Engine& engine, int width, int height, bool suspended, const std::string& notice) override {
        engine::Scene* scene = engine.scene();
        if (scene) contents_.Gather(*scene, engine::Time::time());
        else contents_ = {};
        // Bobbing and glinting props, the effects and a scene fading in move with time alone.
        bool animated = effects_.moving() || engine::Time::unscaledTime() < fadeInFrom_ + kFadeInSeconds;
        for (const engine::MeshRenderer* mesh : contents_.meshes)
            if (!animated && FindPropLook(mesh->gameObject().name())) animated = true;
        return FrameFingerprint::Of(scene, contents_, width, height, suspended, notice, animated);
    }

    void Draw(engine::Engine& engine, int width, int height, bool suspended, const std::string& notice) override {
        DrawCalls::Reset();
        width_ = width;
        height_ = height;
        engine::Scene* scene = engine.scene();
        if (scene) effects_.Update(*scene, engine::Time::deltaTime(), engine::Time::time());
        FollowSceneChange(scene);
        if (engine::Time::unscaledTime() < fadeInFrom_) {
            DrawFadingOut(suspended, notice);
            return;
        }
        if (scene) contents_.Gather(*scene, engine::Time::time());
        DrawScene(scene != nullptr);
        ui_.Begin(width, height);
        if (scene) {
            ui_.HurtEdges(HeroHurt());
            DrawScreenElements();
            ui_.Radars(contents_.radars, contents_.goal);
        }
        ui_.Banners();
        ui_.ModalDialogs();
        ui_.FocusRing();
        if (suspended) ui_.SuspendedOverlay();
        if (!notice.empty()) ui_.Notice(notice);
        drawCalls_ = DrawCalls::count();
    }

    void DrawLoading(int width, int height) override {
        width_ = width;
        height_ = height;
        // The picture drawn last is kept to fade out from; the next scene draws into the other.
        fadeInFrom_ = 0.0;
        if (pictured_) {
            kept_ = drawing_;
            drawing_ = 1 - drawing_;
            fadeInFrom_ = kFadeOutSeconds;
            KeepOverlays(targets_[kept_]);
            Present(targets_[kept_], 1.0f);
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, width, height);
            glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        pictured_ = false;
        loadShown_ = true;
        ui_.Begin(width, height);
        ui_.Loading();
    }

    // The debug view: collider outlines, rays and the navigation mesh, collected by the engine while on.
    void ToggleDebugView() override { engine::DebugDraw::SetEnabled(!engine::DebugDraw::enabled()); }

private:
    // The world's cameras draw into the scene picture, at the quality's share of the window's
    // size; the picture goes onto the window; then the overlays (the orthographic cameras after
    // the last perspective one: the HUD's, the menus') draw straight onto the window, so that their
    // text stays sharp when the share is smaller.
    void DrawScene(bool hasScene) {
        const int sceneWidth = std::max(1, int(width_ * level_.resolutionScale)), sceneHeight = std::max(1, int(height_ * level_.resolutionScale));
        SceneTarget& target = targets_[drawing_];
        target.Begin(sceneWidth, sceneHeight);
        const auto& cameras = Camera::allCameras();
        if (!hasScene || cameras.empty() || !CoversTarget(*cameras.front())) {
            glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);  // what no camera covers stays black
        }
        const auto overlays = FirstOverlay(cameras);
        if (hasScene)
            for (auto camera = cameras.begin(); camera != overlays; ++camera) DrawCamera(**camera, sceneWidth, sceneHeight);
        pictured_ = hasScene;
        if (overlays == cameras.end() || !CoversTarget(**overlays)) Present(target, 1.0f);  // else all of it is drawn over
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (hasScene)
            for (auto camera = overlays; camera != cameras.end(); ++camera) DrawCamera(**camera, width_, height_);
        const double fadeIn = (engine::Time::unscaledTime() - fadeInFrom_) / kFadeInSeconds;
        if (fadeIn < 1.0) Darken(float(1.0 - std::max(fadeIn, 0.0)));
    }

    // At the window's full size every camera draws into the picture (one kind of target: fewer
    // shader variants for a software renderer to make).
    std::vector<Camera*>::const_iterator FirstOverlay(const std::vector<Camera*>& cameras) const {
        auto first = cameras.end();
        if (level_.resolutionScale >= 1.0f) return first;
        while (first != cameras.begin() && (*std::prev(first))->orthographic) --first;
        return first;
    }

    // The overlays again, into the picture kept for the fade-out (at its own size): it is all the
    // fade shows of the last scene.
    void KeepOverlays(SceneTarget& picture) {
        picture.Begin(picture.width(), picture.height());
        const auto& cameras = Camera::allCameras();
        for (auto camera = FirstOverlay(cameras); camera != cameras.end(); ++camera) DrawCamera(**camera, picture.width(), picture.height());
    }

    // Black over the whole window, `amount` of the way (the scene fading in).
    void Darken(float amount) {
        ui_.Begin(width_, height_);
        painter_.AppendRect({0.0f, 0.0f}, {float(width_), float(height_)}, {0.0f, 0.0f, 0.0f, amount});
        ui_.Flush();
    }

    // The scene picture onto the window, smoothed when the quality says so, at `brightness`.
    void Present(const SceneTarget& picture, float brightness) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width_, height_);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        const bool sameSize = picture.width() == width_ && picture.height() == height_;
        const ShaderProgram& post = post_[(level_.antiAlias ? 1 : 0) + (sameSize ? 2 : 0)];
        post.Use();
        picture.BindColour(GL_TEXTURE0);
        post.Set("uScene", 0);
        post.Set("uTexel", glm::vec2(1.0f / picture.width(), 1.0f / picture.height()));
        post.Set("uBrightness", brightness);
        glBindVertexArray(emptyVao_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        DrawCalls::Add();
    }

    // The fade-out belongs to the scene loaded under the loading card; a scene that came without
    // one (loaded while nothing was drawn) only fades in.
    void FollowSceneChange(const engine::Scene* scene) {
        if (loadShown_) fadingScene_ = scene;
        else if (scene != fadingScene_) fadeInFrom_ = 0.0, fadingScene_ = scene;
        loadShown_ = false;
    }

    // The first moments of a new scene: the last one's picture and the loading card over it fade
    // to black (the new scene plays on unseen).
    void DrawFadingOut(bool suspended, const std::string& notice) {
        const float left = float(1.0 - engine::Time::unscaledTime() / fadeInFrom_);
        Present(targets_[kept_], left);
        ui_.Begin(width_, height_);
        ui_.Loading(left);
        if (suspended) ui_.SuspendedOverlay();
        if (!notice.empty()) ui_.Notice(notice);
        drawCalls_ = DrawCalls::count();
    }

    void DrawCamera(const Camera& camera, int width, int height) {
        const glm::ivec4 viewport{camera.rect.x * width, camera.rect.y * height, camera.rect.z * width, camera.rect.w * height};
        if (viewport.z <= 0 || viewport.w <= 0) return;
        const glm::vec3 background(camera.backgroundColor);
        const engine::Transform& eye = camera.transform();
        WorldView view;
        view.view = glm::inverse(glm::translate(glm::mat4(1.0f), eye.position()) * glm::mat4_cast(eye.rotation()));
        const float aspect = float(viewport.z) / float(viewport.w);
        view.projection = camera.orthographic
                              ? glm::orthoLH_NO(-camera.orthographicSize * aspect, camera.orthographicSize * aspect,
                                                -camera.orthographicSize, camera.orthographicSize, camera.nearClipPlane,
                                                camera.farClipPlane)
                              : glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, camera.nearClipPlane,
                                                      camera.farClipPlane);
        if (!camera.orthographic) view.view = effects_.Shaken(view.view);
        view.eye = eye.position();
        view.nearPlane = camera.nearClipPlane;
        view.farPlane = camera.farClipPlane;
        view.layers = camera.cullingMask;
        view.background = background;
        view.sky = !camera.orthographic && !camera.clearDepthOnly;
        view.lit = !camera.orthographic;  // the menus' flat cards want neither shadows nor lamps
        view.fog = !camera.orthographic;
        view.camera = &camera;
        const Particles* particles = camera.orthographic ? nullptr : &effects_.particles();
        // A camera that only clears the depth and sees nothing (the one over the UI layer, most
        // frames) leaves the picture as it is.
        if (!world_.Prepare(contents_, view, engine::Time::time(), particles) && camera.clearDepthOnly) return;
        glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
        Clear(camera, viewport, width, height);
        GLint framebuffer = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
        world_.Draw(contents_, view, viewport, static_cast<GLuint>(framebuffer), particles);
    }

    static void Clear(const Camera& camera, glm::ivec4 viewport, int width, int height) {
        // A clear of the whole picture is cheaper than a scissored one on a software renderer.
        const bool whole = viewport == glm::ivec4(0, 0, width, height);
        if (!whole) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
        }
        if (camera.clearDepthOnly) {
            glClear(GL_DEPTH_BUFFER_BIT);
        } else {
            glClearColor(camera.backgroundColor.x, camera.backgroundColor.y, camera.backgroundColor.z, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        glDisable(GL_SCISSOR_TEST);
    }

    // Screen-space elements in their ScreenRects, in scene order; a minimap draws the world in its own.
    void DrawScreenElements() {
        for (const engine::GameObject* object : contents_.screenElements) {
            ui_.Element(*object);
            if (auto map = object->GetComponent<engine::Minimap>(); map && map->enabled()) {
                const auto rect = object->GetComponent<engine::ScreenRect>();
                ui_.Flush();
                DrawMinimap(*map, rect->centerPixels(), rect->sizePixels());
                ui_.Begin(width_, height_);
            }
        }
        ui_.Flush();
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
        WorldView view;
        view.eye = target->position() + glm::vec3(0, kAbove, 0);
        view.view = glm::lookAtLH(view.eye, target->position(), up);
        const float aspect = size.x / size.y, range = map.range;
        view.projection = glm::orthoLH_NO(-range * aspect, range * aspect, -range, range, 0.1f, kAbove * 2);
        view.nearPlane = 0.1f;
        view.farPlane = kAbove * 2;
        view.layers = map.cullingMask;
        view.lit = false;
        view.fog = false;
        world_.Prepare(contents_, view, engine::Time::time(), nullptr);
        world_.Draw(contents_, view, viewport, 0, nullptr);

        ui_.Begin(width_, height_);
        const float r = std::min(size.x, size.y) * 0.06f;
        const glm::vec4 arrow{1.0f, 0.85f, 0.2f, 1.0f};
        painter_.AppendQuad(centre + glm::vec2(0, r * 1.4f), centre + glm::vec2(r, -r), centre + glm::vec2(0, -r * 0.4f),
                            centre + glm::vec2(-r, -r), arrow);
        ui_.Flush();
        ui_.MinimapGoal(map, contents_.goal, centre, size);
    }

    SurfaceTextures surfaces_;
    BatchPainter painter_;
    WorldPass world_;
    UiPainter ui_;
    std::vector<ShaderProgram> post_;  // the variants of shaders::kPostVariants
    // Two scene pictures: one drawn into, the other kept from the last scene while it fades out.
    SceneTarget targets_[2];
    int drawing_ = 0, kept_ = 1;
    bool pictured_ = false;     // targets_[drawing_] holds a scene's picture
    double fadeInFrom_ = 0.0;   // unscaled time the new scene starts fading in (after the fade-out)
    bool loadShown_ = false;    // the loading card was drawn since the last frame
    const engine::Scene* fadingScene_ = nullptr;  // the scene fadeInFrom_ belongs to
    EffectDirector effects_;
    FrameContents contents_;
    QualityLevel level_{};
    GLuint emptyVao_ = 0;
    int width_ = 1, height_ = 1;
    int drawCalls_ = 0;
};

}  // namespace

std::unique_ptr<FrameRenderer> MakeGlRenderer() { return std::make_unique<GlRenderer>(); }

}  // namespace desktop
