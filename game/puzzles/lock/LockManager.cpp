/*
 * Runs the lock puzzle: targets appear on a ring one at a time, and each hit removes the current
 * one and places the next until the count reaches zero. The first target's angle is drawn clear of
 * the paddle's starting direction; the later ones are placed ahead of the paddle as it turns. The
 * last hit stops the paddle, disables the skip button and, after a pause, closes the screen. The
 * normal end and the skip reward go through one finisher, so the room is handed on once.
 */
#include "game/puzzles/lock/LockManager.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Button.h"
#include "game/core/NeededInstance.h"
#include "game/puzzles/lock/LockPuzzleScreen.h"
#include "game/puzzles/lock/LockSpotsManager.h"
#include "game/puzzles/lock/LockTapArea.h"
#include "game/puzzles/lock/PaddleMove.h"
#include "platform/Log.h"
#include "platform/Random.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

// In degrees either side of the paddle anchor's direction; the first target must lie beyond it.
constexpr float kFirstTargetLimit = 60.f;

// Positive degrees turn counter-clockwise: (0, 1) turned by 90 becomes (-1, 0), which is to the
// left.
vz::Vec2 Turned(vz::Vec2 v, float degrees) {
    const float r = glm::radians(degrees);
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace

float LockManager::DrawFirstAngle(float min, float max) {
    if (min > max) vz::Log::Warning("LockManager: the first target's angle range [{}, {}] is inverted; read as [{}, {}]", min, max, max, min);
    const float lo = std::min(min, max), hi = std::max(min, max);
    // The lengths of the range's parts under -60 and over 60. For [-90, 120] they are 30 and 60; a
    // range wholly over 60, such as [70, 100], gives 0 and 30.
    const float below = lo < -kFirstTargetLimit ? std::min(hi, -kFirstTargetLimit) - lo : 0.f;
    const float above = hi > kFirstTargetLimit ? hi - std::max(lo, kFirstTargetLimit) : 0.f;
    if (!(below > 0.f) && !(above > 0.f)) {
        // Nothing lies outside the limit, so the end farther from zero picks the side: [-30, 50]
        // gives the first float above 60. A tie goes to the upper end.
        const float end = std::fabs(lo) > std::fabs(hi) ? lo : hi;
        const float side = end < 0.f ? -1.f : 1.f;
        const float angle = std::nextafter(side * kFirstTargetLimit, side * 180.f);
        vz::Log::Warning("LockManager: the first target's angle range [{}, {}] lies within ±60 degrees; the first target is placed at {}",
                         min, max, angle);
        return angle;
    }
    // Uniform over the part outside ±60, as drawing again until outside would be, but in one draw.
    const float r = vz::Random::Range(0.f, below + above);
    // Lays the two parts end to end. For [-90, 120], a draw of 20 falls in the lower part and
    // gives -70, while 50 is 20 into the upper part and gives 80.
    float angle = r < below ? lo + r : std::max(lo, kFirstTargetLimit) + (r - below);
    // A draw on the seam or a rounded sum can land exactly on the limit, so it is moved one float
    // outwards.
    if (std::fabs(angle) <= kFirstTargetLimit) angle = std::nextafter(angle < 0.f ? -kFirstTargetLimit : kFirstTargetLimit, angle < 0.f ? -180.f : 180.f);
    return angle;
}

void LockManager::OnCreated() {
    if (!Instance) Instance = this;
}

void LockManager::OnBeforeFirstFrame() {
    _animator = GetComponent<vz::Animator>();
    // Measured in the lock's own units, because SpawnTapArea multiplies a local direction by it
    // before going back to world space.
    if (const vz::SceneObject* checker = _tapAreaDistChecker.Get())
        _distanceForTapAreaFromCenter = glm::length(Object().InverseTransformPoint(checker->Position()));
    else vz::Log::Warning("LockManager: no _tapAreaDistChecker; the targets are placed at the lock's centre");
    if (_numOfTapAreasToSpawn < 1) {
        vz::Log::Warning("LockManager: _numOfTapAreasToSpawn is {}; the lock takes 1 target", _numOfTapAreasToSpawn);
        _numOfTapAreasToSpawn = 1;
    }
    // Must be set before the first spawn, which records how many are left; a hit is ignored while
    // the count is 0.
    _numOfTapAreas = _numOfTapAreasToSpawn;
    _firstTapArea = true;
    SpawnTapArea();

    // The paddle first turns towards the side the target is on.
    if (PaddleMove* paddle = NeededInstance<PaddleMove>(*this); paddle && _currentTapArea) {
        const vz::Vec3 v = vz::SafeNormalize(_currentTapArea->Position() - Object().Position());
        // A negative dot product puts the target on the lock's left. This needs the target already
        // spawned.
        paddle->SetRotateLeft(glm::dot(Object().Right(), v) < 0.f);
    }
    Start(ShowSkipButtonLater());
}

vz::Sequence LockManager::ShowSkipButtonLater() {
    co_await vz::Seconds(_delayForSkipButton);
    // The lock may have been opened during the wait; revealing the button then would undo its
    // disabling.
    if (_numOfTapAreas > 0) PuzzleFlow::RevealSkipButton(_skipButtonAnimator.Get());
}

// Worked out in the lock's own frame, so the screen's opening scale (or anything its
// holder plays) never moves the ring.
void LockManager::SpawnTapArea() {
    const vz::SceneObject& self = Object();
    const vz::SceneObject* center = _centerOfLockGO ? _centerOfLockGO.Get() : &self;
    const vz::SceneObject* anchor = _paddleAnchorGO.Get();
    // Both points are taken into the lock's frame before subtracting, and z is dropped, so the
    // direction lies in the lock's plane.
    vz::Vec2 d = anchor ? vz::SafeNormalize(vz::Vec2(self.InverseTransformPoint(anchor->Position()) - self.InverseTransformPoint(center->Position())))
                        : vz::Vec2(0.f, 1.f);
    // An anchor lying on the centre gives no direction, so up is used, as when there is no anchor.
    if (d == vz::Vec2(0.f)) d = {0.f, 1.f};

    if (_firstTapArea) {
        _angleToSpawnTapArea = DrawFirstAngle(_minAngleForFirstTapArea, _maxAngleForFirstTapArea);
        _firstTapArea = false;
    } else {
        // Ahead of the paddle in the direction it turns now.
        const float r = vz::Random::Range(_minAngleForTheRestTapAreas, _maxAngleForTheRestTapAreas);
        const PaddleMove* paddle = NeededInstance<PaddleMove>(*this);
        // Left is the positive, counter-clockwise sense of Turned. The paddle's direction is read
        // now, so a change of direction must come before the hit is reported to count for this
        // target.
        _angleToSpawnTapArea = paddle && paddle->RotateLeft() ? r : -r;
    }
    d = Turned(d, _angleToSpawnTapArea);
    // The target's own x axis is laid along the ring so that its y axis points outwards. At the
    // top, d = (0, 1) gives right = (1, 0) and no extra turn.
    const vz::Vec2 right = Turned(d, -90.f);
    const vz::Vec3 position = self.TransformPoint(vz::Vec3(d * _distanceForTapAreaFromCenter, 0.f));
    const vz::Quat rotation = self.Rotation() * vz::AngleAxis(glm::degrees(std::atan2(right.y, right.x)), vz::Vec3(0.f, 0.f, 1.f));
    _currentTapArea = vz::Objects::Spawn(_tapAreaGO, position, rotation, _lockImage.Get());
    PuzzleFlow::Record({{"lock", "target"}, {"angle", _angleToSpawnTapArea}, {"left", _numOfTapAreas}});
}

void LockManager::DestroyCurrentTapArea() {
    // A late hit, after the last target or after a skip has ended the screen, must not push the
    // count below zero or spawn another target.
    if (_numOfTapAreas <= 0 || _finisher.Finished()) return;
    if (vz::SceneObject* target = _currentTapArea.Get()) {
        // A target with a LockTapArea plays its own ending; one without is removed at once.
        if (LockTapArea* area = target->GetComponent<LockTapArea>()) area->PlayAnimation();
        else vz::Objects::Destroy(target);
    }
    // Let go before the next spawn, so after the last hit no reference to the old target remains.
    _currentTapArea.Reset();
    --_numOfTapAreas;
    PuzzleFlow::Record({{"lock", "hit"}, {"left", _numOfTapAreas}});
    if (LockSpotsManager* spots = NeededInstance<LockSpotsManager>(*this)) spots->SwitchSpots();
    if (_numOfTapAreas > 0) return SpawnTapArea();

    if (PaddleMove* paddle = NeededInstance<PaddleMove>(*this)) paddle->SetStopRotate(true);
    PuzzleFlow::DisableSkipButton(_skipButtonAnimator.Get(), _skipButton.Get());
    PuzzleFlow::Record({{"lock", "open"}});
    Start(OpenLockLater());
}

vz::Sequence LockManager::OpenLockLater() {
    co_await vz::Seconds(0.5);
    // With a screen, the ending is left to its hiding and FinishMinigame is not called here;
    // without one, the puzzle finishes directly.
    if (LockPuzzleScreen* screen = _lockPuzzleSc.Get()) screen->Hide();
    else FinishMinigame();
}

void LockManager::Shake() {
    PuzzleFlow::SetTrigger(_animator.Get(), "Shake");
    PuzzleFlow::Record({{"lock", "miss"}, {"left", _numOfTapAreas}});
}

void LockManager::FinishMinigame() {
    // The whole screen is the lock's parent; a lock without a parent is its own screen.
    vz::SceneObject* screen = Object().Parent() ? Object().Parent() : &Object();
    _finisher.Finish(screen, "LockManager", "finish");
}

void LockManager::SetParametersIfSkipMinigameAdFinished() {
    vz::SceneObject* screen = Object().Parent() ? Object().Parent() : &Object();
    // Needs no targets hit. If the normal finish came first, the shared finisher refuses this one,
    // and the other way round.
    _finisher.Finish(screen, "LockManager", "skip reward");
}

void LockManager::PuzzleSkip_ButtonClickEvent() {
    // Once the screen has finished, a press no longer offers an ad, since its reward would have
    // nothing left to end.
    if (_finisher.Finished()) return;
    PuzzleFlow::OfferSkip();
}

void LockManager::ShowTutorial() { PuzzleFlow::SetTrigger(_tutorialAnimator.Get(), "Show"); }
