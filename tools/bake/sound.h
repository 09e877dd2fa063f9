#pragma once

#include "bake/sources.h"

namespace bake {

// Runs `SCRIPT SOURCE OUT.ogg` and returns what it wrote. Throws platform::FileError when the script fails.
std::string BakeSound(const fs::path& script, const fs::path& source);

}  // namespace bake
