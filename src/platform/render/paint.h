#pragma once

#include <boost/describe/enum.hpp>

#include "platform/core/color.h"
#include "platform/core/geometry.h"

namespace platform {

// Flash is a white silhouette.
BOOST_DEFINE_ENUM_CLASS(Material, Default, Grey, Flash, Additive)

struct Paint {
    Affine transform;  // local to canvas units, whose origin is the screen's centre
    Color color;
    Material material = Material::Default;
};

constexpr float Brightness(float red, float green, float blue) { return 0.299f * red + 0.587f * green + 0.114f * blue; }

}  // namespace platform
