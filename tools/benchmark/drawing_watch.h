#pragma once

#include <chrono>
#include <functional>

#include "platform/render/frame_watch.h"

namespace bench {

// What the benchmark learns of the frames of a window that it is given to.
class DrawingWatch : public platform::FrameWatch {
public:
    using Frame = platform::QuadBatch::Frame;

    void TextBegins() override;
    void TextEnds() override;
    void FrameEnds(const Frame& drawn, SDL_Renderer& renderer) override;

    // Told when each frame is over, once it is noted.
    std::function<void()> onFrameEnd;

    // Of the last frame, shown or not. The frame holds until the next one ends.
    const Frame& LastFrame() const;
    int DrawCalls() const;
    // How long its texts took to draw, the making of their glyphs included.
    double TextMilliseconds() const { return _lastText.count(); }
    SDL_Renderer& Renderer() const;
    // Waits until the frames shown so far are drawn. An offscreen window's frames would otherwise pile up in the
    // driver, to be drawn all at once by whatever waits for one of them next.
    void Finish() const;

private:
    using Clock = std::chrono::steady_clock;

    const Frame* _frame = nullptr;
    SDL_Renderer* _renderer = nullptr;
    Clock::time_point _textStart;
    std::chrono::duration<double, std::milli> _text{}, _lastText{};
};

}  // namespace bench
