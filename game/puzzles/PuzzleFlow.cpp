/*
 * Gives the puzzle screens their shared steps for skipping and finishing. The skip button's look
 * follows whether a rewarded ad is ready, and a press goes to AdRequest, with a pop-up as the
 * fallback. PuzzleFinisher holds the one piece of state, a flag per screen that lets the finish
 * sequence run a single time.
 */
#include "game/puzzles/PuzzleFlow.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Button.h"
#include "game/ads/AdKeys.h"
#include "game/ads/AdRequest.h"
#include "game/ads/IAdService.h"
#include "game/core/InGameEvents.h"
#include "game/ingame_ui/InGameCanvas.h"
#include "game/services/ServiceLocator.h"
#include "platform/Log.h"

bool PuzzleFlow::SkipAdAvailable() {
    const auto ads = ServiceLocator::Lookup<IAdService>();
    // A missing ad service counts as no ad, so puzzles also run without one.
    return ads && ads->IsAdAvailable(AdKeys::SKIP_MINI_GAME_REWARDED);
}

void PuzzleFlow::RevealSkipButton(vz::Animator* skipButtonAnimator) {
    const bool available = SkipAdAvailable();
    SetTrigger(skipButtonAnimator, available ? "Show" : "ShowDisabled");
    Record({{"skip_button", available ? "shown" : "shown_disabled"}});
}

void PuzzleFlow::DisableSkipButton(vz::Animator* skipButtonAnimator, vz::Button* skipButton) {
    // Switching off the animator freezes the button in its current pose, and a reveal triggered
    // later no longer plays.
    if (skipButtonAnimator) skipButtonAnimator->SetEnabled(false);
    if (skipButton) skipButton->SetInteractable(false);
}

void PuzzleFlow::OfferSkip() {
    // The callback covers the case without an ad; the outcome returned here only feeds the
    // transcript.
    const auto outcome = AdRequest::ShowRewarded(AdKeys::SKIP_MINI_GAME_REWARDED, &PuzzleFlow::ShowAdNotAvailable);
    Record({{"skip", outcome == AdRequest::Outcome::Shown ? "ad_shown" : "ad_not_available"}});
}

void PuzzleFlow::ShowAdNotAvailable() {
    // The in-game canvas's pop-up text tells the player; a puzzle opened without the canvas
    // (a test's bare screen) still says it in the log.
    if (InGameCanvas* canvas = InGameCanvas::Instance.Get()) canvas->SetAndShowPopupText(std::string(AdRequest::NotAvailableText));
    else vz::Log::Info("{}", AdRequest::NotAvailableText);
}

bool PuzzleFlow::HasController(const vz::Animator* animator) { return animator && animator->Controller(); }

void PuzzleFlow::SetTrigger(vz::Animator* animator, std::string_view trigger) {
    if (animator) animator->SetTrigger(trigger);
}

bool PuzzleFinisher::Finish(vz::SceneObject* screen, std::string_view puzzle, std::string_view how) {
    if (_finished) {
        vz::Log::Warning("{}: the puzzle has already finished; this {} is ignored", puzzle, how);
        return false;
    }
    // Set before the events go out, so a listener that leads back into Finish is turned away
    // instead of running the sequence again.
    _finished = true;
    PuzzleFlow::Record({{"finish", puzzle}, {"by", how}});
    vz::Audio::Play("MinigameFinish");
    InGameEvents::OnPuzzleFinish();
    InGameEvents::OnReachNextlevel();
    // The screen goes last, after the listeners of both events have been called; a null screen
    // skips only this step.
    if (screen) vz::Objects::Destroy(screen);
    return true;
}
