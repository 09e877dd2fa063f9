/*
 * Keeps one player record in memory between loading and saving, grants rewards to it and sums its
 * bonuses. Nearly everything goes through GetUserData, so LoadSaveFile has to come first. The four
 * stat maps are a cache filled from the record: granting a card, skill or piece of equipment here
 * doesn't touch them, so the matching refresh must follow before the new bonus shows. A failed
 * save leaves its cause in _saveProblem, which TryAgain uses to decide whether the record needs
 * another attempt.
 */
#include "model/record/user_manager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "model/record/gains.h"
#include "model/record/record_json.h"
#include "model/record/record_mends.h"
#include "model/rules/ages.h"
#include "model/rules/rewards.h"
#include "platform/core/log.h"
#include "platform/storage/preferences.h"

namespace model {

namespace {

constexpr std::string_view NO_ADS_ITEM = "item_no_ads";

// Adds up the stats of each owned item by type: 0.05 and 0.1 of the same stat make 0.15. Each item
// is added once here, whatever its count, and the result is a new map, so nothing of an earlier
// total remains.
template <class Row, class StatsOf>
StatMap TotalOf(const std::vector<MyItem>& items, StatsOf statsOf) {
    StatMap total;
    for (const MyItem& item : items) {
        const RowPtr<Row> row = Row::Find(item.GetIndex());
        if (!row) continue;
        for (const auto& [type, value] : statsOf(*row)) total[type] += value;
    }
    return total;
}

// Only if the last write failed: a setting is written the moment it changes.
void StorePreferencesAgain() {
    if (Preferences::HasInstance() && Preferences::Instance().GetStoreFailure()) Preferences::Instance().Store();
}

}  // namespace

void UserManager::LoadSaveFile() {
    IsFromSplash = true;
    // The record is put in place before it is prepared, because the refresh below reaches it
    // through GetUserData.
    _userData = ReadStoredRecord().value_or(UserData());
    try {
        _userData->Init();
        // An older build or a hand edit can leave what no battle or menu could play with, and a clock put back since
        // the last save leaves stamps ahead of it.
        LogMends("as loaded", MendLoadedRecord(*_userData));
        LogPulledBackStamps("as loaded", PullBackStamps(*_userData, Clock::UtcNow()));
        // Comes last so that the bonuses are summed from mended values.
        RefreshAllStats();
    } catch (...) {
        // Half loaded, it must never be saved over the whole one on the disk.
        _userData.reset();
        throw;
    }
}

void UserManager::Save() {
    LogDebug("save");
    // Outside the try, so a call without a record throws but leaves no save problem behind.
    UserData& user = GetUserData();
    try {
        // These three steps act on the record before it is written; run after the write, whatever
        // they change would miss the disk.
        user.MendValues();
        user.SaveGem();
        user.SaveUpdatedAt();
        WriteStoredRecord(user);
    } catch (const FileError& error) {
        _saveProblem = SaveProblemOf(error);
        throw;
    } catch (...) {
        _saveProblem = SAVE_PROBLEM::INTERNAL;
        throw;
    }
    // Cleared only after the write has returned, so an earlier problem stays visible until a save
    // really succeeds.
    _saveProblem.reset();
    // The folder takes writes again, so a preference that could not be stored goes with the save.
    StorePreferencesAgain();
}

// The catch takes everything, even the logic_error for a record that isn't loaded, so callers need
// no handler of their own.
bool UserManager::TrySave() {
    try {
        Save();
        return true;
    } catch (...) {
        LogError("The progress was not saved: {}", MessageOf(std::current_exception()));
        return false;
    }
}

void UserManager::TryAgain() {
    // A save that holds has stored them already.
    if (_saveProblem && _userData && TrySave()) return;
    StorePreferencesAgain();
}

// Shares the null check with the const overload. The cast is allowed because this overload runs on
// a manager that isn't const, so its record isn't either.
UserData& UserManager::GetUserData() { return const_cast<UserData&>(std::as_const(*this).GetUserData()); }

const UserData& UserManager::GetUserData() const {
    if (!_userData) throw std::logic_error("the player's record is not loaded");
    return *_userData;
}

int UserManager::GetMyIndex() const { return GetUserData().GetMyAge() + 10 * GetUserData().GetTimeLine() + 10; }

bool UserManager::IsUnLockUnit(int index) const {
    return std::ranges::count(GetUserData().GetUnLockUnitList(), index) > 0;
}

RowList<AgeData> UserManager::GetAgeListFromTimeLine() const {
    // The record counts time lines from 0 and the table's rows from 1, so a count of 0 asks for
    // row 1.
    return Utils::GetAgeList(GetUserData().GetRepeatTimeLine() + 1);
}

void UserManager::SaveReaward(const RewardData& rewardData) {
    UserData& user = GetUserData();
    // A row that would take away is refused, so that no table can spend the player's things.
    if (rewardData.item_type != ITEM_TYPE::OTHER && !IsGain(rewardData)) return;
    switch (rewardData.item_type) {
        case ITEM_TYPE::COIN: return user.AddCoin(rewardData.amount);
        case ITEM_TYPE::GEM: return user.AddGem(rewardData.amount);
        case ITEM_TYPE::CARD: return user.AddCard(Utils::ItemIndexOf(rewardData), rewardData.amount);
        case ITEM_TYPE::SKILL: return user.AddSkill(Utils::ItemIndexOf(rewardData), rewardData.amount);
        case ITEM_TYPE::EQUIPMENT: return user.AddEquipment(Utils::ItemIndexOf(rewardData), rewardData.amount);
        case ITEM_TYPE::OTHER:
            // OTHER skips the amount check because it acts by item_id alone; any other id grants
            // nothing.
            if (rewardData.item_id == NO_ADS_ITEM) user.SetAdRemoved(true);
            return;
        default: return user.AddItem(rewardData.item_type, rewardData.amount);
    }
}

void UserManager::SaveReaward(int index) { SaveReaward(*RewardData::Get(index)); }

void UserManager::SaveRewardList(const std::vector<int>& rewardList) {
    for (const int index : rewardList) {
        if (const auto reward = RewardData::Find(index)) SaveReaward(*reward);
    }
    // One write covers the whole list. If it fails, the grants stay in memory and go with the next
    // save that holds.
    TrySave();
}

void UserManager::RefreshCardStat() {
    _cardStatMap =
        TotalOf<CardData>(GetUserData().GetCardList(), [](const CardData& row) { return Utils::GetCardStatSum(row); });
}

void UserManager::RefreshSkillStat() {
    _skillStatMap = TotalOf<SkillData>(GetUserData().GetSkillList(),
                                       [](const SkillData& row) { return Utils::GetSkillStatSum(row); });
}

void UserManager::RefreshEquipmentStat() {
    const auto ownedStats = [](const EquipmentData& row) { return Utils::GetEquipmentStatSum(row, false); };
    _equipmentStatMap = TotalOf<EquipmentData>(GetUserData().GetEquipmentList(), ownedStats);
}

void UserManager::RefreshResearchStat() {
    // The sums are added in place, so without this each refresh would pile onto the last. Several
    // branches may feed the same stat.
    _researchStatMap.clear();
    for (const MyResearch& research : GetUserData().GetResearchList()) {
        const auto row = ResearchData::Find(research.GetIndex());
        if (!row) continue;
        for (const auto& [branch, level] : research._levelMap) {
            const STAT_TYPE type = row->StatOf(branch);
            if (level > 0) _researchStatMap[type] += Utils::GetResearchStatSum(type, level);
        }
    }
}

void UserManager::RefreshAllStats() {
    RefreshCardStat();
    RefreshSkillStat();
    RefreshEquipmentStat();
    RefreshResearchStat();
}

float UserManager::GetStatMultiplier(STAT_TYPE type) const {
    constexpr float BONUS_PER_CAT_UPGRADE = 0.1f;
    float bonus = GetCardStatus(type) + GetSkillStatus(type) + GetEquipmentStatus(type) + GetResearchStatus(type);
    if (type == STAT_TYPE::ATK) bonus += GetUserData().GetAtkLevel() * BONUS_PER_CAT_UPGRADE;
    if (type == STAT_TYPE::HP) bonus += GetUserData().GetHpLevel() * BONUS_PER_CAT_UPGRADE;
    return bonus;
}

}  // namespace model
