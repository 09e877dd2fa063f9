/*
 * Picks random cards, skills and boss equipment in two steps: first a rarity by its rate, then one
 * of that rarity's rows with Below. Only GrantBossEquipment changes the player's things.
 */
#include "model/rules/draws.h"

#include <algorithm>
#include <stdexcept>

#include "model/record/user_manager.h"
#include "model/rules/skills.h"
#include "platform/core/random.h"

namespace model::Utils {

namespace {

template <class Row>
int DrawRow(RowList<Row> rows, const Const::RarityRates& rates) {
    // A rounded row of rates may sum to a little under 1, and the player has already paid.
    const int rank = GetRandom(rates);
    const RARITY rarity = rank < 0 ? RARITY::COMMON : static_cast<RARITY>(rank);

    // The list came by value, so narrowing it leaves the caller's rows whole.
    std::erase_if(rows, [&](const auto& row) { return row->rarity != rarity; });
    if (rows.empty()) throw std::out_of_range("there is nothing " + EnumName(rarity) + " to draw");
    return rows[Random::Game().Below(static_cast<int>(rows.size()))]->index;
}

}  // namespace

int GetRandom(std::span<const double> probs) { return RankOfRoll(probs, Random::Game().Value()); }

// Walks the chances from the smallest up, adding as it goes. Rates of 0.7, 0.25 and 0.05 put a
// roll of 0.04 at rank 3, 0.2 at rank 2 and 0.9 at rank 1.
int RankOfRoll(std::span<const double> probs, float roll) {
    std::vector<double> chances;
    std::ranges::copy_if(probs, std::back_inserter(chances), [](double chance) { return chance > 0.0; });
    std::ranges::sort(chances);

    int rank = static_cast<int>(chances.size());
    double sum = 0.0;
    for (const double chance : chances) {
        sum += chance;
        if (roll <= sum) return rank;
        --rank;
    }
    return -1;
}

int DrawCard(int summonLevel) { return DrawRow(CardDataList(), Const::PULL_RATE.at(summonLevel - 1)); }

int DrawSkill(int summonLevel) { return DrawRow(GetSkillList(), Const::PULL_RATE.at(summonLevel - 1)); }

std::vector<int> DrawBossEquipment() {
    const Const::RarityRates& rates = Const::BOSS_DROP_RATE.at(User().GetDungeonLevel(DUNGEON_TYPE::BOSS) - 1);
    std::vector<int> pieces(User().GetMyDungeonTimeLine(DUNGEON_TYPE::BOSS) + 1);
    for (int& piece : pieces) piece = DrawRow(EquipmentDataList(), rates);
    return pieces;
}

std::vector<int> GrantBossEquipment() {
    // Cleared before the grant, which fills it.
    UserManager::Instance().NewEquipmentListForPull.clear();
    const std::vector<int> pieces = DrawBossEquipment();
    User().AddEquipment(pieces);
    return pieces;
}

}  // namespace model::Utils
