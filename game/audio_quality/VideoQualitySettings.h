#pragma once
// Applies a graphics quality preset: frame rate, physics step, rendering configuration and
// a reduced screen resolution. Presets are ordered from the lowest quality (index 0) to the
// highest (the last index).
#include "engine/core/DataRefs.h"
#include "engine/scene/Behaviour.h"
#include "game/audio_quality/QualityPresetData.h"

#include <vector>

class VideoQualitySettings final : public vz::Behaviour {
    VZ_TYPE(VideoQualitySettings, vz::Behaviour)
public:
    static inline vz::Ref<VideoQualitySettings> Instance;

    static void Describe(vz::Schema<VideoQualitySettings>& s) {
        s.Field("_qualityPreset", &VideoQualitySettings::_qualityPreset)
            .Field("_highResFactor", &VideoQualitySettings::_highResFactor)
            .Field("_mediumResFactor", &VideoQualitySettings::_mediumResFactor)
            .Field("_lowResFactor", &VideoQualitySettings::_lowResFactor);
    }

    int QualityValue() const { return _qualityValue; }
    const std::vector<vz::AssetRef<QualityPresetData>>& QualityPreset() const { return _qualityPreset; }
    const QualityPresetData* Preset(int index) const;

    // Applies preset `value` (an index out of the list is brought in, with a warning; an
    // empty list changes nothing and logs an error) and stores it.
    void SetGameQuality(int value);
    void LowPreset();
    void MediumPreset();
    void HighPreset();
    // A screen of the stored native size scaled by the preset's factor, in single
    // precision (1080 × 2340 at preset 0 gives 648 × 1404).
    void SetResolution(int value);
    void SaveDefaultResolution();

    static vz::Vec2 ScaledResolution(float width, float height, float factor);

protected:
    void OnCreated() override;
    void OnBeforeFirstFrame() override;

private:
    std::vector<vz::AssetRef<QualityPresetData>> _qualityPreset;
    float _highResFactor = 1.f;
    float _mediumResFactor = 0.8f;
    float _lowResFactor = 0.6f;
    int _qualityValue = 0;
};
