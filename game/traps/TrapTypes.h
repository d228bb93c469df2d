#pragma once
// Registers the trap types.
void RegisterTrapTypes();
