#pragma once

#include <string>

#include "model/tables/rows.h"

namespace model::Utils {

// The template that a unit is made from. An index without a row throws std::out_of_range.
std::string GetUnitAddrKey(const UnitData& data);
std::string GetUnitAddrKey(int unitIndex);

// "Melee", "Bow", "Gun" or "Throw".
std::string GetTypeString(const UnitData& data);
std::string GetTypeString(const EquipmentData& data);

}  // namespace model::Utils
