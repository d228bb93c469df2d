/*
 * Compares the progress with the button's threshold and applies the result to its opacity and
 * padlock.
 */
#include "game/menu/LockedButton.h"

#include "game/core/PlayerData.h"
#include "platform/Transcript.h"

void LockedButton::Refresh() {
    // With a threshold of 1, progress 0 or 1 locks the button and 2 opens it.
    _locked = PlayerData::ProgressRoom() <= _opensAfterRooms;
    if (!_canvasGroup) _canvasGroup = GetComponent<vz::CanvasGroup>();
    if (vz::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(_locked ? DimmedAlpha : 1.f);
    if (vz::SceneObject* padlock = _padlock.Get()) padlock->SetActive(_locked);
    if (vz::Transcript::Enabled()) vz::Transcript::Record("ui", {{"object", Object().PathName()}, {"locked", _locked}});
}
