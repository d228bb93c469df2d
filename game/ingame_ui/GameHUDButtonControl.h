#pragma once
// What the heads-up display's buttons do once their press has played: back to the menu,
// retry the scene, the in-game settings pop-up, and the cheat buttons (puzzle kind,
// invincibility, the heroine's speed).
#include "engine/scene/Behaviour.h"

class GameHUDButtonControl final : public vz::Behaviour {
    VZ_TYPE(GameHUDButtonControl, vz::Behaviour)
public:
    static inline vz::Ref<GameHUDButtonControl> Instance;

    static void Describe(vz::Schema<GameHUDButtonControl>& s) {
        s.Method("OnBackToMenuButtonClick", &GameHUDButtonControl::OnBackToMenuButtonClick)
            .Method("OnRetryButtonClick", &GameHUDButtonControl::OnRetryButtonClick)
            .Method("OnSettingsButtonClick", &GameHUDButtonControl::OnSettingsButtonClick)
            .Method("OnCloseSettingsButtonClick", &GameHUDButtonControl::OnCloseSettingsButtonClick)
            .Method("OnCheatPlayerSpeed", &GameHUDButtonControl::OnCheatPlayerSpeed)
            .Method("OnCheatPipeButtonClick", &GameHUDButtonControl::OnCheatPipeButtonClick)
            .Method("OnCheatLockButtonClick", &GameHUDButtonControl::OnCheatLockButtonClick)
            .Method("OnCheatInvincibilityOnButtonClick", &GameHUDButtonControl::OnCheatInvincibilityOnButtonClick)
            .Method("OnCheatInvincibilityOffButtonClick", &GameHUDButtonControl::OnCheatInvincibilityOffButtonClick);
    }

    void OnBackToMenuButtonClick();
    // Fades, then: full lives, every star on, the scene again, the room's coins back to
    // the last kept count, the in-game music.
    void OnRetryButtonClick();
    void OnSettingsButtonClick();
    void OnCloseSettingsButtonClick();
    void OnCheatPlayerSpeed(float speed);
    void OnCheatPipeButtonClick();
    void OnCheatLockButtonClick();
    void OnCheatInvincibilityOnButtonClick();
    void OnCheatInvincibilityOffButtonClick();

protected:
    void OnCreated() override;
};
