/*
 * Tracks which colliders of one kind overlap and tells the behaviours on both objects when a
 * contact begins or ends. Add, Restart and Wake only queue a slot for the next step, while Remove
 * also delivers that collider's exits at once. Step does the main work: FindPairs re-examines the
 * queued slots, runs the broad phase and the exact shape test, and leaves a sorted list that Step
 * merges against the previous one to get exits and enters. Both lists must follow the order of
 * Before, and pairs carry ids so that Deliver can look the colliders up afresh.
 */
#include "engine/physics/ContactWorld.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Runtime.h"
#include "platform/Log.h"
#include "platform/Transcript.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace vz {

namespace {

void Notify(Behaviour& b, Collider& other, bool enter) {
    if (enter) HookCaller::TriggerEnter(b, other);
    else HookCaller::TriggerExit(b, other);
}

void Notify(Behaviour& b, Collider2D& other, bool enter) {
    if (enter) HookCaller::TriggerEnter2D(b, other);
    else HookCaller::TriggerExit2D(b, other);
}

// The pointer is not read; its type alone picks the overload, which lets the templated Join reach
// the right world.
ContactWorld<Collider>& WorldOf(PhysicsSystem& s, const Collider*) { return s.World3D(); }
ContactWorld<Collider2D>& WorldOf(PhysicsSystem& s, const Collider2D*) { return s.World2D(); }

// The cast is unchecked, so the id must belong to a C. Deliver passes ids that Add took from a C.
template <class C> C* Resolve(Id id) {
    const HandleTable* table = HandleTable::Current();
    return table ? static_cast<C*>(table->BehaviourAt(id)) : nullptr;
}

} // namespace

template <class C> ContactWorld<C>* ContactWorld<C>::Join(C& collider) {
    PhysicsSystem* system = PhysicsSystem::Of(collider.GetRuntime());
    if (!system) return nullptr;
    ContactWorld<C>& world = WorldOf(*system, &collider);
    world.Add(collider);
    return &world;
}

// Reads the collider as it is now, whereas Hot::live holds the answer from its last examination.
template <class C> bool ContactWorld<C>::Live(const C& c) {
    return c.IsActiveAndEnabled() && !c.Object().IsDestroyPending();
}

template <class C> void ContactWorld<C>::Add(C& collider) {
    std::uint32_t slot;
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(_bodies.size());
        _bodies.emplace_back();
        _hot.emplace_back();
    }
    Body& body = _bodies[slot];
    body = Body{};
    _hot[slot] = Hot{};
    _hot[slot].used = true;
    body.collider = &collider;
    body.id = collider.GetId();
    body.order = Runtime::OrderOf(collider);
    collider._slot = slot;
    // Pushed directly rather than through Wake: a fresh Body already has `awake` set, so Wake
    // would return without listing the slot.
    _awake.push_back(slot);
}

template <class C> void ContactWorld<C>::Restart(C& collider) {
    if (collider._slot < _bodies.size() && _bodies[collider._slot].collider == &collider) {
        // The new epoch makes the next step's pairs differ from the old ones even if nothing
        // moved. It is bumped even when the collider is already awake and Wake does nothing.
        ++_bodies[collider._slot].epoch;
        Wake(collider);
    }
}

template <class C> void ContactWorld<C>::Wake(C& collider) {
    const std::uint32_t slot = collider._slot;
    // The owner test turns away a collider whose slot was freed or given to another. The flag
    // keeps a slot from being queued again while it waits.
    if (slot >= _bodies.size() || _bodies[slot].collider != &collider || _bodies[slot].awake) return;
    _bodies[slot].awake = true;
    _awake.push_back(slot);
}

template <class C> void ContactWorld<C>::Remove(C& collider) {
    const std::uint32_t slot = collider._slot;
    if (slot >= _bodies.size() || _bodies[slot].collider != &collider) return;
    if (!_indexed) IndexContacts();
    // Copied out because hooks run during delivery, and by then the slot is free and its pairs are
    // marked.
    std::vector<Pair> ending;
    // A slot created after the index was built lies beyond its end, and has no contacts yet.
    if (slot + 1 < _indexStart.size())
        for (std::uint32_t k = _indexStart[slot]; k < _indexStart[slot + 1]; ++k) {
            Pair& p = _contacts[_index[k]];
            if (p.slotA == kEnded) continue;   // ended with a collider that held this slot before
            ending.push_back(p);
            p.slotA = p.slotB = kEnded;
            ++_ended;
        }
    _bodies[slot] = Body{};
    _bodies[slot].awake = false;   // a free slot; Add wakes it again
    _hot[slot] = Hot{};
    _free.push_back(slot);
    // The collider is still readable here (its destroyed hook is running), so the other
    // side can be told which collider left.
    for (const Pair& p : ending) Deliver(p, false, true);
}

// A counting sort of contact places by slot; each live pair is entered twice, once per side. With
// three slots and pairs (0,2) and (2,1), the counts 1, 1, 2 become starts 0, 1, 2, 4 and `_index`
// becomes 0, 1, 0, 1, so slot 2 owns places 2 and 3.
template <class C> void ContactWorld<C>::IndexContacts() {
    _indexStart.assign(_bodies.size() + 1, 0);
    for (const Pair& p : _contacts)
        if (p.slotA != kEnded) {
            ++_indexStart[p.slotA + 1];
            ++_indexStart[p.slotB + 1];
        }
    for (std::size_t i = 1; i < _indexStart.size(); ++i) _indexStart[i] += _indexStart[i - 1];
    _index.resize(_indexStart.back());
    std::vector<std::uint32_t>& next = _scratchStart;
    next.assign(_indexStart.begin(), _indexStart.end() - 1);
    for (std::uint32_t i = 0; i < _contacts.size(); ++i) {
        const Pair& p = _contacts[i];
        if (p.slotA == kEnded) continue;
        _index[next[p.slotA]++] = i;
        _index[next[p.slotB]++] = i;
    }
    _indexed = true;
}

template <class C> bool ContactWorld<C>::Before(const Pair& x, const Pair& y) {
    if (x.orderA != y.orderA) return x.orderA < y.orderA;
    if (x.orderB != y.orderB) return x.orderB < y.orderB;
    // Epochs separate a restarted pair from its former self: the pair with epoch 0 sorts before
    // the one with epoch 1, so Step sees one exit and one enter instead of a match.
    if (x.epochA != y.epochA) return x.epochA < y.epochA;
    return x.epochB < y.epochB;
}

template <class C> typename ContactWorld<C>::Pair ContactWorld<C>::MakePair(std::uint32_t i, std::uint32_t j) const {
    const Body* x = &_bodies[i];
    const Body* y = &_bodies[j];
    if (x->order > y->order) {
        // Pointers and slots swap together, so side A is the collider created earlier whichever
        // way round the broad phase gave them.
        std::swap(x, y);
        std::swap(i, j);
    }
    return Pair{x->order, y->order, x->epoch, y->epoch, x->id, y->id, i, j};
}

template <class C> void ContactWorld<C>::Examine(std::uint32_t slot) {
    Body& body = _bodies[slot];
    Hot& hot = _hot[slot];
    const C& c = *body.collider;
    body.object = &c.Object();
    hot.live = Live(c);
    hot.changed = false;
    // What was known of shape, trigger and layer stays as it was. The steps missed meanwhile are
    // what mark the collider as moved when it returns.
    if (!hot.live) return;
    const bool trigger = c.IsTrigger();
    const int layer = body.object->Layer();
    // Switched off and on again since: its pairs start over, so it cannot stay kept.
    hot.changed = trigger != hot.trigger || layer != hot.layer || body.epoch != body.seenEpoch;
    body.seenEpoch = body.epoch;
    hot.trigger = trigger;
    hot.layer = layer;
    // A collider whose object has not moved and whose sizes stand keeps its shape.
    const std::uint64_t pose = body.object->PoseSerial();
    if (!body.shaped || pose != body.pose || c.ShapeVersion() != body.shapeVersion) {
        const Shape shape = c.WorldShape();
        const Aabb box = BoundsOf(shape);
        // A turn can change the shape and leave its bounds as they were.
        hot.changed |= !body.shaped || std::memcmp(&box, &hot.box, sizeof box) != 0 || !(shape == body.shape);
        body.shape = shape;
        hot.box = box;
        body.pose = pose;
        body.shapeVersion = c.ShapeVersion();
        body.shaped = true;
    }
}

template <class C> void ContactWorld<C>::CheckSleeper(std::uint32_t slot) const {
#if !defined(NDEBUG) || defined(VZ_CHECKED_BUILD)
    const Body& body = _bodies[slot];
    const Hot& hot = _hot[slot];
    const C& c = *body.collider;
    const bool live = Live(c);
    const bool same = live == hot.live && (!live || (c.IsTrigger() == hot.trigger && c.Object().Layer() == hot.layer &&
                                                      c.Object().PoseSerial() == body.pose && c.ShapeVersion() == body.shapeVersion));
    if (same) return;
    Log::Error("Physics: the collider on {} changed while it slept (nothing told it)", c.Object().Name());
    std::abort();
#else
    (void)slot;
#endif
}

template <class C> void ContactWorld<C>::FindPairs(const PhysicsLayers& layers) {
    ++_step;
    // Only colliders told of a change are looked at; the others sleep on what was known.
    _examined = 0;
    // Nothing called in this loop may wake a collider, since Wake appends to the list being
    // walked.
    for (std::uint32_t slot : _awake) {
        Body& body = _bodies[slot];
        if (!body.collider || !body.awake) continue;   // freed (or listed twice) meanwhile
        body.awake = false;
        Examine(slot);
        ++_examined;
    }
    _awake.clear();
    _proxies.clear();
    for (std::uint32_t i = 0; i < _hot.size(); ++i) {
        Hot& hot = _hot[i];
        if (!hot.used) continue;
#if !defined(NDEBUG) || defined(VZ_CHECKED_BUILD)
        if (hot.step + 1 == _step && !hot.changed) CheckSleeper(i);
#endif
        if (!hot.live) continue;
        // Read afresh for sleepers too, so an edited layer matrix takes effect without waking
        // anyone.
        const std::uint32_t meets = layers.CollisionMask(hot.layer);
        // Anything the broad phase sees that differs from the last step (or no last step)
        // takes the collider out of the broad phase's kept set.
        const bool moved = hot.step + 1 != _step || hot.changed || meets != hot.meets;
        // Cleared here because a sleeper is not examined again and would otherwise count as moved
        // in every step.
        hot.changed = false;
        hot.meets = meets;
        hot.step = _step;
        // The slot serves as the proxy's id. The shift needs a layer from 0 to 31.
        _proxies.push_back({{hot.box, 1u << hot.layer, meets, hot.trigger}, i, moved});
    }
    _found.clear();
    for (auto [p, q] : _broad.FindPairs(_proxies, false)) {
        // The broad phase answers in indexes into `_proxies`, which differ from slots once a free
        // or switched-off slot is passed over.
        const std::uint32_t i = _proxies[p].id, j = _proxies[q].id;
        if (_bodies[i].object == _bodies[j].object || !Overlap(_bodies[i].shape, _bodies[j].shape)) continue;
        _found.push_back(MakePair(i, j));
    }
    std::sort(_found.begin(), _found.end(), [](const Pair& x, const Pair& y) { return Before(x, y); });
    // Must follow the broad phase call, which may have rebuilt its kept grid and so replaced
    // KeptPairs.
    if (_broad.Rebuilds() != _keptBuild) KeepContacts();
    if (_keptContacts.empty()) return;
    // In with the kept contacts whose colliders both stay kept (the two lists share no pair).
    _merged.clear();
    auto found = _found.begin();
    for (const Pair& kept : _keptContacts) {
        // This also retires the whole list when the broad phase drops its kept set for want of
        // colliders, as that does not count as a rebuild.
        if (!_broad.IsKept(kept.slotA) || !_broad.IsKept(kept.slotB)) continue;
        while (found != _found.end() && Before(*found, kept)) _merged.push_back(*found++);
        _merged.push_back(kept);
    }
    _merged.insert(_merged.end(), found, _found.end());
    _found.swap(_merged);
}

template <class C> void ContactWorld<C>::KeepContacts() {
    // Shapes and epochs read here stay true for as long as both slots are kept, because a change
    // to either makes its proxy moved and takes it out of the kept set.
    _keptBuild = _broad.Rebuilds();
    _keptContacts.clear();
    for (auto [i, j] : _broad.KeptPairs())
        if (_bodies[i].object != _bodies[j].object && Overlap(_bodies[i].shape, _bodies[j].shape)) _keptContacts.push_back(MakePair(i, j));
    std::sort(_keptContacts.begin(), _keptContacts.end(), [](const Pair& x, const Pair& y) { return Before(x, y); });
}

template <class C> void ContactWorld<C>::Step(const PhysicsLayers& layers) {
    if (_ended) {
        // Their exits were delivered by Remove; left in, they would be listed as exits again.
        // Erasing keeps the rest in order for the merge.
        std::erase_if(_contacts, [](const Pair& p) { return p.slotA == kEnded; });
        _ended = 0;
    }
    _indexed = false;
    FindPairs(layers);
    _exits.clear();
    _enters.clear();
    std::size_t i = 0, j = 0;
    // Walks both sorted lists at once. Last step's P1, P2 against P2, P3 gives an exit for P1,
    // nothing for P2 and an enter for P3.
    while (i < _contacts.size() || j < _found.size()) {
        if (j == _found.size() || (i < _contacts.size() && Before(_contacts[i], _found[j]))) _exits.push_back(_contacts[i++]);
        else if (i == _contacts.size() || Before(_found[j], _contacts[i])) _enters.push_back(_found[j++]);
        else ++i, ++j;
    }
    // Done before any hook runs, so a Remove called from one indexes and marks the new contacts.
    _contacts.swap(_found);
    for (const Pair& p : _exits) Deliver(p, false, false);
    for (const Pair& p : _enters) Deliver(p, true, false);
}

template <class C> void ContactWorld<C>::Deliver(const Pair& pair, bool enter, bool fromDestroy) {
    C* a = Resolve<C>(pair.a);
    C* b = Resolve<C>(pair.b);
    // An earlier hook may have done away with either collider; then neither side is told.
    if (!a || !b) return;
    if (Transcript::Enabled())
        Transcript::Record("physics", {{"contact", enter ? "enter" : "exit"}, {"a", a->Object().Name()}, {"b", b->Object().Name()}});
    Tell(*a, *b, enter, fromDestroy);
    Tell(*b, *a, enter, fromDestroy);
}

template <class C> void ContactWorld<C>::Tell(C& self, C& other, bool enter, bool fromDestroy) {
    SceneObject& object = self.Object();
    // An object that goes in the same destruction pass hears nothing (a scene being
    // unloaded does not talk to itself on its way out).
    if (fromDestroy && object.IsDestroyPending()) return;
    // Indexes, not iterators: a hook may add behaviours; those hear from the next contact.
    const std::size_t count = object.Behaviours().size();
    // The list is fetched and measured again each time round, because a hook may also shrink it or
    // make it reallocate.
    for (std::size_t k = 0; k < count && k < object.Behaviours().size(); ++k) {
        Behaviour* b = object.Behaviours()[k];
        if (b->IsActiveAndEnabled()) Notify(*b, other, enter);
    }
}

// The member templates are defined only in this file, so these lines, placed after the
// definitions, supply them to other sources. Another kind would need its own line, plus overloads
// of Notify and WorldOf.
template class ContactWorld<Collider>;
template class ContactWorld<Collider2D>;

} // namespace vz
