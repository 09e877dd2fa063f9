#pragma once

#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/constants.h"
#include "model/record/item_records.h"
#include "model/record/my_quest.h"
#include "model/tables/rows.h"
#include "platform/core/guarded_int.h"

namespace model {

// The player's whole progress. It applies its caps and daily resets when it is read, and never saves itself. Whether
// the player can afford something, or has reached a top level, is for the caller to check first.
struct UserData {
    // After loading or creating a record: takes the gems from their saved copy and resets yesterday's quests.
    void Init();

    // Ages and time lines, all counted from 0
    int GetMyAge() const { return _myAge; }
    void SetMyAge(int age) { _myAge = age; }
    int GetEnemyAge() const;
    void SetEnemyAge(int age) { _enemyAge = age; }
    // One past the last enemy age, once that is beaten: the most that the maximum enemy age holds.
    static constexpr int TOP_MAX_ENEMY_AGE = Const::ENEMY_AGE_MAX_COUNT + 1;
    // 1 + the enemy ages beaten. Setting it above TOP_MAX_ENEMY_AGE does nothing.
    int GetMaxEnemyAge() const { return _maxEnemyAge; }
    void SetMaxEnemyAge(int age);
    int GetTimeLine() const { return _timeLine; }
    void SetTimeLine(int timeLine) { _timeLine = timeLine; }
    // The time line's position in the table, which repeats.
    int GetRepeatTimeLine() const;
    // Takes away the coins and what they bought. The caller sets the new age or time line.
    void ClearForEvolve(bool isClearforTimeLine);
    void ClearForTimeLine();

    // Currencies; a negative amount spends. None goes below 0 or beyond what its field holds, and coins that are not
    // finite change nothing.
    LargeNumber GetCoin() const { return _coin; }
    void AddCoin(LargeNumber coin);
    int GetGem() const { return _realGem; }
    void AddGem(int gem);
    void SaveGem() { _gem = _realGem; }
    int GetItemCount(ITEM_TYPE type) const;
    void AddItem(ITEM_TYPE type, int amount);
    // Coins that a formula decides. An amount that is not finite or not above 0 is no gain: it changes nothing, and is
    // logged with `from`, what gave it ("the offline reward"), as IsGain tells.
    void EarnCoin(LargeNumber coin, std::string_view from);
    // Brings back within its field any number that was written around the operations, so that no value can keep
    // the record from being saved. Each mend is logged.
    void MendValues();

    // What coins buy
    int GetCostLevel() const { return _costLevel; }
    void SetCostLevel(int level) { _costLevel = level; }
    int GetBaseLevel() const { return _baseLevel; }
    void SetBaseLevel(int level) { _baseLevel = level; }
    int GetHpLevel() const;
    void SetHpLevel(int level) { _normalCatLevel = level; }
    int GetAtkLevel() const;
    void SetAtkLevel(int level) { _eliteCatLevel = level; }
    const std::vector<int>& GetUnLockUnitList() const { return _unLockUnitList; }
    void UnlockUnit(int unitIndex) { _unLockUnitList.push_back(unitIndex); }

    // Cards. GetCard is null for one that is not owned, and holds until the next gain. A first gain is also put on the
    // UserManager's lists of new items; an amount below 1 is no gain, and is logged. Skills and equipment work alike.
    const std::vector<MyCard>& GetCardList() const { return _cardList; }
    const MyCard* GetCard(int index) const;
    bool HasCard(int index) const { return GetCard(index) != nullptr; }
    void AddCard(int index, int amount);
    void AddCard(const std::vector<int>& cardIndexList);
    void CardLvUp(int index);
    int GetCardSummonLevel() const;
    // The gains since the summon level was reached.
    int GetCurrentCardSummonCount() const;

    // Skills
    const std::vector<MySkill>& GetSkillList() const { return _skillList; }
    const MySkill* GetSkill(int index) const;
    bool HasSkill(int index) const { return GetSkill(index) != nullptr; }
    void AddSkill(int index, int amount);
    void AddSkill(const std::vector<int>& skillIndexList);
    void SkillLvUp(int index);
    int GetSkillSummonLevel() const;
    int GetCurrentSkillSummonCount() const;
    int GetSkillSlotCount() const;
    const std::vector<int>& GetEquipSkillList() const { return _equipSkillList; }
    bool IsEquipSkill(int index) const;
    // With every slot full it takes the first; with no slot open it does nothing.
    void EquipSkill(int index);
    void UnEquipSkill(int index) { std::erase(_equipSkillList, index); }

    // Equipment
    const std::vector<MyEquipment>& GetEquipmentList() const { return _equipmentList; }
    const MyEquipment* GetEquipment(int index) const;
    bool HasEquipment(int index) const { return GetEquipment(index) != nullptr; }
    void AddEquipment(int index, int amount);
    void AddEquipment(const std::vector<int>& equipmentIndexList);
    void EquipmentLvUp(int index);
    // By Const::HERO_HAT, HERO_CAT and HERO_WEAPON; an empty slot has no key.
    const std::map<std::string, int>& GetHeroCatEquipments() const { return _heroEquipments; }
    // 0 for an empty slot.
    int GetWornIndex(const std::string& slotKey) const {
        return _heroEquipments.contains(slotKey) ? _heroEquipments.at(slotKey) : 0;
    }
    bool IsEquipEquipment(int index) const;
    // Puts the piece on, or takes it off if it is worn.
    void EquipHeroCat(const EquipmentData& data);

    // Research. GetResearch is null before a row's first level-up.
    const std::vector<MyResearch>& GetResearchList() const { return _researchList; }
    const MyResearch* GetResearch(int index) const;
    int GetResearchLevel(int index, RESEARCH_TYPE type) const;
    // Spends one milk.
    void ResearchLvUp(int index, RESEARCH_TYPE type);
    // Spends the gems and gives all the milk back.
    void ResetResearch();

    // Dungeons; levels count from 1
    int GetDungeonLevel(DUNGEON_TYPE type) const;
    void SetDungeonLevel(DUNGEON_TYPE type, int level) { _dungeonLevel[type] = level; }
    int GetDungeonMaxLevel(DUNGEON_TYPE type) const;
    void SetDungeonMaxLevel(DUNGEON_TYPE type, int level) { _dungeonMaxLevel[type] = level; }
    int GetMyDungeonTimeLine(DUNGEON_TYPE dungeonType) const;
    int GetMyDungeonAge(DUNGEON_TYPE dungeonType) const;
    // The tickets and the ticket-for-ad exchanges left today.
    int GetDungeonTicketCount(DUNGEON_TYPE type);
    int GetDungeonAdCount(DUNGEON_TYPE type);
    // Spends a ticket.
    void ClearDungeon(DUNGEON_TYPE type);
    void AddTicketByAd(DUNGEON_TYPE type);

    // Counted by the UTC day
    int GetAdCardSummonCount();
    void AddAdCardSummonCount();
    int GetAdSkillSummonCount();
    void AddAdSkillSummonCount();
    int GetFreeRouletteCount();
    void AddRouletteCount(bool isAd);
    int GetRouletteTotalCount() const { return _rouletteTotalCount; }
    UtcTime GetAdRouletteDate() const { return _adRouletteDate; }
    UtcTime GetFreeRouletteDate() const { return _freeRouletteDate; }

    // Store. GetPurchase is null for a product that was never bought.
    const std::vector<MyPurchaseRecord>& GetPurchaseList() const { return _purchaseList; }
    const MyPurchaseRecord* GetPurchase(int index) const;
    void Purchase(const StoreData& data);
    bool IsAdRemoved() const { return _isAdRemoved; }
    void SetAdRemoved(bool isRemoved) { _isAdRemoved = isRemoved; }

    // The battle boost, in seconds and never below 0
    bool IsFirstBoost() const { return _isFirstBoost; }
    void SetFirstBoost(bool isFirst) { _isFirstBoost = isFirst; }
    float GetLeftBoostTime() const { return _leftBoostTime; }
    void SetLeftBoostTime(float time) { _leftBoostTime = std::isfinite(time) && time > 0.0f ? time : 0.0f; }
    void AddLeftBoostTime(float time) { SetLeftBoostTime(_leftBoostTime + time); }

    int GetTutorialStep() const { return _tutorialStep; }
    void SetTutorialStep(int step) { _tutorialStep = step; }
    MyQuest& GetQuest() { return _quest; }
    const MyQuest& GetQuest() const { return _quest; }
    UtcTime GetLastSaveTime() const { return _updatedAt; }
    void SaveUpdatedAt() { _updatedAt = Clock::UtcNow(); }
    UtcTime GetOfflineRewardDate() const { return _offlineRewardDate; }
    void SaveOfflineRewardDate() { _offlineRewardDate = Clock::UtcNow(); }

    // Saved under these names and in this order; a new field must also be listed in record_json.cpp.
    int _myAge = 0;
    int _enemyAge = 0;
    int _maxEnemyAge = 1;
    int _timeLine = 0;
    LargeNumber _coin;
    int _gem = 0;
    int _costLevel = 0;
    int _baseLevel = 0;
    int _normalCatLevel = 0;  // the hit-point upgrade
    int _eliteCatLevel = 0;   // the attack upgrade
    std::vector<int> _unLockUnitList{0};
    std::vector<MyCard> _cardList;
    std::vector<MySkill> _skillList;
    std::vector<int> _equipSkillList;
    int _cardSummonCount = 0;
    int _skillSummonCount = 0;
    int _tutorialStep = 0;
    MyQuest _quest;
    bool _isAdRemoved = false;
    int _adCardSummonCount = 0;
    int _adSkillSummonCount = 0;
    bool _isFirstBoost = true;
    float _leftBoostTime = 0.0f;
    std::vector<MyPurchaseRecord> _purchaseList;
    std::vector<MyEquipment> _equipmentList;
    std::map<std::string, int> _heroEquipments;
    std::map<DUNGEON_TYPE, int> _dungeonLevel;
    std::map<DUNGEON_TYPE, int> _dungeonMaxLevel;
    std::map<DUNGEON_TYPE, int> _dungeonTicket;
    std::map<DUNGEON_TYPE, int> _dungeonAdTicket;
    std::map<DUNGEON_TYPE, UtcTime> _dungeonEnterDate;
    std::map<ITEM_TYPE, int> _itemCount;
    std::vector<MyResearch> _researchList;
    int _rouletteTotalCount = 0;
    int _freeRouletteCount = 0;
    UtcTime _adRouletteDate = NEVER_TIME;
    UtcTime _freeRouletteDate = NEVER_TIME;
    UtcTime _updatedAt = Clock::UtcNow();
    UtcTime _offlineRewardDate = Clock::UtcNow();
    UtcTime _adCardSummonDate = NEVER_TIME;
    UtcTime _adSkillSummonDate = NEVER_TIME;

    // Not saved: `_gem` is its copy.
    GuardedInt _realGem;

private:
    void RenewDungeonDay(DUNGEON_TYPE type);
};

}  // namespace model
