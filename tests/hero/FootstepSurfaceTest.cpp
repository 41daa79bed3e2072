/*
 * Checks that the footstep sound matches the surface of the floor under the hero. The scene holds
 * a row of five floors with different surfaces and a hero whose child object carries both the
 * looping AudioSource and the FootstepSurface. The test moves the hero from floor to floor, steps
 * the simulation once, and reads which clip the source then holds and whether it still plays.
 */
#include <gtest/gtest.h>

#include "engine/Simulation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "hero/FootstepSurface.h"
#include "support/Recorder.h"

using namespace engine;
using game::FootstepSurface;
using testing_support::LoadOneScene;

namespace {

TEST(FootstepSurface, TheStepsFollowTheFloorUnderTheHeroAndKeepPlaying) {
    Simulation sim;
    auto material = [](const char* name, MaterialSurface surface) {
        Material m;
        m.name = std::string("steps test ") + name;
        m.surface = surface;
        return &AssetLibrary::Get().Add(m);
    };
    Ref<GameObject> hero;
    Ref<AudioSource> steps;
    LoadOneScene(sim, [&](Scene& s) {
        struct Floor {
            const char* material;
            MaterialSurface surface;
            float x;
        };
        for (Floor f : {Floor{"Floor", MaterialSurface::Concrete, 0}, Floor{"Tiles", MaterialSurface::Tiles, 10},
                        Floor{"Asphalt", MaterialSurface::Asphalt, 20}, Floor{"Lamp", MaterialSurface::None, 30},
                        Floor{"Grating", MaterialSurface::Bars, 40}}) {
            GameObject& floor = s.CreateObject(std::string("floor ") + f.material);
            // A box 0.2 high centred at -0.1 has its top at y 0, the height the hero is put at.
            // The width of 10 makes neighbours meet edge to edge: the floor at 10 spans x 5 to 15
            // and the last one ends at 45, so x 100 is over no floor.
            floor.transform().SetPosition({f.x, -0.1f, 0});
            floor.AddComponent<BoxCollider>().size = {10, 0.2f, 10};
            floor.AddComponent<MeshRenderer>().material = material(f.material, f.surface);
        }
        hero = &s.CreateObject("Hero");
        GameObject& feet = s.CreateObject("Footsteps");
        feet.transform().SetParent(&hero->transform());
        steps = &feet.AddComponent<AudioSource>();
        steps->clip = AssetLibrary::Get().Find<AudioClip>("footsteps");
        steps->loop = true;
        feet.AddComponent<FootstepSurface>();
    });
    struct Case {
        float x;
        const char* steps;
    };
    // A plain colour is a hard floor; off the floor the last steps stay.
    for (Case c : {Case{0, "footsteps"}, Case{10, "stepstile"}, Case{20, "stepsgrit"}, Case{30, "footsteps"},
                   Case{40, "stepsmetal"}, Case{100, "stepsmetal"}, Case{10, "stepstile"}}) {
        SCOPED_TRACE(c.x);
        hero->transform().SetPosition({c.x, 0, 0});
        sim.Step();
        EXPECT_EQ(steps->clip.name(), c.steps);
        EXPECT_TRUE(steps->isPlaying());
    }
    // No floor above has these surfaces, so their clip names are looked up directly.
    for (MaterialSurface kind : {MaterialSurface::Wood, MaterialSurface::Grass})
        EXPECT_TRUE(AssetLibrary::Get().Find<AudioClip>(FootstepSurface::StepsFor(kind))) << "a registered sound";
}

}  // namespace
