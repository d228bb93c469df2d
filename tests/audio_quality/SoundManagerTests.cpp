// The settings pop-up's sound and music toggles.
#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "game/GameTypes.h"
#include "game/audio_quality/MusicAndSoundControl.h"
#include "game/audio_quality/SoundManager.h"
#include "support/RuntimeFixture.h"

namespace vz::test {
namespace {

// Loads a menu with a SoundManager, its four icons and a MusicAndSoundControl, then checks that a
// setting reaches every place that holds it: the preferences, the category volumes, the icons and
// the control's own flags. A Music press mutes Music and Ambient; a Sound press mutes Other,
// Player and Traps. Boot stores no settings itself, so a test that needs some writes them first.
class Toggles : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        RegisterGameTypes();
        // A pointer left by an earlier test would stand for a control that no longer exists.
        MusicAndSoundControl::Instance = nullptr;
        content->AddCatalog("audio", R"({"entries": {"MenuMusic": {"category": "Music", "loop": true},
            "GameMusic": {"category": "Music", "loop": true}, "Ambient": {"category": "Ambient", "loop": true}}})");
        content->AddScene("Menu", R"({"objects": [{"name": "Sound", "components": [{"type": "MusicAndSoundControl"}]},
            {"name": "MusicOn", "components": [{"type": "Image"}]}, {"name": "MusicOff", "components": [{"type": "Image"}]},
            {"name": "SoundOn", "components": [{"type": "Image"}]}, {"name": "SoundOff", "components": [{"type": "Image"}]},
            {"name": "Toggles", "components": [{"type": "SoundManager", "_musicOnIcon": "/MusicOn", "_musicOffIcon": "/MusicOff",
                "_soundOnIcon": "/SoundOn", "_soundOffIcon": "/SoundOff"}]}]})");
    }
    void TearDown() override {
        MusicAndSoundControl::Instance = nullptr;
        RuntimeFixture::TearDown();
    }
    // The frame after loading lets the start code read or store the settings and set the icons
    // before a test looks at them.
    SoundManager& Boot() {
        Start();
        LoadNow("Menu");
        runtime->Frame();
        return *runtime->FindByPath("Toggles")->GetComponent<SoundManager>();
    }
    // An icon is shown or hidden through its Image's enabled flag, not by switching the object
    // off. The path must name an object with an Image.
    bool Shown(const char* icon) { return runtime->FindByPath(icon)->GetComponent<Image>()->Enabled(); }
};

TEST_F(Toggles, AFirstStartStoresBothSettingsOn) {
    SoundManager& s = Boot();
    // The default of -1 tells a missing key from a stored 0 or 1, so this passes only if the value
    // was really written.
    EXPECT_EQ(Platform::Prefs().GetInt("Sound", -1), 1);
    EXPECT_EQ(Platform::Prefs().GetInt("Music", -1), 1);
    EXPECT_TRUE(s.SoundOn());
    EXPECT_TRUE(s.MusicOn());
    EXPECT_TRUE(Shown("SoundOn"));
    EXPECT_FALSE(Shown("SoundOff"));
    for (const char* c : {"Music", "Ambient", "Other", "Player", "Traps"}) EXPECT_EQ(Audio::CategoryVolume(c), 1.f) << c;
}

TEST_F(Toggles, StoredSettingsAreAppliedAndCopiedToTheMusicControl) {
    // The two settings differ, so a mix-up of Sound and Music would show in the volumes, flags and
    // icons. They are written before Boot because they are read at start.
    Platform::Prefs().SetInt("Sound", 0);
    Platform::Prefs().SetInt("Music", 1);
    Boot();
    EXPECT_EQ(Audio::CategoryVolume("Other"), 0.f);
    EXPECT_EQ(Audio::CategoryVolume("Traps"), 0.f);
    EXPECT_EQ(Audio::CategoryVolume("Music"), 1.f);
    EXPECT_FALSE(MusicAndSoundControl::Instance->SoundBool);
    EXPECT_TRUE(MusicAndSoundControl::Instance->MusicBool);
    EXPECT_TRUE(Shown("SoundOff"));
    EXPECT_FALSE(Shown("SoundOn"));
}

TEST_F(Toggles, EachToggleIsStoredAndHeardAtOnce) {
    SoundManager& s = Boot();
    // Started before the press, to show that switching Music off lowers the volume without
    // stopping the track.
    Audio::Play("MenuMusic");
    s.OnMusicButtonClick();
    // Music off silences the ambient loop too; the music playing goes on, silent.
    EXPECT_EQ(Platform::Prefs().GetInt("Music"), 0);
    EXPECT_EQ(Audio::CategoryVolume("Music"), 0.f);
    EXPECT_EQ(Audio::CategoryVolume("Ambient"), 0.f);
    EXPECT_TRUE(Audio::IsPlaying("MenuMusic"));
    EXPECT_FALSE(MusicAndSoundControl::Instance->MusicBool);
    EXPECT_TRUE(Shown("MusicOff"));
    // With Music off, entering play does not start the play music at all.
    MusicAndSoundControl::Instance->StartInGameMusic();
    EXPECT_FALSE(Audio::IsPlaying("GameMusic"));

    // Music is still off here, so the two settings are now off together and are then switched back
    // one by one.
    s.OnSoundButtonClick();
    EXPECT_EQ(Platform::Prefs().GetInt("Sound"), 0);
    for (const char* c : {"Other", "Player", "Traps"}) EXPECT_EQ(Audio::CategoryVolume(c), 0.f) << c;
    EXPECT_FALSE(MusicAndSoundControl::Instance->SoundBool);
    s.OnSoundButtonClick();
    s.OnMusicButtonClick();
    EXPECT_EQ(Platform::Prefs().GetInt("Sound"), 1);
    EXPECT_EQ(Platform::Prefs().GetInt("Music"), 1);
    // Checked only after both presses, since Ambient was muted along with Music.
    EXPECT_EQ(Audio::CategoryVolume("Ambient"), 1.f);
    EXPECT_TRUE(Shown("MusicOn"));
}

} // namespace
} // namespace vz::test
