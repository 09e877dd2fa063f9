/*
 * Runs the roulette dialog, with its free and ad spins, their cooldowns and a bonus after a set
 * number of spins. A spin picks its piece and puts the prize on the record at once; the animation,
 * confetti and reward alerts only present what is already granted. The buttons are redrawn around
 * each spin and once a second, so that the cooldown texts keep moving.
 */
#include "lobby/roulette/roulette_dialog.h"

#include <fmt/core.h>

#include "lobby/roulette/spin_limits.h"
#include "platform/core/log.h"
#include "platform/core/number_format.h"
#include "platform/core/terms.h"
#include "shell/ads/ad_manager.h"
#include "shell/etc_manager.h"
#include "shell/items/item_look.h"
#include "shell/sound/ts_manager.h"

namespace lobby {
namespace {

int SpinsTowardBonus() { return User().GetRouletteTotalCount() % Const::ROULETTE_MAX_BONUS_COUNT; }

std::string ButtonText(bool isAd) {
    if (const Seconds left = CoolDownLeft(isAd); left > 0s) {
        // Fractions of a second are dropped, and 125 seconds become minute 2, second 5.
        const auto seconds = static_cast<int64_t>(left.count());
        return Localize("Common/left_time",
                        {{"minute", std::to_string(seconds / 60)}, {"second", std::to_string(seconds % 60)}});
    }
    return isAd ? "AD" : fmt::format("{}/{}", FreeSpinsLeft(), Const::ROULETTE_MAX_FREE_COUNT);
}

// Tells whether the spin earned the bonus as well.
bool GrantSpin(int rewardIdx, bool isAd) {
    UserManager& manager = UserManager::Instance();
    manager.SaveReaward(rewardIdx);
    User().AddRouletteCount(isAd);
    // Read after the spin is counted. If the bonus took 10 spins, the tenth would bring the
    // remainder back to 0. Before the count, a player with no spins at all would also read 0.
    const bool hasBonus = SpinsTowardBonus() == 0;
    if (hasBonus) manager.SaveReaward(Const::ROULETTE_BONUS_REWARD_INDEX);
    // Comes last, so that the prize, the count and any bonus are in the same save.
    manager.TrySave();
    return hasBonus;
}

}  // namespace

void RouletteDialog::Bind(Binder& binder) {
    BaseDialog::Bind(binder);
    BIND(roulette, confetti, freeBtn, freeBtnText, freeRedDot, adBtn, adBtnText, adRedDot);
    BIND(bonusProgress, bonusIcon, bonusAmount);
    BIND_HANDLERS(OnClickSpin);
}

void RouletteDialog::Start() {
    const RowPtr<RewardData> bonus = RewardData::Get(Const::ROULETTE_BONUS_REWARD_INDEX);
    bonusIcon->sprite = RewardIcon(*bonus);
    bonusAmount->SetText(FormatGrouped(bonus->amount));
    ShowBonusProgress(SpinsTowardBonus());
    RefreshBtn();
    // Loops without end and isn't awaited, so Start goes on past it.
    CheckButtonLeftTime();
    BaseDialog::Start();
}

bool RouletteDialog::CanSpin(bool isAd) const { return !roulette->IsSpinning() && IsSpinReady(isAd); }

void RouletteDialog::OnClickSpin(bool isAd) {
    if (!isAd) {
        // A free spin needs no check here, as GoSpin makes its own. An ad spin is checked before
        // the ad is shown, and again in GoSpin, since things can change while it plays.
        GoSpin(false);
    } else if (CanSpin(true)) {
        AdManager::Instance().ShowAd("광고 룰렛", WhileAlive(this, [this](bool isEarned) {
                                         if (isEarned) GoSpin(true);
                                     }));
    }
}

Task<> RouletteDialog::GoSpin(bool isAd) {
    if (!CanSpin(isAd)) co_return;
    TSManager::Instance().PlaySfx("sfx_roulette");
    // The flag is shared because both the wheel's callback and this coroutine hold it, and either
    // may be the last to let go.
    const auto isDone = std::make_shared<bool>(false);
    roulette->Spin([isDone](const RoulettePieceData&) { *isDone = true; });

    const int rewardIdx = Const::ROULETTE_REWARD.at(roulette->GetSelectedIndex());
    // Granted while the wheel still turns, so the prize doesn't depend on the dialog staying open
    // until it stops.
    const bool hasBonus = GrantSpin(rewardIdx, isAd);
    RefreshBtn();
    // On a bonus spin the remainder is already 0 and would light nothing, so the full row is shown
    // until the wheel has stopped and is cleared after that.
    ShowBonusProgress(hasBonus ? Const::ROULETTE_MAX_BONUS_COUNT : SpinsTowardBonus());

    co_await Until([isDone] { return *isDone; });
    // Neither this nor the reward dialog is awaited, so the confetti and the alert run side by
    // side.
    ShowConfetti();
    ShowRewardDialog(rewardIdx, hasBonus);
    if (hasBonus) ShowBonusProgress(0);
}

// An error ends this refresh alone, and the next one, a second later, tries again. The log tells of each error once,
// not once a second.
void RouletteDialog::RefreshBtn() {
    try {
        ShowSpinButtons();
    } catch (const std::exception& error) {
        if (error.what() == _refreshError) return;
        _refreshError = error.what();
        LogError("the wheel's buttons could not be refreshed: {}", _refreshError);
    }
}

void RouletteDialog::ShowSpinButtons() {
    freeBtnText->SetText(ButtonText(false));
    // The button and its red dot use the same test, so both go off while the wheel turns,
    // whichever kind of spin started it.
    freeBtn->SetEnable(CanSpin(false));
    freeRedDot->SetActive(CanSpin(false));

    adBtnText->SetText(ButtonText(true));
    adBtn->SetEnable(CanSpin(true));
    adRedDot->SetActive(CanSpin(true));
}

void RouletteDialog::ShowBonusProgress(int litCount) {
    // A count beyond the number of markers lights them all.
    for (int i = 0; i < std::ssize(bonusProgress); ++i) bonusProgress[i]->SetActive(i < litCount);
}

Task<> RouletteDialog::CheckButtonLeftTime() {
    for (;;) {
        co_await Delay(1000ms);
        RefreshBtn();
    }
}

Task<> RouletteDialog::ShowConfetti() {
    TSManager::Instance().PlaySfx("sfx_roulette_firework");
    confetti->SetActive(true);
    co_await Delay(500ms);
    // Brings the buttons back half a second after the stop at the latest, instead of leaving them
    // to the one-second refresh.
    RefreshBtn();
    co_await Delay(3000ms);
    confetti->SetActive(false);
}

Task<> RouletteDialog::ShowRewardDialog(int rewardIdx, bool hasBonus) {
    co_await Delay(500ms);
    // Awaited, unlike the bonus alert, so that the bonus is shown only once this one has finished.
    co_await EtcManager::Instance().ShowItemAlertDialog(rewardIdx, "", true);
    if (hasBonus) EtcManager::Instance().ShowItemAlertDialog(Const::ROULETTE_BONUS_REWARD_INDEX, "", true);
}

}  // namespace lobby
