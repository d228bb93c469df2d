/*
 * Matches the room being played with a relic record, puts that relic's model on the screen in
 * shrunken form and later lets it grow. InstantiateRelics has to run before
 * StartRelicScaleAnimation, because it fills the animator reference and the part list that the
 * animation works on; without them the start does nothing.
 */
#include "game/ingame_ui/RelicsIcon.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Objects.h"
#include "engine/scene/WarnOnce.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/core/ScenesInGames.h"
#include "platform/Log.h"

#include <algorithm>

void RelicsIcon::Describe(vz::Schema<RelicsIcon>& s) {
    s.Field("RelicsSprites", &RelicsIcon::RelicsSprites)
        .Field("_relicIconText", &RelicsIcon::_relicIconText)
        .Method("StartRelicScaleAnimation", &RelicsIcon::StartRelicScaleAnimation);
}

void RelicsIcon::OnCreated() {
    // The first instance keeps the slot; one created while it is set leaves it alone.
    if (!Instance) Instance = this;
}

// The result points into RelicsSprites, so it holds only as long as that vector is unchanged. No
// room list or no current record gives null without a warning; the warning is for a kind that no
// record carries.
const RelicsElement* RelicsIcon::CurrentRelic() {
    ScenesInGames* rooms = ScenesInGames::Instance.Get();
    const ScenesForSingleGame* room = rooms ? rooms->CurrentRoomRecord() : nullptr;
    if (!room) return nullptr;
    for (const RelicsElement& relic : RelicsSprites)
        if (relic.ProgresBarImage == room->ProgresBarImage) return &relic;
    vz::WarnOncePerScene(*this, "no relic", "RelicsIcon {}: no relic for the room's kind {}; its pieces stay faded and no model is shown", Name(),
                         vz::EnumName(room->ProgresBarImage));
    return nullptr;
}

void RelicsIcon::InstantiateRelics(vz::SceneObject* rectTransform) {
    const RelicsElement* relic = CurrentRelic();
    if (!relic) return;
    // Set ahead of the model check, so a relic without a model still shows its name.
    if (vz::Text* text = _relicIconText.Get()) text->SetText(relic->RelicName());
    if (!relic->Relics) {
        vz::Log::Warning("RelicsIcon {}: the relic {} has no model", Name(), relic->RelicName());
        return;
    }
    vz::SceneObject* model = vz::Objects::Spawn(relic->Relics);
    if (!model) return;
    _model = model;
    _animator = model->GetComponent<vz::Animator>();
    if (vz::Animator* a = _animator.Get()) a->SetEnabled(false);
    if (rectTransform) {
        // Read before the change of parent and written back after it, so the model keeps the scale
        // it was spawned with.
        const vz::Vec3 scale = model->LocalScale();
        model->SetParent(rectTransform, false);
        model->SetLocalPosition(vz::Vec3(0.f));
        model->SetLocalScale(scale);
    }
    _parts.clear();
    for (vz::SceneObject* part : model->Children()) {
        // The full scale is stored before the part is shrunk, since Grow needs it as its target.
        // The model's own scale is not touched.
        _parts.emplace_back(part, part->LocalScale());
        part->SetLocalScale(vz::Vec3(ShrunkScale));
    }
}

void RelicsIcon::StartRelicScaleAnimation() {
    if (vz::Animator* a = _animator.Get()) a->SetEnabled(true);
    if (!_parts.empty()) Start(Grow());
}

// Our animators move only their own object, so the parts grow here.
vz::Sequence RelicsIcon::Grow() {
    float t = 0.f;
    while (t < GrowSeconds) {
        co_await vz::NextFrame();
        t += vz::Time::DeltaTime();
        // Linear from ShrunkScale to full size: at t = 0.25 k is 0.5, and a part of full scale 1
        // stands at about 0.5. A last frame that overshoots, say t = 0.52, is held at k = 1, so no
        // part grows past its own size.
        const float k = std::min(1.f, t / GrowSeconds);
        for (auto& [part, full] : _parts)
            if (vz::SceneObject* p = part.Get()) p->SetLocalScale(vz::Vec3(ShrunkScale) + (full - vz::Vec3(ShrunkScale)) * k);
    }
}
