/*
 * Runs the screen shown after a won scene as a set of timed sequences. ShowVictoryScreen starts
 * Open, which raises the animator flag VictoryScreenStart; separate OnAnimEvent handlers lower
 * that flag and start the star and relic piece sequences. PreparePieces has to run before
 * ShowPieces, because it sets the sprites and fades them, while ShowPieces only brings the won
 * ones to full colour. Continue either fades to the next scene or finishes the room through
 * CompleteRoom. Which pieces are won is kept only in the images' alpha, and PieceWon reads it
 * back.
 */
#include "game/ingame_ui/VictoryScreen.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/Objects.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/ads/AdKeys.h"
#include "game/ads/AdRequest.h"
#include "game/audio_quality/MusicAndSoundControl.h"
#include "game/core/GameConfiguration.h"
#include "game/core/NeededInstance.h"
#include "game/core/PlayerData.h"
#include "game/core/SceneLoader.h"
#include "game/ingame_ui/CanvasAndCamera.h"
#include "game/ingame_ui/InGameUICharacter.h"
#include "game/ingame_ui/FadePanel.h"
#include "game/ingame_ui/GameHUD.h"
#include "game/ingame_ui/GameHUDButtonControl.h"
#include "game/ingame_ui/LevelCompletedScreen.h"
#include "game/player/CoinManager.h"
#include "game/ingame_ui/RelicsIcon.h"
#include "game/menu/ButtonControl.h"
#include "game/player/CharacterParameters.h"
#include "game/player/PlayerController.h"
#include "game/services/AnalyticEvents.h"
#include "game/services/AnalyticsManager.h"
#include "game/shared/ParticleManager.h"
#include "platform/Transcript.h"

#include <algorithm>

void VictoryScreen::Describe(vz::Schema<VictoryScreen>& s) {
    s.Field("_starsImage", &VictoryScreen::_starsImage)
        .Field("_animator", &VictoryScreen::_animator)
        .Field("_rayImageGameObject", &VictoryScreen::_rayImageGameObject)
        .Field("_rayRelicImage", &VictoryScreen::_rayRelicImage)
        .Field("_raySpeed", &VictoryScreen::_raySpeed)
        .Field("_checkerImages", &VictoryScreen::_checkerImages)
        .Field("_relicIconImage", &VictoryScreen::_relicIconImage)
        .Method("ShowVictoryScreen", &VictoryScreen::ShowVictoryScreen)
        .Method("OnAnimEventVictoryScreen", &VictoryScreen::OnAnimEventVictoryScreen)
        .Method("OnAnimEventSetStartsIcon", &VictoryScreen::OnAnimEventSetStartsIcon)
        .Method("OnAnimEventSetRelicIcon", &VictoryScreen::OnAnimEventSetRelicIcon)
        .Method("OnContinueButtonClick", &VictoryScreen::OnContinueButtonClick)
        .Method("OnTapToContinueButtonClick", &VictoryScreen::OnTapToContinueButtonClick)
        .Method("OnRetryButtonClick", &VictoryScreen::OnRetryButtonClick)
        .Method("OnTryAgainButtonDown", &VictoryScreen::OnTryAgainButtonDown)
        .Method("OnTryAgainButtonUp", &VictoryScreen::OnTryAgainButtonUp)
        .Method("OnContinueButtonDown", &VictoryScreen::OnContinueButtonDown)
        .Method("OnContinueButtonUp", &VictoryScreen::OnContinueButtonUp);
}

void VictoryScreen::OnCreated() { ClaimFirst(Instance, *this); }

void VictoryScreen::OnBeforeFirstFrame() {
    _effectCanvas = vz::Objects::FindWithTag("3DCanvas");
    _sizeOfBorderWithoutOutline = 115;
    _sizeOfImage = 100;
    PreparePieces();
}

void VictoryScreen::PreparePieces() {
    if (vz::SceneObject* ray = _rayImageGameObject.Get()) ray->SetActive(false);
    RelicsIcon* icon = NeededInstance<RelicsIcon>(*this);
    const RelicsElement* relic = icon ? icon->CurrentRelic() : nullptr;
    const std::size_t sprites = relic ? relic->RelicsElements.size() : 0;
    for (std::size_t j = 0; j < _relicIconImage.size(); ++j) {
        vz::Image* image = _relicIconImage[j].Get();
        if (!image) continue;
        // Fading comes before the sprite checks, so an image with no piece also ends up faded and
        // PieceWon is false for it.
        image->SetColor(vz::Color{1.f, 1.f, 1.f, FadedAlpha});
        if (j >= sprites) continue;   // no piece for this image: it stays as it is, faded
        const vz::CatalogRef<vz::SpriteInfo>& sprite = relic->RelicsElements[j];
        if (!sprite) continue;
        const int width = sprite->width, height = sprite->height;
        // Only a sprite over 115 on a side is shrunk, in proportion, to fit 100 by 100: 200 by 50
        // gives min(0.5, 2) = 0.5, so 100 by 25. One of 110 by 80 keeps its scale. The tests
        // against 0 protect the divisions below.
        if ((width > _sizeOfBorderWithoutOutline || height > _sizeOfBorderWithoutOutline) && width > 0 && height > 0) {
            const float k = std::min(static_cast<float>(_sizeOfImage) / static_cast<float>(width),
                                     static_cast<float>(_sizeOfImage) / static_cast<float>(height));
            image->Object().SetLocalScale(vz::Vec3(k));
        }
        image->SetSprite(sprite);
        // The native size comes from the sprite, so it is taken after the new sprite is set; the
        // scale above applies on top of it.
        image->SetNativeSize();
    }
}

void VictoryScreen::OnFrame() {
    // Speed times frame time keeps the turn rate independent of the frame rate.
    if (vz::SceneObject* ray = _rayRelicImage.Get()) ray->Rotate(vz::Vec3(0.f, 0.f, 1.f), _raySpeed * vz::Time::DeltaTime());
    RotateTopRay();
}

void VictoryScreen::ShowVictoryScreen() { Start(Open()); }

vz::Sequence VictoryScreen::Open() {
    co_await vz::Seconds(0.05);
    if (CanvasAndCamera* character = NeededInstance<CanvasAndCamera>(*this)) character->ShowAndZoomCharecter();
    ShowScreen();
    vz::Graphics::SetFog(false);
    // The victory effects poll this flag each frame; it stays up until OnAnimEventVictoryScreen
    // lowers it.
    if (vz::Animator* a = _animator.Get()) a->SetBool("VictoryScreenStart", true);
    // Music and the victory animation start about 0.45 s after the call: 0.05 above plus 0.4 here.
    // The character is looked up again afterwards because it may have gone during the wait.
    co_await vz::Seconds(0.4);
    MusicAndSoundControl::WithInstance(&MusicAndSoundControl::StartRoomVictoryMusic);
    if (CanvasAndCamera* character = NeededInstance<CanvasAndCamera>(*this)) character->StartVictoryAnimCharacter();
}

void VictoryScreen::OnAnimEventVictoryScreen() {
    if (vz::Animator* a = _animator.Get()) a->SetBool("VictoryScreenStart", false);
}

void VictoryScreen::OnAnimEventSetStartsIcon() {
    const PlayerController* player = NeededInstance<PlayerController>(*this);
    const CharacterParameters* parameters = player ? player->GetCharacterParameters() : nullptr;
    Start(ShowStars(parameters ? parameters->CurrentHp() : 0));
}

vz::Sequence VictoryScreen::ShowStars(int count) {
    // More lives than star images shows every star there is.
    const int shown = std::clamp(count, 0, static_cast<int>(_starsImage.size()));
    for (int i = 0; i < shown; ++i) {
        // The wait comes before each star, so 3 lives light stars at about 0.3, 0.6 and 0.9 s; an
        // empty star slot still uses up its 0.3 s.
        co_await vz::Seconds(StarInterval);
        vz::SceneObject* star = _starsImage[static_cast<std::size_t>(i)].Get();
        if (!star) continue;
        star->SetActive(true);
        vz::Vec3 at = star->Position();
        at.z = 0.f;
        if (ParticleManager* effects = NeededInstance<ParticleManager>(*this))
            effects->InstantiateParticleEffect("StarsInVictoryRoomEffect", at, _effectCanvas.Get(), true);
    }
    if (vz::Transcript::Enabled()) vz::Transcript::Record("ui", {{"screen", Object().PathName()}, {"stars", StarsShown()}});
}

int VictoryScreen::StarsShown() const {
    return static_cast<int>(std::count_if(_starsImage.begin(), _starsImage.end(), [](const vz::ObjectRef& star) {
        const vz::SceneObject* s = star.Get();
        return s && s->ActiveSelf();
    }));
}

void VictoryScreen::OnAnimEventSetRelicIcon() {
    const SceneLoader* loader = NeededInstance<SceneLoader>(*this);
    // Without a loader the count is 0 and every piece stays faded.
    Start(ShowPieces(loader ? loader->CurrentScene() : 0));
}

vz::Sequence VictoryScreen::ShowPieces(int scenesPlayed) {
    RelicsIcon* icon = NeededInstance<RelicsIcon>(*this);
    const RelicsElement* relic = icon ? icon->CurrentRelic() : nullptr;
    const std::size_t sprites = relic ? relic->RelicsElements.size() : 0;
    const int images = static_cast<int>(_relicIconImage.size());
    for (int i = 0; i < images; ++i) {
        co_await vz::Seconds(PieceInterval);
        // The count is one more than the newest piece's index: at 2, pieces 0 and 1 light up. The
        // check follows the wait, so 5 images take about 1.5 s whatever the count, and the
        // transcript is written after that.
        if (i > scenesPlayed - 1) continue;   // scenes not yet played stay faded
        const auto at = static_cast<std::size_t>(i);
        // Without the relic or without this piece's sprite the image stays faded.
        if (at >= sprites || !relic->RelicsElements[at]) continue;
        vz::Image* image = _relicIconImage[at].Get();
        if (!image) continue;
        image->SetColor(vz::Color::White());
        vz::Animator* checker = at < _checkerImages.size() ? _checkerImages[at].Get() : nullptr;
        if (checker) checker->SetTrigger("ChecerScale");
        // Only the newest piece gets the ray and the looping check mark. If its sprite or image is
        // missing, the loop has already moved on and the ray stays hidden.
        if (i == scenesPlayed - 1) {
            if (vz::SceneObject* ray = _rayImageGameObject.Get()) {
                ray->SetPosition(image->Object().Position());
                ray->SetActive(true);
            }
            if (checker) checker->SetBool("StartLoop", true);
        }
    }
    if (vz::Transcript::Enabled()) {
        int won = 0;
        for (int i = 0; i < images; ++i) won += PieceWon(i) ? 1 : 0;
        vz::Transcript::Record("ui", {{"screen", Object().PathName()}, {"relic_pieces", won}, {"of", images}});
    }
}

bool VictoryScreen::PieceWon(int index) const {
    if (index < 0 || index >= PieceCount()) return false;
    const vz::Image* image = _relicIconImage[static_cast<std::size_t>(index)].Get();
    // Won pieces have alpha 1 and faded ones 0.3, so FadedAlpha must stay below 1 for this test to
    // tell them apart.
    return image && image->GetColor().a >= 1.f;
}

void VictoryScreen::OnContinueButtonClick() {
    if (!_continueButtonActive) return;
    // Cleared before the 0.2 s wait in Continue, so a second press cannot start it twice. Nothing
    // in this class sets it again: one press per screen instance.
    _continueButtonActive = false;
    Start(Continue());
}

vz::Sequence VictoryScreen::Continue() {
    co_await vz::Seconds(0.2);
    AnalyticsManager::LogEvent(AnalyticEvents::E_battle_continue_victory_screen);
    SceneLoader* loader = NeededInstance<SceneLoader>(*this);
    // Scene 2 of 5 fades on to the next; scene 5 of 5 goes on to CompleteRoom, as does a missing
    // loader.
    if (loader && loader->CurrentScene() < loader->SceneCount()) {
        FadeToNextScene();
        co_return;
    }
    CompleteRoom();
    // The level-completed screen is asked to open first, and this one hides 0.2 s later.
    co_await vz::Seconds(0.2);
    HideScreen();
}

void VictoryScreen::CompleteRoom() {
    AnalyticsManager::LogEvent(AnalyticEvents::E_battle_chapter_win);
    // Every other room won since the app started (the 1st, 3rd, …) offers the interstitial.
    if (_adOn % 2 == 0 && !GameConfiguration::AdsOff() && PlayerData::CurrentRoom() > 0)
        AdRequest::ShowInterstitial(AdKeys::BEFORE_VICTORY_INTERSTITIAL, AdRequest::Fallback::ClearFocus);
    // Counted even when no ad was offered, so ad-free wins and room 0 also move the alternation:
    // if the first win is in room 0, the second finds 1 here and is skipped, and the third finds 2
    // and qualifies.
    ++_adOn;
    if (CoinManager* coins = NeededInstance<CoinManager>("VictoryScreen")) coins->SetCoinsPerLevel();
    LevelCompletedScreen::OpenAfterRoom();
}

void VictoryScreen::OnTapToContinueButtonClick() {
    // Open made the character visible through CanvasAndCamera, so it is hidden here separately
    // from the screen.
    if (CanvasAndCamera* character = NeededInstance<CanvasAndCamera>(*this)) character->HideCharecter();
    CloseEndScreen();
}

void VictoryScreen::OnRetryButtonClick() { Start(Retry()); }

vz::Sequence VictoryScreen::Retry() {
    // The menu hub is preferred when both hubs exist; with neither, the press does nothing.
    co_await vz::Seconds(0.2);
    // Both retry hubs fade the screen themselves before the scene loads again.
    if (ButtonControl* menuButtons = ButtonControl::Instance.Get()) menuButtons->OnRetryButtonClick();
    else if (GameHUDButtonControl* hudButtons = GameHUDButtonControl::Instance.Get()) hudButtons->OnRetryButtonClick();
}

void VictoryScreen::Trigger(const char* name) {
    if (vz::Animator* a = _animator.Get()) a->SetTrigger(name);
}

void VictoryScreen::OnTryAgainButtonDown() { Trigger("TryAgainButtonSmall"); }
void VictoryScreen::OnTryAgainButtonUp() { Trigger("TryAgainButtonBig"); }
void VictoryScreen::OnContinueButtonDown() { Trigger("ContinueButtonSmall"); }
void VictoryScreen::OnContinueButtonUp() { Trigger("ContinueButtonBig"); }
