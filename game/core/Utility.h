#pragma once
// Small shared tests.
#include "engine/core/TypeInfo.h"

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
};
