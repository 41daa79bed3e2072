// The fingerprint an idle program compares before it draws again: a menu left alone keeps it, and
// anything the player would see change (a thing moved, a text, the focus, a dialog) changes it.
#include <string>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/ModalDialog.h"
#include "render/FrameContents.h"
#include "render/FrameFingerprint.h"
#include "support/Game.h"

namespace {

// The contents are gathered afresh at each call, while the size, flags and text passed on are
// fixed, so two results can differ only through the state of the game.
std::uint64_t FingerprintNow(testkit::Game& game) {
    desktop::FrameContents contents;
    contents.Gather(game.sim.scene(), engine::Time::time());
    return desktop::FrameFingerprint::Of(&game.sim.scene(), contents, 1280, 720, false, "", false);
}

TEST(FrameFingerprintTest, AMenuLeftAloneKeepsItsFingerprintAndEveryVisibleChangeChangesIt) {
    testkit::Game game;
    game.Load(0);
    // The menu gets two seconds to settle before the baseline is taken; the further second then
    // shows that passing time alone changes nothing.
    game.RunFor(2.0);
    const std::uint64_t still = FingerprintNow(game);
    game.RunFor(1.0);
    EXPECT_EQ(FingerprintNow(game), still) << "a menu left alone";

    engine::GameObject& title = game.Get("title");
    title.transform().Translate(glm::vec3(0.1f, 0, 0));
    EXPECT_NE(FingerprintNow(game), still) << "a thing moved";
    title.transform().Translate(glm::vec3(-0.1f, 0, 0));
    EXPECT_EQ(FingerprintNow(game), still) << "moved back";

    const std::string words = title.GetComponent<engine::TextMesh>()->text;
    title.GetComponent<engine::TextMesh>()->text = words + "!";
    EXPECT_NE(FingerprintNow(game), still) << "a text";
    // Each change is undone, so that the next one is compared with the baseline alone.
    title.GetComponent<engine::TextMesh>()->text = words;

    // Both calls get empty contents, which leaves the one flag as the only difference.
    EXPECT_NE(desktop::FrameFingerprint::Of(&game.sim.scene(), {}, 1280, 720, true, "", false),
              desktop::FrameFingerprint::Of(&game.sim.scene(), {}, 1280, 720, false, "", false))
        << "the program's own pause";

    game.Key(engine::KeyCode::Down);
    // The key takes effect in a step. The focused menu then becomes the baseline for the dialog,
    // since the ring already differs from `still`.
    game.Step();
    const std::uint64_t focused = FingerprintNow(game);
    EXPECT_NE(focused, still) << "the focus ring";

    engine::ModalDialog dialog(engine::ModalDialogDesc{.title = "Quit?", .message = "", .buttons = {"Yes", "No"}});
    dialog.Show();
    EXPECT_NE(FingerprintNow(game), focused) << "a dialog";
}

}  // namespace
