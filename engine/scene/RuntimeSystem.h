#pragma once
// An engine module that takes part in the frame (physics, animation, UI, rendering, the
// task queue, the transcript). Systems are called in the order they were added.
namespace vz {

class RuntimeSystem {
public:
    virtual ~RuntimeSystem() = default;
    virtual const char* SystemName() const = 0;
    // After the input snapshot, before fixed steps (task queue, UI pointer handling).
    virtual void OnFrameBegin() {}
    // Each fixed step (physics).
    virtual void OnFixedStep(double /*step*/) {}
    // After sequences resume: animation update, then after-animation hooks.
    virtual void OnAnimate() {}
    // After the after-frame hooks: rendering, transcript.
    virtual void OnPresent() {}
    // After a scene load has built the new scene, before the scene-loaded notification.
    virtual void OnSceneBuilt() {}
};

} // namespace vz
