/*
 * Draws a row of slots for the group of rooms around the current one, once, before the first
 * frame. The current room index gives the position within the group; SlotRoom turns each slot into
 * a room and FillSlot draws it as passed, still to come or empty. The index is also compared with
 * the stored one, and a change is saved, logged and, when the rooms are not shuffled, celebrated
 * with a particle effect.
 */
#include "game/ingame_ui/ProgresBar.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Image.h"
#include "game/core/NeededInstance.h"
#include "game/core/PlayerData.h"
#include "game/core/ScenesInGames.h"
#include "game/ingame_ui/ProgresBarImage.h"
#include "game/services/AnalyticEvents.h"
#include "game/services/AnalyticsManager.h"
#include "game/shared/ParticleManager.h"
#include "platform/Log.h"

void ProgresBar::Describe(vz::Schema<ProgresBar>& s) {
    s.Field("_imagesForProgresBar", &ProgresBar::_imagesForProgresBar)
        .Field("_filledImages", &ProgresBar::_filledImages)
        .Field("_unFilledImages", &ProgresBar::_unFilledImages)
        .Field("_progresBarImagesFromScriptableObjects", &ProgresBar::_progresBarImagesFromScriptableObjects)
        .Field("_checkmark", &ProgresBar::_checkmark)
        .Field("_animatorsForChecker", &ProgresBar::_animatorsForChecker);
}

namespace {
// Gives null for an index outside the list as well as for an empty reference, so lists of
// different lengths need no checks by the callers.
template <class T> T* At(const std::vector<vz::Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].Get() : nullptr;
}
} // namespace

void ProgresBar::OnBeforeFirstFrame() {
    // The first slot's width scale is taken as the size for all icons; FillSlot applies it on
    // every axis.
    if (const vz::Image* first = At(_imagesForProgresBar, 0)) _startScale = first->Object().LocalScale().x;
    _effectCanvas = vz::Objects::FindWithTag("3DCanvas");
    _numOfImages = static_cast<int>(_imagesForProgresBar.size());

    ScenesInGames* scenes = ScenesInGames::Instance.Get();
    const bool shuffled = scenes && scenes->ShuffledScenesOn();
    int r = shuffled ? PlayerData::CurrentShuffledRoom() : PlayerData::CurrentRoom();
    if (r < 0) {
        vz::Log::Warning("ProgresBar: stored room {} is below 0; the bar counts from 0", r);
        r = 0;
    }
    // Saving the new index means that the next visit with the same room neither logs nor plays the
    // effect again.
    if (PlayerData::ProgressChapter() != r) {
        _canDoEffect = true;
        PlayerData::SetProgressChapter(r);
        AnalyticsManager::LogEvent(AnalyticEvents::E_progress_in_menu,
                                   shuffled ? AnalyticEvents::P_shuffle_progress_chapter_number : AnalyticEvents::P_progress_chapter_number, r);
    }

    // Both background lists are switched off first, since FillSlot only ever switches one on. The
    // loop goes over pointers so that the lists are not copied.
    for (const auto& list : {&_filledImages, &_unFilledImages})
        for (const auto& background : *list)
            if (vz::Image* b = background.Get()) b->SetEnabled(false);
    if (_numOfImages == 0) return;   // no slots: nothing to draw

    // With 5 slots and room 7 this is 2: the slots show rooms 5 to 9, and slots 0 and 1 are
    // passed.
    _startingIndexForImages = r % _numOfImages;
    const int s = _startingIndexForImages;
    if (!scenes) vz::Log::Warning("ProgresBar: there is no room list; every slot stays empty");
    for (int i = 0; i < _numOfImages; ++i) FillSlot(i, SlotRoom(r, i, shuffled), i < s);

    if (shuffled || !_canDoEffect) return;
    // The effect marks the slot just completed, slot 1 in the example of room 7. At room 5 the
    // position is 0 again, which means a full row was finished; the test for a room above 0 keeps
    // this from playing at the very first room.
    if (s > 0) PlayEffect("ProgresBarLevelCompletedEffect", s - 1);
    else if (PlayerData::CurrentRoom() > 0) PlayEffect("ProgresBarChapterCompletedEffect", 1);
}

const ScenesForSingleGame* ProgresBar::SlotRoom(int r, int i, bool shuffled) const {
    const ScenesInGames* scenes = ScenesInGames::Instance.Get();
    if (!scenes) return nullptr;
    int index = r + i - _startingIndexForImages;
    // In shuffled play the number is a place in the shuffled order and has to be translated into a
    // room index, which is then range-checked like any other.
    if (shuffled) {
        const auto& order = scenes->ShuffledScenesToPlay();
        if (index < 0 || index >= static_cast<int>(order.size())) return nullptr;
        index = order[static_cast<std::size_t>(index)];
    }
    if (index < 0 || index >= scenes->RoomCount()) return nullptr;
    return &scenes->ScenesSingleGame()[static_cast<std::size_t>(index)];
}

// Passed slots take the first image of the matching kind and the others the last, so the order of
// the assets matters when a kind is listed twice. With one entry both get the same image.
const ProgresBarImage* ProgresBar::FindImage(const ScenesForSingleGame& room, bool first) const {
    const ProgresBarImage* found = nullptr;
    for (const auto& asset : _progresBarImagesFromScriptableObjects) {
        const ProgresBarImage* image = asset.Get();
        if (!image || image->ImageType() != room.ProgresBarImage) continue;
        found = image;
        if (first) break;
    }
    return found;
}

void ProgresBar::FillSlot(int i, const ScenesForSingleGame* room, bool passed) {
    vz::Image* icon = At(_imagesForProgresBar, i);
    if (!icon) return;
    if (!room) {
        // Past the last room: an empty slot.
        if (vz::Image* b = At(_unFilledImages, i)) b->SetEnabled(true);
        icon->SetEnabled(false);
        return;
    }
    if (vz::Image* b = At(passed ? _filledImages : _unFilledImages, i)) b->SetEnabled(true);
    if (!passed) {
        vz::Color c = icon->GetColor();
        c.a = 0.5f;
        icon->SetColor(c);
    }
    if (const ProgresBarImage* image = FindImage(*room, passed)) {
        icon->SetSprite(image->ImageForProgresBar());
        icon->SetNativeSize();
    } else {
        vz::Log::Warning("ProgresBar: no icon for relic kind {}; slot {} stays empty", vz::EnumName(room->ProgresBarImage), i);
        icon->ClearSprite();
    }
    icon->Object().SetLocalScale(vz::Vec3(_startScale));
    // The checkmark animation plays for every passed slot, not just the newest.
    if (passed)
        if (vz::Animator* checker = At(_animatorsForChecker, i)) checker->SetTrigger("Play");
}

void ProgresBar::PlayEffect(const char* name, int slot) {
    const vz::Image* icon = At(_imagesForProgresBar, slot);
    ParticleManager* particles = NeededInstance<ParticleManager>(*this);
    // A bar with a single slot has no slot 1, so the chapter effect is skipped there.
    if (!icon || !particles) return;
    vz::Vec3 at = icon->Object().Position();
    at.z = 0.f;
    particles->InstantiateParticleEffect(name, at, _effectCanvas.Get(), true);
}
