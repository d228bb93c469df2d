/*
 * Drives three independent idle motions, each advanced by elapsed time so that its pace does not
 * depend on the frame rate. The glow alternates between travelling and resting, with `_timer`
 * counting the rest down. The background accumulates an offset and writes it into the image's UV
 * rectangle.
 */
#include "game/menu/MenuMotion.h"

#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "platform/Log.h"

#include <cmath>

void LoadingImage::OnFrame() { Object().Rotate(vz::Vec3(0.f, 0.f, _rotationSpeed * vz::Time::RealDeltaTime())); }

void GlowImageMove::OnBeforeFirstFrame() {
    vz::SceneObject* glow = _glowImage.Get();
    vz::SceneObject* start = _startPosition.Get();
    if (!glow || !start || !_endPosition) {
        vz::Log::Warning("{} needs a glow image, a start and an end position", Name());
        SetEnabled(false);
        return;
    }
    glow->SetPosition(start->Position());
    // `_timer` is itself counted down, so the configured rest is kept here to reload it after each
    // sweep.
    _resetTimer = _timer;
    if (!(_speedMove > 0.f))
        vz::Log::Warning("{}: a sweep speed of {} would never arrive; the glow jumps to its end at once", Object().PathName(), _speedMove);
}

void GlowImageMove::OnFrame() {
    vz::SceneObject* glow = _glowImage.Get();
    vz::SceneObject* start = _startPosition.Get();
    vz::SceneObject* end = _endPosition.Get();
    if (!glow || !start || !end) return;
    float dt = vz::Time::DeltaTime();
    if (glow->Position() != end->Position()) {
        // A speed of 0 or less would stand still or move away.
        glow->SetPosition(_speedMove > 0.f ? vz::MoveTowards(glow->Position(), end->Position(), _speedMove * dt) : end->Position());
        return;
    }
    _timer -= dt;
    if (_timer <= 0.f) {
        glow->SetPosition(start->Position());
        _timer = _resetTimer;
    }
}

void ScrollBackground::OnCreated() {
    _rawImage = GetComponent<vz::RawImage>();
    if (!_rawImage) vz::Log::Warning("{} scrolls nothing: it has no raw image", Name());
}

void ScrollBackground::OnFrame() {
    const vz::CanvasGroup* group = _canvasGroup.Get();
    vz::RawImage* image = _rawImage.Get();
    // Scrolling runs only at exactly full opacity; at 0.99 it pauses and keeps its offset.
    if (!group || !image || group->Alpha() != 1.f) return;
    _position += _speedVector * vz::Time::RealDeltaTime();
    // Wrapping keeps the offset small enough for fine float steps. 10.03 becomes 0.03, a shift of
    // ten whole tiles, which cannot be seen on a repeating texture.
    _position.x = std::fmod(_position.x, 10.f);
    _position.y = std::fmod(_position.y, 10.f);
    vz::UiRect rect = image->UvRect();
    rect.x = _position.x;
    rect.y = _position.y;
    image->SetUvRect(rect);
}
