#pragma once
// The lock puzzle (the default puzzle that closes a room): targets are placed one at a
// time on the lock's ring, the paddle clears them, and when the set number is cleared the
// lock opens and the room goes on. A rewarded ad can skip it.
//
// The first target lies more than 60° from the paddle, so the player has time to see it;
// each later one lies ahead of the paddle in the direction it has just been reversed to.
#include "engine/animation/Animator.h"
#include "engine/core/DataRefs.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Button.h"
#include "game/puzzles/PuzzleFlow.h"
#include "game/puzzles/lock/LockPuzzleScreen.h"


class LockManager final : public vz::Behaviour {
    VZ_TYPE(LockManager, vz::Behaviour)
public:
    static inline vz::Ref<LockManager> Instance;
    static void Describe(vz::Schema<LockManager>& s) {
        s.Field("_tapAreaGO", &LockManager::_tapAreaGO)
            .Field("_paddleGO", &LockManager::_paddleGO)
            .Field("_paddleAnchorGO", &LockManager::_paddleAnchorGO)
            .Field("_centerOfLockGO", &LockManager::_centerOfLockGO)
            .Field("_tapAreaDistChecker", &LockManager::_tapAreaDistChecker)
            .Field("_lockImage", &LockManager::_lockImage)
            .Field("_minAngleForFirstTapArea", &LockManager::_minAngleForFirstTapArea)
            .Field("_maxAngleForFirstTapArea", &LockManager::_maxAngleForFirstTapArea)
            .Field("_minAngleForTheRestTapAreas", &LockManager::_minAngleForTheRestTapAreas)
            .Field("_maxAngleForTheRestTapAreas", &LockManager::_maxAngleForTheRestTapAreas)
            .Field("_numOfTapAreasToSpawn", &LockManager::_numOfTapAreasToSpawn)
            .Field("_delayForSkipButton", &LockManager::_delayForSkipButton)
            .Field("_skipButton", &LockManager::_skipButton)
            .Field("_skipButtonAnimator", &LockManager::_skipButtonAnimator)
            .Field("_tutorialAnimator", &LockManager::_tutorialAnimator)
            .Field("_lockPuzzleSc", &LockManager::_lockPuzzleSc)
            .Method("DestroyCurrentTapArea", &LockManager::DestroyCurrentTapArea)
            .Method("FinishMinigame", &LockManager::FinishMinigame)
            .Method("PuzzleSkip_ButtonClickEvent", &LockManager::PuzzleSkip_ButtonClickEvent)
            .Method("SetParametersIfSkipMinigameAdFinished", &LockManager::SetParametersIfSkipMinigameAdFinished)
            .Method("ShowTutorial", &LockManager::ShowTutorial);
    }

    // The first target's angle from the paddle, in degrees: uniform over the part of
    // [min, max] that lies outside [-60, 60]. A range with no such part (all of it within
    // ±60) is a designer slip: warned about, and its end farthest from 0 is used, pushed
    // just past 60 on its side.
    static float DrawFirstAngle(float min, float max);

    int NumOfTapAreas() const { return _numOfTapAreas; }
    vz::SceneObject* CurrentTapArea() const { return _currentTapArea.Get(); }
    // In the lock's own units.
    float RingRadius() const { return _distanceForTapAreaFromCenter; }

    void DestroyCurrentTapArea();
    // A press beside the target.
    void Shake();
    void FinishMinigame();
    void PuzzleSkip_ButtonClickEvent();
    void SetParametersIfSkipMinigameAdFinished();
    void ShowTutorial();

protected:
    void OnCreated() override;
    void OnBeforeFirstFrame() override;

private:
    void SpawnTapArea();
    vz::Sequence ShowSkipButtonLater();
    vz::Sequence OpenLockLater();

    vz::TemplateRef _tapAreaGO;
    vz::ObjectRef _paddleGO;
    vz::ObjectRef _paddleAnchorGO;
    vz::ObjectRef _centerOfLockGO;
    vz::ObjectRef _tapAreaDistChecker;
    vz::ObjectRef _lockImage;
    float _minAngleForFirstTapArea = -150.f;
    float _maxAngleForFirstTapArea = 150.f;
    float _minAngleForTheRestTapAreas = 70.f;
    float _maxAngleForTheRestTapAreas = 200.f;
    int _numOfTapAreasToSpawn = 3;
    float _delayForSkipButton = 2.f;
    vz::Ref<vz::Button> _skipButton;
    vz::Ref<vz::Animator> _skipButtonAnimator;
    vz::Ref<vz::Animator> _tutorialAnimator;
    vz::Ref<LockPuzzleScreen> _lockPuzzleSc;

    vz::ObjectRef _currentTapArea;
    float _distanceForTapAreaFromCenter = 0.f;
    float _angleToSpawnTapArea = 0.f;
    bool _firstTapArea = true;
    int _numOfTapAreas = 0;
    vz::Ref<vz::Animator> _animator;
    PuzzleFinisher _finisher;
};
