#pragma once
// The end-of-room puzzles: the lock and the pipe board, and the skip ad's reward.
void RegisterPuzzlesTypes();
