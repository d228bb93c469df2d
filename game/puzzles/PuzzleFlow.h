#pragma once
// What the two puzzles that close a room share: the skip ad ("skip_minigame"), the skip
// button that appears after a delay, the "Ad not available" pop-up, the transcript's
// "puzzle" records and the finish that hands the room on.
#include "platform/Transcript.h"

#include <initializer_list>
#include <string_view>

namespace vz {
class Animator;
class Button;
class SceneObject;
}

class PuzzleFlow {
public:
    static bool SkipAdAvailable();
    // "Show" when the skip ad is ready now, else "ShowDisabled" (the button still works:
    // a press without an ad asks for one and tells the player).
    static void RevealSkipButton(vz::Animator* skipButtonAnimator);
    // Once solved the skip button stays as it is and takes no more presses.
    static void DisableSkipButton(vz::Animator* skipButtonAnimator, vz::Button* skipButton);
    // The skip button: the rewarded ad when one is ready (the reward comes later through
    // SkipMinigameAd); otherwise a load starts, FocusAfterAds is cleared and the in-game
    // canvas shows "Ad not available". The puzzle stays open either way.
    static void OfferSkip();
    static void ShowAdNotAvailable();
    // Sets `trigger` on the screen's animator, whose clip ends with the finish event; a
    // screen without an animation controller would never get there, so it finishes at once.
    template <class F> static void HideThen(vz::Animator* animator, std::string_view trigger, F&& finish) {
        if (!HasController(animator)) return finish();
        SetTrigger(animator, trigger);
    }
    static bool HasController(const vz::Animator* animator);
    static void SetTrigger(vz::Animator* animator, std::string_view trigger);
    // A "puzzle" record of the transcript (when one is written).
    static void Record(std::initializer_list<vz::TranscriptField> fields) {
        if (vz::Transcript::Enabled()) vz::Transcript::Record("puzzle", fields);
    }
};

// The end of one puzzle screen: "MinigameFinish", PuzzleFinish, ReachNextlevel, the screen
// removed. A screen ends once: the animation's end and a skip reward (or two rewards) may
// both arrive, and a second finish would hand the room on twice.
class PuzzleFinisher {
public:
    // False (logged) when this screen has already finished.
    bool Finish(vz::SceneObject* screen, std::string_view puzzle, std::string_view how);
    bool Finished() const { return _finished; }

private:
    bool _finished = false;
};
