#pragma once

#include "platform/ui/button.h"
#include "shell/scene_stack.h"

namespace shell {

class BackBtn : public Component {
public:
    void OnClick() {
        // A second tap must not go back twice.
        GetNode().Get<Button>().interactable = false;
        SceneStack::Instance().GoBack();
    }

protected:
    void Bind(Binder& binder) override { BIND_HANDLERS(OnClick); }
};

}  // namespace shell
