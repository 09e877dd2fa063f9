// How a battle ends: the tower falls, and a win moves the player on.

#include "battle/game_manager.h"
#include "battle/lineup.h"
#include "battle/screen/ui_manager.h"
#include "model/constants.h"
#include "model/record/user_manager.h"
#include "model/rules/draws.h"
#include "model/rules/dungeons.h"
#include "platform/anim/tween.h"
#include "platform/core/log.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/sound/ts_manager.h"

namespace battle {
namespace {

void Collapse(Base& base) {
    Node& dust = Instantiate("base_collapse_effect");
    dust.SetActive(true);
    dust.position = base.GetPosition() - Vec2(0, 0.25f);
    dust.scale = {base.IsEnemy() ? -2 : 2, 2};

    Node& tower = base.GetNode();
    TweenMove(tower, {tower.position.x, -4}, 3.5s)
        .SetEase(Ease::Linear)
        .SetUnscaled()
        .OnComplete([&tower, dust = Ref(dust)] {
            tower.SetActive(false);
            TweenFade(*dust, 0, 1s).SetUnscaled();
        });
}

// Only a win against the highest age opens the next.
void AdvanceEnemyAge() {
    UserData& user = User();
    if (user.GetMaxEnemyAge() != user.GetEnemyAge() + 1) return;
    user.SetEnemyAge(user.GetEnemyAge() + 1);
    user.SetMaxEnemyAge(user.GetMaxEnemyAge() + 1);
}

// Gives what a boss dropped. Its drop is rolled by the raised level, in the same step as the level and the key, so that
// any save holds all three or none of them.
std::vector<int> WinDungeon(DUNGEON_TYPE kind) {
    UserManager& users = UserManager::Instance();
    if (kind != DUNGEON_TYPE::BOSS) users.SaveReaward(Utils::GetDungeonReward(kind, users.CurrentDungeonLv));
    if (kind == DUNGEON_TYPE::CANDY) users.IsShowGemParticleDungeon = true;

    UserData& user = User();
    const int level = user.GetDungeonLevel(kind);
    if (level == user.GetDungeonMaxLevel(kind) && level < Const::DUNGEON_MAX_LV) {
        user.SetDungeonLevel(kind, level + 1);
        user.SetDungeonMaxLevel(kind, level + 1);
    }
    user.ClearDungeon(kind);

    std::vector<int> drop;
    // A table with nothing of a rarity drops nothing, and must not keep the result from showing.
    if (kind == DUNGEON_TYPE::BOSS) RunGuarded([&drop] { drop = Utils::GrantBossEquipment(); });
    return drop;
}

void ShowFailDialog() {
    BaseDialog& dialog = OpenDialog("stage_fail_dialog", DIALOG_TYPE::NOTICE);
    // Nothing is left to do on the field, so the back key leaves too.
    const auto exit = [] { UIManager::Instance().OnClickExit(); };
    dialog.SetOnOkay(exit);
    dialog.SetOnClose(exit);
    TSManager::Instance().PlaySfx("sfx_battle_lose");
}

}  // namespace

Task<> GameManager::BaseKill(bool isEnemy) {
    if (_gameState == GAME_STATE::END) co_return;
    EndGame(isEnemy);
    Collapse(isEnemy ? *_enemyBase : *_myBase);
    co_await Delay(250ms);
    TSManager::Instance().PlaySfx("sfx_tower_destroy");
}

void GameManager::StopFighting() {
    _gameState = GAME_STATE::END;
    for (const Ref<Unit>& unit : _playerTeam) unit->SetIdleState();
    for (const Ref<Unit>& unit : _enemyTeam) unit->SetIdleState();
}

Task<> GameManager::EndGame(bool isWin) {
    if (_gameState == GAME_STATE::END) co_return;
    StopFighting();

    const DUNGEON_TYPE kind = BattleKind();
    if (isWin) {
        if (kind == DUNGEON_TYPE::DEFAULT) {
            AdvanceEnemyAge();
        } else {
            _bossDrop = WinDungeon(kind);
        }
        co_await UnscaledDelay(1250ms);
        UIManager::Instance().ShowResult();
    } else if (kind == DUNGEON_TYPE::DEFAULT) {
        co_await Delay(1s);
        UIManager::Instance().ShowResult();
    } else {
        co_await Delay(500ms);
        ShowFailDialog();
    }
    SendBattleEvents("end", kind);
}

}  // namespace battle
