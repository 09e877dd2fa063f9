#pragma once

#include "bake/art.h"

namespace bake {

// The drawings side by side, each on a tile of its own size and over its name.
Bitmap DrawContactSheet(const std::vector<Drawing>& drawings);

}  // namespace bake
