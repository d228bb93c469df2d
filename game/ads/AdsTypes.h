#pragma once
// Registers the advertisement types and connects the mediation SDK's stand-in to the game.
void RegisterAdsTypes();
