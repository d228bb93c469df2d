#pragma once
// Registers the creature traps: the bat, the beetle, the burrower and its body, the pop-up
// burrower, the rock stalker, and their bases (from RegisterTrapTypes).
void RegisterCreatureTypes();
