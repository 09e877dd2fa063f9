/*
 * Throws the error for an Instance() call that finds no object.
 */
#include "platform/core/singleton.h"

#include <stdexcept>

#include "platform/core/type_name.h"

namespace platform {

void ThrowNoInstance(const std::type_info& type) { throw std::logic_error("there is no " + TypeName(type) + " now"); }

}  // namespace platform
