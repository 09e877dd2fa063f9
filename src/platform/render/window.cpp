/*
 * Opens an SDL window with its renderer, turns SDL's events into pointer, wheel, back-key and
 * window events in canvas units, and presents frames. PollEvents gathers input and also raises
 * _mustShow, which Draw hands to the painter to force a frame that might otherwise be skipped.
 * Draw lowers the flag once a frame has been presented. Screenshots take the same Render path, but
 * are read back from the renderer instead of being presented.
 */
#include "platform/render/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <glm/common.hpp>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/core/log.h"

namespace platform {
namespace {

using Type = WindowEvent::Type;

constexpr glm::ivec2 SMALLEST{180, 320};
// Leaves room for the title bar.
constexpr float SHARE_OF_DESKTOP = 0.92f;
constexpr const char* NO_DISPLAY = "there is no display to open a window on";

SdlPtr<SDL_Window> OpenWindow(const WindowOptions& options) {
    glm::ivec2 size(options.width, options.height);
    // Only the height is compared, and the width shrinks along with it to keep the shape. With 540
    // by 960 on a desktop 800 high, the factor is 0.92 * 800 / 960, which gives about 414 by 736.
    // If SDL can't tell the bounds, the requested size stands.
    if (SDL_Rect desktop; !options.offscreen && SDL_GetDisplayUsableBounds(0, &desktop) == 0 && desktop.h < size.y) {
        size = Vec2(size) * (SHARE_OF_DESKTOP * static_cast<float>(desktop.h) / static_cast<float>(size.y));
    }
    auto window = Own(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                       size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                      "open a window");
    SDL_SetWindowMinimumSize(window.get(), SMALLEST.x, SMALLEST.y);
    return window;
}

// Without vertical sync: the app paces the frames.
SdlPtr<SDL_Renderer> OpenRenderer(SDL_Window& window) {
    return Own(SDL_CreateRenderer(&window, -1, 0), "draw in the window");
}

void SetIcon(SDL_Window& window, const Sprite& sprite) {
    const auto page = LoadPicture(sprite.page->File(1));
    const Vec2 pageSize(page->w, page->h);
    // The sprite's top left pixel is at uv.min.x and uv.max.y, as picture rows count downward. The
    // height from uv.Size() can therefore be negative, hence the abs below.
    const glm::ivec2 corner(glm::round(Vec2(sprite.uv.min.x, sprite.uv.max.y) * pageSize));
    const glm::ivec2 size(glm::round(glm::abs(sprite.uv.Size()) * pageSize));
    // Steps in pixels of four bytes, and takes a row of the page to be page->w of them without
    // padding.
    SDL_Color* first = static_cast<SDL_Color*>(page->pixels) + static_cast<ptrdiff_t>(corner.y) * page->w + corner.x;
    // This surface borrows the page's pixels, and the page's pitch carries it from one row of the
    // sprite to the next. The page must therefore stay alive as long as the icon does.
    const auto icon =
        Own(SDL_CreateRGBSurfaceWithFormatFrom(first, size.x, size.y, 32, page->pitch, SDL_PIXELFORMAT_RGBA32),
            "make the icon");
    SDL_SetWindowIcon(&window, icon.get());
}

// A reset loses what textures hold; the textures themselves too, when it is the device's.
bool LosesTextures(const SDL_Event& event) {
    return event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET;
}

// Input, and whatever befalls the window: a resize, being uncovered or shown again.
bool CallsForAPicture(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_WINDOWEVENT:
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: return true;
        default: return false;
    }
}

// The point is still in the window's units.
std::optional<WindowEvent> Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches come through here too: a hint set in Video makes SDL report them as the left
            // mouse button, so the finger events need no case of their own.
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return {{event.button.state == SDL_PRESSED ? Type::PointerDown : Type::PointerUp,
                     Vec2(event.button.x, event.button.y)}};
        case SDL_MOUSEMOTION: return {{Type::PointerMove, Vec2(event.motion.x, event.motion.y)}};
        case SDL_MOUSEWHEEL: return {{Type::Wheel, Vec2(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY}};
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key repeats its down event; dropping the repeats gives one BackDown for each
            // press.
            if (event.key.repeat) return std::nullopt;
            if (event.key.keysym.sym != SDLK_ESCAPE && event.key.keysym.sym != SDLK_AC_BACK) return std::nullopt;
            return {{event.key.state == SDL_PRESSED ? Type::BackDown : Type::BackUp}};
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) return {{Type::Minimized}};
            // A minimised window may come back maximised, so both count as a return. PollEvents
            // drops those that follow no minimising.
            if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                return {{Type::Restored}};
            }
            return std::nullopt;
        case SDL_QUIT: return {{Type::CloseRequested}};
        default: return std::nullopt;
    }
}

}  // namespace

Window::Video::Video(bool offscreen) {
    // A driver that was asked for, by option or by environment, skips the check for a display, and
    // its failure is reported with SDL's own error.
    const bool chosen = offscreen || SDL_getenv("SDL_VIDEODRIVER");
    if (!chosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) throw std::runtime_error(NO_DISPLAY);

    // The hints come before SDL_InitSubSystem, since some are read only there. This one leaves
    // SIGINT and SIGTERM to the process instead of having SDL turn them into a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The click that brings the window to the front also counts as a press, instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Left to itself, SDL falls back on a driver that shows nothing.
    const char* desktops = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    // Clears an override that an earlier offscreen window may have left, which would outrank the
    // default priority used below.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // At default priority SDL_VIDEODRIVER in the environment still wins over the desktop list; the
    // override makes offscreen win over the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : desktops,
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (chosen) ThrowSdlError("open a window");
        throw std::runtime_error(NO_DISPLAY);
    }
    // Pictures come and go. Left to itself, the allocator learns their size and stops handing their memory back.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    SDL_DisableScreenSaver();
    SDL_StopTextInput();
}

// SDL counts the starts of a subsystem, so this undoes just the one made by the constructor.
Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

// Members are built in the order the class declares them: video, window, renderer, then painter,
// each needing the one before. They are destroyed in reverse, so reordering the declarations would
// break both ends. The SpriteCatalog is needed here only when an icon is named.
Window::Window(const WindowOptions& options)
    : _video(options.offscreen),
      _window(OpenWindow(options)),
      _renderer(OpenRenderer(*_window)),
      _watch(options.watch),
      _painter(*_renderer, _watch) {
    if (!options.iconSprite.empty()) SetIcon(*_window, SpriteCatalog::Instance().Get(options.iconSprite));
}

Vec2 Window::Pixels() const {
    glm::ivec2 pixels{};
    // On a high-density display this is larger than the window's size in its own units.
    SDL_GetRendererOutputSize(_renderer.get(), &pixels.x, &pixels.y);
    return pixels;
}

Vec2 Window::CanvasSize() const { return CanvasSizeFor(Pixels()); }

Vec2 Window::ToCanvas(Vec2 windowPoint) const {
    glm::ivec2 size{};
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    // Mouse positions come in window units, so the mapping is made from the window's size and not
    // from Pixels(). In a 540 by 960 window the canvas is 720 by 1280 and the scale 0.75: the
    // point (270, 480) becomes (0, 0), and (0, 0) becomes (-360, 640).
    return CanvasToPixels(size).Unmap(windowPoint);
}

std::vector<WindowEvent> Window::PollEvents() {
    std::vector<WindowEvent> events;
    for (SDL_Event raw; SDL_PollEvent(&raw);) {
        // Noted before translation, so that events which yield no WindowEvent, such as an
        // uncovered window, still force a frame.
        _mustShow |= CallsForAPicture(raw);
        if (LosesTextures(raw)) {
            LogInfo("the renderer has lost what its textures held: they load again");
            _painter.ReloadTextures();
        }
        std::optional<WindowEvent> event = Translate(raw);
        if (!event) continue;
        // SDL also says "restored" when a window stops being maximised.
        if (event->type == Type::Minimized && std::exchange(_minimized, true)) continue;
        // Passes only after a minimising, and clears the flag so that a second report is dropped.
        if (event->type == Type::Restored && !std::exchange(_minimized, false)) continue;
        // Events without a position are mapped too, from (0, 0), so their point carries no
        // meaning.
        event->point = ToCanvas(event->point);
        events.push_back(*event);
    }
    return events;
}

void Window::Restore() {
    SDL_RestoreWindow(_window.get());
    SDL_RaiseWindow(_window.get());
    // With the flag down, PollEvents drops the restored event that SDL sends for this call.
    _minimized = false;
}

bool Window::Render(const Picture& picture, bool mustDraw) {
    _painter.BeginFrame(Pixels());
    picture(_painter);
    return _painter.EndFrame(mustDraw);
}

void Window::Draw(const Picture& picture) {
    // When the painter skips the frame, nothing is presented and the flag keeps its value. The
    // watch is told either way.
    if (Render(picture, _mustShow)) {
        SDL_RenderPresent(_renderer.get());
        _mustShow = false;
        ++_framesShown;
    }
    TellWatch();
}

void Window::TellWatch() {
    if (_watch) _watch->FrameEnds(_painter.LastFrame(), *_renderer);
}

void Window::SaveScreenshot(const std::filesystem::path& path, const Picture& picture) {
    // The screen still shows the frame before, which the painter no longer knows.
    _mustShow = true;
    // Drawn by force and not presented, because the back buffer's contents can't be relied on
    // after a present. The flag stays up, so the next Draw shows its picture again.
    Render(picture, true);
    const glm::ivec2 size(Pixels());
    const std::string action = "save " + path.string();
    const auto shot = Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24), action);
    if (path.has_parent_path()) create_directories(path.parent_path());
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) != 0 ||
        IMG_SavePNG(shot.get(), path.c_str()) != 0) {
        ThrowSdlError(action);
    }
    TellWatch();
}

}  // namespace platform
