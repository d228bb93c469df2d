/*
 * Passes each call to the audio system of the current runtime, looked up afresh every time so that
 * no pointer is kept past its runtime. Without a runtime or an audio system, commands do nothing
 * and queries answer a default.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Runtime.h"

namespace vz {

namespace {
AudioSystem* System() {
    Runtime* rt = Runtime::CurrentOrNull();
    return rt ? rt->GetSystem<AudioSystem>() : nullptr;
}
} // namespace

void Audio::Play(std::string_view item) {
    if (auto* s = System()) s->Play(item);
}
void Audio::Stop(std::string_view item) {
    if (auto* s = System()) s->Stop(item);
}
void Audio::StopCategory(std::string_view category, float fadeSeconds) {
    if (auto* s = System()) s->StopCategory(category, fadeSeconds);
}
void Audio::SetCategoryVolume(std::string_view category, float volume) {
    // A volume set while there is no system is not remembered for a later one.
    if (auto* s = System()) s->SetCategoryVolume(category, volume);
}
float Audio::CategoryVolume(std::string_view category) {
    auto* s = System();
    // Matches the volume at which an unlisted category starts.
    return s ? s->CategoryVolume(category) : 1.f;
}
void Audio::SetGlobalVolume(float volume) {
    if (auto* s = System()) s->SetGlobalVolume(volume);
}
float Audio::GlobalVolume() {
    auto* s = System();
    return s ? s->GlobalVolume() : 1.f;
}
bool Audio::IsPlaying(std::string_view item) {
    auto* s = System();
    return s && s->IsPlaying(item);
}

} // namespace vz
