#pragma once

#include "platform/render/quad_batch.h"

struct SDL_Renderer;

namespace platform {

// What a measuring tool learns of the frames of a window that it is given to. The game gives none, so that its frames
// do nothing for one, not even read the clock.
class FrameWatch {
public:
    virtual ~FrameWatch() = default;

    // Around each text that is drawn, the making of its glyphs included.
    virtual void TextBegins() {}
    virtual void TextEnds() {}
    // Once a frame is over, shown, left out as the same as the one on screen, or drawn for a screenshot: the quads
    // that the renderer last got, which hold until the next frame ends, and the renderer, which lives as long as the
    // window. The watch may wait on the renderer, or draw with it, before it gives the frame back.
    virtual void FrameEnds(const QuadBatch::Frame& drawn, SDL_Renderer& renderer) = 0;
};

}  // namespace platform
