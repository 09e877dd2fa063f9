/*
 * Clamps the numbers and time stamps of a record in place and gives back one text line for each
 * field it changed. The helpers in the unnamed namespace walk the fields and share one Mends,
 * which writes the new value and notes the old one. Each public function that mends makes its own
 * Mends, passes it down and moves the lines out at the end. The two log functions only print such
 * lines.
 */
#include "model/record/record_mends.h"

#include <fmt/core.h>

#include <algorithm>

#include "model/record/utc_time.h"
#include "model/rules/prices.h"
#include "model/rules/scaling.h"
#include "platform/core/log.h"

namespace model {

namespace {

// Collects what was changed, one line a field.
class Mends {
public:
    // std::clamp needs least to be no greater than most, so a top that a function works out must
    // not come out below the lower bound. With 0 to 5, -1 becomes 0 and 9 becomes 5.
    void Within(int& value, int least, int most, const std::string& field) {
        Change(value, std::clamp(value, least, most), field);
    }
    void AtLeast(int& value, int least, const std::string& field) { Change(value, std::max(value, least), field); }

    void Coins(LargeNumber& coins, const std::string& field) {
        const LargeNumber sane = Amount(coins);
        // Both parts must match for the coins to count as sound; otherwise the line is made before
        // the assignment, while the old value is still there.
        if (sane.Coefficient() == coins.Coefficient() && sane.Magnitude() == coins.Magnitude()) return;
        Tell(field, coins.ToDouble(), sane.ToDouble());
        coins = sane;
    }

    void NotAfter(UtcTime& stamp, UtcTime now, const std::string& field) {
        const UtcTime was = stamp;
        if (PullBackToNow(stamp, now)) Tell(field, FormatUtcTime(was), FormatUtcTime(now));
    }

    // One field a line, as the caller will name it.
    template <class Was, class Is>
    void Tell(const std::string& field, const Was& was, const Is& is) {
        _lines.push_back(fmt::format("{} {} became {}", field, was, is));
    }

    std::vector<std::string> Lines() && { return std::move(_lines); }

private:
    void Change(int& value, int mended, const std::string& field) {
        if (mended == value) return;
        Tell(field, value, mended);
        value = mended;
    }

    std::vector<std::string> _lines;
};

std::string Path(std::string_view field, size_t position, std::string_view member) {
    return fmt::format("{}/{}/{}", field, position, member);
}

template <class Key>
std::string Path(std::string_view field, Key key) {
    return fmt::format("{}/{}", field, EnumName(key));
}

// Visits just the keys that are present and adds none, so a missing key keeps its default on
// reading.
template <class Key>
void AtLeastEach(std::map<Key, int>& values, int least, std::string_view field, Mends& mends) {
    for (auto& [key, value] : values) mends.AtLeast(value, least, Path(field, key));
}

// The callbacks take std::vector<MyItem>&, which binds only because all three lists have that very
// element type; a list of another type would need a callback of its own.
template <class Each>
void ForEachItemList(UserData& record, Each each) {
    each(record._cardList, "_cardList");
    each(record._skillList, "_skillList");
    each(record._equipmentList, "_equipmentList");
}

void MendAmounts(UserData& record, Mends& mends) {
    mends.Coins(record._coin, "_coin");
    mends.Coins(record._quest._count, "_quest/_count");
    // The guarded _realGem is no plain int that AtLeast could take by reference, so a copy is
    // mended and put back. SaveGem then runs even when nothing changed and overwrites _gem, so
    // before Init this would lose the loaded gems.
    int gems = record._realGem;
    mends.AtLeast(gems, 0, "_gem");
    record._realGem = gems;
    record.SaveGem();
    AtLeastEach(record._itemCount, 0, "_itemCount", mends);
    ForEachItemList(record, [&](std::vector<MyItem>& items, std::string_view field) {
        for (size_t i = 0; i < items.size(); ++i) mends.AtLeast(items[i]._count, 0, Path(field, i, "_count"));
    });
    AtLeastEach(record._dungeonTicket, 0, "_dungeonTicket", mends);
    AtLeastEach(record._dungeonAdTicket, 0, "_dungeonAdTicket", mends);
    for (auto [count, field] : {std::pair{&record._cardSummonCount, "_cardSummonCount"},
                                {&record._skillSummonCount, "_skillSummonCount"},
                                {&record._adCardSummonCount, "_adCardSummonCount"},
                                {&record._adSkillSummonCount, "_adSkillSummonCount"},
                                {&record._rouletteTotalCount, "_rouletteTotalCount"},
                                {&record._freeRouletteCount, "_freeRouletteCount"}}) {
        mends.AtLeast(*count, 0, field);
    }
    for (size_t i = 0; i < record._purchaseList.size(); ++i) {
        mends.AtLeast(record._purchaseList[i]._purchaseCount, 0, Path("_purchaseList", i, "_purchaseCount"));
    }
    // Passing the value through its own setter applies the setter's rule: -3 or infinity becomes
    // 0. A NaN is told too, since it compares unequal to the 0 that replaces it.
    const float boost = record.GetLeftBoostTime();
    record.SetLeftBoostTime(boost);
    if (record.GetLeftBoostTime() != boost) mends.Tell("_leftBoostTime", boost, record.GetLeftBoostTime());
}

void MendProgress(UserData& record, Mends& mends) {
    mends.Within(record._myAge, 0, Const::AGE_MAX_COUNT, "_myAge");
    // A win at the last enemy age still counts one up, though it is read as the last.
    mends.Within(record._enemyAge, 0, Const::ENEMY_AGE_MAX_COUNT, "_enemyAge");
    // Clamped in the field itself, because SetMaxEnemyAge ignores a value above the top and would
    // leave the old one standing.
    mends.Within(record._maxEnemyAge, 1, UserData::TOP_MAX_ENEMY_AGE, "_maxEnemyAge");
    mends.Within(record._timeLine, 0, Utils::GetTopTimeLine(), "_timeLine");
    mends.Within(record._costLevel, 0, Utils::GetTopCostLevel(), "_costLevel");
    mends.Within(record._baseLevel, 0, Utils::GetTopBaseLevel(), "_baseLevel");
    // Both are read capped at their top, so only a level below 0 would show.
    mends.AtLeast(record._normalCatLevel, 0, "_normalCatLevel");
    mends.AtLeast(record._eliteCatLevel, 0, "_eliteCatLevel");
    ForEachItemList(record, [&](std::vector<MyItem>& items, std::string_view field) {
        for (size_t i = 0; i < items.size(); ++i) {
            mends.Within(items[i]._level, 1, Const::UPGRADE_MAX_LV, Path(field, i, "_level"));
        }
    });
    // GetDungeonLevel returns what is stored, so both ends are mended here; GetDungeonMaxLevel
    // caps on reading, so _dungeonMaxLevel below needs only its lower bound.
    for (auto& [type, level] : record._dungeonLevel) {
        mends.Within(level, 1, Const::DUNGEON_MAX_LV, Path("_dungeonLevel", type));
    }
    AtLeastEach(record._dungeonMaxLevel, 1, "_dungeonMaxLevel", mends);
}

// Holds all the stamps against the same now, so those ahead of it end up equal. With now at 12:00,
// a stamp of 15:00 becomes 12:00 and one of 11:00 stays.
void PullBackStamps(UserData& record, UtcTime now, Mends& mends) {
    for (auto [stamp, field] : {std::pair{&record._adRouletteDate, "_adRouletteDate"},
                                {&record._freeRouletteDate, "_freeRouletteDate"},
                                {&record._updatedAt, "_updatedAt"},
                                {&record._offlineRewardDate, "_offlineRewardDate"},
                                {&record._adCardSummonDate, "_adCardSummonDate"},
                                {&record._adSkillSummonDate, "_adSkillSummonDate"},
                                {&record._quest._lastUpdateTime, "_quest/_lastUpdateTime"}}) {
        mends.NotAfter(*stamp, now, field);
    }
    for (auto& [type, stamp] : record._dungeonEnterDate) mends.NotAfter(stamp, now, Path("_dungeonEnterDate", type));
    for (size_t i = 0; i < record._purchaseList.size(); ++i) {
        mends.NotAfter(record._purchaseList[i]._purchaseTime, now, Path("_purchaseList", i, "_purchaseTime"));
    }
}

}  // namespace

// The two passes touch separate fields, so their order decides only the order of the lines.
std::vector<std::string> MendLoadedRecord(UserData& record) {
    Mends mends;
    MendProgress(record, mends);
    MendAmounts(record, mends);
    return std::move(mends).Lines();
}

void LogMends(std::string_view when, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) LogError("The record {} was mended: {}", when, line);
}

void LogPulledBackStamps(std::string_view when, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) LogWarning("A stamp ahead of the clock was pulled back {}: {}", when, line);
}

// The inner call has two arguments and so picks the helper above, not this function again.
std::vector<std::string> MendAmounts(UserData& record) {
    Mends mends;
    MendAmounts(record, mends);
    return std::move(mends).Lines();
}

std::vector<std::string> PullBackStamps(UserData& record, UtcTime now) {
    Mends mends;
    PullBackStamps(record, now, mends);
    return std::move(mends).Lines();
}

}  // namespace model
