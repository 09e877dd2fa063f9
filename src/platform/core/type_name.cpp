/*
 * Turns a compiler's type name into a readable one for error messages.
 */
#include "platform/core/type_name.h"

#include <boost/core/demangle.hpp>

namespace platform {

std::string TypeName(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    // Looks only before the template arguments: "platform::Ref<platform::Node>" becomes
    // "Ref<platform::Node>".
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace platform
