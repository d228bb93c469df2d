/*
 * Works out the alpha, raycast and interactable state of an object by folding the groups on its
 * ancestors and itself.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vz {

// Clamping alone would let NaN through.
void CanvasGroup::SetAlpha(float alpha) { _alpha = std::isfinite(alpha) ? std::clamp(alpha, 0.f, 1.f) : 1.f; }

GroupState CanvasGroup::Combine(const GroupState& parent, const SceneObject& object) {
    const CanvasGroup* g = object.GetComponent<CanvasGroup>();
    if (!g || !g->Enabled()) return parent;
    GroupState out = g->_ignoreParentGroups ? GroupState{} : parent;
    // Alphas multiply (0.5 below 0.5 gives 0.25), while a flag once false stays false further down
    // until a group ignores its parents.
    out.alpha *= g->_alpha;
    out.blocksRaycasts = out.blocksRaycasts && g->_blocksRaycasts;
    out.interactable = out.interactable && g->_interactable;
    return out;
}

GroupState CanvasGroup::Resolve(const SceneObject& object) {
    // From the top down, so a group that ignores its parents starts afresh.
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = &object; o; o = o->Parent()) chain.push_back(o);
    GroupState state;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = Combine(state, **it);
    return state;
}

} // namespace vz
