#pragma once

#include <string>

#include "battle/units/unit.h"

namespace battle {

// A pooled copy of a template, below the unit. A copy that another unit had before moves over, and is still hidden.
Task<Ref<Node>> AttachEffect(std::string key, Ref<Unit> unit);
// The same, and shown.
Task<Ref<Node>> ShowEffectOn(std::string key, Ref<Unit> unit);
// A pooled copy on the field, shown where its template or its last user put it.
Task<Ref<Node>> ShowEffect(std::string key);

}  // namespace battle
