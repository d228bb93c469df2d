#pragma once
// The subscribe screen's page indicator: a white dot that glides from one point to the
// next, one point per page (at once, with one warning, when its speed is 0 or less).
#include "engine/scene/Behaviour.h"

#include <vector>

class WhiteCircleMove final : public vz::Behaviour {
    VZ_TYPE(WhiteCircleMove, vz::Behaviour)
public:
    static void Describe(vz::Schema<WhiteCircleMove>& s) {
        s.Field("_backgroundPoint", &WhiteCircleMove::_backgroundPoint)
            .Field("_whiteCircle", &WhiteCircleMove::_whiteCircle)
            .Field("_moveSpeed", &WhiteCircleMove::_moveSpeed);
    }
    // Moves on to the next point; at the last point it stays.
    void StartCircleMove();
    int NextCirclePosition() const { return _nextCirclePosition; }
    bool Moving() const { return _startMove; }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    std::vector<vz::ObjectRef> _backgroundPoint;
    vz::ObjectRef _whiteCircle;
    float _moveSpeed = 400.f;   // units per second
    int _nextCirclePosition = 0;
    bool _startMove = false;
};
