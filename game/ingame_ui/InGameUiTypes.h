/*
 * Declares the call that registers the in-game interface's component types.
 */
#pragma once
void RegisterInGameUiTypes();
