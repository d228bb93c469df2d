#pragma once
// The heads-up display of a room: "room - scene", one star per life (switched off from the
// last to the first as hits come in), the coin text, and the retry and home buttons.
// Hidden while a puzzle, a result screen or a tutorial text is up.
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"

#include <string>
#include <vector>

namespace vz {
class Button;
class CanvasGroup;
class Image;
class Text;
}
class CustomScreen;

class GameHUD final : public vz::Behaviour {
    VZ_TYPE(GameHUD, vz::Behaviour)
public:
    static inline vz::Ref<GameHUD> Instance;

    static void Describe(vz::Schema<GameHUD>& s);

    // Every star on.
    void SetPlayerHPIcons();
    // PlayerTakeDamage: `playerHP` is the lives before the hit, so star playerHP − 1 goes off.
    void ChangeActivePlayerHPIcons(int playerHP);
    void ShowScreen();
    void HideScreen();
    bool IsShown() const;
    void SetCoinText(const std::string& text);
    void CheckGameHUDActivacion();
    void OnBackToMenuButtonClick();
    void OnRetryButtonClick();

    int StarCount() const { return static_cast<int>(_playerHPIcons.size()); }
    // Whether star `index` shows a life (its "Star_OFF" is false).
    bool StarOn(int index) const;
    std::string RoomText() const;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

private:
    CustomScreen* Screen();
    // The room's count, from the coin manager.
    void OnCoinsAmountChanged(int coins);
    // The stars shown, in the transcript.
    void RecordStars() const;
    vz::Sequence Retry();
    vz::Sequence BackToMenu();
    static void FadeToMenu();

    vz::Ref<vz::Text> _roomText;
    vz::Ref<vz::Text> _coinText;
    std::vector<vz::Ref<vz::Image>> _playerHPIcons;
    vz::Ref<vz::Button> _retryButton;
    vz::Ref<vz::Button> _homeButton;
    int _previousSceneIndex = -1;
    vz::Ref<vz::CanvasGroup> _canvasGroup;
    vz::Ref<CustomScreen> _customScreen;
    vz::ObjectRef _effectCanvas;
    vz::Connection _onPlayerTakeDamage;
    vz::Connection _onCoinsAmountChanged;
};
