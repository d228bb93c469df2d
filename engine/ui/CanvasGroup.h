#pragma once
// A canvas group switches a whole subtree of the UI: its alpha (multiplied down the tree),
// whether it takes input (blocks raycasts: its elements can be hit) and whether its
// controls are interactable. Nested groups combine: alphas multiply, and one group in the
// chain that takes no input, or is not interactable, makes the whole subtree so — up to a
// group that ignores its parent groups. A disabled group has no effect.
//
// Screens are hidden with alpha 0 and no input, not by deactivating them, so their objects
// keep running.
#include "engine/core/Animatable.h"
#include "engine/core/Schema.h"
#include "engine/scene/Behaviour.h"

namespace vz {

// What the groups above an object (itself included) make of it.
struct GroupState {
    float alpha = 1.f;
    bool blocksRaycasts = true;
    bool interactable = true;
};

class CanvasGroup final : public Behaviour, public IAnimatedAlpha {
    VZ_TYPE(CanvasGroup, Behaviour)
public:
    static void Describe(Schema<CanvasGroup>& s) {
        s.Field("alpha", &CanvasGroup::_alpha)
            .Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts)
            .Field("interactable", &CanvasGroup::_interactable)
            .Field("ignoreParentGroups", &CanvasGroup::_ignoreParentGroups);
    }

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);   // clamped to [0, 1]
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }
    // A whole screen on or off: seen and taking touches, or neither.
    void SetShown(bool shown) {
        SetAlpha(shown ? 1.f : 0.f);
        _blocksRaycasts = shown;
        _interactable = shown;
    }

    float AnimatedAlpha() const override { return _alpha; }
    void SetAnimatedAlpha(float alpha) override { SetAlpha(alpha); }

    // The combined state of the groups on `object` and above it.
    static GroupState Resolve(const SceneObject& object);
    // `parent` combined with the group on `object` (if any and enabled).
    static GroupState Combine(const GroupState& parent, const SceneObject& object);

protected:
    void OnCreated() override { SetAlpha(_alpha); }

private:
    float _alpha = 1.f;
    bool _blocksRaycasts = true;
    bool _interactable = true;
    bool _ignoreParentGroups = false;
};

} // namespace vz
