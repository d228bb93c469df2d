#pragma once
// The checkpoint scheme: one tap sends the heroine walking on her own, point after point,
// to the next checkpoint, where she stops and turns onwards; the next checkpoint then
// lights up. A hit pushes her back to the last checkpoint reached. The walk is a timed
// sequence: a pause freezes it, and it walks on to the same point when the game runs
// again, an advertisement closes or the connection returns.
#include "engine/scene/Behaviour.h"
#include "game/player/MoveOnPath.h"

#include "engine/time/Sequence.h"

class MoveOnCheckpoint final : public MoveOnPath {
    VZ_TYPE(MoveOnCheckpoint, MoveOnPath)
public:
    void Move() override;

    bool WalkSequenceRunning() const { return _walkSequenceRunning; }
    int IndexInCheckpoint() const { return _indexInCheckpoint; }
    // The run animation's speed, units per second, as last measured.
    float MovementOffset() const { return _movementOffset; }

    void OnAdFinished();
    void OnInternetConnectionChanged(InternetStatus status);

protected:
    void OnBeforeFirstFrame() override {}
    void OnEnabled() override;
    void OnFrame() override;
    void OnAfterAnimation(const vz::RootMotion& motion) override;

    void OnPlayerDie() override;
    void OnSceneWasLoaded(const vz::SceneInfo& scene, vz::SceneLoadMode mode) override;
    void GamePauseChanged(Enumerations::GamePaused pauseValue) override;

private:
    // Starts a leg from where she stands; a walk already running is stopped first, so
    // two resumes in one frame never walk two legs at once.
    void StartLeg();
    void StopWalk();
    // Walks from the current place to the next path point, leg after leg, until a
    // checkpoint or the end of the path.
    vz::Sequence Walk();
    // Advances past the point just reached; true at the end of the path.
    bool AdvancePath();
    void PushBack();

    float _movementOffset = 0.f;
    bool _walkSequenceRunning = false;
    int _indexInCheckpoint = 0;
    vz::SequenceHandle _walk;
    vz::Connection _onAdFinished;
    vz::Connection _onInternetConnectionChanged;
};
