#pragma once

#include "lobby/prelude.h"
#include "platform/scene/binder.h"
#include "platform/scene/stage.h"
#include "shell/scene_stack.h"

namespace lobby {

// The base of the lobby scenes' managers: it ends a battle's boost, and puts its scene on the way back when it is left.
class BaseManager : public Component {
protected:
    void OnEnable() override {
        if (Clock::TimeScale() > 1) Clock::SetTimeScale(1);
    }
    void OnDestroy() override {
        if (!skipSaveScene) SceneStack::Instance().Push(Stage::Instance().SceneName());
    }

    bool skipSaveScene = false;
};

}  // namespace lobby
