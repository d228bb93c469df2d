/*
 * Both tests hand straight over to the engine's type information and user interface system.
 */
#include "game/core/Utility.h"

bool Utility::IsTypeChildOf(const vz::TypeInfo& childType, const vz::TypeInfo& parentType) { return childType.IsA(parentType); }

#include "engine/ui/UiSystem.h"

bool Utility::IsPointerOverUiObject() { return vz::UiSystem::IsPointerOverUi(); }
