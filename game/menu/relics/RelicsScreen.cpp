/*
 * Shows and hides the relic scroll through short timed sequences, and lights or dims the room
 * groups from the player's room progress before the screen appears. The latest passed group is
 * then brought to the middle by shifting the content panel. A single group's information panel is
 * handled here too: it is placed at the group, made its child and switched through its canvas
 * group.
 */
#include "game/menu/relics/RelicsScreen.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/PlayerData.h"
#include "game/menu/relics/RelicGroup.h"
#include "game/shared/CustomScreen.h"
#include "platform/Transcript.h"

#include <algorithm>

namespace {
void SetGroup(vz::CanvasGroup& group, bool on) {
    group.SetAlpha(on ? 1.f : 0.3f);
    group.SetInteractable(on);
    group.SetBlocksRaycasts(on);
}
} // namespace

void RelicsScreen::OnCreated() {
    // The first screen to be created takes the shared slot; a later one leaves it alone while it
    // is filled.
    if (!Instance) Instance = this;
    _customScreen = GetComponent<CustomScreen>();
}

void RelicsScreen::ShowRelicsSreen() { Start(ShowAfterPress()); }
void RelicsScreen::HideRelicsScreen() { Start(HideAfterPress()); }
void RelicsScreen::OnCloseRelicsScreenButtonClick() { Start(HideAfterPress()); }

vz::Sequence RelicsScreen::ShowAfterPress() {
    co_await vz::Seconds(0.2);
    // The groups get their look and the list its position before Show, so the player does not see
    // them change.
    ActivateRelicsCanvasGroup();
    if (CustomScreen* own = _customScreen.Get()) own->Show();
}

vz::Sequence RelicsScreen::HideAfterPress() {
    co_await vz::Seconds(0.2);
    if (CustomScreen* own = _customScreen.Get()) own->Hide();
}

void RelicsScreen::ActivateRelicsCanvasGroup() {
    const int progress = PlayerData::ProgressRoom();
    const int count = static_cast<int>(_relicsCanvasGroup.size());
    if (count < progress) {
        // More rooms passed than groups (the replay): the groups keep their look.
        if (count > 0)
            if (vz::CanvasGroup* last = _relicsCanvasGroup.back().Get()) ScrollTo(*last);
        return;
    }
    for (int b = 0; b < count; ++b) {
        vz::CanvasGroup* group = _relicsCanvasGroup[static_cast<std::size_t>(b)].Get();
        if (!group) continue;
        // With progress 3 and 5 groups, groups 0 to 2 are lit, 3 and 4 are dimmed and the list
        // goes to group 2. With progress 0 all are dimmed and the list stays where it is.
        SetGroup(*group, progress >= 1 && b <= progress - 1);
        if (progress >= 1 && b == progress - 1) ScrollTo(*group);
    }
    if (vz::Transcript::Enabled())
        vz::Transcript::Record("ui", {{"object", Object().PathName()}, {"rooms_passed", std::min(progress, count)}, {"rooms", count}});
}

// Moves the content so that the group's centre comes to the centre of the scroll view, as
// far as the content goes: the first rooms stay at the top of the view and the last at its
// bottom, with no empty stretch above or below them.
void RelicsScreen::ScrollTo(vz::CanvasGroup& group) {
    vz::ScrollRect* scroll = _scrollRect.Get();
    vz::RectTransform* content = _contentPanel.Get();
    if (!scroll) return;
    if (!content) content = scroll->Content();
    if (!content) return;
    const vz::Vec3 contentAt = content->Object().Position();
    // The group's height is paired with the content's own x and z, so in an unrotated view both
    // points share one x and the list moves only up or down.
    const vz::Vec3 groupInView = scroll->Object().InverseTransformPoint(vz::Vec3(contentAt.x, group.Object().Position().y, contentAt.z));
    const vz::Vec3 contentInView = scroll->Object().InverseTransformPoint(contentAt);
    const vz::Vec2 now = content->AnchoredPosition();
    // A group at y -300 in the view raises the content by 300.
    content->SetAnchoredPosition(vz::Vec2(now.x + contentInView.x - groupInView.x, now.y - groupInView.y));
    scroll->SetNormalizedPosition(scroll->NormalizedPosition());   // brought inside [0, 1]
}

void RelicGroup::ShowRelicInfo() {
    vz::CanvasGroup* info = _infoCanvasGroup.Get();
    if (!info) return;
    info->Object().SetPosition(Object().Position() + _OffsetInfoGroupPosition);
    info->Object().SetParent(&Object(), true);
    info->SetAlpha(1.f);
    info->SetInteractable(true);
    info->SetBlocksRaycasts(true);
}

// The panel stays a child of this group; taking away its raycasts as well keeps the invisible
// panel from catching taps.
void RelicGroup::HideRelicInfo() {
    vz::CanvasGroup* info = _infoCanvasGroup.Get();
    if (!info) return;
    info->SetAlpha(0.f);
    info->SetInteractable(false);
    info->SetBlocksRaycasts(false);
}
