#pragma once

#include "lobby/prelude.h"
#include "model/record/user_manager.h"
#include "shell/items/inven_item.h"

namespace lobby {

// What summoning cards and summoning skills differ in.
struct SummonKind {
    INVEN_TYPE type;
    std::string name;
    std::string adPlacement;
    int (*draw)(int summonLevel);
    void (UserData::*add)(const std::vector<int>&);
    int (UserData::*level)() const;
    int (UserData::*countInLevel)() const;
    int (UserData::*adCount)();
    void (UserData::*addAdCount)();
    std::vector<int> UserManager::* newInPull;

    int Level() const { return (User().*level)(); }
    int CountInLevel() const { return (User().*countInLevel)(); }
    int AdsLeft() const { return Const::AD_SUMMON_LIMIT - (User().*adCount)(); }
    void CountAd() const { (User().*addAdCount)(); }
    // Draws at the present summon level and gives the items to the player. It neither charges nor saves.
    std::vector<int> Summon(int count) const;
};

extern const SummonKind CARD_SUMMON;
extern const SummonKind SKILL_SUMMON;

}  // namespace lobby
