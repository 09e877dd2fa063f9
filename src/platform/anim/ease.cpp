#include "platform/anim/ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <algorithm>
#include <glm/gtx/easing.hpp>

namespace platform {
namespace {

// The usual overshoot: the way goes about a tenth past its end, or before its start, and back. glm's one-argument
// forms use this same value; it is written here so that the curve does not hang on a default that is not ours.
constexpr float BACK_OVERSHOOT = 1.70158f;

}  // namespace

float Eased(Ease ease, float time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return time;
        case Ease::Step: return 0;
        case Ease::InQuad: return glm::quadraticEaseIn(time);
        // A flash that goes out only once is the same curve.
        case Ease::OutFlash:
        case Ease::OutQuad: return glm::quadraticEaseOut(time);
        case Ease::OutCubic: return glm::cubicEaseOut(time);
        case Ease::InOutSine: return glm::sineEaseInOut(time);
        case Ease::InBack: return glm::backEaseIn(time, BACK_OVERSHOOT);
        case Ease::OutBack: return glm::backEaseOut(time, BACK_OVERSHOOT);
        case Ease::OutBounce: return glm::bounceEaseOut(time);
    }
    return time;
}

}  // namespace platform
