#pragma once
// The game's audio toolkit: items and categories by name (see AudioItem.h for the
// catalogues and AudioSystem.h for the rules). Main thread only.
//
//     Audio::Play("SpearUp");
//     Audio::StopCategory("Music");
//     Audio::SetCategoryVolume("Other", soundOn ? 1.f : 0.f);
#include <string_view>

namespace vz {

class Audio {
public:
    static void Play(std::string_view item);
    static void Stop(std::string_view item);
    static void StopCategory(std::string_view category, float fadeSeconds = 0.f);
    static void SetCategoryVolume(std::string_view category, float volume);
    static float CategoryVolume(std::string_view category);
    static void SetGlobalVolume(float volume);
    static float GlobalVolume();
    static bool IsPlaying(std::string_view item);
};

} // namespace vz
