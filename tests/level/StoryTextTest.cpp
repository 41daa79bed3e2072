/*
 * Runs the story's text components in a small level built for the purpose and checks what they
 * show frame by frame. LoadWith registers a scene with one text object and one component of the
 * type under test, then loads it; the test advances simulated time and reads the shared text. The
 * timing checks sit just before and just after a moment is due, so they depend on the frame length
 * as well as on the components' own waits. Dialogs, camera and input come from the level fixture.
 */
#include <gtest/gtest.h>

#include "hero/SmoothFollow.h"
#include "support/LevelFixture.h"
#include "level/LevelStart.h"
#include "level/MessageText.h"
#include "level/MissionTexts.h"
#include "level/Missions.h"
#include "level/dialoge1.h"
#include "level/dialoge2.h"

using namespace level_testing;

namespace {

struct StoryTextTest : ::testing::Test, LevelFixture {
    // Set by the scene builder, so it refers to the text object of the scene loaded last; a second
    // LoadWith in the same test replaces it.
    Ref<TextMesh> text;

    // The level frame with a typing component of type T on a text object of its own.
    template <class T>
    void LoadWith(int scene, std::function<void(T&)> setUp = {}) {
        sim.AddScene(scene, "Story", [this, setUp](Scene& s) {
            LevelFrame()(s);
            GameObject& panel = s.CreateObject("panel");
            GameObject& t = s.CreateObject("text", &panel.transform());
            text = &t.AddComponent<TextMesh>();
            AudioSource& sound = t.AddComponent<AudioSource>();
            sound.playOnAwake = false;
            T& typer = s.CreateObject("typer").AddComponent<T>();
            // Decided at compile time: these two fields are wired for types derived from
            // MissionTyper. Other types, such as MessageText, are wired by their own setUp.
            if constexpr (std::is_base_of_v<MissionTyper, T>) {
                typer.missionTextMesh = text.get();
                typer.audioSource = &sound;
            }
            // Runs after the wiring and while the scene is still being built, so a test can
            // override any field before the first frame.
            if (setUp) setUp(typer);
        });
        Load(scene);
    }
};

TEST_F(StoryTextTest, MissionsTypesTheScenesTextToItsFinalSpace) {
    LoadWith<Missions>(9);
    const std::string mission =
        "Break your Cell and reach in Room # 101.\nPass through Gate # 100. Kill all Police\nOfficials and inmates. ";
    // Allows 0.12 s a letter and one second more, which is an upper bound and not the exact pace.
    sim.Advance(0.12 * static_cast<double>(mission.size()) + 1);  // each wait ends on a whole frame
    EXPECT_EQ(text->text, mission);
    // The flag reads true once the text stands complete, not while letters are still coming.
    EXPECT_TRUE(GameObject::Find("typer")->GetComponent<Missions>()->isMissionTyping);
}

// The default pace types the longest mission in a few seconds, and a tap (or Space) while it types
// shows the rest at once; the level may set a pace of its own.
TEST_F(StoryTextTest, MissionsTypeQuicklyAndATapCompletesThem) {
    LoadWith<Missions>(9);
    const std::string mission(*FindMissionText(9));
    sim.Advance(0.5);
    EXPECT_GT(text->text.size(), 10u);
    EXPECT_LT(text->text.size(), mission.size());
    sim.Tap({640, 360});
    sim.Step();
    EXPECT_EQ(text->text, mission);
    EXPECT_TRUE(GameObject::Find("typer")->GetComponent<Missions>()->isMissionTyping);
    sim.Advance(1);
    EXPECT_EQ(text->text, mission);  // nothing typed twice

    LoadWith<Missions>(9, [](Missions& m) { m.letterInterval = 0.2f; });
    // At 0.2 s a letter, 1.05 s has room for one letter at the start and five more, at 0.2 to 1.0
    // s: six at most.
    sim.Advance(1.05);
    EXPECT_LE(text->text.size(), 6u);
    sim.KeyDown(KeyCode::Space);
    sim.Step();
    EXPECT_EQ(text->text, mission);
}

TEST_F(StoryTextTest, MissionsOutsideTheStoryLevelsTypesNothing) {
    // One scene below the story levels and one above them, so both ends of the range are tried.
    for (int scene : {2, 23}) {
        SCOPED_TRACE(scene);
        LoadWith<Missions>(scene);
        sim.Advance(3);
        EXPECT_EQ(text->text, "");
    }
}

TEST_F(StoryTextTest, TypingHaltsUnderTimeScaleZeroAndResumes) {
    LoadWith<Missions>(3);
    sim.Advance(1.05);
    const std::size_t typed = text->text.size();
    // Even at 0.12 s a letter, 1.05 s gives the first letter and eight more, nine in all; a
    // quicker pace gives more.
    EXPECT_GE(typed, 9u);
    Time::SetTimeScale(0);
    sim.Advance(3);
    EXPECT_EQ(text->text.size(), typed);
    Time::SetTimeScale(1);
    sim.Advance(0.55);
    EXPECT_GT(text->text.size(), typed);
}

TEST_F(StoryTextTest, DialogueTypesSixLinesAndOpensSuccessNineAndAHalfSecondsAfterTheLast) {
    LoadWith<dialoge1>(3, [](dialoge1& d) {
        d.d1 = "one";
        d.d2 = "two";
        d.d3 = "three";
        d.d4 = "four";
        d.d5 = "five";
        d.d6 = "six";
        d.t1 = d.t2 = d.t3 = d.t4 = d.t5 = 1;
    });
    std::vector<std::string> lines;
    // Folds the growing text into whole lines. Text that does not begin with the last stored line
    // starts a new entry, and longer text that does begin with it replaces it. After "two", the
    // "t" of "three" is shorter than the stored line, so it counts as new even though the letter
    // is the same; blanks are passed over.
    auto sample = [&] {
        if (!text->text.empty() && (lines.empty() || text->text.rfind(lines.back(), 0) != 0)) lines.push_back(text->text);
        else if (!lines.empty() && text->text.size() > lines.back().size()) lines.back() = text->text;
    };
    // Line 6 begins after five stays of 1 s and five blanks of 0.5 s.
    for (int i = 0; i < static_cast<int>((7.5 + 9.5 - 0.1) * 60); ++i) {
        sim.Step();
        sample();
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three", "four", "five", "six"}));
    EXPECT_FALSE(shown(dialogs().success));
    // The loop ended 0.1 s short of the moment the dialog is due, 7.5 + 9.5 = 17 s; these 0.2 s
    // carry the scene past it.
    sim.Advance(0.2);
    EXPECT_TRUE(shown(dialogs().success));
    EXPECT_FALSE(GameObject::Find("panel"));  // the text's parent is hidden
}

TEST_F(StoryTextTest, DialoguePlaysOnlyInTheFirstTwoLevels) {
    LoadWith<dialoge1>(5, [](dialoge1& d) { d.d1 = "one"; });
    sim.Advance(2);
    EXPECT_EQ(text->text, "");
}

// The single line types at once; the second mission, typed later, goes on from the letter the
// first stopped at (the letter count is shared) and is appended to what is shown.
TEST_F(StoryTextTest, SingleLineTypesItsLineAndTheSecondMissionGoesOnFromItsLetterCount) {
    LoadWith<dialoge2>(10, [](dialoge2& d) {
        d.d1 = "Hi";
        d.mission2 = "Run away";
    });
    dialoge2& line = *GameObject::Find("typer")->GetComponent<dialoge2>();
    sim.Advance(0.5);
    EXPECT_EQ(text->text, "Hi");
    EXPECT_TRUE(line.isMissionTyping);
    line.StartMissionMessage();
    EXPECT_FALSE(line.isMissionTyping);
    // "Hi" left the count at 2, so "Run away" goes on from its third letter. The six letters of "n
    // away" take 0.1 s apiece, with 0.3 s to spare, and joined to "Hi" they read "Hin away".
    sim.Advance(0.1 * 6 + 0.3);
    EXPECT_EQ(text->text, "Hin away");
    EXPECT_TRUE(line.isMissionTyping);

    line.StartSequence("levelComplete");
    // The success dialog is due 9.5 s after the sequence starts, so the checks fall at 9.4 and 9.6
    // s.
    sim.Advance(9.4);
    EXPECT_FALSE(shown(dialogs().success));
    sim.Advance(0.2);
    EXPECT_TRUE(shown(dialogs().success));
    EXPECT_FALSE(GameObject::Find("panel"));
}

TEST_F(StoryTextTest, HeadlineShowsSevenWordsThenHides) {
    LoadWith<MessageText>(3, [this](MessageText& m) {
        m.TM = text.get();
        m.gameObject().AddComponent<AudioSource>().playOnAwake = false;
    });
    std::vector<std::string> words;
    for (int i = 0; i < 60; ++i) {
        sim.Step();
        // A word stays up for several frames, so it is stored just when it differs from the one
        // before; blanks between words are dropped.
        if (!text->text.empty() && (words.empty() || words.back() != text->text)) words.push_back(text->text);
    }
    EXPECT_EQ(words, (std::vector<std::string>{"Criminal", "is", "Breaking", "Out", "his", "Gang", "Members "}));
    EXPECT_TRUE(text->gameObject().activeSelf());
    sim.Advance(2.2);
    EXPECT_FALSE(text->gameObject().activeSelf());
}

TEST_F(StoryTextTest, IntroEndsBySwitchingTheCameraAndShowingTheMissionDialog) {
    // Static, so it outlives scene loads; it is set before the load to give the intro a known
    // start, and the last check expects it true again.
    SmoothFollow::changecam1 = true;
    LoadWith<LevelStart>(4, [this](LevelStart& start) {
        start.levelStartTime = 2;
        start.fake = &text->gameObject();
        start.skipbtn = &text->gameObject();
    });
    GameObject::Find("typer")->GetComponent<LevelStart>()->Md = dialogs().MD;  // read when the intro ends
    Ref<SmoothFollow> camera = GameObject::Find("Level camera")->GetComponent<SmoothFollow>();
    camera->target2 = &GameObject::Find("hud")->transform();
    // The intro lasts the 2 s set above; the checks at 1.9 and 2.1 s stand on either side of its
    // end.
    sim.Advance(1.9);
    EXPECT_FALSE(shown(dialogs().MD));
    sim.Advance(0.2);
    EXPECT_TRUE(shown(dialogs().MD));
    EXPECT_EQ(camera->target, camera->target2);
    EXPECT_FLOAT_EQ(camera->distance, 1.63f);
    EXPECT_TRUE(SmoothFollow::changecam1);
}

}  // namespace
