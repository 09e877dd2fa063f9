#pragma once

#include "model/prelude.h"

// The shell speaks the names of the layers below it without their namespaces.
namespace shell {

using namespace platform;
using namespace model;

}  // namespace shell
