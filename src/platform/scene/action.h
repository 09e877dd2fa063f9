#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"

namespace platform {

// A call of a handler, written "OnClickPull(10)" or "OnClickBattle". It does nothing while unset, or once the handler's
// component is gone.
class Action {
public:
    Action() = default;
    // Finds the handler on the node, or on the nearest one above it. Throws std::invalid_argument.
    Action(const Node& from, std::string_view call);

    void operator()() const;

    const std::string& HandlerName() const { return _handlerName; }
    // The handler with its argument, or else its component's index, in brackets; empty while unset.
    std::string Describe() const;

private:
    Ref<Component> _target;
    std::string _handlerName;
    std::string _argument;
    std::function<void()> _call;
};

}  // namespace platform
