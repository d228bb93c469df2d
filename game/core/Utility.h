#pragma once
// Small shared tests.
#include "engine/core/TypeInfo.h"

namespace vz {
class SceneObject;
}

class Utility {
public:
    // Walks from `childType` up through its bases: true as soon as one is `parentType`
    // (a type counts as a child of itself); the root behaviour type is a child of nothing else.
    static bool IsTypeChildOf(const vz::TypeInfo& childType, const vz::TypeInfo& parentType);
    template <class Child, class Parent> static bool IsTypeChildOf() {
        const vz::TypeInfo* c = vz::TypeOf<Child>();
        const vz::TypeInfo* p = vz::TypeOf<Parent>();
        return c && p && IsTypeChildOf(*c, *p);
    }
    // Whether an element of the user interface lies under the current pointer.
    static bool IsPointerOverUiObject();
    // `object` and everything below it on `layer` (a model moved to the camera that draws it).
    static void SetLayerInChildren(vz::SceneObject& object, int layer);
};
