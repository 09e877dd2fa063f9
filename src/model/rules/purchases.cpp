/*
 * Counts how often a product can still be bought, from its table row and the player's purchase
 * record. A time is cut to its UTC day, week or month and compared with the same cut of the
 * present, so a window ends at a calendar boundary and not a fixed time after the purchase.
 * HasRenewed picks the window by reset type.
 */
#include "model/rules/purchases.h"

#include <algorithm>
#include <climits>

#include "model/record/user_manager.h"

namespace model::Utils {

using namespace std::chrono;

namespace {

sys_days DayOf(UtcTime time) { return floor<days>(time); }

// The weekdays differ by 0 to 6 days: a Wednesday goes back 3 days to its Sunday, and a Sunday
// stays.
sys_days WeekOf(UtcTime time) { return DayOf(time) - (weekday(DayOf(time)) - Sunday); }

year_month MonthOf(UtcTime time) {
    const year_month_day date(DayOf(time));
    return date.year() / date.month();
}

bool HasRenewed(RESET_TYPE resetType, UtcTime lastPurchase) {
    switch (resetType) {
        case RESET_TYPE::DAILY: return !IsAlreadyDoToday(lastPurchase);
        case RESET_TYPE::WEEKLY: return !IsAlreadyDoThisWeek(lastPurchase);
        case RESET_TYPE::MONTHLY: return !IsAlreadyDoThisMonth(lastPurchase);
        default: return false;
    }
}

}  // namespace

std::string GetPackageId(int index) { return "p_" + std::to_string(index); }

std::string GetPackageId(const StoreData& data) { return GetPackageId(data.index); }

int GetLeftBuyCnt(int packageIndex) {
    const auto product = StoreData::Get(packageIndex);
    if (product->purchase_limit == 0) return INT_MAX;
    const MyPurchaseRecord* record = User().GetPurchase(packageIndex);
    if (!record || HasRenewed(product->reset_type, record->GetPurchaseTime())) return product->purchase_limit;
    // A count above the limit leaves 0: 5 bought of 3 is not -2.
    return std::max(0, product->purchase_limit - record->GetPurchaseCount());
}

bool IsAlreadyDoToday(UtcTime time) { return DayOf(time) == DayOf(Clock::UtcNow()); }

bool IsAlreadyDoThisWeek(UtcTime time) { return WeekOf(time) == WeekOf(Clock::UtcNow()); }

bool IsAlreadyDoThisMonth(UtcTime time) { return MonthOf(time) == MonthOf(Clock::UtcNow()); }

}  // namespace model::Utils
