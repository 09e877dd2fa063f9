/*
 * Keeps the record that the tokens of one lifetime share: made at the first request and deleted by
 * its last holder.
 */
#include "platform/core/ref.h"

#include <stdexcept>

#include "platform/core/type_name.h"

namespace platform {

LifeToken::~LifeToken() {
    if (_shared && --_shared->holders == 0) delete _shared;
}

LifeToken Lifetime::Token() const {
    if (!_token._shared) _token._shared = new LifeToken::Shared;
    return _token;
}

void Lifetime::Restart() {
    if (_token._shared) _token._shared->alive = false;
    // Old tokens keep the dead record, while the next Token() makes a living one.
    _token = {};
}

void ThrowDeadRef(const std::type_info& type) {
    throw std::logic_error("used a " + TypeName(type) + " that is unset or destroyed");
}

}  // namespace platform
