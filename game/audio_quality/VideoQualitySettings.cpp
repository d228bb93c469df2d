/*
 * Takes a preset index, stores it and applies the matching preset to the graphics engine. At
 * start-up the surviving instance reapplies a stored index, if there is one, and makes sure the
 * native screen size is recorded. The preset's own quality value selects frame rate and physics
 * step, while its index selects the resolution factor, so the list order and the presets' quality
 * values have to agree.
 */
#include "game/audio_quality/VideoQualitySettings.h"

#include "engine/graphics/Graphics.h"
#include "game/core/PersistentInstance.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerPrefsKeys.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <cmath>

void VideoQualitySettings::OnCreated() { ClaimPersistentInstance(Instance, *this); }

void VideoQualitySettings::OnBeforeFirstFrame() {
    // An instance that did not claim the role must not apply settings a second time.
    if (Instance.Get() != this) return;
    if (vz::Platform::Prefs().HasKey(PlayerPrefsKeys::BENCHMARK_QUALITY_SET)) SetGameQuality(PlayerData::BenchmarkQualitySet());
    SaveDefaultResolution();
}

// Returns null for an index outside the list, so callers have to check the result.
const QualityPresetData* VideoQualitySettings::Preset(int index) const {
    if (index < 0 || index >= static_cast<int>(_qualityPreset.size())) return nullptr;
    return _qualityPreset[static_cast<std::size_t>(index)].Get();
}

void VideoQualitySettings::SetGameQuality(int value) {
    if (_qualityPreset.empty()) {
        vz::Log::Error("There are no graphics quality presets; the quality stays as it is");
        return;
    }
    // With three presets, 7 becomes 2 and -1 becomes 0; the corrected index is the one stored.
    int last = static_cast<int>(_qualityPreset.size()) - 1;
    if (value < 0 || value > last) {
        int clamped = value < 0 ? 0 : last;
        vz::Log::Warning("Graphics quality {} is not a preset; using {}", value, clamped);
        value = clamped;
    }
    _qualityValue = value;
    // Stored before the preset is looked up, so the index is kept even if the entry is null and
    // nothing further is applied.
    PlayerData::SetBenchmarkQualitySet(value);
    const QualityPresetData* preset = Preset(value);
    if (!preset) return;
    vz::Graphics::SetRenderingConfiguration(preset->RenderPipelineAsset());
    switch (preset->VideoQuality()) {
    case Enumerations::GraphicsQuality::HIGH: HighPreset(); break;
    case Enumerations::GraphicsQuality::MEDIUM: MediumPreset(); break;
    case Enumerations::GraphicsQuality::LOW: LowPreset(); break;
    }
}

void VideoQualitySettings::HighPreset() {
    vz::Graphics::SetTargetFrameRate(60);
    vz::Graphics::SetPhysicsStep(1.0 / 60.0);
    SetResolution(_qualityValue);
}

void VideoQualitySettings::MediumPreset() {
    vz::Graphics::SetTargetFrameRate(60);
    vz::Graphics::SetPhysicsStep(1.0 / 60.0);
    SetResolution(_qualityValue);
}

void VideoQualitySettings::LowPreset() {
    vz::Graphics::SetTargetFrameRate(30);
    // The physics step follows the lower frame rate, which keeps it at one step per frame when the
    // target is met.
    vz::Graphics::SetPhysicsStep(1.0 / 30.0);
    SetResolution(_qualityValue);
}

// The height must not be zero, as it is a divisor. Both sides round up: 1001 × 2002 at 0.5 has
// aspect 0.5, giving 500.5 and 1001, so the result is 501 × 1001.
vz::Vec2 VideoQualitySettings::ScaledResolution(float width, float height, float factor) {
    float aspect = width / height;
    float a = aspect * (height * factor);
    return {std::ceil(a), std::ceil(a / aspect)};
}

void VideoQualitySettings::SetResolution(int value) {
    // Without a stored native size, the current one is the native size.
    if (PlayerData::ResolutionWidth() <= 0.f || PlayerData::ResolutionHeight() <= 0.f) SaveDefaultResolution();
    float w = PlayerData::ResolutionWidth(), h = PlayerData::ResolutionHeight();
    // Written as a negated comparison so that NaN is refused as well as zero and negative sizes.
    if (!(w > 0.f) || !(h > 0.f)) {
        vz::Log::Warning("The native screen size is unknown; the resolution stays as it is");
        return;
    }
    // Index 1 is medium and 2 is high; every other index gets the low factor.
    float factor = value == 1 ? _mediumResFactor : value == 2 ? _highResFactor : _lowResFactor;
    // Scaling starts from the stored native size, so changes do not add up: going from 0.6 to 0.8
    // gives 0.8 of native, not 0.48.
    vz::Vec2 size = ScaledResolution(w, h, factor);
    vz::Graphics::SetResolution(static_cast<int>(size.x), static_cast<int>(size.y), true);
}

void VideoQualitySettings::SaveDefaultResolution() {
    // A size once stored is kept, because reading the screen after a preset has reduced it could
    // record the reduced size as native.
    if (PlayerData::ResolutionWidth() > 0.f && PlayerData::ResolutionHeight() > 0.f) return;
    vz::Vec2 screen = vz::Graphics::ScreenSize();
    PlayerData::SetResolutionWidth(screen.x);
    PlayerData::SetResolutionHeight(screen.y);
}
