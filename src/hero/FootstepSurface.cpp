/*
 * Casts a ray down each frame, turns the floor material's surface into a clip name and puts that
 * clip on the audio source beside it. When a step finds nothing, the current clip stays.
 */
#include "hero/FootstepSurface.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"

namespace game {

using namespace engine;

namespace {

constexpr float kLookDown = 3.0f;  // metres below the hero's waist

}  // namespace

std::string_view FootstepSurface::StepsFor(MaterialSurface surface) {
    switch (surface) {
        case MaterialSurface::Tiles: return "stepstile";
        case MaterialSurface::Asphalt: return "stepsgrit";
        case MaterialSurface::Steel:
        case MaterialSurface::Bars: return "stepsmetal";
        case MaterialSurface::Wood: return "stepswood";
        case MaterialSurface::Grass: return "stepsgrass";
        default: return "footsteps";  // concrete, paint, brick, cracks, plain colours
    }
}

void FootstepSurface::Update() {
    Ref<AudioSource> steps = GetComponent<AudioSource>();
    RaycastHit floor;
    // The ray starts one unit above the object, so its length of 3 reaches 2 units below the
    // object's position.
    if (!steps || !Physics::Raycast(transform().position() + glm::vec3(0, 1, 0), {0, -1, 0}, floor, kLookDown)) return;
    Ref<Renderer> look = floor.gameObject().GetComponent<Renderer>();
    if (!look || !look->material) return;  // a limb or a trigger: not a floor
    const std::string_view wanted = StepsFor(look->material->surface);
    if (steps->clip && steps->clip->name == wanted) return;
    const AudioClip* clip = AssetLibrary::Get().Find<AudioClip>(wanted);
    if (!clip) return;
    // Read before the swap, so that only a source already sounding is started again; a silent one
    // just holds the new clip.
    const bool playing = steps->isPlaying();
    steps->clip = clip;
    if (playing) steps->Play();
}

void FootstepSurface::reflect(Reflection<FootstepSurface>&) {}
REGISTER_COMPONENT(FootstepSurface)

}  // namespace game
