#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "model/record/save_problem.h"
#include "model/record/user_data.h"
#include "model/rules/stats.h"
#include "platform/core/singleton.h"

namespace model {

// Owns the player's record, and what lasts from scene to scene without being saved.
class UserManager : public Singleton<UserManager> {
public:
    // Loads the record, or makes a new one if none was saved. Needs the tables, for the bonuses.
    // Throws FileError for a damaged save, which stays as it is: there is then no record, so nothing can be saved. Any
    // other fault on the way, such as tables that the bonuses can't be summed from, leaves no record either.
    void LoadSaveFile();
    // Mends any number that is out of its field first, so no value makes it fail. Throws FileError when the disk
    // refuses, or whatever else kept the record from it; the stored record is then the old one or the new one. Either
    // way, GetSaveProblem tells. Once it holds, it also stores the Preferences again if their last write failed.
    void Save();
    // Save for the game's save points, which play on whatever happens: a failure of any kind is logged and kept for
    // GetSaveProblem, not thrown. Whether the record reached the disk.
    bool TrySave();
    // Tries again, as TrySave does, what failed to reach the disk: the record, if its last save failed and there is
    // one, and the Preferences, if their last write failed. For the save notice, after its wait.
    void TryAgain();
    // Why the last save failed; empty before the first and once one has succeeded.
    std::optional<SAVE_PROBLEM> GetSaveProblem() const { return _saveProblem; }

    bool HasUserData() const { return _userData.has_value(); }
    // Both throw std::logic_error until a record is loaded.
    UserData& GetUserData();
    const UserData& GetUserData() const;

    // The progression index, which the opening levels are compared with: 10 for a new player, and 10 more a time line.
    int GetMyIndex() const;
    bool IsUnLockUnit(int index) const;
    // The ages of the current time line; null for one without a row.
    RowList<AgeData> GetAgeListFromTimeLine() const;

    // Both grant a reward without saving. An index without a row throws std::out_of_range. An amount that is not
    // above 0 is no gain: it is logged with the row, and grants nothing.
    void SaveReaward(const RewardData& rewardData);
    void SaveReaward(int index);
    // Grants those that have a row, then saves as TrySave does.
    void SaveRewardList(const std::vector<int>& rewardList);

    // Each totals the bonuses of everything owned of its kind. What has no table row gives none.
    void RefreshCardStat();
    void RefreshSkillStat();
    void RefreshEquipmentStat();
    void RefreshResearchStat();
    void RefreshAllStats();
    // The totals as of their last refresh.
    float GetCardStatus(STAT_TYPE type) const { return StatOrZero(_cardStatMap, type); }
    float GetSkillStatus(STAT_TYPE type) const { return StatOrZero(_skillStatMap, type); }
    float GetEquipmentStatus(STAT_TYPE type) const { return StatOrZero(_equipmentStatMap, type); }
    float GetResearchStatus(STAT_TYPE type) const { return StatOrZero(_researchStatMap, type); }
    // All four, and the cat upgrades: 0.05 is +5%.
    float GetStatMultiplier(STAT_TYPE type) const;

    // Set by whoever shows ads, for the quest chain. Unset, no ad is loaded.
    std::function<bool()> IsAdLoaded;

    // The lobby's start-of-run step has run since launch, or since the app was last in the background.
    bool IsRunStarted = false;
    // One scene sets these; the next reads and clears them.
    bool IsFromSplash = false;
    bool IsEvolving = false;
    bool IsTimeLineMoving = false;
    bool IsShowCoinParticleMain = false;
    bool IsShowGemParticleDungeon = false;
    // The battle to start.
    DUNGEON_TYPE CurrentDungeonType = DUNGEON_TYPE::DEFAULT;
    int CurrentDungeonLv = 1;

    // First gained since the inventory last closed.
    std::vector<int> NewCardList;
    std::vector<int> NewSkillList;
    std::vector<int> NewEquipmentList;
    // First gained since the current summon or boss drop began.
    std::vector<int> NewCardListForPull;
    std::vector<int> NewSkillListForPull;
    std::vector<int> NewEquipmentListForPull;

    StatMap _cardStatMap;
    StatMap _skillStatMap;
    StatMap _equipmentStatMap;
    StatMap _researchStatMap;

private:
    std::optional<UserData> _userData;
    std::optional<SAVE_PROBLEM> _saveProblem;
};

// Short for UserManager::Instance().GetUserData().
inline UserData& User() { return UserManager::Instance().GetUserData(); }

}  // namespace model
