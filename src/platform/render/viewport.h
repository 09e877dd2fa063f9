#pragma once

#include "platform/core/geometry.h"

namespace platform {

// The canvas for a window of this size: 720 wide, and 1280 to 1600 high as the window's shape asks.
Vec2 CanvasSizeFor(Vec2 pixels);

// Maps canvas units to pixels from the window's top left. The canvas is centred, and as large as fits.
Affine CanvasToPixels(Vec2 pixels);

}  // namespace platform
