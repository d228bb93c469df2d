#pragma once
// The first-wins rule of the game's persistent managers: the first object of a kind claims
// its Instance and survives scene loads; a later copy (the start-up scene loaded again, a
// developer reset) removes its object, so no duplicate manager is left behind.
#include "engine/scene/Objects.h"

// True for the first of its kind (now `instance`); false for a copy that is going.
template <class T> bool ClaimPersistentInstance(vz::Ref<T>& instance, T& self) {
    if (instance && instance.Get() != &self) {
        vz::Objects::Destroy(&self.Object());
        return false;
    }
    instance = &self;
    vz::Objects::MakePersistent(&self.Object());
    return true;
}
