#pragma once
// The screen after a won scene: the stars kept (one per life left, one every 0.3 s), the
// pieces of the room's relic won so far (the one just won with a turning ray behind it),
// and the way on — the next scene at full lives, or after the room's last scene the
// level-completed screen (with the "before_victory" interstitial on every other room won
// since the app started, never in room 0).
//
// Every list the screen walks is bounded by what is there: more lives than star images
// show every star, fewer sprites or check marks than piece images leave the extra pieces
// as they are, and a room whose relic kind has no record leaves every piece faded.
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "game/ingame_ui/EndScreen.h"
#include "engine/time/Sequence.h"

#include <cstdint>
#include <vector>

namespace vz {
class Animator;
class Image;
}

class VictoryScreen final : public EndScreen {
    VZ_TYPE(VictoryScreen, EndScreen)
public:
    static inline vz::Ref<VictoryScreen> Instance;
    // Rooms completed through this screen since the app started; never stored.
    static inline std::int32_t _adOn = 0;

    static constexpr float StarInterval = 0.3f;
    static constexpr float PieceInterval = 0.3f;
    static constexpr float FadedAlpha = 0.3f;

    static void Describe(vz::Schema<VictoryScreen>& s);

    void ShowVictoryScreen();
    void OnAnimEventVictoryScreen();
    void OnAnimEventSetStartsIcon();
    void OnAnimEventSetRelicIcon();
    void OnContinueButtonClick();
    void OnTapToContinueButtonClick();
    void OnRetryButtonClick();
    void OnTryAgainButtonDown();
    void OnTryAgainButtonUp();
    void OnContinueButtonDown();
    void OnContinueButtonUp();

    vz::Animator* ScreenAnimator() const { return _animator.Get(); }
    int StarsShown() const;
    // Whether piece image `index` shows its piece won (opaque) rather than faded.
    bool PieceWon(int index) const;
    int PieceCount() const { return static_cast<int>(_relicIconImage.size()); }
    vz::SceneObject* RayImage() const { return _rayImageGameObject.Get(); }

protected:
    void OnCreated() override;
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

private:
    vz::Sequence Open();
    vz::Sequence ShowStars(int count);
    vz::Sequence ShowPieces(int scenesPlayed);
    vz::Sequence Continue();
    vz::Sequence Retry();
    void PreparePieces();
    static void CompleteRoom();
    void Trigger(const char* name);

    std::vector<vz::ObjectRef> _starsImage;
    vz::Ref<vz::Animator> _animator;
    vz::ObjectRef _rayImageGameObject;
    vz::ObjectRef _rayRelicImage;
    float _raySpeed = 0.f;
    std::vector<vz::Ref<vz::Animator>> _checkerImages;
    std::vector<vz::Ref<vz::Image>> _relicIconImage;
    bool _continueButtonActive = true;
    vz::ObjectRef _effectCanvas;
    int _sizeOfBorderWithoutOutline = 115;
    int _sizeOfImage = 100;
};
