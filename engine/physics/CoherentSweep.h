#pragma once
// Finds the pairs among colliders that move a little every step (walkers, rollers, sliding
// doors), sweeping along one axis in an order kept from the last step: from one step to
// the next the order hardly changes, so putting it right again costs a pass, not a sort.
// Only colliders whose extents along the axis overlap are compared. The axis is the one
// the colliders spread over most; when that changes, or the order has changed too much to
// mend cheaply, it is sorted afresh. Bounds that are not finite meet nothing.
#include "engine/physics/BroadPhase.h"

#include <cstdint>
#include <vector>

namespace vz {

class CoherentSweep {
public:
    using IndexPair = BroadPhase::IndexPair;
    // Pairs of indexes into `proxies` (first < second), in no particular order: exactly the
    // pairs that BroadPhase::MayMeet. `ids[i]` names proxy i from one call to the next
    // (small numbers, each at most once per call).
    const std::vector<IndexPair>& FindPairs(const std::vector<BroadProxy>& proxies, const std::vector<std::uint32_t>& ids);

    std::size_t FullSorts() const { return _fullSorts; }

private:
    // Small, so the sweep reads one short list front to back; the extent along a second
    // axis turns most candidates away before their proxies are read.
    struct Entry {
        float lo = 0.f, hi = 0.f;     // along the axis
        float lo2 = 0.f, hi2 = 0.f;   // along the second axis
        std::uint32_t index = 0;      // into this call's proxies
        std::uint32_t id = 0;
    };
    std::vector<Entry> _entries;          // this call's, in last call's order then new ones
    std::vector<std::uint32_t> _order;    // ids by low end, at the last call
    std::vector<std::int32_t> _indexOf;   // id → index this call, or -1
    std::vector<std::uint8_t> _placed;    // scratch: id already in _entries
    std::vector<IndexPair> _pairs;
    int _axis = -1;
    std::size_t _fullSorts = 0;
};

} // namespace vz
