/*
 * Hands out functions that share ownership of the answer, so a call after the Reply is gone still
 * has somewhere to write.
 */
#include "platform/services/reply.h"

namespace platform {

std::function<void(bool)> Reply::MakeAnswerer() {
    return [answer = _answer](bool isYes) {
        if (!*answer) *answer = isYes;
    };
}

}  // namespace platform
