#pragma once

#include <boost/describe/enum.hpp>

namespace platform {

// Step holds the start until the end.
BOOST_DEFINE_ENUM_CLASS(Ease, Linear, Step, InQuad, OutQuad, OutCubic, InOutSine, InBack, OutBack, OutBounce, OutFlash)

// The share of the way covered at a share of the time, which is clamped to [0, 1].
float Eased(Ease ease, float time);

}  // namespace platform
