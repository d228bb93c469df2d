#pragma once
// Finds the pairs of colliders whose bounds overlap and that may report a contact at all
// (a trigger among them, layers that meet), without testing every pair: the bounds are
// dropped into a uniform grid sized from the colliders themselves, and only colliders
// sharing a cell are compared. Each pair is found in exactly one cell (the one holding the
// low corner of the two bounds' overlap). A collider so large that it would fill many
// cells (a floor, a room-wide zone) is kept aside and compared with everyone. Bounds that
// are not finite (an object posed at infinity or NaN) meet nothing.
#include "engine/physics/Shapes.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace vz {

struct BroadProxy {
    Aabb box;
    std::uint32_t layerBit = 1;   // 1 << layer
    std::uint32_t meets = ~0u;    // the layers it reports contacts with
    bool trigger = false;
};

class BroadPhase {
public:
    using IndexPair = std::pair<std::uint32_t, std::uint32_t>;
    // Pairs of indexes into `proxies` (first < second), in no particular order.
    const std::vector<IndexPair>& FindPairs(const std::vector<BroadProxy>& proxies);

    // Without early outs: most candidates fail, and one well-predicted branch on the whole
    // answer is much cheaper than a guess at every step. (The layer matrix is symmetric.)
    static bool MayMeet(const BroadProxy& a, const BroadProxy& b) {
        return (a.trigger | b.trigger) & ((a.meets & b.layerBit) != 0) & BoxesTouch(a.box, b.box);
    }
    // The greatest gap between the two along any axis is not positive (exact for finite
    // bounds: the sign of a difference of floats is the sign of the comparison).
    static bool BoxesTouch(const Aabb& a, const Aabb& b) {
        float gap = std::max(a.lo.x - b.hi.x, b.lo.x - a.hi.x);
        gap = std::max(gap, std::max(a.lo.y - b.hi.y, b.lo.y - a.hi.y));
        gap = std::max(gap, std::max(a.lo.z - b.hi.z, b.lo.z - a.hi.z));
        return gap <= 0.f;
    }

private:
    // A proxy in one cell.
    struct Entry {
        std::uint64_t cell;
        std::uint32_t index;
        std::uint32_t bucket;
    };
    void AllPairs(const std::vector<BroadProxy>& proxies);

    std::vector<IndexPair> _pairs;
    std::vector<Entry> _entries, _sorted;
    std::vector<std::uint32_t> _bucketStart;
    std::vector<std::uint32_t> _large;
    std::vector<std::uint32_t> _finite;    // scratch: the proxies with finite bounds
    std::vector<std::int32_t> _largeRank;   // per proxy: its place among the large ones, or -1
};

} // namespace vz
