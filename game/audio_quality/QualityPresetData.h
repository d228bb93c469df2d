#pragma once
// One graphics quality preset: the frame rate a device must reach for it, whether it uses
// post-processing, and the rendering configuration it selects.
#include "engine/content/Asset.h"
#include "engine/core/Schema.h"
#include "game/core/Enumerations.h"

#include <string>

class QualityPresetData final : public vz::Asset {
    VZ_TYPE(QualityPresetData, vz::Asset)
public:
    static void Describe(vz::Schema<QualityPresetData>& s) {
        s.Field("_videoQuality", &QualityPresetData::_videoQuality)
            .Field("_targetFrameRate", &QualityPresetData::_targetFrameRate)
            .Field("_postProcessEnabled", &QualityPresetData::_postProcessEnabled)
            .Field("_renderPipelineAsset", &QualityPresetData::_renderPipelineAsset);
    }
    Enumerations::GraphicsQuality VideoQuality() const { return _videoQuality; }
    int TargetFrame() const { return _targetFrameRate; }
    bool PostProcessEnabled() const { return _postProcessEnabled; }
    const std::string& RenderPipelineAsset() const { return _renderPipelineAsset; }

private:
    Enumerations::GraphicsQuality _videoQuality = Enumerations::GraphicsQuality::HIGH;
    int _targetFrameRate = 60;
    bool _postProcessEnabled = true;
    std::string _renderPipelineAsset;
};
