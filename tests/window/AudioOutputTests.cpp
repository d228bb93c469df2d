// The mixer output and the sounds the game ships.
#include "app/window/MixerAudioOutput.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioItem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/Content.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace vz::test {
namespace {

namespace fs = std::filesystem;

std::string Shipped(const std::string& file) { return std::string(VZ_TEST_CONTENT_DIR) + "/" + file; }

// Only the name, the loop flag and, through Start's own arguments, the path and volume are set in
// these tests; the item's other fields keep their defaults.
AudioItem Item(const std::string& name, bool loop = false) {
    AudioItem item;
    item.name = name;
    item.loop = loop;
    return item;
}

// The sound device of a machine without one: SDL's dummy driver plays in silence, in time.
std::unique_ptr<MixerAudioOutput> OpenDummy() {
    // This has to come before Open, because SDL looks at the variable when its audio starts. The
    // last argument 1 replaces a driver already set in the environment, and the setting stays for
    // the rest of the process.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return MixerAudioOutput::Open();
}

struct WavInfo {
    double seconds = 0;
    int frequency = 0;
    int channels = 0;
};

std::optional<WavInfo> ReadWav(const std::string& path) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &data, &length)) return std::nullopt;
    // Only the byte count is needed from here on, so the samples can go before the length is
    // worked out.
    SDL_FreeWAV(data);
    const int bytes = static_cast<int>(SDL_AUDIO_BITSIZE(spec.format) / 8);
    return WavInfo{static_cast<double>(length) / (spec.freq * spec.channels * bytes), spec.freq, spec.channels};
}

class MixerOutput : public ::testing::Test {
protected:
    void SetUp() override {
        out = OpenDummy();
        ASSERT_TRUE(out) << "the dummy audio driver should always open";
    }
    std::unique_ptr<MixerAudioOutput> out;
    LogCapture log;
};

TEST_F(MixerOutput, AVoiceWithAFilePlaysAndTellsItsLength) {
    const auto wav = ReadWav(Shipped("audio/ColectCoin.wav"));
    ASSERT_TRUE(wav);
    const double length = out->Start(1, Item("ColectCoin"), Shipped("audio/ColectCoin.wav"), 0.5f);
    EXPECT_NEAR(length, wav->seconds, 0.005);
    EXPECT_TRUE(out->IsSounding(1));
    // SDL_mixer's volume runs from 0 to MIX_MAX_VOLUME, which is 128, so 0.5 becomes 64.
    EXPECT_EQ(out->ChannelVolume(1), 64);
    out->SetVolume(1, 1.f);
    EXPECT_EQ(out->ChannelVolume(1), MIX_MAX_VOLUME);
    out->SetVolume(1, 7.f);   // the audio system never sends this; the mixer still clamps
    EXPECT_EQ(out->ChannelVolume(1), MIX_MAX_VOLUME);
    out->Stop(1);
    EXPECT_FALSE(out->IsSounding(1));
    out->Stop(1);   // stopping again is no error
}

TEST_F(MixerOutput, ItemsWithoutAUsableFileStaySilent) {
    // An empty path counts as an item without a sound: length 0, no voice and, unlike the missing
    // file below, no log line.
    EXPECT_EQ(out->Start(1, Item("Quiet"), "", 1.f), 0.0);
    EXPECT_FALSE(out->IsSounding(1));
    EXPECT_EQ(log.Lines().size(), 0u);
    const std::string missing = Shipped("audio/NoSuchSound.wav");
    EXPECT_EQ(out->Start(2, Item("Missing"), missing, 1.f), 0.0);
    // A second voice asks for the same path, so the single log line expected below shows that the
    // message is kept per file and not per voice.
    EXPECT_EQ(out->Start(3, Item("Missing"), missing, 1.f), 0.0);
    EXPECT_FALSE(out->IsSounding(2));
    EXPECT_EQ(log.Count("cannot be loaded"), 1);   // told once per file
}

TEST_F(MixerOutput, StoppingAnEndedVoiceLeavesTheVoiceNowOnItsChannelAlone) {
    const std::string file = Shipped("audio/ButtonClick.wav");
    out->Start(1, Item("ButtonClick"), file, 1.f);
    // Halting channel -1 halts them all, behind the output's back: voice 1 gets no Stop, just as
    // when a sound runs out, and its channel is free for voice 2.
    Mix_HaltChannel(-1);   // the click ends by itself
    out->Start(2, Item("GameMusic", true), Shipped("audio/GameMusic.wav"), 1.f);
    ASSERT_TRUE(out->IsSounding(2));
    out->Stop(1);   // the audio system lets the click go when its length has passed
    EXPECT_TRUE(out->IsSounding(2));
    EXPECT_FALSE(out->IsSounding(1));
}

TEST_F(MixerOutput, TheAudioSystemPlaysShippedItemsThroughIt) {
    Platform::UseMemoryStandIns();
    RegisterEngineTypes();
    Runtime runtime(Content::FromFolder(VZ_TEST_CONTENT_DIR));
    // The pointer is taken before the move, which leaves the fixture's `out` empty. From then on
    // the mixer belongs to the audio system, so use it only while `runtime` lives.
    MixerAudioOutput* mixer = out.get();
    runtime.GetSystem<AudioSystem>()->SetOutput(std::move(out));
    Audio::Play("ColectCoin");
    Audio::Play("MenuMusic");
    // Voices are numbered in the order they are played: the coin is 1 and the music 2.
    EXPECT_TRUE(mixer->IsSounding(1));
    EXPECT_TRUE(mixer->IsSounding(2));
    // 0.8 * 128 is 102.4 and a channel's volume is a whole number, so the leeway of 1 accepts 102
    // or 103.
    EXPECT_NEAR(mixer->ChannelVolume(1), 0.8 * MIX_MAX_VOLUME, 1);   // the coin's own volume
    // The coin ends after its file's length (a simulated clock: 0.5 s of frames), the music plays on.
    runtime.RunFor(0.5);
    // Holds only while the coin's file is shorter than the 0.5 s run above, a limit that
    // ShippedSounds checks for sounds that do not loop.
    EXPECT_FALSE(Audio::IsPlaying("ColectCoin"));
    EXPECT_FALSE(mixer->IsSounding(1));
    EXPECT_TRUE(mixer->IsSounding(2));
    Audio::StopCategory("Music");
    EXPECT_FALSE(mixer->IsSounding(2));
    Platform::Reset();
}

TEST(ShippedSounds, EveryCatalogueItemHasASmallMonoSoundInItsCategory) {
    Platform::UseMemoryStandIns();
    RegisterEngineTypes();
    Runtime runtime(Content::FromFolder(VZ_TEST_CONTENT_DIR));
    const auto* catalog = runtime.GetContent().GetCatalog<AudioItem>();
    ASSERT_NE(catalog, nullptr);
    // The loop below walks this table and not the catalogue, so a new item is checked only once it
    // has a row here. The category also decides whether the item must loop.
    const std::map<std::string, std::string> categories = {
        {"MenuMusic", "Music"},   {"GameMusic", "Music"},  {"PlayerMove", "Player"},  {"PlayerHit", "Player"},
        {"ColectCoin", "Player"}, {"SpearUp", "Traps"},    {"SpearDown", "Traps"},     {"Spikes_Up", "Traps"},
        {"Spikes_Down", "Traps"}, {"ButtonClick", "Other"},
        {"Bat", "Traps"},         {"Beety", "Traps"},      {"PoskokUp", "Traps"},      {"PoskokDown", "Traps"}};
    std::uintmax_t bytes = 0;
    for (const auto& [name, category] : categories) {
        SCOPED_TRACE(name);
        const AudioItem* item = catalog->Get(name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->category, category);
        EXPECT_EQ(item->loop, category == "Music");
        const auto wav = ReadWav(Shipped(item->file));
        ASSERT_TRUE(wav) << item->file;
        EXPECT_EQ(wav->frequency, 22050);
        EXPECT_EQ(wav->channels, 1);
        EXPECT_LT(wav->seconds, item->loop ? 5.0 : 0.5);   // one-shots are short; loops a few bars
        // Added per item, so a file that two items share would count twice towards the limit of
        // 256000 bytes.
        bytes += fs::file_size(Shipped(item->file));
    }
    EXPECT_LT(bytes, 250u * 1024u);
    Platform::Reset();
}

TEST(ShippedSounds, TheScriptMakesExactlyTheFilesInTheContent) {
    // The exit code is also non-zero when python3 runs but lacks the wave module, and the test is
    // skipped then too.
    if (std::system("python3 -c 'import wave' >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3 here";
    const fs::path out = fs::temp_directory_path() / ("vezer-sounds-" + std::to_string(::getpid()));
    // Process ids come round again, and files left by an earlier run would be counted and compared
    // as if the script had just made them.
    fs::remove_all(out);
    const std::string script = std::string(VZ_TEST_CONTENT_DIR) + "/../tools/make_sounds.py";
    ASSERT_EQ(std::system(("python3 " + script + " --out " + out.string() + " >/dev/null").c_str()), 0);
    int files = 0;
    for (const auto& made : fs::directory_iterator(out)) {
        ++files;
        // Reads the whole file as raw bytes. A path that cannot be opened reads as an empty
        // string, so a made sound with no shipped namesake fails the comparison.
        auto read = [](const fs::path& p) {
            std::ifstream in(p, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        EXPECT_EQ(read(made.path()), read(Shipped("audio/" + made.path().filename().string()))) << made.path().filename();
    }
    // And nothing in the content that the script does not make.
    int shipped = 0;
    for (const auto& f : fs::directory_iterator(Shipped("audio")))
        if (f.path().extension() == ".wav") ++shipped;
    // Each made file has already been matched to a shipped one of the same name, so equal counts
    // mean equal sets; 13 made against 14 shipped would point to one extra.
    EXPECT_EQ(files, shipped);
    // Without a lower bound, two empty folders would agree, 0 with 0, and pass.
    EXPECT_GE(files, 13);
    fs::remove_all(out);
}

} // namespace
} // namespace vz::test
