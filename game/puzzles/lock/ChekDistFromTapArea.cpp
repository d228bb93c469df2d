#include "game/puzzles/lock/ChekDistFromTapArea.h"

#include "platform/Log.h"

#include <glm/geometric.hpp>

void ChekDistFromTapArea::OnBeforeFirstFrame() {
    const vz::SceneObject* lock = LockPos.Get();
    const vz::SceneObject* area = AreaPos.Get();
    if (!lock || !area) {
        vz::Log::Warning("ChekDistFromTapArea on {}: LockPos and AreaPos must both be set", Name());
        return;
    }
    // Logged as an error on purpose: it stands out among the layout's other lines.
    vz::Log::Error("name {} dist {}", Name(), glm::distance(lock->Position(), area->Position()));
}
