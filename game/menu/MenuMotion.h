#pragma once
// The menu's idle motion: a spinning loading icon, a glow that sweeps across a button and
// rests (jumping to its end, with one warning, when its speed is 0 or less), and a
// background that scrolls. The icon and the background run on real time, so
// they keep moving while the game is paused.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"


class LoadingImage final : public vz::Behaviour {
    VZ_TYPE(LoadingImage, vz::Behaviour)
public:
    static void Describe(vz::Schema<LoadingImage>& s) { s.Field("_rotationSpeed", &LoadingImage::_rotationSpeed); }

protected:
    void OnFrame() override;

private:
    float _rotationSpeed = 180.f;   // degrees per second
};

class GlowImageMove final : public vz::Behaviour {
    VZ_TYPE(GlowImageMove, vz::Behaviour)
public:
    static void Describe(vz::Schema<GlowImageMove>& s) {
        s.Field("_glowImage", &GlowImageMove::_glowImage)
            .Field("_speedMove", &GlowImageMove::_speedMove)
            .Field("_startPosition", &GlowImageMove::_startPosition)
            .Field("_endPosition", &GlowImageMove::_endPosition)
            .Field("_timer", &GlowImageMove::_timer);
    }

protected:
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

private:
    vz::ObjectRef _glowImage;
    float _speedMove = 500.f;   // units per second
    vz::ObjectRef _startPosition;
    vz::ObjectRef _endPosition;
    float _timer = 1.f;   // seconds of rest at the end
    float _resetTimer = 0.f;
};

class ScrollBackground final : public vz::Behaviour {
    VZ_TYPE(ScrollBackground, vz::Behaviour)
public:
    static void Describe(vz::Schema<ScrollBackground>& s) {
        s.Field("_speedVector", &ScrollBackground::_speedVector).Field("_canvasGroup", &ScrollBackground::_canvasGroup);
    }
    vz::Vec2 Offset() const { return _position; }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    vz::Vec2 _speedVector{0.02f, 0.02f};   // texture units per second
    vz::Ref<vz::CanvasGroup> _canvasGroup;
    vz::Ref<vz::RawImage> _rawImage;
    vz::Vec2 _position{0.f};
};
