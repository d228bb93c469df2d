/*
 * Gives the engine tests behaviours whose effects can be read back. A probe turns each hook or
 * method call into a journal entry, so a test can compare the whole order of calls with a list.
 * Its described fields let a scene set it up, including when it makes its object persistent. The
 * other two cover a behaviour without hooks and a shared first instance. RegisterProbes adds all
 * three to the type registry.
 */
#pragma once
// Small behaviours that write their hooks into the journal as "<Name>.<Hook>".
#include "engine/core/Register.h"
#include "engine/scene/Objects.h"
#include "engine/time/Sequence.h"
#include "support/Journal.h"

namespace vz::test {

class Probe : public Behaviour {
    VZ_TYPE(Probe, Behaviour)
public:
    std::string label;
    int number = 0;
    float speed = 1.f;
    bool persistentOnCreate = false;
    bool persistentOnFirstFrame = false;
    ObjectRef other;
    Ref<Probe> otherProbe;
    static void Describe(Schema<Probe>& s) {
        s.Field("label", &Probe::label)
            .Field("number", &Probe::number)
            .Field("speed", &Probe::speed)
            .Field("persistentOnCreate", &Probe::persistentOnCreate)
            .Field("persistentOnFirstFrame", &Probe::persistentOnFirstFrame)
            .Field("other", &Probe::other)
            .Field("otherProbe", &Probe::otherProbe)
            .Method("Ping", &Probe::Ping)
            .Method("PingInt", &Probe::PingInt);
    }
    void Ping() { Note("Ping"); }
    void PingInt(int v) { Note("PingInt " + std::to_string(v)); }

protected:
    // A label replaces the object's name, which lets two probes on one object, or on objects of
    // the same name, be told apart.
    std::string Who() const { return label.empty() ? Object().Name() : label; }
    void Note(const std::string& hook) const { Journal::Add(Who() + "." + hook); }
    void OnCreated() override {
        // Noted before the object is made persistent, so the entry comes ahead of anything that
        // step may cause.
        Note("OnCreated");
        if (persistentOnCreate) Objects::MakePersistent(&Object());
    }
    void OnEnabled() override { Note("OnEnabled"); }
    void OnBeforeFirstFrame() override {
        Note("OnBeforeFirstFrame");
        if (persistentOnFirstFrame) Objects::MakePersistent(&Object());
    }
    void OnFrame() override { Note("OnFrame"); }
    void OnAfterFrame() override { Note("OnAfterFrame"); }
    void OnDisabled() override { Note("OnDisabled"); }
    void OnDestroyed() override { Note("OnDestroyed"); }
};

// A behaviour without hooks of its own (never dispatched per frame).
class Quiet final : public Behaviour {
    VZ_TYPE(Quiet, Behaviour)
public:
    int value = 0;
    static void Describe(Schema<Quiet>& s) { s.Field("value", &Quiet::value); }
};

// A first-wins singleton, as the game's managers are.
class Manager final : public Behaviour {
    VZ_TYPE(Manager, Behaviour)
public:
    static inline Ref<Manager> Instance;
protected:
    void OnCreated() override {
        // A later manager leaves the reference alone while the first is still there; it neither
        // replaces it nor removes itself.
        if (!Instance) Instance = this;
    }
};

inline void RegisterProbes() {
    auto& r = TypeRegistry::Instance();
    r.Add<Probe>();
    r.Add<Quiet>();
    r.Add<Manager>();
}

} // namespace vz::test
