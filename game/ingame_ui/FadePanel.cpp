/*
 * Drives the alpha of one canvas group with a sequence and lets callers hang work on the dark
 * moment. FadeIn and FadeOut both go through StartFade, which keeps the running sequence in _fade;
 * that handle and _fadingOut answer the state queries. Callbacks wait in a second sequence that is
 * not tied to _fade. The engine's loaded and refused signals lead back to FadeOut, so a caller
 * that loads a scene need not clear the screen itself.
 */
#include "game/ingame_ui/FadePanel.h"

#include "engine/core/Math.h"
#include "engine/scene/Runtime.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/InGameEvents.h"
#include "game/core/PersistentInstance.h"
#include "platform/Log.h"
#include "platform/Transcript.h"

void FadePanel::Describe(vz::Schema<FadePanel>& s) {
    s.Field("_setFadeDuration", &FadePanel::_setFadeDuration)
        .Field("_fadePanelCanvasGroup", &FadePanel::_fadePanelCanvasGroup)
        .Method("FadeIn", static_cast<void (FadePanel::*)()>(&FadePanel::FadeIn))
        .Method("FadeOut", &FadePanel::FadeOut);
}

void FadePanel::OnCreated() {
    _duplicate = !ClaimPersistentInstance(Instance, *this);
    // Copied here as well as before the first frame: the loading scene's own fade-out
    // starts before any first frame.
    _fadeDuration = _setFadeDuration;
    if (!_duplicate && !_fadePanelCanvasGroup) vz::Log::Error("The fade panel has no canvas group; scene changes will not fade");
}

void FadePanel::OnEnabled() {
    // A duplicate does not subscribe, so one scene load starts one fade-out and not one per copy.
    if (_duplicate) return;
    _onSceneLoaded = GetRuntime().SceneLoaded.Connect<&FadePanel::OnSceneWasLoaded>(this);
    _onSceneLoadRefused = GetRuntime().SceneLoadRefused.Connect<&FadePanel::OnSceneLoadRefused>(this);
}

void FadePanel::OnBeforeFirstFrame() { _fadeDuration = _setFadeDuration; }

void FadePanel::OnSceneWasLoaded(const vz::SceneInfo&, vz::SceneLoadMode) { FadeOut(); }

// The scene the screen darkened for is not coming: the player gets back the screen they
// were on. A panel already clear stays clear (a refused load without a fade flashes nothing).
void FadePanel::OnSceneLoadRefused(const std::string&) {
    // Alpha alone would miss a fade-in at its very start, which may still read 0 although it is
    // about to darken the screen.
    if (Alpha() > 0.f || (IsFading() && !_fadingOut)) FadeOut();
}

float FadePanel::Alpha() const {
    const vz::CanvasGroup* g = _fadePanelCanvasGroup.Get();
    return g ? g->Alpha() : 0.f;
}

bool FadePanel::FadeOutRunning() {
    const FadePanel* panel = Instance.Get();
    return panel && panel->IsFadingOut();
}

void FadePanel::FadeInThen(std::vector<Callback> callBacks) {
    if (FadePanel* panel = Instance.Get()) {
        panel->FadeIn(std::move(callBacks));
        return;
    }
    vz::Log::Error("There is no fade panel; the scene changes without a fade");
    for (const Callback& c : callBacks)
        if (c) c();
}

void FadePanel::FadeIn(std::vector<Callback> callBacks) {
    FadeIn();
    // The handle is not kept: StartFade stops only _fade, so a later fade does not cancel
    // callbacks already waiting.
    Start(InvokeAfterFade(std::move(callBacks)));
}

void FadePanel::FadeIn() {
    if (vz::CanvasGroup* g = _fadePanelCanvasGroup.Get()) {
        // Touches are blocked before the alpha starts to move, so a second tap cannot press a
        // button while the screen is still darkening.
        g->SetBlocksRaycasts(true);
        g->SetInteractable(true);
    }
    StartFade(0.f, 1.f);
}

void FadePanel::FadeOut() {
    if (vz::CanvasGroup* g = _fadePanelCanvasGroup.Get()) {
        g->SetBlocksRaycasts(false);
        g->SetInteractable(false);
    }
    StartFade(1.f, 0.f);
}

void FadePanel::StartFade(float from, float to) {
    // The old sequence stops before the new one starts, so two fades never write the alpha against
    // each other.
    Stop(_fade);
    _fade = {};
    _fadingOut = from > to;
    if (vz::Transcript::Enabled()) vz::Transcript::Record("ui", {{"fade", _fadingOut ? "out" : "in"}});
    _fade = Start(Fade(from, to));
}

vz::Sequence FadePanel::Fade(float from, float to) {
    if (_fadeDuration <= 0.f) {
        // Without a duration the counter could never pass it: the end value at once.
        SetPanel(to);
        // The wait of one frame makes sure that _fade is cleared below after StartFade has stored
        // the handle. Otherwise the assignment there could come last and leave a finished fade in
        // _fade.
        co_await vz::NextFrame();
    } else {
        float counter = 0.f;
        while (counter < _fadeDuration) {
            counter += vz::Time::RealDeltaTime();
            // Both fades span exactly 1, so the elapsed share is also the distance moved: with a
            // duration of 0.5 s, 0.125 s gives 0.25 on the way in and 0.75 on the way out. A last
            // frame that overshoots still lands on the end value.
            SetPanel(vz::MoveTowards(from, to, counter / _fadeDuration));
            co_await vz::NextFrame();
        }
    }
    _fade = {};
    // Only FadeOut starts from 1. The handle is already cleared here, so a listener that asks
    // FadeOutRunning during the event gets false.
    if (from >= 1.f) {
        _fadingOut = false;
        InGameEvents::OnFadeOutFinished();
    }
}

vz::Sequence FadePanel::InvokeAfterFade(std::vector<Callback> callBacks) {
    co_await vz::Seconds(_fadeDuration);
    for (const Callback& c : callBacks)
        if (c) vz::HookCaller::Guarded(*this, "FadeIn callback", c);
}

void FadePanel::SetPanel(float alpha) {
    if (vz::CanvasGroup* g = _fadePanelCanvasGroup.Get()) g->SetAlpha(alpha);
}
