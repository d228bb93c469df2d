#include "app/autoplay/RoomWalker.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vz {

namespace {
// The touch is seen at the next frame, and she moves from the one after.
constexpr double kReaction = 0.035;
// Seconds before and after a dangerous stretch that count as dangerous; the longer she has
// waited at one point, the thinner (some gaps are hardly longer than the walk through).
double MarginAfterWaiting(double waited) {
    if (waited < 8.0) return 0.12;
    if (waited < 16.0) return 0.06;
    if (waited < 30.0) return 0.02;
    if (waited < 60.0) return 0.0;
    return -0.1;   // no gap seems to fit: go in the thick of one, as a person would at last
}
constexpr double kPointLoss = 1.0 / 60.0;
// Seconds more a retried scene waits before its first step, for each retry.
constexpr double kRetryDelay = 0.37;
// Seconds after which a slow-down from a hit is taken to be over.
constexpr double kSlowDownOver = 6.0;
constexpr double kSample = 0.1;   // ground step of the forecast along the walk
// Room to spare around a trap's reach while walking past it. Tight: some gaps leave no
// more than a twentieth of a second, and the reach is exact.
constexpr float kWalkRoom = 0.01f;

Vec3 PointAt(const std::vector<Vec3>& path, double progress) {
    const double last = static_cast<double>(path.size() - 1);
    progress = std::clamp(progress, 0.0, last);
    const auto k = static_cast<std::size_t>(std::floor(progress));
    if (k + 1 >= path.size()) return path.back();
    return glm::mix(path[k], path[k + 1], static_cast<float>(progress - static_cast<double>(k)));
}
} // namespace

double RoomWalker::Progress(const std::vector<Vec3>& path, Vec3 at) {
    if (path.size() < 2) return 0;
    double best = 0, bestDistance = std::numeric_limits<double>::max();
    for (std::size_t k = 0; k + 1 < path.size(); ++k) {
        Vec3 a = path[k], b = path[k + 1];
        a.y = b.y = at.y;
        const Vec3 ab = b - a;
        const float length2 = glm::dot(ab, ab);
        const float t = length2 > 0.f ? std::clamp(glm::dot(at - a, ab) / length2, 0.f, 1.f) : 0.f;
        const Vec3 gap = a + ab * t - at;
        // Clearly farther than the best so far: no square root needed to know.
        const double gap2 = glm::dot(gap, gap);
        if (gap2 > bestDistance * bestDistance * (1.0 + 1e-4)) continue;
        const double d = glm::length(gap);
        if (d < bestDistance - 1e-6) {
            bestDistance = d;
            best = static_cast<double>(k) + t;
        }
    }
    return best;
}

bool RoomWalker::SafeGround(Vec3 at, const std::vector<TrapView>& traps) const {
    return std::none_of(traps.begin(), traps.end(), [&](const TrapView& t) { return t.Reaches(at); });
}

int RoomWalker::ChooseTarget(WalkScheme scheme, int from, const std::vector<Vec3>& path, const std::vector<TrapView>& traps) const {
    const int last = static_cast<int>(path.size()) - 1;
    if (scheme == WalkScheme::Checkpoint) {
        // A tap walks her to the next checkpoint ahead, after the last one to the end.
        int best = last;
        for (Vec3 c : _eyes.Checkpoints()) {
            const int k = static_cast<int>(std::lround(Progress(path, c)));
            if (k > from && k < best) best = k;
        }
        return best;
    }
    if (from + 1 > last) return last;
    if (SafeGround(path[static_cast<std::size_t>(from + 1)], traps)) {
        // Walk on over safe ground up to the last safe point before the next trap.
        int k = from + 1;
        while (k < last && SafeGround(path[static_cast<std::size_t>(k + 1)], traps)) ++k;
        return k;
    }
    // Across the trap's ground to the first safe point after it.
    int k = from + 1;
    while (k < last && !SafeGround(path[static_cast<std::size_t>(k)], traps)) ++k;
    return k;
}

bool RoomWalker::ClearWalk(const std::vector<Vec3>& path, double progress, int target, const std::vector<TrapView>& traps,
                           double now, double margin) const {
    double walked = 0;
    Vec3 previous = PointAt(path, progress);
    // Standing on a trap's ground already (a finger lifted a shade late; a rock stalker she
    // woke so), she cannot wait there for a trap whose rhythm is not known: she walks off it
    // as soon as the rest is clear.
    const Vec3 standing = previous;
    for (double p = progress; ; p = std::min(p + kSample, static_cast<double>(target))) {
        const Vec3 at = PointAt(path, p);
        walked += glm::distance(previous, at);
        previous = at;
        // Each point passed costs her the rest of a frame (a step never carries her past it).
        const double passed = std::max(0.0, std::floor(p - 1e-6) - std::floor(progress + 1e-6));
        const double when = now + kReaction + _finger.ExpectedDelay() + walked / _speed + passed * kPointLoss;
        for (const TrapView& t : traps) {
            if (!t.Reaches(at, kWalkRoom)) continue;
            if (t.Reaches(standing) && !_watcher.KnowsRhythm(t.id)) continue;
            if (_watcher.At(t.id, when, margin) != TrapWatcher::Forecast::Safe) return false;
        }
        if (p >= static_cast<double>(target)) return true;
    }
}

void RoomWalker::Stop() {
    _finger.ReleaseNow();
    _walk = {};
}

bool RoomWalker::Step(double now) {
    SceneObject* heroine = _eyes.Heroine();
    const auto scheme = _eyes.Scheme();
    const std::vector<Vec3>& path = _eyes.Path();
    _finger.Update(now);
    if (!heroine || !scheme || path.empty()) {
        Stop();
        return false;
    }
    if (const double loadedAt = _eyes.SceneLoadedAt(); loadedAt != _sceneLoadedAt) {
        // A scene begun anew by name is a retry: each waits a little longer before the
        // first step, so the traps meet her at other moments than the time before.
        std::string scene(_eyes.SceneName());
        _retries = scene == _scene ? _retries + 1 : 0;
        _scene = std::move(scene);
        _sceneLoadedAt = loadedAt;
        _sceneStart = now;
        _watcher.Forget();
        Stop();
        _lastTime = -1;
        _lives = -1;
        _stillSince = -1;
    }
    const std::vector<TrapView>& traps = _eyes.Traps();
    _watcher.Watch(traps, now);

    const Vec3 at = heroine->Position();
    const bool moving = _lastTime >= 0 && glm::distance(at, _lastPosition) > 1e-4f;
    if (moving && _walk.active && _walkSeen && now > _lastTime) {
        // Her pace on our walks only (a push-back or a scene's new start is no walk), once
        // she is under way.
        const double seen = glm::distance(at, _lastPosition) / (now - _lastTime);
        if (now - _walk.startedAt > 0.3 && seen > 1.0 && seen < 4.0) {
            _speed = 0.8 * _speed + 0.2 * seen;
            _fastest = std::max(_fastest, _speed);
        }
    }
    _walkSeen = _walk.active;
    _lastPosition = at;
    _lastTime = now;
    if (!moving && !_walk.active) {
        if (_stillSince < 0) _stillSince = now;
    } else {
        _stillSince = -1;
    }

    // A hit pushes her back (grid, checkpoint): lift the finger and plan anew once she stands.
    const int lives = _eyes.Lives();
    if (_lives >= 0 && lives < _lives) {
        _finger.Release(now);
        _walk = {};
    }
    _lives = lives;
    if (lives <= 0) {
        Stop();
        return true;
    }

    const double progress = Progress(path, at);
    const int last = static_cast<int>(path.size()) - 1;
    if (_walk.active) {
        if (*scheme == WalkScheme::Checkpoint) {
            // She walks on her own; the leg ends when she stands again.
            if (!moving && now - _walk.startedAt > 0.2 + 2.0 * _finger.ExpectedDelay()) _walk = {};
        } else if (progress + _finger.ExpectedDelay() * _speed >= _walk.releaseAt || (!moving && now - _walk.startedAt > 1.0)) {
            // The finger comes up its reaction time after the decision: decided that much early.
            if (_walk.target < last) _finger.Release(now);
            _walk.active = false;
        }
        return true;
    }
    if (moving || _finger.Busy()) return true;   // a push-back, the end of a step, a finger on its way
    if (progress >= static_cast<double>(last) - 0.05) {
        // At the end: the exit takes her on; a finger down keeps the grid and free walks going.
        _finger.Hold(_eyes.OpenGround(), now);
        return true;
    }

    const int from = static_cast<int>(std::lround(progress));
    if (now - _sceneStart < _retries * kRetryDelay) return true;
    const double waited = _stillSince >= 0 ? now - _stillSince : 0;
    // A hit slows her for a while; standing a good while, she is back to her pace.
    if (waited > kSlowDownOver) _speed = _fastest;
    const int target = ChooseTarget(*scheme, from, path, traps);
    const double margin = MarginAfterWaiting(waited);
    if (!ClearWalk(path, progress, target, traps, now, margin)) return true;

    _walk.active = true;
    _walk.target = target;
    _walk.startedAt = now;
    const Vec2 ground = _eyes.OpenGround();
    switch (*scheme) {
        case WalkScheme::Checkpoint: _finger.Tap(ground, now); break;
        case WalkScheme::Grid:
            // Past the point before the target, a lifted finger stops her on the target: at
            // once just past it, or, with a finger that comes up now a little early and now a
            // little late, in the middle of that stretch.
            _walk.releaseAt = target == last ? 1e9 : static_cast<double>(target) - (_finger.ExpectedDelay() > 0 ? 0.5 : 0.9);
            _finger.Hold(ground, now);
            break;
        case WalkScheme::Free:
            // Lifted on the target, she stops a frame's walk past it: away from the trap
            // just passed, whose reach may end a hair before the point.
            _walk.releaseAt = target == last ? 1e9 : static_cast<double>(target);
            _finger.Hold(ground, now);
            break;
    }
    return true;
}

} // namespace vz
