// The audio toolkit: items and categories from the catalogues, what plays at which
// volume, one-shots ending in real time, and what the transcript shows.
#include "TranscriptLines.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioItem.h"
#include "engine/audio/AudioSystem.h"
#include "support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>

namespace vz::test {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;

// An output that remembers what it was told, voice by voice.
class RecordingOutput final : public IAudioOutput {
public:
    // Entries are added and updated but not erased, so an ended voice can still be read with its
    // last volume; `stopped` tells it from one that plays.
    struct Voice {
        std::string item;
        std::string file;
        float volume = 0.f;
        bool stopped = false;
    };
    // A reference to the fixture's map, since the output itself is handed over to the audio system
    // and the tests go on reading what it recorded.
    std::map<VoiceId, Voice>& voices;
    explicit RecordingOutput(std::map<VoiceId, Voice>& v) : voices(v) {}
    // Each start needs an id of its own: a reused id would overwrite the earlier record, and a
    // restarted loop would then count as one voice instead of two.
    double Start(VoiceId id, const AudioItem& item, const std::string& file, float volume) override {
        voices[id] = {item.name, file, volume, false};
        return 0.0;
    }
    // An id that was not started would get a blank entry here, so an empty map also shows that no
    // volume change or stop reached the output.
    void SetVolume(VoiceId id, float volume) override { voices[id].volume = volume; }
    void Stop(VoiceId id) override { voices[id].stopped = true; }
};

class AudioToolkit : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        // The entries differ in what they leave out: GameMusic has no file, SpearUp neither file
        // nor length, and the last two name files outside the content folder.
        content->AddCatalog("audio", R"({"entries": {
            "MenuMusic":  {"category": "Music", "loop": true, "file": "audio/menu.ogg"},
            "GameMusic":  {"category": "Music", "loop": true},
            "Ambient":    {"category": "Ambient", "loop": true},
            "ColectCoin": {"category": "Player", "volume": 0.5, "length": 0.5},
            "SpearUp":    {"category": "Traps"},
            "Spikes_Up":  {"category": "Traps", "length": 0.3},
            "Escape":     {"category": "Other", "file": "../../etc/passwd"},
            "Rooted":     {"category": "Other", "file": "/tmp/x.ogg"}}})");
        // Ambient, Traps and Other are left out on purpose, so the tests also meet categories that
        // have no volume of their own in the catalogue.
        content->AddCatalog("audio_categories", R"({"entries": {"Music": {"volume": 1}, "Player": {"volume": 0.8}}})");
        Start();
        // With 0.1 s to a frame, frame counts turn straight into seconds: five frames are 0.5 s.
        runtime->SetFrameClock(std::make_unique<SimulatedFrameClock>(0.1));
        audio = runtime->GetSystem<AudioSystem>();
        ASSERT_NE(audio, nullptr);
        // The output goes in before a test plays anything, so no voice is missed.
        audio->SetOutput(std::make_unique<RecordingOutput>(voices));
    }
    // The newest voice the output started for `item`.
    const RecordingOutput::Voice* Newest(const std::string& item) const {
        // The map runs in ascending id order and the last match wins, which is the newest voice as
        // long as ids grow. Null means none was started. Map entries stay where they are when
        // others are added, so the pointer remains good.
        const RecordingOutput::Voice* found = nullptr;
        for (const auto& [id, v] : voices)
            if (v.item == item) found = &v;
        return found;
    }
    AudioSystem* audio = nullptr;
    std::map<VoiceId, RecordingOutput::Voice> voices;
};

TEST_F(AudioToolkit, PlaysStopsAndVolumeChangesAreRecorded) {
    TranscriptLines transcript;
    Audio::Play("MenuMusic");
    Audio::Play("ColectCoin");
    Audio::SetCategoryVolume("Music", 0.5f);
    Audio::StopCategory("Music");
    // No frame has run yet, so it is this call that ends the coin and not its 0.5 s length.
    Audio::Stop("ColectCoin");
    Audio::Stop("Ambient");   // not playing: still the game's call, still recorded
    Audio::SetGlobalVolume(0.25f);
    // Lines come in call order. 0.5 and 0.25 are exact in binary, so the expected text does not
    // hang on how a rounded float is printed.
    EXPECT_THAT(transcript.Of("audio"),
                ElementsAre(R"({"play":"MenuMusic"})", R"({"play":"ColectCoin"})", R"({"volume":"Music","value":0.5})",
                            R"({"stop_category":"Music"})", R"({"stop":"ColectCoin"})", R"({"stop":"Ambient"})",
                            R"({"global_volume":0.25})"));
    EXPECT_FALSE(Audio::IsPlaying("MenuMusic"));
    EXPECT_FALSE(Audio::IsPlaying("ColectCoin"));
    // IsPlaying asks the system; this asks whether the output was told as well.
    EXPECT_TRUE(Newest("MenuMusic")->stopped);
}

TEST_F(AudioToolkit, StoppingACategoryStopsOnlyItsItems) {
    Audio::Play("MenuMusic");
    Audio::Play("Ambient");
    Audio::Play("SpearUp");
    Audio::StopCategory("Music");
    // Ambient loops just as MenuMusic does, so its survival shows that the category decides. The
    // list is in starting order.
    EXPECT_THAT(audio->Playing(), ElementsAre("Ambient", "SpearUp"));
}

TEST_F(AudioToolkit, CategoryAndGlobalVolumesApplyToWhatIsPlayingAndWhatStartsLater) {
    Audio::Play("MenuMusic");    // item 1 × Music 1
    Audio::Play("ColectCoin");   // item 0.5 × Player 0.8 (from the catalogue)
    EXPECT_FLOAT_EQ(Newest("MenuMusic")->volume, 1.f);
    EXPECT_FLOAT_EQ(Newest("ColectCoin")->volume, 0.4f);

    Audio::SetCategoryVolume("Music", 0.f);   // the Music setting switched off
    EXPECT_FLOAT_EQ(Newest("MenuMusic")->volume, 0.f);
    EXPECT_FALSE(Newest("MenuMusic")->stopped);   // it keeps playing, silent
    EXPECT_TRUE(Audio::IsPlaying("MenuMusic"));
    // Player's voice keeps 0.5 × 0.8 = 0.4; a change to Music must not leak into it.
    EXPECT_FLOAT_EQ(Newest("ColectCoin")->volume, 0.4f);

    Audio::SetGlobalVolume(0.5f);
    // Item, category and global volume multiply: 0.5 × 0.8 × 0.5 = 0.2, on a voice that was
    // already playing.
    EXPECT_FLOAT_EQ(Newest("ColectCoin")->volume, 0.2f);
    Audio::Play("SpearUp");   // Traps is not listed: it starts at 1
    EXPECT_FLOAT_EQ(Newest("SpearUp")->volume, 0.5f);

    Audio::SetCategoryVolume("Music", 1.f);
    // The silenced voice was kept, so it comes back without a new Play, at 1 × 1 × 0.5.
    EXPECT_FLOAT_EQ(Newest("MenuMusic")->volume, 0.5f);
}

TEST_F(AudioToolkit, VolumesAreClampedAndNonNumbersRefused) {
    struct Case { float given; float kept; bool warned; };
    // The rows share one category and run in order. The 0 expected after the NaN is what the -1
    // row left behind, so reordering the rows changes what the last one must expect. Clamping is
    // silent; a NaN warns.
    const Case cases[] = {{0.3f, 0.3f, false}, {2.f, 1.f, false}, {-1.f, 0.f, false}, {std::nanf(""), 0.f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        log.Clear();
        Audio::SetCategoryVolume("Other", c.given);
        EXPECT_FLOAT_EQ(Audio::CategoryVolume("Other"), c.kept);
        EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), c.warned ? 1 : 0);
    }
}

TEST_F(AudioToolkit, AnUnknownItemWarnsOncePerNameAndPlaysNothing) {
    TranscriptLines transcript;
    Audio::Play("Nope");
    Audio::Play("Nope");
    // Unlike the known but silent "Ambient" above, stopping a name that is not in the catalogue
    // leaves no transcript line.
    Audio::Stop("Nope");
    Audio::Play("AlsoNope");
    // The quotes belong to the search text: without them the line about "AlsoNope" would be
    // counted too.
    EXPECT_EQ(log.Count("\"Nope\""), 1);
    EXPECT_EQ(log.Count("\"AlsoNope\""), 1);
    EXPECT_TRUE(voices.empty());
    EXPECT_FALSE(Audio::IsPlaying("Nope"));
    EXPECT_TRUE(transcript.Of("audio").empty());
}

TEST_F(AudioToolkit, OneShotsEndAfterTheirLengthInRealTimeAndLoopsPlayOnWhilePaused) {
    // Game time stands still from here on, so whatever ends below was timed by the real clock.
    Time::SetScale(0.f);
    Audio::Play("ColectCoin");   // 0.5 s
    Audio::Play("SpearUp");      // no length: 1 s
    Audio::Play("Spikes_Up");    // 0.3 s, which as a float is a hair more
    Audio::Play("GameMusic");    // loops
    // Three frames come to about 0.3, while 0.3f is about 0.30000001. A strict comparison would
    // keep the sound for a fourth frame.
    runtime->RunFrames(3);
    EXPECT_FALSE(Audio::IsPlaying("Spikes_Up"));
    runtime->Frame();            // 0.4 s
    EXPECT_TRUE(Audio::IsPlaying("ColectCoin"));
    runtime->Frame();            // 0.5 s
    EXPECT_FALSE(Audio::IsPlaying("ColectCoin"));
    EXPECT_TRUE(Newest("ColectCoin")->stopped);
    EXPECT_TRUE(Audio::IsPlaying("SpearUp"));
    // Ten frames in all: 3 + 1 + 1 + 5.
    runtime->RunFrames(5);       // 1 s
    EXPECT_FALSE(Audio::IsPlaying("SpearUp"));
    runtime->RunFrames(600);
    EXPECT_TRUE(Audio::IsPlaying("GameMusic"));
    EXPECT_THAT(audio->Playing(), ElementsAre("GameMusic"));
}

TEST_F(AudioToolkit, ALoopingItemPlaysOnceAtATimeWhileOneShotsOverlap) {
    Audio::Play("MenuMusic");
    Audio::Play("MenuMusic");
    Audio::Play("ColectCoin");
    Audio::Play("ColectCoin");
    EXPECT_THAT(audio->Playing(), ElementsAre("MenuMusic", "ColectCoin", "ColectCoin"));
    int menuVoices = 0, menuStopped = 0;
    // Playing() no longer lists the replaced voice, so the restart is counted from the output's
    // records.
    for (const auto& [id, v] : voices)
        if (v.item == "MenuMusic") {
            ++menuVoices;
            menuStopped += v.stopped;
        }
    EXPECT_EQ(menuVoices, 2);    // restarted: the first voice was stopped
    EXPECT_EQ(menuStopped, 1);
}

TEST_F(AudioToolkit, ACategoryFadeLowersTheVolumeThenStops) {
    Audio::Play("MenuMusic");
    Audio::StopCategory("Music", 0.5f);
    runtime->RunFrames(2);   // 0.2 of 0.5 s
    EXPECT_TRUE(Audio::IsPlaying("MenuMusic"));
    // 0.2 of 0.5 s is 40% of the fade, leaving 0.6 of the starting volume 1. The tolerance takes
    // up rounding from the summed frames.
    EXPECT_THAT(Newest("MenuMusic")->volume, FloatNear(0.6f, 1e-4f));
    runtime->RunFrames(3);
    EXPECT_FALSE(Audio::IsPlaying("MenuMusic"));
    EXPECT_TRUE(Newest("MenuMusic")->stopped);
}

TEST_F(AudioToolkit, SoundFilesAreUsedOnlyFromInsideTheContentFolder) {
    struct Case { const char* item; const char* file; bool error; };
    // No file at all is a normal entry and logs nothing; climbing out with ".." or starting at the
    // root is an error.
    const Case cases[] = {{"MenuMusic", "audio/menu.ogg", false},
                          {"GameMusic", "", false},
                          {"Escape", "", true},
                          {"Rooted", "", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        log.Clear();
        Audio::Play(c.item);
        Audio::Play(c.item);   // told once per item
        ASSERT_NE(Newest(c.item), nullptr);
        EXPECT_EQ(Newest(c.item)->file, c.file);
        EXPECT_EQ(log.CountAtLeast(LogLevel::Error), c.error ? 1 : 0);
        EXPECT_TRUE(Audio::IsPlaying(c.item));   // a bad file plays silent, it does not fail
    }
}

TEST_F(AudioToolkit, AnItemGivenAnotherFileInPlayPlaysTheNewFile) {
    // The path is put together at the first play and kept: an entry replaced under the same
    // name must not go on playing the old file.
    Audio::Play("MenuMusic");
    EXPECT_EQ(Newest("MenuMusic")->file, "audio/menu.ogg");
    auto* catalog = runtime->GetContent().GetCatalog<AudioItem>();
    ASSERT_NE(catalog, nullptr);
    // A copy: editing it changes nothing in the catalogue until Put.
    AudioItem item = *catalog->Get("MenuMusic");
    item.file = "audio/other.ogg";
    catalog->Put("MenuMusic", item);
    // The item loops, so this starts a new voice, and Newest reads that one.
    Audio::Play("MenuMusic");
    EXPECT_EQ(Newest("MenuMusic")->file, "audio/other.ogg");
    item.file = "../outside.ogg";
    catalog->Put("MenuMusic", item);
    // Cleared after Put, so the one error counted below comes from playing the entry.
    log.Clear();
    Audio::Play("MenuMusic");
    EXPECT_EQ(Newest("MenuMusic")->file, "");
    EXPECT_EQ(log.CountAtLeast(LogLevel::Error), 1);
}

} // namespace
} // namespace vz::test
