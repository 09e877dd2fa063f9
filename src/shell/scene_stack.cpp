#include "shell/scene_stack.h"

#include <stdexcept>

#include "platform/scene/stage.h"

namespace shell {

std::string SceneStack::Pop() {
    if (IsEmpty()) throw std::logic_error("there is no scene to go back to");
    std::string name = std::move(_sceneStack.back());
    _sceneStack.pop_back();
    return name;
}

void SceneStack::GoBack() { LoadScene(IsEmpty() ? MAIN_SCENE : Pop()); }

}  // namespace shell
