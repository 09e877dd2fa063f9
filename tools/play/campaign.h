#pragma once

#include <map>

#include "model/enums.h"
#include "play/autoplay.h"

namespace play {

// One battle, and the visit to the lobby after it.
struct Round {
    int index;
    int enemyAge;
    BattleReport battle;
    int upgrades = 0;
    // A new enemy age, an evolution or a new time line.
    bool isProgress = false;
};

// Plays the game's loop as a sensible player would, by the same buttons: it fights where the pay is best, buys what is
// cheap beside its next goal, claims quests and spends its gems. It buys nothing for money.
class Campaign {
public:
    explicit Campaign(Driver& driver, bool buysUpgrades = true) : _driver(driver), _buysUpgrades(buysUpgrades) {}

    // Both start from wherever the game is, and end on the home.
    Round PlayRound();
    BattleReport RaidDungeon(model::DUNGEON_TYPE type);

private:
    void PickEnemyAge();
    void ClaimQuests();
    int BuyUpgrades();
    std::optional<std::string> NextUpgrade() const;
    bool Advance();
    void SpendGems();
    void LevelUpItems(bool areSkills);
    void EquipSkills();
    void Open(const std::string& button, const std::string& scene);

    Driver& _driver;
    bool _buysUpgrades;
    // Both are of the current age: its rounds, and the coins a second that each enemy age last paid.
    int _rounds = 0;
    std::map<int, LargeNumber> _pay;
};

// Throws Failure after a thousand battles.
void PlayToIndex(Driver& driver, int index);

}  // namespace play
