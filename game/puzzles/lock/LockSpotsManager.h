/*
 * Holds the spots' animators and an index that SwitchSpots moves on by one per cleared target and
 * LitSpots reads back.
 */
#pragma once
// The row of spots under the lock: one lights up ("Play") per target cleared.
#include "engine/animation/Animator.h"
#include "engine/scene/Behaviour.h"

#include <vector>


class LockSpotsManager final : public vz::Behaviour {
    VZ_TYPE(LockSpotsManager, vz::Behaviour)
public:
    static inline vz::Ref<LockSpotsManager> Instance;
    static void Describe(vz::Schema<LockSpotsManager>& s) {
        s.Field("_spotsAnimators", &LockSpotsManager::_spotsAnimators).Method("SwitchSpots", &LockSpotsManager::SwitchSpots);
    }
    void SwitchSpots();
    // Counts the spots passed, so a slot without an animator counts as lit.
    int LitSpots() const { return _indexInSpots; }

protected:
    void OnCreated() override;
    void OnBeforeFirstFrame() override { _indexInSpots = 0; }

private:
    std::vector<vz::Ref<vz::Animator>> _spotsAnimators;
    int _indexInSpots = 0;
};
