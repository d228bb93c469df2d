#pragma once
// The spots' button strip, moved on by one viewport (plus an offset) to the left for each
// sector unlocked after the first (BuildingGameEvents::MoveScroll), at `_speed` units a
// second.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"

class ButtonGroupForBuildings final : public vz::Behaviour {
    VZ_TYPE(ButtonGroupForBuildings, vz::Behaviour)
public:
    static void Describe(vz::Schema<ButtonGroupForBuildings>& s) {
        s.Field("_buttonGroup", &ButtonGroupForBuildings::_buttonGroup)
            .Field("_viewport", &ButtonGroupForBuildings::_viewport)
            .Field("_speed", &ButtonGroupForBuildings::_speed)
            .Field("_widthOffset", &ButtonGroupForBuildings::_widthOffset);
    }
    bool Moving() const { return _move; }
    float Target() const { return _widthOfContent; }
    int CurrentSector() const { return _currentSector; }

protected:
    void OnEnabled() override;
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

private:
    void OnMoveScroll();

    vz::Ref<vz::RectTransform> _buttonGroup;
    vz::Ref<vz::RectTransform> _viewport;
    float _speed = 1000.f;
    float _widthOffset = 0.f;
    float _widthOfViewport = 0.f;
    float _widthOfContent = 0.f;
    bool _move = false;
    vz::Vec2 _posToMove{0.f};
    int _currentSector = 0;
    vz::Connection _onMoveScroll;
};
