#pragma once
// The relic chest of a room scene. When the scene is won (ReachNextlevel: the exit reached,
// the puzzle solved or skipped) it waits a moment and opens; the end of its opening
// animation declares the room passed, which opens the victory screen. It opens once per
// scene and declares the room passed once, however often either is asked for.
#include "engine/animation/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"

class Relic final : public vz::Behaviour {
    VZ_TYPE(Relic, vz::Behaviour)
public:
    static void Describe(vz::Schema<Relic>& s) {
        s.Field("_animator", &Relic::_animator)
            .Field("_delayForAnimation", &Relic::_delayForAnimation)
            .Field("_effectPosition", &Relic::_effectPosition)
            .Method("OnAnimEvent_RoomFinished", &Relic::OnAnimEvent_RoomFinished);
    }

    void OnAnimEvent_RoomFinished();
    bool Opened() const { return _opened; }

protected:
    void OnEnabled() override;

private:
    void OnReachNextlevel();
    vz::Sequence Open();

    vz::Ref<vz::Animator> _animator;
    float _delayForAnimation = 0.5f;
    vz::ObjectRef _effectPosition;
    bool _opening = false;
    bool _opened = false;
    bool _roomFinished = false;
    vz::Connection _onReachNextlevel;
};
