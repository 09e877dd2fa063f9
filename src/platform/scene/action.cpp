/*
 * Resolves a written call to a component's handler once, on construction, and runs the prepared
 * function on each later call. The argument is parsed during construction as well, so a bad one
 * fails there and not when the action runs.
 */
#include "platform/scene/action.h"

#include <stdexcept>

#include "platform/core/log.h"
#include "platform/scene/node.h"

namespace platform {

Action::Action(const Node& from, std::string_view call) {
    const size_t bracket = call.ends_with(')') ? call.find('(') : std::string_view::npos;
    _handlerName = call.substr(0, bracket);
    // For "OnClickPull(10)" the bracket is at 11 and the size is 15, so 15 - 11 - 2 = 2 characters
    // remain: "10".
    if (bracket != std::string_view::npos) _argument = call.substr(bracket + 1, call.size() - bracket - 2);

    // The nearest node wins, and on one node the first component that has the handler.
    for (const Node* node = &from; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            const Handler* handler = component->FindHandler(_handlerName);
            if (!handler) continue;
            _target = *component;
            _call = handler->prepare(_argument);
            return;
        }
    }
    throw std::invalid_argument("no component on or above \"" + from.name + "\" has the handler " + _handlerName);
}

void Action::operator()() const {
    // The prepared call holds a bare pointer to the component, so it must not run once the target
    // is gone.
    if (_target) RunGuarded(_call);
}

std::string Action::Describe() const {
    if (!_argument.empty()) return fmt::format("{}({})", _handlerName, _argument);
    const std::optional<int> index = _target ? _target->Index() : std::nullopt;
    return index ? fmt::format("{}({})", _handlerName, *index) : _handlerName;
}

}  // namespace platform
