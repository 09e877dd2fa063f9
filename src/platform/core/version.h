#pragma once

#include <string_view>

namespace platform {

// The version of the project() line in CMakeLists.txt, such as "1.0.0".
std::string_view AppVersion();

}  // namespace platform
