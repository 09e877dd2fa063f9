/*
 * Decides when a component's callbacks run. Wake, SetEnabled and changes of the node's activity
 * end in SyncRunning, which acts only when the wanted state differs from the last one.
 */
#include "platform/scene/component.h"

#include "platform/core/log.h"
#include "platform/scene/stage.h"

namespace platform {

void Component::SetShown(bool isShown) { _node->SetActive(isShown); }

bool Component::IsShown() const { return _node->IsActiveSelf(); }

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    SyncRunning();
}

const Handler* Component::FindHandler(std::string_view name) const {
    for (const Handler& handler : _handlers) {
        if (handler.name == name) return &handler;
    }
    return nullptr;
}

void Component::Wake() {
    RunGuarded([this] { Awake(); });
    // Set after Awake, so a component that disables itself there gets no OnEnable from this wake.
    _isAwake = true;
    SyncRunning();
}

void Component::SyncRunning() {
    const bool shouldRun = _isAwake && _isEnabled && _node->IsActive();
    if (shouldRun == _isRunning) return;
    // Set before the callback, so a SetEnabled call made inside it compares with the new state.
    _isRunning = shouldRun;
    if (shouldRun) Stage::Instance().Subscribe(*this);
    RunGuarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

}  // namespace platform
