/*
 * Declares the function that registers the village's component types.
 */
#pragma once
void RegisterVillageTypes();
