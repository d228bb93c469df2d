/*
 * Keeps each object's links in the tree and its pose, with world poses worked out only when read.
 * A setter writes local values and marks the object and its descendants dirty; the first world
 * read climbs to the nearest clean ancestor and fills in the chain from there. World-space setters
 * convert through the parent and end in the local setters, while SetParent writes the local fields
 * itself and then marks the pose dirty. Hierarchy edits raise a version counter shared by all
 * objects. The effective active flag is not touched here: active and parent changes are passed to
 * the runtime.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Runtime.h"
#include "platform/Log.h"

#include <algorithm>

namespace vz {

Id IdOf(const SceneObject* p) { return p ? p->GetId() : Id{}; }

// An out-of-range layer becomes 0 before the comparison, so passing 40 to an object already on
// layer 0 logs a warning but notifies nobody.
void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Warning("Layer {} of {} is outside 0-31; using 0", layer, _name);
        layer = 0;
    }
    if (layer == _layer) return;
    _layer = layer;
    if (_hooks & kHookObjectChanged) TellChanged();
}

// Changes the object's own flag only, so under an inactive parent it can be true while
// ActiveInHierarchy stays false.
void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    ++_hierarchyVersion;
    if (_runtime) _runtime->OnObjectActiveChanged(*this);
}

// The root's flag decides for the whole tree; a flag set on a child has no effect while it has a
// parent.
bool SceneObject::IsPersistent() const {
    const SceneObject* o = this;
    while (o->_parent) o = o->_parent;
    return o->_persistent;
}

SceneObject& SceneObject::Root() {
    SceneObject* o = this;
    while (o->_parent) o = o->_parent;
    return *o;
}

SceneObject* SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return _children[static_cast<std::size_t>(index)];
}

// Searches the parent's list, so the cost grows with the number of siblings.
int SceneObject::SiblingIndex() const {
    if (!_parent) {
        // Among roots, the order is creation order.
        return 0;
    }
    const auto& s = _parent->_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

// The index is the final position, counted after the object has been taken out. With children A B
// C D, moving A to 2 leaves B C D and then gives B C A D.
void SceneObject::SetSiblingIndex(int index) {
    if (!_parent) return;
    ++_hierarchyVersion;
    auto& s = _parent->_children;
    auto it = std::find(s.begin(), s.end(), this);
    if (it == s.end()) return;
    s.erase(it);
    // The list is one shorter by now, so the clamp allows its end as the last place.
    // SetAsLastSibling relies on this: it passes the full count, say 4, which becomes 3.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void SceneObject::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = this; o; o = o->_parent)
        if (o == &ancestor) return true;
    return false;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == _parent) return;
    ++_hierarchyVersion;
    // IsChildOf counts the object itself, so this also refuses making it its own parent. A cycle
    // would keep the walks to the root from ever ending.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("Cannot attach {} below its own descendant {}", _name, parent->_name);
        return;
    }
    // Dormant and non-dormant objects may not share a tree, so a template can't gain or lose parts
    // by re-parenting.
    if (parent && parent->_dormant != _dormant) {
        Log::Error("Cannot attach {} to {}: one is part of a template", _name, parent->_name);
        return;
    }
    Vec3 worldPos{}, worldScale{};
    Quat worldRot{};
    // The world pose must be read before the links change, because afterwards it would be worked
    // out from the new parent.
    if (keepWorldPose) {
        worldPos = Position();
        worldRot = Rotation();
        worldScale = LossyScale();
    }
    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    if (keepWorldPose) {
        if (_parent) {
            Quat pr = _parent->Rotation();
            Vec3 ps = _parent->LossyScale();
            // Solves the formulas of UpdateWorldPose for the local values. A world scale of 3
            // under a parent scale of 2 becomes 1.5; on an axis where the parent's scale is 0 no
            // factor can restore it, so the world value is stored as it is.
            _localRotation = glm::normalize(glm::inverse(pr) * worldRot);
            _localPosition = _parent->InverseTransformPoint(worldPos);
            _localScale = Vec3(ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                               ps.z != 0 ? worldScale.z / ps.z : worldScale.z);
        } else {
            _localPosition = worldPos;
            _localRotation = worldRot;
            _localScale = worldScale;
        }
    }
    // Needed even when the world pose is kept, since the local values and the ancestors that feed
    // the cached pose have changed.
    MarkPoseDirty();
    if (_runtime && !_dormant) _runtime->OnObjectActiveChanged(*this);
}

// With duplicate names the first in sibling order wins. Children waiting to be destroyed are
// passed over, so a replacement of the same name can be found at once.
SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (SceneObject* c : _children)
        if (c->_name == name && !c->_destroyPending) return c;
    return nullptr;
}

// Walks one name at a time: "Door/Handle" looks up Door, drops five characters, then looks up
// Handle. Empty parts are skipped, so "Door//Handle" gives the same result, and an empty path
// returns the object itself. A missing name ends the walk with null.
SceneObject* SceneObject::FindPath(std::string_view path) const {
    const SceneObject* o = this;
    while (!path.empty() && o) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (!part.empty()) o = o->FindChild(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<SceneObject*>(o);
}

std::string SceneObject::PathName() const {
    if (!_parent) return _name;
    return _parent->PathName() + "/" + _name;
}

// Must run after the behaviour list changes. The mask is rebuilt from nothing because a bit may go
// only when the last behaviour with that hook has left.
void SceneObject::BehavioursChanged() {
    ++_behavioursVersion;
    const std::uint32_t before = _hooks;
    _hooks = 0;
    for (const Behaviour* b : _behaviours) _hooks |= b->Type().hooks;
    // Counts only a bit that is set now and was clear before; a second behaviour with the same
    // hook adds nothing.
    if (_hooks & ~before & kHookAfterAnimation) ++_afterAnimationJoins;
}

// ---- pose

void SceneObject::MarkPoseDirty() {
    // A clean object has clean ancestors (updating it updates them first), so a dirty one
    // already has dirty descendants.
    if (_poseDirty) return;
    // Set before the behaviours are told, so one that reads the world pose in its hook gets the
    // new values. Later changes return early until the pose is read again, so two moves with no
    // read between them notify once.
    _poseDirty = true;
    if (_hooks & kHookObjectChanged) TellChanged();
    for (SceneObject* c : _children) c->MarkPoseDirty();
}

void SceneObject::TellChanged() {
    // Indexes: a behaviour told may not add or remove behaviours, but be safe if one does.
    for (std::size_t i = 0; i < _behaviours.size(); ++i)
        if (_behaviours[i]->Type().hooks & kHookObjectChanged) _behaviours[i]->OnObjectChanged();
}

// Const because it fills only the mutable cache. The parent is brought up to date first, which
// keeps the rule that a clean object has clean ancestors.
void SceneObject::UpdateWorldPose() const {
    if (!_poseDirty) return;
    if (_parent) {
        _parent->UpdateWorldPose();
        _worldRotation = glm::normalize(_parent->_worldRotation * _localRotation);
        _worldScale = _parent->_worldScale * _localScale;
        // Scale, then turn, then shift: with an unturned parent at x = 10 with scale 2, a local x
        // of 3 lands at 16.
        _worldPosition = _parent->_worldPosition + _parent->_worldRotation * (_parent->_worldScale * _localPosition);
    } else {
        _worldRotation = _localRotation;
        _worldScale = _localScale;
        _worldPosition = _localPosition;
    }
    _poseDirty = false;
    // The counter is shared by all objects, so two objects never get the same serial from an
    // update.
    _poseSerial = ++_poseSerials;
}

void SceneObject::SetLocalPosition(Vec3 p) {
    _localPosition = p;
    MarkPoseDirty();
}

void SceneObject::SetLocalRotation(Quat q) {
    // Normalizing here keeps rounding errors from building up when small turns are multiplied in
    // frame after frame.
    _localRotation = glm::normalize(q);
    MarkPoseDirty();
}

void SceneObject::SetLocalScale(Vec3 s) {
    _localScale = s;
    MarkPoseDirty();
}

Vec3 SceneObject::Position() const {
    UpdateWorldPose();
    return _worldPosition;
}

Quat SceneObject::Rotation() const {
    UpdateWorldPose();
    return _worldRotation;
}

Vec3 SceneObject::LossyScale() const {
    UpdateWorldPose();
    return _worldScale;
}

void SceneObject::SetPosition(Vec3 p) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p);
}

// World rotation is parent times local, so the parent's inverse goes on the left.
void SceneObject::SetRotation(Quat q) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * q : q);
}

void SceneObject::SetPositionAndRotation(Vec3 p, Quat q) {
    SetPosition(p);
    SetRotation(q);
}

Vec3 SceneObject::Forward() const { return Rotation() * kForward; }
Vec3 SceneObject::Right() const { return Rotation() * kRight; }
Vec3 SceneObject::Up() const { return Rotation() * kUp; }

Vec3 SceneObject::TransformPoint(Vec3 local) const {
    UpdateWorldPose();
    // Most objects of a room stand unturned and unscaled (groups, movers, pick-ups): the
    // same answer without the turn, to the bit.
    if (_worldRotation == kIdentity && _worldScale == Vec3(1.f)) return _worldPosition + local;
    return _worldPosition + _worldRotation * (_worldScale * local);
}

// Undoes TransformPoint in reverse order: shift, turn, then scale. An axis with scale 0 has lost
// its coordinate and gives 0 instead of a division by zero.
Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    UpdateWorldPose();
    if (_worldRotation == kIdentity && _worldScale == Vec3(1.f)) return world - _worldPosition;
    Vec3 v = glm::inverse(_worldRotation) * (world - _worldPosition);
    auto safeDiv = [](float a, float b) { return b != 0.f ? a / b : 0.f; };
    return {safeDiv(v.x, _worldScale.x), safeDiv(v.y, _worldScale.y), safeDiv(v.z, _worldScale.z)};
}

// Directions are only turned, never scaled or shifted, so their length is kept.
Vec3 SceneObject::TransformDirection(Vec3 local) const { return Rotation() * local; }
Vec3 SceneObject::InverseTransformDirection(Vec3 world) const { return glm::inverse(Rotation()) * world; }

Mat4 SceneObject::LocalToWorld() const {
    UpdateWorldPose();
    Mat4 m = glm::mat4_cast(_worldRotation);
    // Scaling the columns of the rotation matrix equals rotation times scale, so a point is scaled
    // before it is turned.
    m[0] *= _worldScale.x;
    m[1] *= _worldScale.y;
    m[2] *= _worldScale.z;
    m[3] = Vec4(_worldPosition, 1.f);
    return m;
}

void SceneObject::Translate(Vec3 delta, Space space) {
    // The step follows the object's own axes but ignores its scale, so its length is in world
    // units.
    if (space == Space::Self) delta = Rotation() * delta;
    SetPosition(Position() + delta);
}

void SceneObject::Rotate(Vec3 axis, float degrees, Space space) {
    Quat r = AngleAxis(degrees, axis);
    // Multiplying on the right turns about the object's own axes; RotateInWorld multiplies on the
    // left for world axes.
    if (space == Space::Self) SetLocalRotation(_localRotation * r);
    else RotateInWorld(r);
}

void SceneObject::Rotate(Vec3 euler, Space space) {
    Quat r = EulerToQuat(euler);
    if (space == Space::Self) SetLocalRotation(_localRotation * r);
    else RotateInWorld(r);
}

void SceneObject::RotateInWorld(Quat turn) {
    // Under an unturned parent (a spinning part of a coin or a pick-up, say) a turn in the
    // world is the same turn of the local rotation: no world pose to bring up to date first.
    if (!_parent || _parent->Rotation() == kIdentity) SetLocalRotation(turn * _localRotation);
    else SetRotation(turn * Rotation());
}

// Turns the offset from the point, then the object itself, so it keeps the same side towards the
// point. Half a turn about the vertical axis through x = 5 takes an object from x = 7 to x = 3.
void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    Quat r = AngleAxis(degrees, axis);
    SetPosition(point + r * (Position() - point));
    SetRotation(r * Rotation());
}

void SceneObject::LookAt(Vec3 target, Vec3 up) {
    Vec3 d = target - Position();
    // This compares a squared length: closer than about a millionth of a unit there is no usable
    // direction, and the rotation stays as it is.
    if (glm::dot(d, d) < 1e-12f) return;
    SetRotation(LookRotation(d, up));
}

// ---- behaviours

Behaviour* SceneObject::AddComponent(const TypeInfo& type) {
    if (!_runtime) return nullptr;
    return _runtime->AddBehaviour(*this, type);
}

// A given type takes precedence and accepts is then not called; with a null type, accepts must be
// valid. The first match in list order wins.
Behaviour* SceneObject::FindBehaviour(bool (*accepts)(const Behaviour*), const TypeInfo* type) const {
    for (Behaviour* b : _behaviours) {
        if (b->_destroyPending) continue;
        if (type ? b->Type().IsA(*type) : accepts(b)) return b;
    }
    return nullptr;
}

} // namespace vz
