/*
 * Ties the scene, its content and its systems together. The constructor registers the component
 * types, LoadContent() fills the blueprints and clips, and from then on each frame is a Step(),
 * which changes the scene, and a Draw(), which collects the draw list afresh from the stage's
 * root.
 */
#include "platform/engine/engine.h"

#include "platform/anim/animator.h"
#include "platform/anim/tween_animation.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/flying_particles.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace platform {

Engine::Engine() {
    _types.Add<Camera, SortingGroup, Mask, SpriteRenderer, ParticleSystem, Animator, TweenAnimation>();
    _types.Add<Canvas, Image, Text, ProgressBar, FlyingParticles, Blocker, Button, ScrollView, SnapScrollView>();
    _types.Add<HorizontalLayout, VerticalLayout, GridLayout, ContentSizeFitter>();
}

void Engine::LoadContent(const std::filesystem::path& assets) {
    for (const char* folder : {"scenes", "templates"}) {
        for (Element& document : LoadMarkupFolder(assets, folder)) _blueprints.Add(std::move(document));
    }
    for (const Element& document : LoadMarkupFolder(assets, "anim")) _clips.Add(document);
}

void Engine::Step(float unscaledDeltaTime) {
    // Comes first, so that all the steps below work with this frame's time.
    Clock::Instance().BeginFrame(unscaledDeltaTime);
    _stage.RunPhysicsSteps();
    _stage.Run(Phase::Update);
    Scheduler::Instance().Step();
    _stage.Run(Phase::Animate);
    _tweens.Step();
    _stage.Run(Phase::LateUpdate);
    _stage.Run(Phase::LayOut);
    // Destruction and the scene change wait until the phases, flows and tweens of this frame have
    // run.
    _stage.DestroyDoomed();
    _stage.ChangeScene();
    _input.EndFrame();
}

void Engine::Draw(Painter& painter) {
    _drawList.Collect(_stage.Root());
    _drawList.Draw(painter);
}

}  // namespace platform
