#pragma once
// The first start's graphics benchmark: measures the frame rate of a room-like scene,
// stepping down from the highest preset until the device reaches a preset's target.
#include "engine/scene/Behaviour.h"

class BenchmarkScene final : public vz::Behaviour {
    VZ_TYPE(BenchmarkScene, vz::Behaviour)
public:
    static void Describe(vz::Schema<BenchmarkScene>& s) {
        s.Field("_postProcess", &BenchmarkScene::_postProcess).Field("_timeForChecking", &BenchmarkScene::_timeForChecking);
    }
    void CheckingQuality();
    void ResetCounters();
    void CheckIfTutorialFinished();
    int QualityLevel() const { return _qualityLevel; }
    bool Decided() const { return _decided; }

protected:
    void OnBeforeFirstFrame() override;
    void OnFrame() override { CheckingQuality(); }

private:
    void Choose();
    vz::ObjectRef _postProcess;
    float _timeForChecking = 2.f;
    float _deltaTime = 0.f;
    float _fpsSum = 0.f;
    float _fpsCounter = 0.f;
    float _timer = 0.f;
    int _qualityLevel = 0;
    bool _decided = false;
};

// Turns a scene's post-processing object off when the stored preset has none.
class PostProcessSettings final : public vz::Behaviour {
    VZ_TYPE(PostProcessSettings, vz::Behaviour)
protected:
    void OnBeforeFirstFrame() override;
};

// Key S saves a screenshot at twice the screen size to the data folder.
class TakeScreenshot final : public vz::Behaviour {
    VZ_TYPE(TakeScreenshot, vz::Behaviour)
protected:
    void OnFrame() override;
};
