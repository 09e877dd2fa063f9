/*
 * Finds a time line's row and gathers its ages' rows in the order listed there.
 */
#include "model/rules/ages.h"

namespace model::Utils {

RowList<AgeData> GetAgeList(int timeLineIndex) {
    const auto timeLine = TimeLineData::Get(timeLineIndex);
    RowList<AgeData> ages;
    for (const int index : timeLine->ages) ages.push_back(AgeData::Find(index));
    return ages;
}

}  // namespace model::Utils
