#pragma once

#include "bake/sources.h"

namespace bake {

// Turns CSV sheets (RFC 4180, headers on the first line) into the game's table document, in which each sheet is an
// object of columns and each column an array of its cells' texts. Throws SourceError.
std::string BakeTables(const std::vector<fs::path>& sheets);

}  // namespace bake
