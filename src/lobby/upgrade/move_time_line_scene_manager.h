#pragma once

#include "lobby/base_manager.h"

namespace lobby {

// The warp. It leads back to the upgrade menu after an evolution, and to the home after a move to the next time line.
class MoveTimeLineSceneManager : public BaseManager {
public:
    // The ship's clip calls it as the flight begins.
    Task<> Back();

protected:
    void Bind(Binder& binder) override;
    void Awake() override { skipSaveScene = true; }
    void Start() override;

private:
    Task<> Enter();

    Ref<Node> ufo;
};

}  // namespace lobby
