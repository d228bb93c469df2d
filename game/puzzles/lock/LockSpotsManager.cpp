/*
 * Plays the spots in list order, one per call; an empty slot still uses up its turn, and calls
 * past the end do nothing.
 */
#include "game/puzzles/lock/LockSpotsManager.h"

#include "engine/animation/Animator.h"

void LockSpotsManager::OnCreated() {
    if (!Instance) Instance = this;
}

void LockSpotsManager::SwitchSpots() {
    if (_indexInSpots >= static_cast<int>(_spotsAnimators.size())) return;
    if (vz::Animator* spot = _spotsAnimators[static_cast<std::size_t>(_indexInSpots)].Get()) spot->SetTrigger("Play");
    ++_indexInSpots;
}
