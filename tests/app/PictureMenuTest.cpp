// The picture menus show pictures of their levels, read from assets/pictures by name.
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/GlChild.h"
#include "core/BuildOrder.h"
#include "desktop/DesktopApp.h"
#include "engine/Simulation.h"
#include "engine/Time.h"
#include "engine/render/Screen.h"
#include "support/Game.h"
#include "support/LevelFixture.h"
#include "render/PictureTextures.h"

using namespace engine;
namespace bot = testing_support;

namespace {

TEST(PictureMenu, TheFirstTileShowsThePictureOfLevelOneAndOnlyPlainNamesAreRead) {
    const std::string report = bot::InGlChild(1280, 720, [] {
        std::ostringstream out;
        desktop::PictureTextures pictures("assets/pictures");
        out << (pictures.Find("level1") != 0) << (pictures.Find("../pictures/level1") != 0) << (pictures.Find("no such") != 0)
            << ' ';
        Screen::SetSize(1280, 720);
        testkit::Game game;  // the shipped scenes, fresh statics, adverts that stay loading
        Simulation& sim = game.sim;
        sim.LoadScene(25);
        sim.Step(5);
        desktop::MakeGlRenderer()->Draw(sim.engine(), 1280, 720, false, "");
        const bot::Pixels shot = bot::ReadPixels(1280, 720);
        std::set<int> colours;  // in steps of 16 per channel, inside the first tile above its caption
        for (int y = 500; y < 560; ++y)
            for (int x = 300; x < 400; ++x) {
                const unsigned char* p = shot.At(x, y);
                colours.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
            }
        out << colours.size();
        return out.str();
    });
    std::istringstream in(report);
    std::string found;
    std::size_t colours = 0;
    in >> found >> colours;
    EXPECT_EQ(found, "100") << "level1 is read; a path or a missing name is not";
    EXPECT_GE(colours, 8u) << "the tile is a plain colour, not a picture";
}

}  // namespace
