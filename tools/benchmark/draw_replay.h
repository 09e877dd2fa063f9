#pragma once

#include <vector>

#include "platform/render/quad_batch.h"

struct SDL_Renderer;

// The game's last frame, drawn again by bare SDL: the same textures, rectangles, clips and blending, with none of the
// game's work round them. What the game's drawing costs is set against it.
namespace bench {

// Waits until the renderer has drawn all that it was given, so that a time covers the whole of its drawing and none of
// what came before.
void FinishDrawing();

class DrawReplay {
public:
    // Copies the quads, so that the replay may come after the game has moved on.
    explicit DrawReplay(const platform::QuadBatch::Frame& frame);
    ~DrawReplay();

    // Clears, draws and presents; gives the milliseconds. The textures must still be alive.
    double Draw(SDL_Renderer& renderer) const;
    // The pixels that are blended, or drawn opaque, in screens: a quad drawn twice counts twice.
    double BlendedScreens() const { return _blended; }
    double OpaqueScreens() const { return _opaque; }

private:
    struct Call;

    std::vector<Call> _calls;
    std::vector<int> _indices;
    platform::Color _background;
    double _blended = 0;
    double _opaque = 0;
};

}  // namespace bench
