/*
 * Holds the larger balance tables: boss drop chances, summon chances and the copies a level costs.
 * The boss table is worked out from a few anchor rows by linear interpolation, while the other two
 * are written out.
 */
#include "model/constants.h"

namespace model::Const {

namespace {

struct DropAnchor {
    int row;
    std::array<int, 5> thousandths;
};

// Rows must rise from 0 to DUNGEON_MAX_LV - 1: a row outside the anchors would stay all zero, and
// two equal anchors would divide by zero.
constexpr std::array<DropAnchor, 4> DROP_ANCHORS{{
    {0, {1000, 0, 0, 0, 0}},
    {19, {825, 100, 50, 25, 0}},
    {39, {525, 300, 100, 50, 25}},
    {99, {300, 250, 200, 150, 100}},
}};

// Rounds half up in whole numbers: floating point falls on the other side of the half in a few rows.
constexpr RarityRates RatesBetween(const DropAnchor& from, const DropAnchor& to, int row) {
    const int span = to.row - from.row;
    RarityRates rates{};
    for (std::size_t i = 0; i < rates.size(); ++i) {
        const int scaled = from.thousandths[i] * (to.row - row) + to.thousandths[i] * (row - from.row);
        // Row 10, first rarity: 1000 * 9 + 825 * 10 = 17250 over a span of 19, so (34500 + 19) /
        // 38 gives 908, a chance of 0.908.
        const int thousandths = (2 * scaled + span) / (2 * span);
        rates[i] = thousandths / 1000.0;
    }
    return rates;
}

constexpr std::array<RarityRates, DUNGEON_MAX_LV> MakeBossDropRates() {
    std::array<RarityRates, DUNGEON_MAX_LV> rows{};
    for (std::size_t next = 1; next < DROP_ANCHORS.size(); ++next) {
        const DropAnchor& from = DROP_ANCHORS[next - 1];
        const DropAnchor& to = DROP_ANCHORS[next];
        // Both ends are included, so rows 19 and 39 are written twice, with the same anchor values
        // each time.
        for (int row = from.row; row <= to.row; ++row) rows[row] = RatesBetween(from, to, row);
    }
    return rows;
}

}  // namespace

const std::array<RarityRates, DUNGEON_MAX_LV> BOSS_DROP_RATE = MakeBossDropRates();

const std::array<RarityRates, PULL_MAX_LV> PULL_RATE{{
    {0.9, 0.1, 0, 0, 0},
    {0.845, 0.15, 0.005, 0, 0},
    {0.79, 0.2, 0.009, 0.001, 0},
    {0.734, 0.25, 0.014, 0.002, 0},
    {0.671, 0.3, 0.025, 0.004, 0},
    {0.652, 0.3, 0.04, 0.008, 0},
    {0.614, 0.3, 0.07, 0.015, 0.001},
    {0.558, 0.3, 0.11, 0.03, 0.002},
    {0.497, 0.3, 0.15, 0.05, 0.003},
    {0.496, 0.3, 0.15, 0.05, 0.004},
    {0.495, 0.3, 0.15, 0.05, 0.005},
    {0.494, 0.3, 0.15, 0.05, 0.006},
    {0.493, 0.3, 0.15, 0.05, 0.007},
    {0.492, 0.3, 0.15, 0.05, 0.008},
    {0.49, 0.3, 0.15, 0.05, 0.01},
}};

// The key is the level reached: LevelUpCost(4) reads key 5 and gives 4.
const std::map<int, int> UPGRADE_COST{
    {1, 0},  {2, 2},  {3, 3},   {4, 3},   {5, 4},   {6, 5},   {7, 6},   {8, 6},   {9, 7},   {10, 8},
    {11, 8}, {12, 9}, {13, 10}, {14, 10}, {15, 11}, {16, 12}, {17, 13}, {18, 13}, {19, 14}, {20, 15},
};

}  // namespace model::Const
