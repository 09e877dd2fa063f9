#pragma once

#include "shell/prelude.h"

namespace shell {}

namespace battle {

using namespace platform;
using namespace model;
using namespace shell;

}  // namespace battle
