#pragma once
// The full-screen fade of every scene change. A fade-in darkens the screen and blocks every
// touch; the callbacks given with it run once the fade's duration has passed in game time
// (so a paused game leaves the screen dark and the scene unchanged until it runs again).
// After every scene load the panel fades out by itself and raises FadeOutFinished at the
// end, which is when the room camera starts counting; so it does after a load the engine
// refuses, which leaves the player on the screen they were on. Fades count real time, so they also
// run while the game is paused.
//
//     FadePanel::Instance->FadeIn({[] { SceneLoader::Instance->LoadMenuScene(); }});
//
// One fade runs at a time: a new fade takes over from the one running (its alpha starts
// from the new fade's start value), and an interrupted fade-out raises nothing.
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"

#include <functional>
#include <string>
#include <vector>

namespace vz {
class CanvasGroup;
}

class FadePanel final : public vz::Behaviour {
    VZ_TYPE(FadePanel, vz::Behaviour)
public:
    using Callback = std::function<void()>;
    static inline vz::Ref<FadePanel> Instance;

    static void Describe(vz::Schema<FadePanel>& s);

    // Alpha 0 → 1 and the panel takes every touch; after FadeDuration seconds of game time
    // every callback runs, in list order (one that fails is logged, the others still run).
    void FadeIn(std::vector<Callback> callBacks);
    void FadeIn();
    // Alpha 1 → 0; the panel lets touches through at once.
    void FadeOut();

    float FadeDuration() const { return _fadeDuration; }
    bool IsFading() const { return static_cast<bool>(_fade); }
    bool IsFadingOut() const { return _fade && _fadingOut; }
    float Alpha() const;

    // FadeIn(callBacks) on the game's panel; without one (a scene that lacks it) the
    // callbacks run at once, so buttons that change the scene still work.
    static void FadeInThen(std::vector<Callback> callBacks);

    // The fade of the running game's panel, when there is one: what the room camera asks
    // before it waits for a fade-out to finish.
    static bool FadeOutRunning();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnBeforeFirstFrame() override;

private:
    void OnSceneWasLoaded(const vz::SceneInfo& scene, vz::SceneLoadMode mode);
    void OnSceneLoadRefused(const std::string& scene);
    void StartFade(float from, float to);
    vz::Sequence Fade(float from, float to);
    vz::Sequence InvokeAfterFade(std::vector<Callback> callBacks);
    void SetPanel(float alpha);

    float _setFadeDuration = 0.5f;
    float _fadeDuration = 0.5f;
    vz::Ref<vz::CanvasGroup> _fadePanelCanvasGroup;
    vz::SequenceHandle _fade;
    bool _fadingOut = false;
    bool _duplicate = false;
    vz::Connection _onSceneLoaded;
    vz::Connection _onSceneLoadRefused;
};
