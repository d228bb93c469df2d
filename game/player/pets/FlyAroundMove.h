#pragma once
// The flying pet, a bird. The pet object follows the heroine a unit behind her pet point;
// while it keeps up with her the bird (its child) flutters from spot to spot around it,
// never to the spot it is on nor straight back to the one it just left. When she comes near
// the next coin cluster the pet flies off to it — speeding up, the bird's trail behind it,
// a pop ("Scale") as it arrives — takes it (the bird carries the "Pet" tag and a trigger
// collider the cluster answers to) and comes back, or goes on to the next cluster.
//
// The flutter keeps to the spots there are: with none the bird does not flutter, with one
// it keeps to it, with two it only leaves the one it is on (told once each, for a bird
// meant to flutter between three or more).
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/time/Sequence.h"
#include "game/player/pets/MoveAlongPlayer.h"

#include <vector>

class FlyAroundMove final : public MoveAlongPlayer {
    VZ_TYPE(FlyAroundMove, MoveAlongPlayer)
public:
    static void Describe(vz::Schema<FlyAroundMove>& s) {
        s.Field("_childToFly", &FlyAroundMove::_childToFly)
            .Field("_objectToFollowFlyChild", &FlyAroundMove::_objectToFollowFlyChild)
            .Field("_flySpeed", &FlyAroundMove::_flySpeed)
            .Field("_speedUpToClusterFactor", &FlyAroundMove::_speedUpToClusterFactor)
            .Field("petAnimationController", &FlyAroundMove::petAnimationController)
            .Field("_spots", &FlyAroundMove::_spots);
    }

    void Move() override;
    void OnsceneLoaded(const vz::SceneInfo& scene, vz::SceneLoadMode mode) override;
    void OnPlayerOnStartPosition() override;

    // The spot a bird that reached `current` (having come from `previous`) flies to next,
    // drawn among `count` spots: never `current`, and with three or more never `previous`.
    // -1 with no spots.
    static int NextSpot(int count, int current, int previous);

    vz::SceneObject* Bird() const { return _childToFly.Get(); }
    int SpotIndex() const { return _spotIndex; }
    bool ChildCanRotate() const { return _childCanRotate; }
    float CurrentSpeed() const { return _currentSpeed; }

protected:
    void OnFrame() override;

private:
    void Flutter();
    vz::Sequence EmitTrailLater(vz::Ref<vz::TrailRenderer> trail);
    // Turns the bird's forward towards `direction` by the share `t` (clamped to [0, 1]).
    void TurnBird(vz::Vec3 direction, float t);

    vz::ObjectRef _childToFly;
    vz::ObjectRef _objectToFollowFlyChild;
    float _flySpeed = 1.5f;
    float _speedUpToClusterFactor = 0.3f;
    vz::Ref<vz::Animator> petAnimationController;
    std::vector<vz::ObjectRef> _spots;
    vz::Ref<vz::TrailRenderer> _trail;
    float _currentSpeed = 0.f;
    float _startYPosition = 0.f;
    bool _childCanRotate = false;
    bool _doScaleOnce = false;
    int _spotIndex = 0;
    int _currentSpotIndex = 0;
    int _previousSpotIndex = 0;
};
