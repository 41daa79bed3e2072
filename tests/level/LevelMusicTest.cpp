/*
 * Checks which music the audio module is asked for as a level loads, ends or runs short of time.
 * The fixture first puts the three parsed tracks into the asset library, then a test loads a level
 * and reads the silent backend's record of the current music, the stings and the tense flag.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioModule.h"
#include "engine/audio/MusicTrack.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneFile.h"
#include "support/LevelFixture.h"

using namespace level_testing;

namespace {

struct LevelMusicTest : ::testing::Test, LevelFixture {
    LevelMusicTest() {
        for (const char* name : {"level", "success", "failure"}) {
            const auto file = DefaultAssetFolder() / "music" / (std::string(name) + ".json");
            AssetLibrary::Get().Add(ParseMusicTrack(ReadTextFile(file), file.string(), name));
        }
    }
    SilentAudioBackend& played() { return AudioModule::Find()->recorder(); }
};

TEST_F(LevelMusicTest, ALevelPlaysTheLevelTrackItsResultsPlayTheirStings) {
    struct Case {
        const char* method;
        const char* sting;
    };
    const Case cases[] = {{"Dia_Success", "success"}, {"Dia_Failed", "failure"}, {"Dia_TimesUp", "failure"}, {"Dia_GameOver", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        Load(7);
        EXPECT_EQ(played().music(), "level");
        // Clearing after the load leaves just the call below to compare; a null sting expects an
        // empty list.
        played().Clear();
        mainCamera()->SendMessage(c.method);
        EXPECT_EQ(played().stings(), c.sting ? std::vector<std::string>{c.sting} : std::vector<std::string>{});
    }
}

TEST_F(LevelMusicTest, TheMusicTurnsTenseInTheLastSecondsAndCalmsWithTheNextLoad) {
    Load(5);
    clock().SetEnabled(true);
    sim.Step();  // the countdown starts from the level's limit
    // One frame leaves about 0.48 s above the threshold, so the music is still calm; the next 30
    // frames take 0.5 s and cross it.
    clock().timeToCompleteLevel = TimeController::kTenseMusicSecondsLeft + 0.5f;
    sim.Step();
    EXPECT_FALSE(played().musicTense());
    sim.Step(30);  // half a second later
    EXPECT_TRUE(played().musicTense());
    Load(5);
    EXPECT_FALSE(played().musicTense());
}

}  // namespace
