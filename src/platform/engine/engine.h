#pragma once

#include "platform/anim/clips.h"
#include "platform/anim/tween.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/scene/component_types.h"
#include "platform/scene/stage.h"
#include "platform/ui/input.h"

namespace platform {

// The scene tree with all that runs it. It needs a Clock, a Random and a Scheduler, and to show anything a
// SpriteCatalog, Fonts and Terms; all of them must outlive it.
class Engine {
public:
    Engine();

    // Reads scenes/, templates/ and anim/ of the baked assets. Throws ContentError.
    void LoadContent(const std::filesystem::path& assets);

    // One frame, after its input has been fed.
    void Step(float unscaledDeltaTime);
    void Draw(Painter& painter);

private:
    Screen _screen;
    Blueprints _blueprints;
    ClipLibrary _clips;
    ComponentTypes _types;
    Tweens _tweens;
    Input _input;
    DrawList _drawList;
    Stage _stage;
};

}  // namespace platform
