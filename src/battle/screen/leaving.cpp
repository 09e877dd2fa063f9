// The pause dialog, the result panel and the way back to the lobby.

#include "battle/game_manager.h"
#include "battle/limits.h"
#include "battle/lineup.h"
#include "battle/screen/ui_manager.h"
#include "model/record/user_manager.h"
#include "model/rules/dungeons.h"
#include "shell/ads/ad_manager.h"
#include "shell/ads/stand_ins.h"
#include "shell/dialogs/alert_dialog.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/items/boss_result_dialog.h"
#include "shell/items/reward_item.h"
#include "shell/scene_stack.h"
#include "shell/sound/ts_manager.h"

namespace battle {
namespace {

bool HasEarnedCoins() { return GameManager::Instance().GetEarnedCoin() > 0; }

void LeaveFirstBattle() {
    if (User().GetTutorialStep() == 0) User().SetTutorialStep(1);
}

}  // namespace

void UIManager::OnApplicationPause(bool isPaused) {
    // An ad's card has stopped time already: a pause would come back to that, and run on when the card closes.
    if (AdCard::HasInstance()) return;
    if (isPaused && User().GetTutorialStep() > 1 && !_isAdWatching) OnClickPause();
}

void UIManager::OnClickPause() {
    if (GameManager::HasInstance() && GameManager::Instance().HasFailedToStart()) return OfferWayOut();
    if (!GameManager::IsPlaying()) return;
    GameManager::Instance().SetGameState(GAME_STATE::PAUSE);
    const float timeScale = Clock::TimeScale();
    Clock::SetTimeScale(0);
    OpenDialog<AlertDialog>(pauseDialogPrefab, DIALOG_TYPE::NOTICE)
        .SetContent("", false, [this] { Quit(); }, [this, timeScale] { Resume(timeScale); });
}

// The pause of a battle that never started: there is nothing to stop or to resume.
void UIManager::OfferWayOut() {
    OpenDialog<AlertDialog>(pauseDialogPrefab, DIALOG_TYPE::NOTICE).SetContent("", false, [this] { Quit(); }, [] {});
}

// Time stops only from the next frame, so a last blow may have ended the battle behind the dialog. That end stands,
// here and in Quit.
void UIManager::Resume(float timeScale) {
    GameManager& game = GameManager::Instance();
    if (game.GetGameState() == GAME_STATE::PAUSE) game.SetGameState(GAME_STATE::PLAY);
    Clock::SetTimeScale(timeScale);
}

void UIManager::Quit() {
    Clock::SetTimeScale(1);
    if (GameManager::Instance().GetGameState() == GAME_STATE::END) return;
    LeaveFirstBattle();
    GameManager::Instance().StopFighting();
    if (IsNormalBattle() && HasEarnedCoins()) {
        ShowResult();
    } else {
        OnClickExit();
    }
}

Task<> UIManager::ShowResult() {
    exitWithAdBtn->SetActive(!_isFirstBattle && AdManager::Instance().IsAdLoaded() && HasEarnedCoins());
    if (IsNormalBattle()) {
        resultReward->SetCoin(GameManager::Instance().GetEarnedCoin());
    } else {
        resultReward->SetReward(Utils::GetDungeonReward(BattleKind(), UserManager::Instance().CurrentDungeonLv));
    }
    resultObj->SetActive(true);
    // What the panel shows is the player's from now on, even if the game is ended with no chance to save.
    SettleEarnings();
    UserManager::Instance().TrySave();
    if (BattleKind() == DUNGEON_TYPE::BOSS) co_await ShowBossDrop();
    co_await Delay(150ms);
    TSManager::Instance().PlaySfx("sfx_battle_end");
}

Task<> UIManager::ShowBossDrop() {
    const std::vector<int>& drop = GameManager::Instance().GetBossDrop();
    // A roll that failed has been logged, and there is nothing to reveal.
    if (drop.empty()) co_return;
    const Ref<BossResultDialog> dialog = OpenDialog<BossResultDialog>("boss_result_dialog", DIALOG_TYPE::NOTICE);
    dialog->SetData(drop);
    co_await NextFrame();
    if (dialog) dialog->Show();
}

void UIManager::OnClickExit() {
    if (std::exchange(_exit, true)) return;
    LeaveFirstBattle();
    Exit(1);
}

void UIManager::OnClickExitWithAd() {
    if (std::exchange(_exit, true)) return;
    const float ratio = 2 + UserManager::Instance().GetStatMultiplier(STAT_TYPE::INC_AD_REWARD);
    // The ad may still show when its reward is earned, and the game may end under it.
    const auto onEarned = [this, ratio] {
        Pay(ratio);
        UserManager::Instance().TrySave();
    };
    const auto onClosed = [this, ratio](bool isRewarded) {
        _exit = isRewarded;
        if (!isRewarded) return;
        LeaveFirstBattle();
        Exit(ratio);
    };
    AdManager::Instance().ShowAd("인게임 - 보상2배", WhileAlive(this, onClosed), WhileAlive(this, onEarned));
}

void UIManager::Exit(float rewardRatio) {
    UserManager& users = UserManager::Instance();
    SceneStack::Instance().Clear();
    if (IsNormalBattle()) {
        if (HasEarnedCoins()) users.IsShowCoinParticleMain = true;
        Pay(rewardRatio);
    } else {
        SceneStack::Instance().Push(MAIN_SCENE);
    }
    // Asked for first, so that a save that fails does not strand the player here.
    LoadScene(IsNormalBattle() ? MAIN_SCENE : DUNGEON_SCENE);
    users.TrySave();
}

// Once the battle has ended its coins are the player's: the result panel pays them as it shows, and so does a quit or a
// trip to the background before it shows, as Collect would. The panel's buttons then pay only what they add.
void UIManager::SettleEarnings() {
    if (!IsNormalBattle() || GameManager::Instance().GetGameState() != GAME_STATE::END) return;
    LeaveFirstBattle();
    if (HasEarnedCoins()) Pay(1);
}

void UIManager::Pay(float rewardRatio) {
    const float ratio = Limits::Bounded(rewardRatio, 1, Limits::MOST_REWARD_RATIO);
    if (ratio <= _paidRatio) return;
    User().EarnCoin(GameManager::Instance().GetEarnedCoin() * (ratio - std::exchange(_paidRatio, ratio)),
                    "the battle's coins");
}

}  // namespace battle
