#pragma once

#include "shell/prelude.h"

namespace battle {}

namespace lobby {
using namespace battle;
using namespace shell;
}  // namespace lobby
