#pragma once
// Registers the heroine's types.
void RegisterPlayerTypes();
