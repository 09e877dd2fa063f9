#pragma once

#include <string>
#include <typeinfo>

namespace platform {

// The name of a class as it is written, without its namespace.
std::string TypeName(const std::type_info& type);

}  // namespace platform
