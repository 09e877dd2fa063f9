#pragma once

#include <string>

#include "model/tables/rows.h"

namespace model::Utils {

// The product's id in the app store: p_1001.
std::string GetPackageId(int index);
std::string GetPackageId(const StoreData& data);

// INT_MAX for a product without a limit. Throws std::out_of_range for an index without a row.
// Within a window the limit is set against all purchases ever, so a product that renews should have a limit of 1.
int GetLeftBuyCnt(int packageIndex);

// By the UTC calendar; a week starts on Sunday.
bool IsAlreadyDoToday(UtcTime time);
bool IsAlreadyDoThisWeek(UtcTime time);
bool IsAlreadyDoThisMonth(UtcTime time);

}  // namespace model::Utils
