/*
 * Follows a score from JSON text to sound: parsing into notes, the errors for bad scores,
 * rendering into a buffer that loops, and playback through the mixer. Further tests load the
 * game's own tracks, and check how scene loads and the Music calls reach the silent backend.
 * kScore serves both the parsing test and the seam test, so a change to its lines moves the
 * expected numbers of the first and the sound measured by the second.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/Simulation.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/Music.h"
#include "engine/audio/MusicTrack.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneFile.h"

using namespace engine;

namespace {

// Long releases, an echo and the reverb all ring past the end of the piece: what a loop must carry
// over its seam. A smooth wave, so that a jump at the seam would stand out.
constexpr const char* kScore = R"({
  "bpm": 150, "loop": true,
  "instruments": {
    "pad": {"wave": "triangle", "attack": 0.01, "release": 2.0, "detune": 10, "echo": 0.5, "reverb": 0.6},
    "kick": {"drum": "kick"}
  },
  "patterns": {
    "a": {"pad": "C3/E3/G3 - - - . . . . A2 - - - - - - E4!", "kick": ". . x . X . . ."},
    "b": {"pad": "F2 - - - - - - - G2 - - - - - - -"}
  },
  "song": ["a", "b"],
  "tense": ["a+b", "b"]
})";

// Finds the largest jump between neighbouring frames, each channel compared with itself. The range
// counts frames, not floats: sample c of frame i lies at 2 * i + c. The last frame read is to - 1,
// and a range of fewer than two frames gives 0.
float LargestStep(const std::vector<float>& stereo, std::size_t from, std::size_t to) {
    float largest = 0;
    for (std::size_t i = from; i + 1 < to; ++i)
        for (int c = 0; c < 2; ++c) largest = std::max(largest, std::abs(stereo[2 * (i + 1) + c] - stereo[2 * i + c]));
    return largest;
}

TEST(MusicTrack, AScoreReadsIntoNotesWithHeldStepsChordsAccentsAndRepeatingLines) {
    const MusicTrack t = ParseMusicTrack(kScore, "score.json", "score");
    // Each pattern's pad line has 16 steps, and the song plays two patterns.
    EXPECT_EQ(t.steps, 32);
    // Four steps to a beat: 32 steps at 150 beats a minute last 32 * 0.4 / 4 = 3.2 seconds.
    EXPECT_FLOAT_EQ(t.Seconds(), 32 * 60.0f / 150 / 4);
    ASSERT_EQ(t.instruments.size(), 2u);
    const auto pad = [&](const MusicNote& n) { return t.instruments[n.instrument].name == "pad"; };
    std::vector<MusicNote> pads, kicks;
    // Sorting by instrument lets the checks below count within one line of the score, however the
    // two instruments are interleaved in the note list.
    for (const MusicNote& n : t.calm) (pad(n) ? pads : kicks).push_back(n);
    ASSERT_EQ(pads.size(), 7u);  // a chord of three, A2, E4, F2, G2
    EXPECT_EQ(pads[0].pitch, 48);
    // The step that names the chord plus the three dashes after it.
    EXPECT_EQ(pads[0].length, 4);
    EXPECT_EQ(pads[3].length, 7);  // A2 held over six steps
    // The exclamation mark after E4 is an accent, which gives full velocity.
    EXPECT_EQ(pads[4].velocity, 1.0f);
    // F2 opens pattern "b", so its step counts from the start of the song: 16 steps of "a" come
    // before it.
    EXPECT_EQ(pads[5].step, 16);
    // The hits at steps 2 and 4 come again at 10 and 12. Pattern "b" has no kick line and adds
    // none.
    EXPECT_EQ(kicks.size(), 4u);  // an eight-step line repeats over the sixteen steps
    EXPECT_EQ(kicks[0].step, 2);
    EXPECT_EQ(kicks[1].velocity, 1.0f);
    // The plus sign layers patterns: "a+b" has 11 + 2 notes and the "b" after it 2 more, 15 in
    // all, against 13 in the calm version.
    EXPECT_GT(t.tense.size(), t.calm.size());
}

TEST(MusicTrack, MistakesInAScoreAreOneLineNamingThePlace) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each message is only a fragment that the error text must contain. In the "tense" case every
    // pattern is a single step, so playing "p" twice lasts 2 steps against the song's 1.
    const Case cases[] = {
        {R"({"instruments": {"a": {}}, "patterns": {"p": {"a": "C4"}}, "song": ["p"], "tempo": 3})", "score.json: unknown key \"tempo\""},
        {R"({"instruments": {"a": {"wave": "buzz"}}, "patterns": {}, "song": []})", "instrument \"a\": unknown wave \"buzz\""},
        {R"({"instruments": {"a": {"gain": 9}}, "patterns": {}, "song": []})", "\"gain\" must be from"},
        {R"({"instruments": {"a": {}}, "patterns": {"p": {"a": "C4 H2"}}, "song": ["p"]})", "song \"p\": \"H2\" is neither a note"},
        {R"({"instruments": {"a": {}}, "patterns": {"p": {"b": "C4"}}, "song": ["p"]})", "pattern \"p\": no instrument \"b\""},
        {R"({"instruments": {"a": {}}, "patterns": {"p": {"a": "C4"}}, "song": ["p+q"]})", "song: no pattern \"q\""},
        {R"({"instruments": {"a": {}}, "patterns": {"p": {"a": "C4"}}, "song": ["p"], "tense": ["p", "p"]})", "\"tense\" lasts 2 steps, the song 1"},
        {R"({"instruments": {"a": {}}, "patterns": {"p": {"a": "C4"}}})", "\"song\" is missing"},
        {R"({"instruments": {"a": {}}, )", "score.json: malformed JSON"},
        // A number no double holds is the parser's out_of_range; one past a float's range is out of range.
        {R"({"bpm": 1e999, "instruments": {"a": {}}, "patterns": {}, "song": []})", "score.json: malformed JSON"},
        {R"({"bpm": 1e300, "instruments": {"a": {}}, "patterns": {}, "song": []})", "\"bpm\" must be from"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            (void)ParseMusicTrack(c.json, "score.json", "score");
            // Reached only when the parser returns without throwing, which would mean that a
            // faulty score was accepted.
            ADD_FAILURE() << "accepted";
        } catch (const SceneFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(MusicTrack, ALoopHasNoClickAtItsSeamEvenWithSoundRingingPastItsEnd) {
    const MusicTrack t = ParseMusicTrack(kScore, "score.json", "score");
    const MusicBuffer b = RenderMusic(t, 22050);
    const std::size_t n = b.frames();
    // The buffer is exactly as long as the piece, 3.2 * 22050 = 70560 frames, so the ringing tails
    // may not lengthen it.
    ASSERT_EQ(n, static_cast<std::size_t>(std::llround(t.Seconds() * 22050)));
    // The loop below uses the same n to find the last frame of both versions.
    ASSERT_EQ(b.tense.size(), b.calm.size());
    // The step across the seam is no larger than the steps the music takes anyway near it.
    for (const auto* buffer : {&b.calm, &b.tense}) {
        // On repeating, the last frame (floats 2n - 2 and 2n - 1) is followed by the first (floats
        // 0 and 1), so their difference is the jump a listener would hear.
        const float seam = std::max(std::abs((*buffer)[0] - (*buffer)[2 * n - 2]), std::abs((*buffer)[1] - (*buffer)[2 * n - 1]));
        const float around = std::max(LargestStep(*buffer, 0, 256), LargestStep(*buffer, n - 256, n));
        EXPECT_LE(seam, around * 1.05f + 1e-4f);
        // An absolute limit as well: music with large steps all around its seam would pass the
        // relative check alone.
        EXPECT_LT(seam, 0.05f);
    }

    // And played through the mixer, twice round, the output never jumps at the seam.
    AudioMixer mixer(22050);
    mixer.PlayMusic(std::make_shared<MusicBuffer>(b), 0.001f);
    // Room for one whole pass and 2000 frames of the next, so the seam at frame n lies inside the
    // output.
    std::vector<float> out(2 * (n + 2000));
    // 1000 stereo frames are 2000 floats. The fade of 0.001 s takes only about 22 frames at this
    // rate, and the next call carries on from where this one ends.
    mixer.Mix(std::span(out).first(2 * 1000));  // the fade in is over
    mixer.Mix(std::span(out).subspan(2 * 1000));
    const float seamOut = LargestStep(out, n - 8, n + 8);
    EXPECT_LE(seamOut, LargestStep(out, n - 512, n + 512) + 1e-6f);
}

TEST(MusicTrack, TheGamesTracksReadAndLastAsComposed) {
    Simulation sim;
    // Each text returned is a loading error, reported as its own failure, so one bad asset does
    // not hide the others.
    for (const std::string& e : LoadAssetFolder(sim.engine(), DefaultAssetFolder())) ADD_FAILURE() << e;
    struct Expect {
        const char* name;
        bool loop, tense;
    };
    for (const Expect& e : {Expect{"menu", true, false}, Expect{"level", true, true}, Expect{"ending", true, false},
                            Expect{"success", false, false}, Expect{"failure", false, false}}) {
        SCOPED_TRACE(e.name);
        const MusicTrack* t = AssetLibrary::Get().Find<MusicTrack>(e.name);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->loop, e.loop);
        EXPECT_EQ(t->tense.empty(), !e.tense);
        // Looping tracks must be long enough not to tire, the ones played once short.
        if (e.loop) EXPECT_GT(t->Seconds(), 15.0f);
        else EXPECT_LT(t->Seconds(), 6.0f);
    }
}

// Registers two one-note tracks that name the scenes they belong to, then adds empty scenes. Scene
// 45 is listed by neither track, which lets a test see what a load does when no track claims the
// scene.
struct MusicModule : ::testing::Test {
    Simulation sim;
    void SetUp() override {
        AssetLibrary::Get().Add(ParseMusicTrack(R"({"scenes": [40, 42], "instruments": {"a": {}}, "patterns": {"p": {"a": "C4"}}, "song": ["p"]})",
                                                "calm.json", "calm"));
        AssetLibrary::Get().Add(ParseMusicTrack(R"({"scenes": [41], "loop": false, "instruments": {"a": {}}, "patterns": {"p": {"a": "C4"}}, "song": ["p"]})",
                                                "other.json", "other"));
        for (int index : {40, 41, 42, 45}) sim.AddScene(index, "scene" + std::to_string(index), [](Scene&) {});
    }
    SilentAudioBackend& played() { return AudioModule::Find()->recorder(); }
};

TEST_F(MusicModule, ASceneLoadStartsItsTrackEndsTheTensionAndKeepsATrackThatGoesOn) {
    sim.LoadScene(40);
    EXPECT_EQ(played().music(), "calm");
    // Set while "calm" plays, so that the load of scene 41 has a tension to end.
    Music::SetTension(true);
    EXPECT_TRUE(played().musicTense());
    sim.LoadScene(41);
    EXPECT_EQ(played().music(), "other");
    EXPECT_FALSE(played().musicTense());
    sim.LoadScene(45);  // no track lists it: the music goes on
    EXPECT_EQ(played().music(), "other");
    Music::Play("");
    EXPECT_EQ(played().music(), "");
}

TEST_F(MusicModule, StingsAreRecordedAndUnknownNamesAreOneLogLineEach) {
    sim.LoadScene(40);
    // "other" is an ordinary track with looping off. Playing it as a sting puts it in the list of
    // stings and leaves the name of the current music alone.
    Music::Sting("other");
    Music::Sting("fanfare");
    Music::Play("nothing");
    EXPECT_EQ(played().stings(), std::vector<std::string>{"other"});
    // Asking for an unknown track does not keep the old one: "calm", started by scene 40, is no
    // longer the current music.
    EXPECT_EQ(played().music(), "");
    EXPECT_EQ(sim.log().Count("Music: no sting \"fanfare\""), 1u);
    EXPECT_EQ(sim.log().Count("Music: no track \"nothing\""), 1u);
}

}  // namespace
