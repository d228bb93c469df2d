/*
 * Chooses what the player sees after loading, in a timed sequence started before the first frame.
 * The first-run pop-up comes after 1 second; the first room or the menu comes after 3 seconds in
 * all.
 */
#include "game/menu/SetLoadingFlow.h"

#include "engine/scene/Objects.h"
#include "game/audio_quality/MusicAndSoundControl.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerPrefsKeys.h"
#include "game/core/SceneLoader.h"
#include "game/core/ScenesInGames.h"
#include "game/menu/TermsOfServicePopup.h"
#include "platform/Log.h"
#include "platform/Platform.h"

void SetLoadingFlow::OnBeforeFirstFrame() {
    auto& prefs = vz::Platform::Prefs();
    // Written only while the key is absent, so a later app update does not replace the first
    // version.
    if (!prefs.HasKey(PlayerPrefsKeys::INSTALL_VERSION)) PlayerData::SetInstallVersion(vz::Platform::AppVersion());
    Start(Flow());
}

vz::Sequence SetLoadingFlow::Flow() {
    co_await vz::Seconds(1.0);
    // Only the key's presence counts, not its value.
    if (!vz::Platform::Prefs().HasKey(PlayerPrefsKeys::BENCHMARK_QUALITY_SET)) {
        // First run: the terms come first; accepting them opens the benchmark.
        if (TermsOfServicePopup* terms = TermsOfServicePopup::Instance.Get()) terms->ShowTermsofServicePopup();
        else vz::Log::Error("The terms-of-service pop-up is missing from the loading scene");
        co_return;
    }
    co_await vz::Seconds(2.0);
    if (PlayerData::CurrentRoom() <= 0) {
        ScenesInGames* scenes = ScenesInGames::Instance.Get();
        SceneLoader* loader = SceneLoader::Instance.Get();
        // An empty room list must fail here, because front() on it would be undefined; the flow
        // then falls through to the menu.
        if (scenes && loader && scenes->RoomCount() > 0) {
            loader->StartRoom(scenes->ScenesSingleGame().front(), 0);
            co_return;
        }
        vz::Log::Error("The room list or the scene loader is missing; opening the menu");
    }
    vz::Scenes::Load("MenuScene");
    MusicAndSoundControl::WithInstance(&MusicAndSoundControl::StartMenuMusic);
}
