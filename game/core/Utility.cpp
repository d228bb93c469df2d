/*
 * Passes type and pointer tests on to the engine, and sets a layer on an object and then, by
 * recursion, on each of its descendants.
 */
#include "game/core/Utility.h"

bool Utility::IsTypeChildOf(const vz::TypeInfo& childType, const vz::TypeInfo& parentType) { return childType.IsA(parentType); }

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiSystem.h"

bool Utility::IsPointerOverUiObject() { return vz::UiSystem::IsPointerOverUi(); }

void Utility::SetLayerInChildren(vz::SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (vz::SceneObject* child : object.Children()) SetLayerInChildren(*child, layer);
}
