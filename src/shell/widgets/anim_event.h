#pragma once

#include "platform/scene/binder.h"
#include "shell/sound/ts_manager.h"

namespace shell {

// The handlers that any clip may call.
class AnimEvent : public Component {
public:
    void InActive() { SetShown(false); }
    void PlaySfx(const std::string& key) { TSManager::Instance().PlaySfx(key, false, true); }

protected:
    void Bind(Binder& binder) override { BIND_HANDLERS(InActive, PlaySfx); }
};

}  // namespace shell
