#pragma once
// Registers every behaviour and asset type of the game, and the game's app-start hooks.
void RegisterGameTypes();
