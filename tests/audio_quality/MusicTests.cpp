// Phase music and the Music and Sound settings.
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSystem.h"
#include "game/GameTypes.h"
#include "game/audio_quality/MusicAndSoundControl.h"
#include "game/core/SceneLoader.h"
#include "support/RuntimeFixture.h"

#include <fstream>
#include <sstream>

namespace vz::test {
namespace {

// Runs the music control against a small audio catalog and checks which pieces play and how loud
// each category is for given Music and Sound settings. A test writes the settings, starts the
// runtime, loads a scene that holds the control and runs one frame; after that it calls the
// control and reads the result back from Audio. The control is reached through its static
// Instance, which the fixture clears before and after each test so that no test sees the control
// of another.
class Music : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        RegisterGameTypes();
        MusicAndSoundControl::Instance = nullptr;
        std::string items = R"({"entries": {)";
        // Each row is name, category and loop flag. The flag is text because it is pasted unquoted
        // into the JSON, where it becomes a boolean. The victory and defeat pieces share "Other",
        // so one category volume governs all four.
        const char* const list[][3] = {{"MenuMusic", "Music", "true"},      {"GameMusic", "Music", "true"},
                                       {"Ambient", "Ambient", "true"},      {"VictoryRoomMusic", "Other", "false"},
                                       {"VictoryMusic", "Other", "false"},  {"Defeath", "Other", "false"},
                                       {"DefeathMusic", "Other", "false"}};
        for (std::size_t i = 0; i < std::size(list); ++i)
            items += std::string(i ? "," : "") + "\"" + list[i][0] + "\": {\"category\": \"" + list[i][1] + "\", \"loop\": " + list[i][2] +
                     ", \"length\": 5}";
        items += "}}";
        content->AddCatalog("audio", items);
        content->AddScene("A", R"({"objects": [{"name": "Sound", "components": [{"type": "MusicAndSoundControl"}]}]})");
    }
    // A negative argument leaves that setting unwritten, which is how a test gets a missing one.
    // The settings are written before the scene loads, so they are in place when the control comes
    // up. The returned reference relies on scene "A" having set Instance.
    MusicAndSoundControl& Boot(int music, int sound) {
        if (music >= 0) Platform::Prefs().SetInt("Music", music);
        if (sound >= 0) Platform::Prefs().SetInt("Sound", sound);
        Start();
        LoadNow("A");
        runtime->Frame();
        return *MusicAndSoundControl::Instance;
    }
    void TearDown() override {
        MusicAndSoundControl::Instance = nullptr;
        RuntimeFixture::TearDown();
    }
};

TEST_F(Music, MissingSettingsCountAsOn) {
    MusicAndSoundControl& m = Boot(-1, -1);
    EXPECT_TRUE(m.MusicBool);
    EXPECT_TRUE(m.SoundBool);
    m.StartInGameMusic();
    EXPECT_TRUE(Audio::IsPlaying("GameMusic"));
    EXPECT_TRUE(Audio::IsPlaying("Ambient"));
}

// Starting a room brings its music; a room that cannot start brings none.
TEST_F(Music, AStartedRoomPlaysTheInGameMusic) {
    content->AddScene("R1", R"({"objects": []})");
    content->AddScene("B", R"({"objects": [{"name": "Sound", "components": [{"type": "MusicAndSoundControl"}]},
        {"name": "Sequencing", "components": [{"type": "SceneLoader"}]}]})");
    // Boot is not used here because its scene "A" has no SceneLoader. No setting is written
    // either, so both count as on.
    Start();
    LoadNow("B");
    runtime->Frame();
    SceneLoader& loader = *SceneLoader::Instance;
    ScenesForSingleGame broken;
    // No scene of this name was added, so the room cannot start. The same loader then starts "R1",
    // which shows that a failed start does not block the next.
    broken.SceneNames = {"Nowhere"};
    loader.StartRoom(broken, 0);
    EXPECT_FALSE(Audio::IsPlaying("GameMusic"));
    ScenesForSingleGame room;
    room.SceneNames = {"R1"};
    loader.StartRoom(room, 0);
    EXPECT_TRUE(Audio::IsPlaying("GameMusic"));
    EXPECT_TRUE(Audio::IsPlaying("Ambient"));
}

TEST_F(Music, MusicOffSkipsPlayMusicAndSilencesTheMenuMusic) {
    MusicAndSoundControl& m = Boot(0, 1);
    m.StartInGameMusic();
    EXPECT_FALSE(Audio::IsPlaying("GameMusic"));
    m.StartMenuMusic();
    EXPECT_TRUE(Audio::IsPlaying("MenuMusic"));   // started, in a silent category
    EXPECT_EQ(Audio::CategoryVolume("Music"), 0.f);
    EXPECT_FALSE(Audio::IsPlaying("Ambient"));
}

TEST_F(Music, SoundOffSkipsVictoryAndDefeatPiecesAndTheAmbientLoop) {
    MusicAndSoundControl& m = Boot(1, 0);
    // 0.5 is neither silent nor full, so both a mute and a reset to full volume would show up
    // below.
    Audio::SetCategoryVolume("Traps", 0.5f);
    m.StartInGameMusic();
    EXPECT_EQ(Audio::CategoryVolume("Other"), 0.f);
    EXPECT_EQ(Audio::CategoryVolume("Player"), 0.f);
    EXPECT_EQ(Audio::CategoryVolume("Traps"), 0.5f);   // keeps its last volume
    EXPECT_FALSE(Audio::IsPlaying("Ambient"));
    EXPECT_TRUE(Audio::IsPlaying("GameMusic"));
    m.StartRoomVictoryMusic();
    EXPECT_FALSE(Audio::IsPlaying("VictoryRoomMusic"));
    EXPECT_FALSE(Audio::IsPlaying("GameMusic"));   // the music category was stopped
    m.StartDefeathMusic();
    EXPECT_FALSE(Audio::IsPlaying("Defeath"));
    EXPECT_FALSE(Audio::IsPlaying("DefeathMusic"));
}

TEST_F(Music, DefeatStopsThePlayMusicAndPlaysBothPieces) {
    MusicAndSoundControl& m = Boot(1, 1);
    m.StartInGameMusic();
    m.StartDefeathMusic();
    EXPECT_FALSE(Audio::IsPlaying("GameMusic"));
    EXPECT_TRUE(Audio::IsPlaying("Defeath"));
    EXPECT_TRUE(Audio::IsPlaying("DefeathMusic"));
    // Both settings are on in this test, so these zero volumes belong to the defeat itself and not
    // to a setting.
    EXPECT_EQ(Audio::CategoryVolume("Player"), 0.f);
    EXPECT_EQ(Audio::CategoryVolume("Ambient"), 0.f);
}

// The shipped sounds: the victory and defeat pieces are heard exactly when the Sound
// setting is on, whatever the Music setting says (their category is switched by Sound).
TEST_F(Music, WithTheShippedSoundsTheResultPiecesFollowTheSoundSettingAlone) {
    struct Case {
        int music, sound;
    };
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{1, 0}, Case{0, 0}}) {
        SCOPED_TRACE(testing::Message() << "music " << c.music << ", sound " << c.sound);
        // Each case needs a fresh runtime. Tearing down first closes the one from the framework's
        // own SetUp, and its final TearDown closes the last case, so the calls stay paired.
        TearDown();
        SetUp();
        std::ifstream in(std::string(VZ_TEST_CONTENT_DIR) + "/catalogs/audio.json");
        std::stringstream shipped;
        shipped << in.rdbuf();
        // This goes in under the same name as the small catalog from SetUp, so it has to come
        // after SetUp and before Boot.
        content->AddCatalog("audio", shipped.str());
        MusicAndSoundControl& m = Boot(c.music, c.sound);
        m.StartMenuMusic();     // the menu: the Music setting on its category
        m.StartInGameMusic();   // a room: the Sound setting on "Other" and "Player"
        m.StartDefeathMusic();
        runtime->Frame();
        for (const char* piece : {"Defeath", "DefeathMusic"}) {
            EXPECT_EQ(Audio::IsPlaying(piece), c.sound == 1) << piece;
            if (c.sound == 1) {
                // Playing alone proves little, since a piece can run in a silent category; the
                // voice must also have volume.
                EXPECT_GT(runtime->GetSystem<AudioSystem>()->VoiceVolume(piece), 0.f) << piece << " plays silent";
            }
        }
        // The victory pieces follow in the same runtime, so a defeat must not leave their category
        // silent.
        m.StartRoomVictoryMusic();
        m.StartVictoryMusic();
        runtime->Frame();
        for (const char* piece : {"VictoryRoomMusic", "VictoryMusic"}) {
            EXPECT_EQ(Audio::IsPlaying(piece), c.sound == 1) << piece;
            if (c.sound == 1) {
                EXPECT_GT(runtime->GetSystem<AudioSystem>()->VoiceVolume(piece), 0.f) << piece << " plays silent";
            }
        }
    }
}

} // namespace
} // namespace vz::test
