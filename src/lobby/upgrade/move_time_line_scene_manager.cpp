/*
 * Plays the time-warp scene: the music stops, the warp sound plays and the ship appears once the
 * camera's entering transition is done, until Back runs the exit transition and moves on.
 */
#include "lobby/upgrade/move_time_line_scene_manager.h"

#include "model/record/user_manager.h"
#include "platform/render/camera.h"
#include "shell/sound/ts_manager.h"

namespace lobby {

void MoveTimeLineSceneManager::Bind(Binder& binder) {
    BIND(ufo);
    BIND_HANDLERS(Back);
}

void MoveTimeLineSceneManager::Start() {
    Enter();
    TSManager::Instance().StopBgm();
    TSManager::Instance().PlaySfx("sfx_timewarp_animation");
}

Task<> MoveTimeLineSceneManager::Enter() {
    co_await Camera::Instance().TransitionEnter();
    ufo->SetActive(true);
}

Task<> MoveTimeLineSceneManager::Back() {
    co_await Delay(1800ms);
    co_await NextFrame();
    co_await Camera::Instance().TransitionExit();
    if (UserManager::Instance().IsTimeLineMoving) {
        // The stack is emptied before the home loads, so no earlier scene is left on it.
        SceneStack::Instance().Clear();
        LoadScene(MAIN_SCENE);
    } else {
        SceneStack::Instance().GoBack();
    }
}

}  // namespace lobby
