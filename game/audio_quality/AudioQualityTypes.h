/*
 * Declares the one call that registers the audio and quality types.
 */
#pragma once
void RegisterAudioQualityTypes();
