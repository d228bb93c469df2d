/*
 * Puts the lock puzzle, the pipe puzzle and the skip ad's reward into the engine's type registry,
 * so that one call covers both puzzles.
 */
#include "game/puzzles/PuzzlesTypes.h"

#include "engine/core/Register.h"
#include "game/puzzles/SkipMinigameAd.h"
#include "game/puzzles/lock/ChekDistFromTapArea.h"
#include "game/puzzles/lock/LockManager.h"
#include "game/puzzles/lock/LockPuzzleScreen.h"
#include "game/puzzles/lock/LockPuzzleText.h"
#include "game/puzzles/lock/LockSpotsManager.h"
#include "game/puzzles/lock/LockTapArea.h"
#include "game/puzzles/lock/PaddleMove.h"
#include "game/puzzles/pipe/PuzzleCube.h"
#include "game/puzzles/pipe/PuzzleCubesGroup.h"
#include "game/puzzles/pipe/RotatePuzzleScreen.h"

// A new puzzle behaviour needs its include above and an Add line here; declaring the class alone
// does not bring it into this list.
void RegisterPuzzlesTypes() {
    auto& r = vz::TypeRegistry::Instance();
    r.Add<LockManager>();
    r.Add<PaddleMove>();
    r.Add<LockTapArea>();
    r.Add<LockSpotsManager>();
    r.Add<LockPuzzleText>();
    r.Add<LockPuzzleScreen>();
    r.Add<ChekDistFromTapArea>();
    r.Add<RotatePuzzleScreen>();
    r.Add<PuzzleCubesGroup>();
    r.Add<PuzzleCube>();
    r.Add<SkipMinigameAd>();
}
