/*
 * Hands out PAWLINE_VERSION, a text that the build must define.
 */
#include "platform/core/version.h"

namespace platform {

std::string_view AppVersion() { return PAWLINE_VERSION; }

}  // namespace platform
