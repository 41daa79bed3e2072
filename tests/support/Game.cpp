/*
 * Drives a headless simulation for tests: it sets up the engine with a test advert provider, looks
 * objects up by path and turns gestures into pointer and key events. A lookup scans the current
 * scene on each call, so nothing found is cached across scene loads. Input is queued on the
 * simulation and followed by a step, so a gesture spans several frames. Press stores the pixel
 * that Release later uses, so the two go in that order.
 */
#include "support/Game.h"

#include <memory>

#include "core/BuildOrder.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ads/Adverts.h"
#include "engine/audio/AudioModule.h"
#include "engine/render/Camera.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/ScreenRect.h"
#include "support/Statics.h"

namespace testkit {

using namespace engine;

namespace {
SimulationDesc DescFor(const GameDesc& desc) {
    ResetStatics();  // before the simulation: nothing of an earlier test's engine survives
    SimulationDesc d;
    d.android = desc.android;
    d.frameTime = desc.frameTime;
    return d;
}

}  // namespace

TestAdProvider& InstallTestAdverts() {
    Adverts* layer = Adverts::Find();
    if (!layer) throw MissingReference("the advert layer: make the simulation first");
    auto& provider = layer->UseProvider(std::make_unique<TestAdProvider>());
    provider.outcome = AdOutcome::StayLoading;
    return provider;
}

namespace {

std::string PathOf(const GameObject& o) {
    std::string path = o.name();
    for (const Transform* p = o.transform().parent(); p; p = p->parent()) path = p->gameObject().name() + "/" + path;
    return path;
}

// Matches whole path segments only: "MD/play" fits "dialogs/MD/play", but "play" does not fit
// "dialogs/replay", where the character before the match is not a slash. The strict size test
// keeps that index from going below zero.
bool EndsWithPath(const std::string& full, std::string_view path) {
    if (full == path) return true;
    return full.size() > path.size() && full.compare(full.size() - path.size(), path.size(), path) == 0 &&
           full[full.size() - path.size() - 1] == '/';
}
}  // namespace

// The class declares sim before adverts, so the simulation exists when InstallTestAdverts looks
// for its advert layer; swapping the two members would break this.
Game::Game(GameDesc desc) : sim(DescFor(desc)), adverts(InstallTestAdverts()) {
    // The focus is the engine's, kept across scenes: each game starts with it hidden.
    engine::FocusNavigator::Reset();
    engine::FocusNavigator::HideFocus();
    if (desc.shippedScenes) {
        EXPECT_TRUE(game::RegisterBuildOrder(sim.engine()).empty());
    }
}

// Runs before the members are destroyed, so sim still exists during this reset.
Game::~Game() { ResetStatics(); }

void Game::Add(int index, std::string name, SceneBuilder build) { sim.AddScene(index, std::move(name), std::move(build)); }
void Game::Load(int index) { sim.LoadScene(index); }
void Game::Load(std::string_view name) { sim.LoadScene(name); }
int Game::sceneIndex() { return sim.scene().buildIndex(); }

GameObject* Game::Find(std::string_view path) {
    for (const auto& o : sim.scene().objects())
        if (EndsWithPath(PathOf(*o), path)) return o.get();
    return nullptr;
}

GameObject& Game::Get(std::string_view path) {
    GameObject* o = Find(path);
    if (!o) {
        ADD_FAILURE() << "no object \"" << path << "\" in scene " << sceneIndex();
        throw MissingReference(std::string(path));
    }
    return *o;
}

bool Game::Shown(std::string_view path) {
    GameObject* o = Find(path);
    return o && o->activeInHierarchy();
}

glm::vec2 Game::ScreenPointOf(const GameObject& object) {
    if (Ref<ScreenRect> rect = object.GetComponent<ScreenRect>()) return rect->centerPixels();
    Ref<Camera> camera = Camera::main();
    if (!camera) throw MissingReference("the main camera");
    return glm::vec2(camera->WorldToScreenPoint(object.transform().position()));
}

// Keeps the pixel, not the object, so the release lands there even if the object moves or goes
// away.
void Game::Press(const GameObject& object) {
    pressedAt_ = ScreenPointOf(object);
    sim.PointerDown(pressedAt_);
    sim.Step();
}

void Game::Release() {
    sim.PointerUp(pressedAt_);
    sim.Step();
}

void Game::Hold(const GameObject& object, double seconds) {
    Press(object);
    RunFor(seconds);
    Release();
}

// Counting from 1 makes the last move land exactly on the end point: with 10 frames the pointer
// goes 0.1, 0.2, up to 1.0 of the way, 12 steps in all with press and release.
void Game::Swipe(glm::vec2 from, glm::vec2 to, int frames) {
    sim.PointerDown(from);
    sim.Step();
    for (int i = 1; i <= frames; ++i) {
        sim.MovePointer(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        sim.Step();
    }
    sim.PointerUp(to);
    sim.Step();
}

void Game::Key(KeyCode key) {
    sim.KeyDown(key);
    sim.Step();
    sim.KeyUp(key);
    sim.Step();
}

SilentAudioBackend& Game::sounds() { return sim.engine().FindModule<AudioModule>()->recorder(); }

}  // namespace testkit
