#pragma once
// The colliders of one kind (3D or 2D) and the contacts between them. Each physics step
// poses every live collider from its object, finds the overlapping pairs (a grid over
// their bounds, then the exact shape test), and compares them with the last step's
// pairs: a pair that is new reports an enter, one that is gone an exit.
//
// A collider is looked at again only after it was told of a change: its object's pose
// (or an ancestor's), layer or fate (`OnObjectChanged`), the collider switched on or off,
// its trigger flag or sizes set. Between changes it sleeps, and the step reuses what it
// knew (most colliders of a room never move). Sizes and the trigger flag therefore change
// through their setters only.
//
// A pair takes part when both colliders are enabled on active objects (not waiting to be
// destroyed), they lie on different objects, at least one is a trigger, and the layer
// matrix lets their layers meet. Switching a collider off (or its object) ends its pairs
// at the next step; switching it off and on again between two steps ends them and starts
// new ones. A destroyed collider's pairs end when the destruction takes effect, at the end
// of the frame: the other side hears the exit then, the destroyed object's behaviours do
// not. In one step every exit is delivered before every enter, pairs in the order of their
// colliders' creation; within a pair the earlier collider's object hears first.
#include "engine/core/Ref.h"
#include "engine/physics/KeptBroadPhase.h"
#include "engine/physics/Shapes.h"

#include <cstdint>
#include <vector>

namespace vz {

class PhysicsLayers;
class SceneObject;

// Instantiated for Collider and Collider2D (ContactWorld.cpp).
template <class C> class ContactWorld {
public:
    using Shape = typename C::Shape;

    // Joins `collider` to the world of its runtime's physics system (none: it stays out).
    static ContactWorld* Join(C& collider);
    void Add(C& collider);
    // The collider (or its object) was switched on: its pairs start over.
    void Restart(C& collider);
    // The collider is being destroyed: its pairs end now.
    void Remove(C& collider);
    // Something about the collider or its object changed: look at it again next step.
    void Wake(C& collider);

    void Step(const PhysicsLayers& layers);

    // Every collider that can be hit now (enabled, active, not waiting to be destroyed), in
    // no particular order, with its live shape; used by the ray and point queries.
    template <class F> void ForEachLive(F&& visit) const {
        for (const Body& body : _bodies)
            if (body.collider && Live(*body.collider)) visit(*body.collider);
    }
    std::size_t ColliderCount() const { return _bodies.size() - _free.size(); }
    std::size_t ContactCount() const { return _contacts.size() - _ended; }
    // Colliders looked at in the last step (the rest slept).
    std::size_t ExaminedCount() const { return _examined; }

    static bool Live(const C& collider);

private:
    // By slot, in two parallel lists: what every step reads of every collider (small, so
    // the walk over a room's colliders stays in the nearest cache), and the rest.
    struct Hot {
        Aabb box;
        std::uint64_t step = 0;         // the step it last took part in (0: never) …
        std::uint32_t meets = 0;        // … with this layer mask
        int layer = 0;
        bool used = false;              // a collider holds the slot
        bool live = false;              // when last looked at
        bool changed = false;           // its proxy changed when last looked at
        bool trigger = false;
    };
    struct Body {
        C* collider = nullptr;          // null in a free slot
        Id id;
        std::uint64_t order = 0;        // creation order of the collider
        std::uint32_t epoch = 0;        // bumped each time the collider is switched on
        std::uint32_t seenEpoch = 0;    // the epoch when last looked at
        const SceneObject* object = nullptr;
        Shape shape;
        bool shaped = false;            // shape and box hold for …
        std::uint64_t pose = 0;         // … this pose serial of the object …
        std::uint64_t shapeVersion = 0; // … and this shape version of the collider
        bool awake = true;              // to be looked at in the next step
    };
    struct Pair {
        std::uint64_t orderA, orderB;   // orderA < orderB
        std::uint32_t epochA, epochB;
        Id a, b;
        std::uint32_t slotA, slotB;
    };
    static bool Before(const Pair& x, const Pair& y);
    Pair MakePair(std::uint32_t i, std::uint32_t j) const;
    void FindPairs(const PhysicsLayers& layers);
    // The contacts among the colliders the broad phase kept, worked out once per build of
    // its kept grid: they stand while both stay kept (neither moved nor changed).
    void KeepContacts();
    // Takes in what the collider and its object are now.
    void Examine(std::uint32_t slot);
    // Checked builds: a sleeping collider's object and sizes are as last seen.
    void CheckSleeper(std::uint32_t slot) const;
    // Which of the contacts each slot takes part in (made at the first removal after a step).
    void IndexContacts();
    void Deliver(const Pair& pair, bool enter, bool fromDestroy);
    static void Tell(C& self, C& other, bool enter, bool fromDestroy);

    std::vector<Body> _bodies;
    std::vector<Hot> _hot;
    std::vector<std::uint32_t> _free;
    std::vector<std::uint32_t> _awake;    // slots to look at in the next step
    std::size_t _examined = 0;
    std::vector<Pair> _contacts;     // this step's pairs, sorted
    // A removed collider's pairs are marked ended in place (slotA = kEnded) and dropped at
    // the next step; the index finds them, so unloading colliders in contact costs each
    // pair once rather than a pass over every contact for every collider.
    static constexpr std::uint32_t kEnded = UINT32_MAX;
    std::size_t _ended = 0;
    bool _indexed = false;                       // the index below holds for _contacts
    std::vector<std::uint32_t> _indexStart;      // by slot: where its contacts start in _index
    std::vector<std::uint32_t> _index;           // places in _contacts
    std::vector<std::uint32_t> _scratchStart;
    std::vector<Pair> _found;        // scratch: pairs being found
    std::vector<KeptProxy> _proxies;         // scratch: the live bodies' bounds, by slot
    KeptBroadPhase _broad;
    std::vector<Pair> _keptContacts;         // sorted
    std::size_t _keptBuild = 0;              // the broad phase's build they were worked out for
    std::vector<Pair> _merged;               // scratch
    std::uint64_t _step = 0;
    std::vector<Pair> _exits, _enters;
};

} // namespace vz
