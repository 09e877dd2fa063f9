/*
 * Keeps what a window reports of its latest frame. Text times add up between TextBegins and
 * TextEnds until FrameEnds sets them aside and starts again from zero; the getters throw before
 * the first frame.
 */
#include "benchmark/drawing_watch.h"

#include <SDL.h>

#include <stdexcept>
#include <utility>

namespace bench {

void DrawingWatch::TextBegins() { _textStart = Clock::now(); }

void DrawingWatch::TextEnds() { _text += Clock::now() - _textStart; }

void DrawingWatch::FrameEnds(const Frame& drawn, SDL_Renderer& renderer) {
    // A pointer and not a copy, so it is good only as long as the window keeps that frame.
    _frame = &drawn;
    _renderer = &renderer;
    _lastText = std::exchange(_text, {});
    // Last, so that the listener already sees this frame's figures.
    if (onFrameEnd) onFrameEnd();
}

const DrawingWatch::Frame& DrawingWatch::LastFrame() const {
    if (!_frame) throw std::logic_error("the window has drawn no frame yet");
    return *_frame;
}

int DrawingWatch::DrawCalls() const { return static_cast<int>(LastFrame().runs.size()); }

SDL_Renderer& DrawingWatch::Renderer() const {
    if (!_renderer) throw std::logic_error("the window has drawn no frame yet");
    return *_renderer;
}

void DrawingWatch::Finish() const {
    // Reading a pixel back is the one wait that SDL offers.
    const SDL_Rect corner{0, 0, 1, 1};
    uint32_t pixel = 0;
    SDL_RenderReadPixels(&Renderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
}

}  // namespace bench
