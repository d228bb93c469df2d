/*
 * Declares the one call that registers the player camera behaviours.
 */
#pragma once
void RegisterPlayerCameraTypes();
