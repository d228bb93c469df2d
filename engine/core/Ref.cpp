/*
 * Hands out and retires the slots that handles point at. Adding takes a freed slot or grows the
 * table and stamps it with a fresh generation; removing blanks the slot, so ids still held stop
 * matching.
 */
#include "engine/core/Ref.h"

#include <atomic>

namespace vz {

std::uint32_t HandleTable::NextGeneration() {
    // One counter serves all tables, so a generation from one table cannot match in another until
    // 32 bits wrap round.
    static std::atomic<std::uint32_t> next{1};
    std::uint32_t g = next.fetch_add(1, std::memory_order_relaxed);
    if (g == 0) g = next.fetch_add(1, std::memory_order_relaxed);   // 0 means empty
    return g;
}

HandleTable::HandleTable() {
    // Slot 0 stays blank because lookups send an index past the end there.
    _objects.push_back({});
    _behaviours.push_back({});
}

HandleTable::~HandleTable() {
    if (_current == this) _current = nullptr;
}

Id HandleTable::AddObject(SceneObject* p) {
    std::uint32_t index;
    if (!_freeObjects.empty()) {
        index = _freeObjects.back();
        _freeObjects.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_objects.size());
        _objects.push_back({});
    }
    std::uint32_t gen = NextGeneration();
    _objects[index] = {p, gen};
    return {index, gen};
}

Id HandleTable::AddBehaviour(Behaviour* p) {
    std::uint32_t index;
    if (!_freeBehaviours.empty()) {
        index = _freeBehaviours.back();
        _freeBehaviours.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_behaviours.size());
        _behaviours.push_back({});
    }
    std::uint32_t gen = NextGeneration();
    _behaviours[index] = {p, gen};
    return {index, gen};
}

void HandleTable::RemoveObject(Id id) {
    // A stale or repeated id must stop here: freeing an index twice would give two objects the
    // same slot.
    if (id.index == 0 || id.index >= _objects.size() || _objects[id.index].generation != id.generation) return;
    _objects[id.index] = {};
    _freeObjects.push_back(id.index);
}

void HandleTable::RemoveBehaviour(Id id) {
    if (id.index == 0 || id.index >= _behaviours.size() || _behaviours[id.index].generation != id.generation) return;
    _behaviours[id.index] = {};
    _freeBehaviours.push_back(id.index);
}

} // namespace vz
