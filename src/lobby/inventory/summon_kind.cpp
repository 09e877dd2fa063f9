/*
 * Describes card and skill summoning as two tables of functions and member pointers, so that one
 * Summon can serve both. It draws, gives the items to the player and returns them in the order
 * drawn, with repeats kept.
 */
#include "lobby/inventory/summon_kind.h"

#include "model/rules/draws.h"

namespace lobby {

// The name is more than a label: SummonFragment builds its node names and its "pull_" event from
// it, so the markup has to change along with it.
const SummonKind CARD_SUMMON{
    .type = INVEN_TYPE::CARD,
    .name = "card",
    .adPlacement = "소환 - 카드",
    .draw = Utils::DrawCard,
    .add = &UserData::AddCard,
    .level = &UserData::GetCardSummonLevel,
    .countInLevel = &UserData::GetCurrentCardSummonCount,
    .adCount = &UserData::GetAdCardSummonCount,
    .addAdCount = &UserData::AddAdCardSummonCount,
    .newInPull = &UserManager::NewCardListForPull,
};

const SummonKind SKILL_SUMMON{
    .type = INVEN_TYPE::SKILL,
    .name = "skill",
    .adPlacement = "소환 - 스킬",
    .draw = Utils::DrawSkill,
    .add = &UserData::AddSkill,
    .level = &UserData::GetSkillSummonLevel,
    .countInLevel = &UserData::GetCurrentSkillSummonCount,
    .adCount = &UserData::GetAdSkillSummonCount,
    .addAdCount = &UserData::AddAdSkillSummonCount,
    .newInPull = &UserManager::NewSkillListForPull,
};

std::vector<int> SummonKind::Summon(int count) const {
    (UserManager::Instance().*newInPull).clear();
    std::vector<int> drawn;
    // The items are handed over in one call after the loop, so none of the batch is on the record
    // while the rest is being drawn.
    for (int i = 0; i < count; ++i) drawn.push_back(draw(Level()));
    (User().*add)(drawn);
    return drawn;
}

}  // namespace lobby
