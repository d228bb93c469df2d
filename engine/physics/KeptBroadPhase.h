#pragma once
// The broad phase of a world stepped again and again, where most colliders (coins, traps
// at rest, walls) stand still from one step to the next. Colliders that did not change in
// a step join a kept grid; the pairs among kept colliders are kept too. Each step only the
// colliders that changed (moved, resized, re-layered, switched on, new) are swept against
// each other (in an order kept from step to step; a grid of their own when there are
// many) and looked up in the kept grid. A kept collider that changes or goes away leaves the kept
// set at once (its kept pairs with it); the kept grid is built again when enough colliders
// have left it or wait outside it while standing still.
//
// A changed collider remembers what it found in the kept grid for a box a little larger
// than its own (its reach): while its box stays within that reach and the grid stands, the
// next step only compares it with those few again. Colliders that drift slowly (anything
// walking, rolling or sliding through a room) look the grid up once every several steps.
//
// The caller says which proxies changed: `moved` must be set for a proxy whose bounds,
// trigger flag, layer bit or layer mask differ from the last step's proxy with the same
// `id`, and for one that was not there last step. Ids are small (slot numbers).
#include "engine/physics/BroadPhase.h"
#include "engine/physics/CoherentSweep.h"

#include <cstdint>
#include <vector>

namespace vz {

struct KeptProxy {
    BroadProxy proxy;
    std::uint32_t id = 0;
    bool moved = true;
};

class KeptBroadPhase {
public:
    using IndexPair = BroadPhase::IndexPair;
    // Pairs of indexes into `proxies` (first < second), in no particular order; the same
    // pairs BroadPhase::FindPairs finds for the proxies' boxes. Without `keptPairs`, the
    // pairs of two kept proxies are left out: they are KeptPairs() of which both ids are
    // still kept (a caller can keep what it worked out for them while the grid stands).
    const std::vector<IndexPair>& FindPairs(const std::vector<KeptProxy>& proxies, bool keptPairs = true);

    // The pairs among the kept ids, by id, found when the kept grid was last built.
    const std::vector<std::pair<std::uint32_t, std::uint32_t>>& KeptPairs() const { return _keptPairs; }
    bool IsKept(std::uint32_t id) const { return id < _kept.size() && _kept[id]; }

    std::size_t KeptCount() const { return _keptCount; }
    std::size_t Rebuilds() const { return _rebuilds; }

private:
    struct Entry {
        std::uint64_t cell;
        std::uint32_t id;
        std::uint32_t bucket;
    };
    void CellRange(const Aabb& box, int c0[3], int c1[3]) const;
    int CellOf(float v, int axis) const;
    void Rebuild(const std::vector<KeptProxy>& proxies);
    void KeptAgainst(const std::vector<KeptProxy>& proxies, std::uint32_t index);
    // The kept ids whose boxes touch `reach`, once each, into `out`.
    void Gather(const Aabb& reach, std::vector<std::uint32_t>& out);

    // The kept set, by id.
    std::vector<std::uint8_t> _kept;
    std::vector<BroadProxy> _keptProxy;
    std::vector<std::int32_t> _indexOf;     // this step: id → index into proxies, or -1
    std::vector<std::uint32_t> _keptIds;    // ids in the kept grid when it was built
    std::vector<std::pair<std::uint32_t, std::uint32_t>> _keptPairs;   // id pairs
    std::size_t _keptCount = 0;
    std::size_t _left = 0;                  // kept ids that left since the build
    std::size_t _rebuilds = 0;
    bool _built = false;

    // The kept grid: its origin and cell size, entries grouped by hashed cell.
    Vec3 _lo{0.f};
    float _inv = 1.f;
    std::vector<Entry> _entries;
    std::vector<std::uint32_t> _bucketStart;   // bucket b's entries are [start[b], start[b + 1])
    int _shift = 60;
    std::vector<std::uint32_t> _keptLarge;     // kept ids too large to grid: compared with every changed one

    // What a changed collider (by id) found in the kept grid, and for which reach and build.
    struct Reach {
        Aabb box;
        std::size_t build = 0;   // 0: nothing found yet
        std::vector<std::uint32_t> kept;
    };
    std::vector<Reach> _reach;
    std::vector<std::uint32_t> _seenAt;        // per id: the gathering that last took it
    std::uint32_t _gathering = 0;

    BroadPhase _sub;
    CoherentSweep _moving;
    std::vector<BroadProxy> _subProxies;
    std::vector<std::uint32_t> _subIndex;
    std::vector<std::uint32_t> _subIds;
    std::vector<IndexPair> _pairs;
};

} // namespace vz
