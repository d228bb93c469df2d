#pragma once
// The singletons a behaviour needs for its part of the game. A missing one means the scene
// (or the set of objects every room needs) lacks it: the step that needed it is skipped,
// and a warning names the singleton and who needed it, once per scene.
//
//     if (GameHUD* hud = NeededInstance<GameHUD>(*this)) hud->HideScreen();
//
// Where being alone is normal (the menu has no room control), read `Instance` directly.
#include "engine/scene/Behaviour.h"
#include "engine/scene/WarnOnce.h"

#include <string>
#include <string_view>

// `T::Instance`, or null with the warning; `who` is what needed it.
template <class T> T* NeededInstance(std::string_view who) {
    if (T* instance = T::Instance.Get()) return instance;
    vz::WarnOncePerScene(std::string(who) + " needs " + std::string(T::TypeName),
                         "{} needs the {} and there is none in this scene; that step is skipped", who, T::TypeName);
    return nullptr;
}

template <class T> T* NeededInstance(const vz::Behaviour& who) { return NeededInstance<T>(who.Type().name); }
