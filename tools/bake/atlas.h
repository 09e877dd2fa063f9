#pragma once

#include "bake/art.h"
#include "bake/oven.h"

namespace bake {

// The index atlases/NAME.json and, for each page, atlases/NAME.PAGE.LEVEL.png at full, half and quarter size.
Outputs BakeAtlas(const std::string& name, const std::vector<Drawing>& drawings);

}  // namespace bake
