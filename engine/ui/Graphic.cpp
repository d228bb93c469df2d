/*
 * Works out a graphic's final opacity, resolving the canvas groups anew on each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/CanvasGroup.h"

namespace vz {

float Graphic::EffectiveAlpha() const { return _color.a * CanvasGroup::Resolve(Object()).alpha; }

} // namespace vz
