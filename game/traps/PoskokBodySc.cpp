/*
 * Finds the burrower this body belongs to among its parents.
 */
#include "game/traps/PoskokBodySc.h"

#include "game/traps/TrapPoskok.h"

void PoskokBodySc::OnBeforeFirstFrame() { _trapPoskokSc = GetComponentInParent<TrapPoskok>(true); }
