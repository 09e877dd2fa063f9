/*
 * Plays the campaign through the game's own buttons, one round after another: a battle, the
 * quests, then an advance or upgrades, and last the gems. Open moves between screens and throws
 * when the expected scene does not come. The pay of each enemy age and the number of rounds are
 * remembered between rounds; they steer the choice of foe and the budget for upgrades, and Advance
 * clears them.
 */
#include "play/campaign.h"

#include <algorithm>

#include "lobby/progress.h"
#include "platform/scene/stage.h"
#include "play/checks.h"
#include "play/monkey.h"
#include "play/nodes.h"
#include "shell/items/item_look.h"
#include "shell/scene_stack.h"

namespace play {
namespace {

using namespace lobby;

constexpr int MOST_ROUNDS = 1000;
// Every so many rounds, the strongest foe gets another try.
constexpr int RETRY_PERIOD = 4;

int MyIndex() { return UserManager::Instance().GetMyIndex(); }

bool IsUnlocked(int unit) { return UserManager::Instance().IsUnLockUnit(unit); }

}  // namespace

Round Campaign::PlayRound() {
    _driver.WaitUntil([] { return !IsScene(SPLASH_SCENE); }, 10s);
    // If a battle is already on screen after the splash, it is played as this round's, with no
    // choice of foe.
    if (!IsScene(GAME_SCENE)) {
        ReturnHome(_driver);
        PickEnemyAge();
        Open("OnClickBattle", GAME_SCENE);
    }
    const int enemyAgesBefore = User().GetMaxEnemyAge();
    // Braced initialisers are evaluated from left to right, so the index and the enemy age are
    // those from before the battle.
    Round round{MyIndex(), User().GetEnemyAge(), PlayBattle(_driver)};
    // Coins per second, replacing the age's earlier figure: 600 coins in 120 seconds are stored as
    // 5.
    _pay[round.enemyAge] = round.battle.coins / round.battle.length.count();
    ++_rounds;
    ReturnHome(_driver);
    // The home moves the tutorial on after a few frames.
    _driver.Wait(500ms);
    ClaimQuests();

    const bool isNewEnemyAge = User().GetMaxEnemyAge() > enemyAgesBefore;
    Open("OnClickMenu(1)", UPGRADE_SCENE);
    const bool hasAdvanced = Advance();
    round.isProgress = isNewEnemyAge || hasAdvanced;
    // An advance leaves the upgrade scene, whose buttons BuyUpgrades needs.
    if (!hasAdvanced && _buysUpgrades) round.upgrades = BuyUpgrades();
    ReturnHome(_driver);
    SpendGems();
    return round;
}

// Leaves the remembered pay and the round count alone, so raids do not sway the choice of foe.
BattleReport Campaign::RaidDungeon(DUNGEON_TYPE type) {
    ReturnHome(_driver);
    Open("OnClickMenu(0)", DUNGEON_SCENE);
    _driver.Tap(fmt::format("OnClickDungeonEnterance({})", static_cast<int>(type)));
    Open("OnClickEnter", GAME_SCENE);
    const BattleReport report = PlayBattle(_driver);
    ReturnHome(_driver);
    return report;
}

void Campaign::Open(const std::string& button, const std::string& scene) {
    _driver.Tap(button);
    if (!_driver.WaitUntil([&] { return IsScene(scene); }, 10s)) throw Failure(button + " does not lead to " + scene);
    _driver.Wait(500ms);
}

void Campaign::PickEnemyAge() {
    // Enemy ages count from zero: with a maximum of 3, below the cap, the strongest is age 2.
    const int strongest = std::min(User().GetMaxEnemyAge(), Const::ENEMY_AGE_MAX_COUNT) - 1;
    int wanted = strongest;
    // The strongest foe is fought while its pay is unknown, and again whenever the round count is
    // a multiple of the period. Otherwise the best payer is chosen: with pays of 5, 8 and 3 for
    // ages 0 to 2 and a count of 5, that is age 1. Knowing the strongest's pay also means that the
    // map is not empty when its maximum is taken.
    if (_pay.contains(strongest) && _rounds % RETRY_PERIOD != 0) {
        wanted =
            std::max_element(_pay.begin(), _pay.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    }
    // Each pass turns one step and then reads the age again; the limit ends the loop when taps
    // change nothing.
    for (int turns = 0; User().GetEnemyAge() != wanted; ++turns) {
        if (turns > 2 * Const::ENEMY_AGE_MAX_COUNT) throw Failure("the planet does not turn");
        _driver.Wait(700ms);
        _driver.Tap(User().GetEnemyAge() < wanted ? "OnClickNextAge" : "OnClickPrevAge");
    }
}

void Campaign::ClaimQuests() {
    while (User().GetQuest().IsClear() && _driver.CanTap("OnClickClear")) {
        _driver.Tap("OnClickClear");
        _driver.Wait(1600ms);
    }
}

bool Campaign::Advance() {
    if (!CanAdvance()) return false;
    if (IsInLastAge()) {
        Open("OnClickNextTimeLine", MOVE_TIME_LINE_SCENE);
    } else {
        _driver.Tap("OnClickEvolve");
        Open("OnClickOkay", MOVE_TIME_LINE_SCENE);
    }
    // Both belong to the age just left. A count kept from there would start the new age with too
    // large a budget for upgrades.
    _rounds = 0;
    _pay.clear();
    return _driver.WaitUntil([] { return !IsScene(MOVE_TIME_LINE_SCENE); }, 10s);
}

// Buys until NextUpgrade has no more to offer or a dialog comes up, and returns the number bought.
int Campaign::BuyUpgrades() {
    int count = 0;
    for (auto button = NextUpgrade(); button; button = NextUpgrade(), ++count) {
        _driver.Tap(*button);
        _driver.Wait(200ms);
        // While an ad is ready, the second level of a cat upgrade can only be had for one.
        if (TopDialogClass() == "none") continue;
        _driver.Tap("OnClickOkay");
        _driver.Wait(1s);
        // Returning here skips the loop's increment, so this purchase is added by hand.
        return count + 1;
    }
    return count;
}

// The order of the checks is the order of preference: a new unit first, then the small steps. Unit
// 1 comes before unit 2, and having no wish left ends the loop in BuyUpgrades.
std::optional<std::string> Campaign::NextUpgrade() const {
    const UserData& user = User();
    const int line = user.GetTimeLine();
    const int age = user.GetMyAge();
    const int nextUnit = IsUnlocked(1) ? 2 : 1;
    const LargeNumber unlockPrice = Utils::GetUnitUnlockCost(nextUnit, line, age);
    if (!IsUnlocked(2) && CanAfford(unlockPrice)) return fmt::format("OnClickUnitUnlock({})", nextUnit);

    // What a small step may cost: a share of the goal that grows the longer the age drags on.
    const LargeNumber goal = Utils::GetUnitUnlockCost(2, line, age) * 5;
    // If unit 2 costs 1000 to unlock, the goal is 5000, and after 10 rounds the budget is 4.5
    // percent of it, 225. The factors below then allow up to 337.5 for the cost upgrade, 450 for a
    // cat row and 67.5 for the base.
    const LargeNumber budget = goal * (0.025 + 0.002 * _rounds);
    const auto isWorthIt = [&](LargeNumber price, double use) { return CanAfford(price) && price <= budget * use; };
    const auto isCatRowWorthIt = [&](int unit, int level) {
        return IsUnlocked(unit) && level < Const::UPGRADE_STAT_MAX_LV &&
               isWorthIt(Utils::GetCatUpgradePrice(unit - 1, line, age, level), 2);
    };
    if (isWorthIt(Utils::GetCostUpgradePrice(user.GetCostLevel()), 1.5)) return "OnPointerDown(1)";
    if (isCatRowWorthIt(2, user.GetAtkLevel())) return "OnPointerDown(4)";
    if (isCatRowWorthIt(1, user.GetHpLevel())) return "OnPointerDown(3)";
    if (isWorthIt(Utils::GetBaseUpgradePrice(user.GetBaseLevel(), age), 0.3)) return "OnPointerDown(2)";
    return std::nullopt;
}

void Campaign::SpendGems() {
    if (MyIndex() < Const::CARD_OPEN_LV || User().GetGem() < Const::PULL_COST) return;
    Open("OnClickMenu(2)", INVEN_SCENE);
    while (User().GetGem() >= Const::PULL_COST) {
        // Skills are pulled until there are as many as slots, then cards. This is settled before
        // the pull, so the steps after it deal with the same kind.
        const bool wantsSkill = std::ssize(User().GetSkillList()) < User().GetSkillSlotCount();
        _driver.Tap(wantsSkill ? "OnClickBtn(1)" : "OnClickBtn(0)");
        _driver.Tap(FindShown("OnClickPull(1)") ? "OnClickPull(1)" : "OnClickAdPull");
        _driver.Wait(1s);
        // A dialog, or a pull without a close button, ends the spending even if gems remain;
        // ReturnHome then leaves the screen.
        if (TopDialogClass() != "none" || !FindShown("OnClickClose")) break;
        _driver.Tap("OnClickClose");
        LevelUpItems(wantsSkill);
        if (wantsSkill) EquipSkills();
    }
    ReturnHome(_driver);
}

void Campaign::LevelUpItems(bool areSkills) {
    // The loop runs over a copy, so it stays valid even if the taps change the user's own list.
    for (const MyItem& item : std::vector(areSkills ? User().GetSkillList() : User().GetCardList())) {
        if (!ItemProgress::Of(&item).CanLevelUp()) continue;
        for (const std::string& button :
             {fmt::format("OnClickCard({})", item._index), {"OnClickUpgrade"}, {"closeBtn"}}) {
            _driver.Tap(button);
        }
    }
}

void Campaign::EquipSkills() {
    for (const MySkill& skill : std::vector(User().GetSkillList())) {
        // Asked anew for each skill, because every one equipped takes up room.
        const bool hasRoom = std::ssize(User().GetEquipSkillList()) < User().GetSkillSlotCount();
        if (!hasRoom || User().IsEquipSkill(skill._index)) continue;
        _driver.Tap(fmt::format("OnClickCard({})", skill._index));
        _driver.Tap("OnClickEquip");
    }
}

void PlayToIndex(Driver& driver, int index) {
    driver.Game();
    Campaign campaign(driver);
    driver.WaitUntil([] { return UserManager::Instance().HasUserData(); }, 10s);
    // A player already at the index plays no round.
    for (int round = 0; MyIndex() < index; ++round) {
        if (round == MOST_ROUNDS) throw Failure(fmt::format("the player is stuck at index {}", MyIndex()));
        campaign.PlayRound();
    }
}

}  // namespace play
