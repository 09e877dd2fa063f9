// What the player owns: cards, skills, equipment, research and purchases.

#include <fmt/core.h>

#include <algorithm>
#include <climits>

#include "model/record/gains.h"
#include "model/record/user_manager.h"

namespace model {

namespace {

// A linear search that gives the first record with this index, or null. The pointer goes into the
// list itself, const if the list is, so a later push_back may leave it dangling.
template <class Records>
auto* FindRecord(Records& records, int index) {
    const auto found = std::ranges::find_if(records, [&](const auto& record) { return record._index == index; });
    return found == records.end() ? nullptr : &*found;
}

// Adds copies of one item; a first gain also goes on both lists of new items. Whether anything was gained.
bool Gain(std::string_view kind, std::vector<MyItem>& items, int index, int amount, std::vector<int>& newList,
          std::vector<int>& pullList) {
    if (!IsGain(amount, [&] { return fmt::format("{} {}", kind, index); })) return false;
    // Five copies of an item not yet owned are stored as {index, 1, 4}, while five of an owned one
    // add all five to its count. Only the first case reaches the two lists, so an index isn't
    // announced again for extra copies.
    if (MyItem* item = FindRecord(items, index)) {
        item->AddCount(amount);
        return true;
    }
    // One of the copies is the item itself.
    items.push_back({index, 1, amount - 1});
    newList.push_back(index);
    pullList.push_back(index);
    return true;
}

void LevelUp(std::vector<MyItem>& items, int index) {
    MyItem* item = FindRecord(items, index);
    if (!item) return;
    // The cost goes by the level being left, so it is taken before the level rises. The other
    // order would charge the price of the next step.
    item->AddCount(-LevelUpCost(item->GetLevel()));
    item->AddLevel(1);
}

// Summon level L lasts for 10 * L gains.
int GainsToReach(int summonLevel) { return 5 * summonLevel * (summonLevel - 1); }

// Climbs while the total covers the next threshold: 10 gains for level 2, 30 for level 3, 60 for
// level 4. So 35 gains make level 3. The level isn't stored, just worked out from the total, and
// it stops at PULL_MAX_LV.
int SummonLevel(int gains) {
    int level = 1;
    while (level < Const::PULL_MAX_LV && gains >= GainsToReach(level + 1)) ++level;
    return level;
}

// Every type other than HAT and CAT shares the weapon slot, so a new type would land there too
// unless it gets its own case.
const char* HeroSlotOf(EQUIPMENT_TYPE type) {
    switch (type) {
        case EQUIPMENT_TYPE::HAT: return Const::HERO_HAT;
        case EQUIPMENT_TYPE::CAT: return Const::HERO_CAT;
        default: return Const::HERO_WEAPON;
    }
}

}  // namespace

const MyCard* UserData::GetCard(int index) const { return FindRecord(_cardList, index); }

void UserData::AddCard(int index, int amount) {
    UserManager& manager = UserManager::Instance();
    if (Gain("card", _cardList, index, amount, manager.NewCardList, manager.NewCardListForPull)) {
        // One call is one gain however many copies it brings, and a refused amount counts for
        // nothing. The list overload calls this once per entry, so a card listed twice counts
        // twice.
        _cardSummonCount = AddSaturated(_cardSummonCount, 1);
    }
}

void UserData::AddCard(const std::vector<int>& cardIndexList) {
    for (const int index : cardIndexList) AddCard(index, 1);
}

void UserData::CardLvUp(int index) { LevelUp(_cardList, index); }

int UserData::GetCardSummonLevel() const { return SummonLevel(_cardSummonCount); }

// The gains made within the current level: 35 in all less the 30 that level 3 took leaves 5. At
// the top level nothing more is subtracted, so this goes on growing.
int UserData::GetCurrentCardSummonCount() const { return _cardSummonCount - GainsToReach(GetCardSummonLevel()); }

const MySkill* UserData::GetSkill(int index) const { return FindRecord(_skillList, index); }

void UserData::AddSkill(int index, int amount) {
    UserManager& manager = UserManager::Instance();
    if (Gain("skill", _skillList, index, amount, manager.NewSkillList, manager.NewSkillListForPull)) {
        _skillSummonCount = AddSaturated(_skillSummonCount, 1);
    }
}

void UserData::AddSkill(const std::vector<int>& skillIndexList) {
    for (const int index : skillIndexList) AddSkill(index, 1);
}

void UserData::SkillLvUp(int index) { LevelUp(_skillList, index); }

int UserData::GetSkillSummonLevel() const { return SummonLevel(_skillSummonCount); }

int UserData::GetCurrentSkillSummonCount() const { return _skillSummonCount - GainsToReach(GetSkillSummonLevel()); }

// Counts the opening levels already reached, so their order in the table doesn't matter.
int UserData::GetSkillSlotCount() const {
    const int progress = UserManager::Instance().GetMyIndex();
    return static_cast<int>(std::ranges::count_if(Const::SKILL_SLOT_OPEN_LVS, [&](int lv) { return progress >= lv; }));
}

bool UserData::IsEquipSkill(int index) const { return std::ranges::count(_equipSkillList, index) > 0; }

void UserData::EquipSkill(int index) {
    const int slots = GetSkillSlotCount();
    // With no slot open the list may be empty, and the size test below would then call front() on
    // it, which is undefined.
    if (slots == 0 || IsEquipSkill(index)) return;
    if (std::ssize(_equipSkillList) >= slots) {
        // With all slots taken the first one gives way and the others keep their places: with
        // three slots, equipping 12 turns 4, 7, 9 into 12, 7, 9.
        _equipSkillList.front() = index;
    } else {
        _equipSkillList.push_back(index);
    }
}

const MyEquipment* UserData::GetEquipment(int index) const { return FindRecord(_equipmentList, index); }

void UserData::AddEquipment(int index, int amount) {
    UserManager& manager = UserManager::Instance();
    // Equipment has no summon count to raise, so the result is dropped.
    Gain("equipment", _equipmentList, index, amount, manager.NewEquipmentList, manager.NewEquipmentListForPull);
}

void UserData::AddEquipment(const std::vector<int>& equipmentIndexList) {
    for (const int index : equipmentIndexList) AddEquipment(index, 1);
}

void UserData::EquipmentLvUp(int index) { LevelUp(_equipmentList, index); }

bool UserData::IsEquipEquipment(int index) const {
    return std::ranges::any_of(_heroEquipments, [&](const auto& slot) { return slot.second == index; });
}

// Works as a toggle: equipping the piece that is already in its slot takes it off, and another
// piece replaces what was there.
void UserData::EquipHeroCat(const EquipmentData& data) {
    const std::string slot = HeroSlotOf(data.equipment_type);
    if (_heroEquipments.contains(slot) && _heroEquipments.at(slot) == data.index) {
        _heroEquipments.erase(slot);
    } else {
        _heroEquipments[slot] = data.index;
    }
}

const MyResearch* UserData::GetResearch(int index) const { return FindRecord(_researchList, index); }

int UserData::GetResearchLevel(int index, RESEARCH_TYPE type) const {
    const MyResearch* research = GetResearch(index);
    return research ? research->GetLevel(type) : 0;
}

void UserData::ResearchLvUp(int index, RESEARCH_TYPE type) {
    if (!GetResearch(index)) _researchList.push_back({index});
    // Looked up afresh, since the push_back may have just added the record or moved the list.
    FindRecord(_researchList, index)->LevelUp(type);
    AddItem(ITEM_TYPE::MILK, -1);
}

// Gives back one milk for each level of each branch, which is what ResearchLvUp took: branches at
// 3 and 2 return 5. The levels are summed before the list is cleared, as nothing else here holds
// them.
void UserData::ResetResearch() {
    long long refund = 0;
    for (const MyResearch& research : _researchList) {
        for (const auto& [branch, level] : research._levelMap) refund += level;
    }
    AddItem(ITEM_TYPE::MILK, static_cast<int>(std::clamp<long long>(refund, 0, INT_MAX)));
    AddGem(-Const::RESEARCH_RESET_PRICE);
    _researchList.clear();
}

const MyPurchaseRecord* UserData::GetPurchase(int index) const { return FindRecord(_purchaseList, index); }

void UserData::Purchase(const StoreData& data) {
    // The first purchase makes the record, and the count is raised in the same way for first and
    // repeated ones.
    if (!GetPurchase(data.index)) _purchaseList.push_back({data.index});
    FindRecord(_purchaseList, data.index)->IncPurchaseCount();
}

}  // namespace model
