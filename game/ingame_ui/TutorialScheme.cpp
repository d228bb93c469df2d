/*
 * Tells which wording the tutorial uses from the concrete class of the player's move component.
 */
#include "game/ingame_ui/TutorialData.h"

#include "game/core/NeededInstance.h"
#include "game/player/MoveOnCheckpoint.h"
#include "game/player/MoveOnGrid.h"
#include "game/player/PlayerController.h"

TutorialMovement TutorialScheme::Check(TutorialMovement current) {
    const PlayerController* player = NeededInstance<PlayerController>("TutorialScheme");
    const MoveCharacter* move = player ? player->GetMoveCharacter() : nullptr;
    // A dynamic_cast of null gives null, so a missing player or component falls through both tests
    // to `current`.
    if (dynamic_cast<const MoveOnGrid*>(move)) return TutorialMovement::grid;
    if (dynamic_cast<const MoveOnCheckpoint*>(move)) return TutorialMovement::checkpoint;
    return current;
}
