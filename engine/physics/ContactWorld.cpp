#include "engine/physics/ContactWorld.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Runtime.h"
#include "platform/Transcript.h"

#include <algorithm>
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

ContactWorld<Collider>& WorldOf(PhysicsSystem& s, const Collider*) { return s.World3D(); }
ContactWorld<Collider2D>& WorldOf(PhysicsSystem& s, const Collider2D*) { return s.World2D(); }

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
    }
    Body& body = _bodies[slot];
    body = Body{};
    body.collider = &collider;
    body.id = collider.GetId();
    body.order = Runtime::OrderOf(collider);
    collider._slot = slot;
}

template <class C> void ContactWorld<C>::Restart(C& collider) {
    if (collider._slot < _bodies.size() && _bodies[collider._slot].collider == &collider) ++_bodies[collider._slot].epoch;
}

template <class C> void ContactWorld<C>::Remove(C& collider) {
    const std::uint32_t slot = collider._slot;
    if (slot >= _bodies.size() || _bodies[slot].collider != &collider) return;
    std::vector<Pair> ending;
    std::erase_if(_contacts, [&](const Pair& p) {
        if (p.slotA != slot && p.slotB != slot) return false;
        ending.push_back(p);
        return true;
    });
    _bodies[slot] = Body{};
    _free.push_back(slot);
    // The collider is still readable here (its destroyed hook is running), so the other
    // side can be told which collider left.
    for (const Pair& p : ending) Deliver(p, false, true);
}

template <class C> bool ContactWorld<C>::Before(const Pair& x, const Pair& y) {
    if (x.orderA != y.orderA) return x.orderA < y.orderA;
    if (x.orderB != y.orderB) return x.orderB < y.orderB;
    if (x.epochA != y.epochA) return x.epochA < y.epochA;
    return x.epochB < y.epochB;
}

template <class C> typename ContactWorld<C>::Pair ContactWorld<C>::MakePair(std::uint32_t i, std::uint32_t j) const {
    const Body* x = &_bodies[i];
    const Body* y = &_bodies[j];
    if (x->order > y->order) {
        std::swap(x, y);
        std::swap(i, j);
    }
    return Pair{x->order, y->order, x->epoch, y->epoch, x->id, y->id, i, j};
}

template <class C> void ContactWorld<C>::FindPairs(const PhysicsLayers& layers) {
    ++_step;
    _proxies.clear();
    for (std::uint32_t i = 0; i < _bodies.size(); ++i) {
        Body& body = _bodies[i];
        if (!body.collider || !Live(*body.collider)) continue;
        const C& c = *body.collider;
        body.object = &c.Object();
        const bool trigger = c.IsTrigger();
        const int layer = body.object->Layer();
        const std::uint32_t meets = layers.CollisionMask(layer);
        // Anything the broad phase sees that differs from the last step (or no last step)
        // takes the collider out of the broad phase's kept set.
        bool moved = body.step + 1 != _step || trigger != body.trigger || layer != body.layer || meets != body.meets;
        body.trigger = trigger;
        body.layer = layer;
        body.meets = meets;
        body.step = _step;
        // A collider whose object has not moved and whose sizes stand keeps its shape:
        // in a room most colliders (coins, traps, walls) never move.
        const std::uint64_t pose = body.object->PoseSerial();
        if (!body.shaped || pose != body.pose || c.ShapeVersion() != body.shapeVersion) {
            const Shape shape = c.WorldShape();
            const Aabb box = BoundsOf(shape);
            moved |= !body.shaped || std::memcmp(&box, &body.box, sizeof box) != 0;
            body.shape = shape;
            body.box = box;
            body.pose = pose;
            body.shapeVersion = c.ShapeVersion();
            body.shaped = true;
        }
        _proxies.push_back({{body.box, 1u << body.layer, meets, body.trigger}, i, moved});
    }
    _found.clear();
    for (auto [p, q] : _broad.FindPairs(_proxies)) {
        const std::uint32_t i = _proxies[p].id, j = _proxies[q].id;
        if (_bodies[i].object == _bodies[j].object || !Overlap(_bodies[i].shape, _bodies[j].shape)) continue;
        _found.push_back(MakePair(i, j));
    }
    std::sort(_found.begin(), _found.end(), [](const Pair& x, const Pair& y) { return Before(x, y); });
}

template <class C> void ContactWorld<C>::Step(const PhysicsLayers& layers) {
    FindPairs(layers);
    _exits.clear();
    _enters.clear();
    std::size_t i = 0, j = 0;
    while (i < _contacts.size() || j < _found.size()) {
        if (j == _found.size() || (i < _contacts.size() && Before(_contacts[i], _found[j]))) _exits.push_back(_contacts[i++]);
        else if (i == _contacts.size() || Before(_found[j], _contacts[i])) _enters.push_back(_found[j++]);
        else ++i, ++j;
    }
    _contacts.swap(_found);
    for (const Pair& p : _exits) Deliver(p, false, false);
    for (const Pair& p : _enters) Deliver(p, true, false);
}

template <class C> void ContactWorld<C>::Deliver(const Pair& pair, bool enter, bool fromDestroy) {
    C* a = Resolve<C>(pair.a);
    C* b = Resolve<C>(pair.b);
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
    for (std::size_t k = 0; k < count && k < object.Behaviours().size(); ++k) {
        Behaviour* b = object.Behaviours()[k];
        if (b->IsActiveAndEnabled()) Notify(*b, other, enter);
    }
}

template class ContactWorld<Collider>;
template class ContactWorld<Collider2D>;

} // namespace vz
