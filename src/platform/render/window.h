#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/painter.h"
#include "platform/render/sdl_handles.h"
#include "platform/render/viewport.h"

namespace platform {

struct WindowOptions {
    std::string title;
    int width = 540;  // a window too tall for the desktop shrinks to fit it
    int height = 960;
    bool offscreen = false;  // draws without a display
    std::string iconSprite;
    // For measuring; the game gives none. It must outlive the window.
    FrameWatch* watch = nullptr;
};

struct WindowEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        BackDown,
        BackUp,
        Minimized,
        Restored,
        CloseRequested
    };

    Type type{};
    Vec2 point{};     // in canvas units
    float wheel = 0;  // notches; positive is away from the player
};

// The game's resizable window. The SpriteCatalog and the Fonts that it draws from must outlive it.
class Window {
public:
    using Picture = std::function<void(Painter&)>;

    // Throws std::runtime_error when there is no display.
    explicit Window(const WindowOptions& options);

    Vec2 CanvasSize() const;
    Vec2 ToCanvas(Vec2 windowPoint) const;
    // Mouse and touch are one pointer, and Escape is the back key. After a reset of the renderer, which loses what
    // textures hold, every texture is loaded again as the next frame draws it.
    std::vector<WindowEvent> PollEvents();

    // Brings a minimised window back. It counts as shown from then on, whether or not the desktop obliges, so that a
    // later minimising is told again.
    void Restore();

    // Shows the picture, unless it is the one on screen already: then nothing is drawn, which is what makes a still
    // screen cheap. Input, a resize or an uncovered window since the last poll shows it all the same.
    void Draw(const Picture& picture);
    // Writes a PNG file, or throws std::runtime_error.
    void SaveScreenshot(const std::filesystem::path& path, const Picture& picture);
    // How many frames have been shown so far.
    int FramesShown() const { return _framesShown; }

private:
    // Keeps SDL's video running.
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Vec2 Pixels() const;
    // Gives whether the window's back buffer got the picture.
    bool Render(const Picture& picture, bool mustDraw);
    void TellWatch();

    Video _video;
    SdlPtr<SDL_Window> _window;
    SdlPtr<SDL_Renderer> _renderer;
    FrameWatch* _watch;
    Painter _painter;
    bool _minimized = false;
    // Set when what is on screen may be gone or out of date whatever the picture is.
    bool _mustShow = true;
    int _framesShown = 0;
};

}  // namespace platform
