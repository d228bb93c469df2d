/*
 * Measures the frame rate under the quality presets, from the last in the list downwards, and
 * settles on the first that reaches its target. CheckingQuality gathers samples over a time
 * window, then either chooses or steps down a level and starts a new window. Choosing reports and
 * stores the level and leaves for the first room or the menu. The two small behaviours at the end
 * switch post-processing off by the stored level and take screenshots on a key.
 */
#include "game/audio_quality/BenchmarkScene.h"

#include "engine/audio/Audio.h"
#include "engine/graphics/Graphics.h"
#include "engine/input/Input.h"
#include "engine/scene/Objects.h"
#include "engine/time/Time.h"
#include "game/audio_quality/MusicAndSoundControl.h"
#include "game/audio_quality/VideoQualitySettings.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerPrefsKeys.h"
#include "game/core/SceneLoader.h"
#include "game/core/ScenesInGames.h"
#include "game/services/AnalyticEvents.h"
#include "game/services/AnalyticsManager.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace {
VideoQualitySettings* Settings() { return VideoQualitySettings::Instance.Get(); }
int PresetCount() { return Settings() ? static_cast<int>(Settings()->QualityPreset().size()) : 0; }
} // namespace

void BenchmarkScene::OnBeforeFirstFrame() {
    // The cap is set high so that the measured rate shows what the device can do, not the limiter.
    // The physics step matches it.
    vz::Graphics::SetTargetFrameRate(300);
    vz::Graphics::SetPhysicsStep(1.0 / 300.0);
    // Presets are tried from the highest index: four presets start at 3, and an empty list gives
    // -1, caught below.
    _qualityLevel = PresetCount() - 1;
    if (_qualityLevel < 0) {
        vz::Log::Error("The benchmark has no quality presets to measure; it goes on without choosing");
        _qualityLevel = 0;
    }
}

void BenchmarkScene::CheckingQuality() {
    // Calls may still come after the choice; without this a second one could report and load a
    // scene again.
    if (_decided) return;
    float dt = vz::Time::DeltaTime();
    // Moves a tenth of the way to the new frame time. At a steady 0.02 s it goes 0.002, 0.0038 and
    // on towards 0.02.
    _deltaTime += (dt - _deltaTime) * 0.1f;
    // The smoothed frame time starts at 0 in each window; a sample of 0 would count an
    // endless frame rate, so such samples are left out.
    if (_deltaTime > 0.f) {
        _fpsSum += 1.f / _deltaTime;
        _fpsCounter += 1.f;
    }
    _timer += dt;
    if (!(_timer > _timeForChecking)) return;

    const QualityPresetData* preset = Settings() ? Settings()->Preset(_qualityLevel) : nullptr;
    // The mean of the sampled rates; a window without samples counts as 0 instead of dividing by
    // zero.
    float average = _fpsCounter > 0.f ? _fpsSum / _fpsCounter : 0.f;
    // Without a preset there is no target to compare with, so the current level is kept.
    if (!preset || average >= static_cast<float>(preset->TargetFrame())) {
        Choose();
        return;
    }
    // With four presets, levels 3, 2 and 1 are measured in turn and level 0 is taken untested.
    if (_qualityLevel <= 1) {
        // Level 1 failed (now 0) or a single preset failed: the lowest, without measuring.
        _qualityLevel = 0;
        Choose();
        return;
    }
    --_qualityLevel;
    // The next level needs a window of its own, free of the samples of the level that failed.
    ResetCounters();
}

void BenchmarkScene::Choose() {
    _decided = true;
    VideoQualitySettings* settings = Settings();
    const QualityPresetData* preset = settings ? settings->Preset(_qualityLevel) : nullptr;
    if (preset) AnalyticsManager::LogEvent(AnalyticEvents::E_device_quality, AnalyticEvents::P_quality_mode, vz::EnumName(preset->VideoQuality()));
    // Without a settings object the level still goes into the player data.
    if (settings) settings->SetGameQuality(_qualityLevel);
    else PlayerData::SetBenchmarkQualitySet(_qualityLevel);
    CheckIfTutorialFinished();
    MusicAndSoundControl::WithInstance(&MusicAndSoundControl::StartInGameMusic);
    vz::Audio::SetGlobalVolume(1.f);
}

void BenchmarkScene::ResetCounters() {
    _fpsCounter = 0.f;
    _timer = 0.f;
    _deltaTime = 0.f;
    _fpsSum = 0.f;
    const QualityPresetData* preset = Settings() ? Settings()->Preset(_qualityLevel) : nullptr;
    // Post-processing is only ever switched off here, which is enough while the level only goes
    // down.
    if (preset && !preset->PostProcessEnabled())
        if (vz::SceneObject* p = _postProcess.Get()) p->SetActive(false);
}

void BenchmarkScene::CheckIfTutorialFinished() {
    // A player past the first room goes to the menu; one still at room 0 is put straight into the
    // game.
    if (PlayerData::CurrentRoom() > 0) {
        vz::Scenes::Load("MenuScene");
        return;
    }
    ScenesInGames* scenes = ScenesInGames::Instance.Get();
    SceneLoader* loader = SceneLoader::Instance.Get();
    if (!scenes || !loader || !scenes->CurrentRoomRecord()) {
        vz::Log::Error("The first room cannot be started after the benchmark; opening the menu");
        vz::Scenes::Load("MenuScene");
        return;
    }
    // The current-room accessor keeps a damaged stored index inside the room list.
    int index = scenes->CurrentRoomIndex();
    loader->StartRoom(*scenes->CurrentRoomRecord(), index);
}

void PostProcessSettings::OnBeforeFirstFrame() {
    // With no stored benchmark result the object stays as the scene set it.
    if (!vz::Platform::Prefs().HasKey(PlayerPrefsKeys::BENCHMARK_QUALITY_SET)) return;
    VideoQualitySettings* settings = Settings();
    const QualityPresetData* preset = settings ? settings->Preset(PlayerData::BenchmarkQualitySet()) : nullptr;
    if (preset && !preset->PostProcessEnabled()) Object().SetActive(false);
}

void TakeScreenshot::OnFrame() {
    if (!vz::Input::KeyPressed(vz::Key::S)) return;
    // The name is fixed, so every press asks for the same file.
    std::string path = vz::Platform::Files().Path() + "/Screenshot_0.png";
    vz::Graphics::RequestScreenshot(path, 2);
    vz::Log::Info("{}", path);
}
