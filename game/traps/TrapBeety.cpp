/*
 * Adds a sound to the start of the inherited patrol and chooses its way of walking.
 */
#include "game/traps/TrapBeety.h"

#include "engine/audio/Audio.h"

void TrapBeety::OnBeforeFirstFrame() {
    TrapMovingOnGround::OnBeforeFirstFrame();
    // The base's setup can leave the trap switched off; it then makes no sound and shows no
    // approach.
    if (!Enabled()) return;
    vz::Audio::Play("Beety");
    ShowApproach();
}

void TrapBeety::Move() { WalkToPoint(true); }
