#pragma once
// Properties that animation clips may drive on components other than the transform:
// a canvas group's alpha and an image's colour. The component implements the interface;
// the animator finds it on the animated object.
#include "engine/core/Color.h"

namespace vz {

class IAnimatedAlpha {
public:
    virtual ~IAnimatedAlpha() = default;
    virtual float AnimatedAlpha() const = 0;
    virtual void SetAnimatedAlpha(float alpha) = 0;
};

class IAnimatedColor {
public:
    virtual ~IAnimatedColor() = default;
    virtual Color AnimatedColor() const = 0;
    virtual void SetAnimatedColor(Color color) = 0;
};

} // namespace vz
