#include "game/player/pets/FlyAroundMove.h"

#include "engine/animation/Animator.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/scene/WarnOnce.h"
#include "engine/time/Time.h"
#include "game/player/PlayerController.h"
#include "platform/Random.h"
#include "platform/Transcript.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace {
// A spot counts as reached this near; so does a cluster, along x and along z.
constexpr float kReached = 0.1f;
// The pet takes a cluster from this high above it.
constexpr float kAboveCluster = 0.6f;
// It pops ("Scale") this near the cluster.
constexpr float kScaleDistance = 1.2f;
// How fast the bird comes back into the pet object while it flies, units a second.
constexpr float kBirdHome = 2.5f;
// How fast the bird turns while the pet flies, share a second.
constexpr float kTurnWhileFlying = 10.f;
// The pet keeps up with the heroine while it is within these of its station.
constexpr float kKeepUpAcross = 0.5f;
constexpr float kKeepUpVertical = 1.f;
// The trail is held back this long after a scene load (she is put at the start).
constexpr double kTrailAfterLoad = 0.5;

vz::Vec3 Horizontal(vz::Vec3 v) { return {v.x, 0.f, v.z}; }
} // namespace

int FlyAroundMove::NextSpot(int count, int current, int previous) {
    if (count <= 0) return -1;
    if (count == 1) return 0;
    // With two spots the one just left is the only other one: only the current is avoided.
    const bool avoidPrevious = count >= 3 && previous != current && previous >= 0 && previous < count;
    const bool avoidCurrent = current >= 0 && current < count;
    const int choices = count - (avoidCurrent ? 1 : 0) - (avoidPrevious ? 1 : 0);
    int pick = vz::Random::Range(0, choices);
    // The pick-th spot that is neither avoided one: a single draw, never a loop.
    for (int i = 0; i < count; ++i) {
        if ((avoidCurrent && i == current) || (avoidPrevious && i == previous)) continue;
        if (pick-- == 0) return i;
    }
    return 0;
}

void FlyAroundMove::OnsceneLoaded(const vz::SceneInfo& scene, vz::SceneLoadMode mode) {
    MoveAlongPlayer::OnsceneLoaded(scene, mode);
    _spotIndex = _currentSpotIndex = _previousSpotIndex = 0;
    _childCanRotate = false;
    _doScaleOnce = false;
    if (vz::Animator* a = petAnimationController.Get()) a->SetEnabled(true);
    _trail = Object().GetComponentInChildren<vz::TrailRenderer>(true);
    if (vz::TrailRenderer* trail = _trail.Get()) {
        trail->SetEmitting(false);
        trail->Clear();
        Start(EmitTrailLater(_trail));
    }
    ClusterExist = false;
    MoveToCluster = false;
    _currentSpeed = 0.f;
    vz::SceneObject* bird = _childToFly.Get();
    if (bird) bird->SetLocalPosition(vz::Vec3(0.f));
    if (vz::SceneObject* follower = _objectToFollowFlyChild.Get(); follower && bird) follower->SetPosition(bird->Position());
}

vz::Sequence FlyAroundMove::EmitTrailLater(vz::Ref<vz::TrailRenderer> trail) {
    co_await vz::Seconds(kTrailAfterLoad);
    if (vz::TrailRenderer* t = trail.Get()) t->SetEmitting(true);
}

void FlyAroundMove::OnPlayerOnStartPosition() {
    MoveAlongPlayer::OnPlayerOnStartPosition();
    if (PlayerController* player = PlayerControllerSC())
        if (const vz::SceneObject* point = player->PetPosition()) _startYPosition = point->Position().y;
}

void FlyAroundMove::OnFrame() {
    Flutter();
    Move();
}

void FlyAroundMove::TurnBird(vz::Vec3 direction, float t) {
    vz::SceneObject* bird = _childToFly.Get();
    if (!bird || glm::length(direction) <= 1e-6f) return;
    const vz::Vec3 forward = vz::SafeNormalize(glm::mix(bird->Forward(), vz::SafeNormalize(direction), vz::Clamp01(t)));
    if (glm::length(forward) > 1e-6f) bird->SetForward(forward);
}

void FlyAroundMove::Flutter() {
    if (!_childCanRotate || MoveToCluster) return;
    vz::SceneObject* bird = _childToFly.Get();
    if (!bird) return;
    const int count = static_cast<int>(_spots.size());
    if (count < 3) {
        vz::WarnOncePerScene(*this, "spots", "FlyAroundMove {}: {} flutter spot(s); the bird needs three to flutter between "
                                             "(with none it does not flutter, with one it keeps to it)",
                             Name(), count);
        if (count == 0) return;
    }
    if (_spotIndex < 0 || _spotIndex >= count) _spotIndex = 0;
    const vz::SceneObject* spot = _spots[static_cast<std::size_t>(_spotIndex)].Get();
    if (!spot) return;
    const float dt = vz::Time::DeltaTime();
    TurnBird(spot->Position() - bird->Position(), RotationSpeed() * dt);
    bird->SetPosition(bird->Position() + bird->Forward() * (_flySpeed * dt));
    if (glm::distance(bird->Position(), spot->Position()) >= kReached) return;
    const int next = NextSpot(count, _currentSpotIndex, _previousSpotIndex);
    _previousSpotIndex = _currentSpotIndex;
    _currentSpotIndex = next;
    _spotIndex = next;
}

void FlyAroundMove::Move() {
    PlayerController* player = PlayerControllerSC();
    const vz::SceneObject* point = player ? player->PetPosition() : nullptr;
    if (!player || !point) return;
    vz::SceneObject* bird = _childToFly.Get();
    const float dt = vz::Time::DeltaTime();
    const vz::Vec3 her = player->Object().Position();

    // 1. She came near the next cluster: off to fetch it.
    if (ClusterExist && std::abs(her.x - ClusterPosition.x) < DistanceToGoToCluster &&
        std::abs(her.z - ClusterPosition.z) < DistanceToGoToCluster) {
        _currentSpeed = 0.01f;
        MoveToCluster = true;
        ClusterExist = false;
        if (vz::Animator* a = petAnimationController.Get()) a->SetEnabled(false);
        if (vz::Transcript::Enabled())
            vz::Transcript::Record("pet", {{"object", Object().Name()}, {"fetch", ClusterIndex}});
    }

    if (MoveToCluster) {
        const vz::Vec3 at = Object().Position();
        if (bird) {
            TurnBird(Horizontal(ClusterPosition - bird->Position()), kTurnWhileFlying * dt);
            bird->SetLocalPosition(vz::MoveTowards(bird->LocalPosition(), vz::Vec3(0.f), kBirdHome * dt));
        }
        _currentSpeed = std::max(0.f, std::min(_currentSpeed + _speedUpToClusterFactor * dt, MoveToClusterSpeed()));
        const vz::Vec3 target = ClusterPosition + vz::Vec3(0.f, kAboveCluster, 0.f);
        Object().SetPosition(glm::mix(at, target, vz::Clamp01(_currentSpeed)));
        const vz::Vec3 now = Object().Position();
        if (!_doScaleOnce && glm::distance(now, ClusterPosition) < kScaleDistance) {
            _doScaleOnce = true;
            if (vz::Animator* a = petAnimationController.Get()) {
                a->SetEnabled(true);
                a->SetTrigger("Scale");
            }
        }
        if (std::abs(now.x - ClusterPosition.x) < kReached && std::abs(now.z - ClusterPosition.z) < kReached) {
            _doScaleOnce = false;
            _currentSpeed = 0.01f;
            MoveToCluster = false;
            if (ClusterIndex < static_cast<int>(ClusterPositions.size()) - 1) {
                ++ClusterIndex;
                ClusterPosition = ClusterPositions[static_cast<std::size_t>(ClusterIndex)];
                ClusterExist = true;
            }
        }
        return;
    }

    // Following: a unit behind her pet point, at the height it had at the scene's start.
    const vz::Vec3 herForward = point->Forward();
    const vz::Vec3 station = point->Position() - herForward;
    const vz::Vec3 at = Object().Position();
    if (std::abs(at.x - station.x) >= kKeepUpAcross || std::abs(at.z - station.z) >= kKeepUpAcross ||
        std::abs(at.y - station.y) >= kKeepUpVertical) {
        _childCanRotate = false;
        const vz::Vec3 target(station.x, _startYPosition, station.z);
        Object().SetPosition(glm::mix(at, target, vz::Clamp01(MovementSpeed() * dt)));
        if (bird) {
            bird->SetLocalPosition(vz::MoveTowards(bird->LocalPosition(), vz::Vec3(0.f), kBirdHome * dt));
            const bool close = glm::distance(Object().Position(), target) < kKeepUpAcross;
            TurnBird(close ? player->Object().Forward() : Horizontal(station - bird->Position()), kTurnWhileFlying * dt);
        }
    } else {
        _childCanRotate = true;
        _currentSpeed = 0.f;
    }
}
