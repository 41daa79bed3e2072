// A playing level's on-screen controls on phone screens from 4:3 to 21:9, with a notch on either
// side: each lies whole inside the safe area and is at least 9 mm across at the display's density.
#include <gtest/gtest.h>

#include <string>

#include "core/BuildOrder.h"
#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScreenRect.h"
#include "support/Game.h"

using namespace engine;

namespace {

TEST(PhoneLayout, EveryControlIsInsideTheSafeAreaAndAThumbWide) {
    testkit::Game game;
    game.Load(game::scenes::kFirstStoryLevel);
    ASSERT_GE(game.RunUntil([&] { return game.Shown("dialogs/MD/play"); }), 0);
    // Controls that are inactive in the hierarchy are skipped below, so the level has to be
    // playing before the sizes are tried.
    game.Tap("dialogs/MD/play");
    game.RunFor(1);

    struct Phone {
        const char* what;
        int width, height;
        float dpi;
    } phones[] = {
        {"4:3 tablet", 2048, 1536, 264},       {"16:9 phone", 1920, 1080, 440},
        {"small dense 16:9", 1280, 720, 420},  {"19.5:9 phone", 2340, 1080, 400},
        {"20:9 phone", 2400, 1080, 410},       {"21:9 phone", 2520, 1080, 400},
        {"21:9 low density", 1680, 720, 200},
    };
    const Screen::Insets notches[] = {{0, 0, 0, 0}, {130, 0, 0, 0}, {0, 130, 0, 0}, {130, 0, 0, 40}};
    int checked = 0;
    for (const Phone& phone : phones)
        for (const Screen::Insets& notch : notches) {
            SCOPED_TRACE(std::string(phone.what) + ", notch left " + std::to_string(notch.left) + " right " +
                         std::to_string(notch.right));
            // No frame is stepped between these settings and the reads below: the rectangles have
            // to follow the new screen at once.
            Screen::SetSize(phone.width, phone.height);
            Screen::SetDpi(phone.dpi);
            Screen::SetSafeArea(notch);
            // Nine millimetres in pixels at this density: at 440 dpi, 440 * 9 / 25.4 is about
            // 155.9. The 0.01 taken off absorbs float rounding.
            const float thumb = phone.dpi * 9.0f / 25.4f - 0.01f;
            for (const auto& object : game.sim.scene().objects()) {
                auto rect = object->GetComponent<ScreenRect>();
                const bool control = object->GetComponent<Button>() || object->GetComponent<Joystick>();
                if (!rect || !control || !object->activeInHierarchy()) continue;
                const glm::vec2 half = rect->sizePixels() * 0.5f, centre = rect->centerPixels();
                EXPECT_GE(centre.x - half.x, notch.left) << object->name();
                EXPECT_LE(centre.x + half.x, phone.width - notch.right) << object->name();
                // Pixel y counts up from the bottom edge, so the lower side is held against the
                // bottom inset and the upper side against the height less the top one.
                EXPECT_GE(centre.y - half.y, notch.bottom) << object->name();
                EXPECT_LE(centre.y + half.y, phone.height - notch.top) << object->name();
                EXPECT_GE(rect->sizePixels().x, thumb) << object->name();
                EXPECT_GE(rect->sizePixels().y, thumb) << object->name();
                ++checked;
            }
        }
    // The screen settings are static and outlive this game, so they are put back for later tests.
    // The ASSERT stands before the first change, so its early return cannot skip this.
    Screen::SetSafeArea({});
    Screen::SetDpi(0);
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    // Without a count the loops would pass even if they met no control. Seven screens by four
    // insets by three controls makes at least 84 checks.
    EXPECT_GE(checked, 7 * 4 * 3) << "the joystick and the fight buttons at every size";
}

}  // namespace
