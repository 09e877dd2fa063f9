#pragma once

#include "model/tables/rows.h"

namespace model::Utils {

// The ages of the time line with this TimeLineData index; null for one without a row.
// Throws std::out_of_range if there is no such time line.
RowList<AgeData> GetAgeList(int timeLineIndex);

}  // namespace model::Utils
