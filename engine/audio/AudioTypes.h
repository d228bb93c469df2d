#pragma once
namespace vz {
// Declares the audio catalogues and the audio system (once per process).
void RegisterAudioTypes();
}
