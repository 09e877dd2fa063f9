/*
 * Works out coins for the time since the stored reward date and grants them. Start shows the
 * amount and makes the single reward the close callback; the ad button grants a larger one and
 * then closes without that callback. Either way GetReward pays, stores the date, saves, and only
 * then tells the caller.
 */
#include "shell/dialogs/offline_reward_dialog.h"

#include <fmt/core.h>

#include <algorithm>

#include "model/constants.h"
#include "model/record/events.h"
#include "model/record/user_manager.h"
#include "model/rules/prices.h"
#include "model/text/alphabetic_notation.h"
#include "platform/core/number_format.h"
#include "platform/core/terms.h"
#include "shell/ads/ad_manager.h"
#include "shell/sound/ts_manager.h"

namespace shell {
namespace {

// One kill's worth of coins for every half hour.
constexpr double MINUTES_PER_KILL = 30;

// Never negative, also when the clock was set back.
double MinutesAway() {
    const double minutes = Seconds(Clock::UtcNow() - User().GetOfflineRewardDate()) / 1min;
    return std::clamp<double>(minutes, 0, Const::MAX_OFFLINE_REWARD_TIME);
}

std::string AmountText(LargeNumber amount) {
    // So amounts of a million or more go to the alphabetic form.
    const bool isWrittenOut = amount.Magnitude() >= 0 && amount.Magnitude() <= 2 && amount < 1'000'000;
    return isWrittenOut ? FormatGrouped(amount.ToDouble()) : ToAlphabet(amount);
}

}  // namespace

void OfflineRewardDialog::Bind(Binder& binder) {
    BaseDialog::Bind(binder);
    BIND(time, rewardAmont, confetti);
    BIND_HANDLERS(OnClickReward2x);
}

void OfflineRewardDialog::Start() {
    BaseDialog::Start();
    // For 135 minutes the text gets "02" and "15".
    const int minutes = static_cast<int>(MinutesAway());
    time->SetText(Localize(
        "Dialog/dl_or_2", {{"hour", fmt::format("{:02}", minutes / 60)}, {"min", fmt::format("{:02}", minutes % 60)}}));
    rewardAmont->SetText(AmountText(GetRewardAmount()));
    // Replaces the whole list, so close callbacks added before Start are dropped.
    _onCloseAction = {[this] { GetReward(1); }};
    ShowConfetti();
    TSManager::Instance().PlaySfx("sfx_offline_reward_effect");
}

Task<> OfflineRewardDialog::ShowConfetti() {
    co_await Frames(16);
    confetti->SetActive(true);
}

LargeNumber OfflineRewardDialog::GetRewardAmount() {
    // Ninety minutes away pay for three kills, and part of a half hour pays its share.
    return Utils::GetCoinPerEnemyKill(0, User().GetMaxEnemyAge() - 1) * MinutesAway() / MINUTES_PER_KILL;
}

void OfflineRewardDialog::GetReward(float ratio) {
    // Must be worked out before the date is stored below, since the amount depends on that date.
    const LargeNumber coins = GetRewardAmount() * ratio;
    User().EarnCoin(coins, "the offline reward");
    User().SaveOfflineRewardDate();
    UserManager::Instance().TrySave();
    if (_rewardAction) _rewardAction();
    Utils::SendEventWithFirst("offline_reward", {"amount", ToAlphabet(coins)});
}

void OfflineRewardDialog::OnClickReward2x() {
    // Ignores further taps until the ad has reported back.
    if (std::exchange(_isAdPending, true)) return;
    AdManager::Instance().ShowAd("오프라인 보상 2배", WhileAlive(this, [this](bool isEarned) {
                                     _isAdPending = false;
                                     // If the dialog was closed under the ad, the single reward
                                     // has already been paid.
                                     if (!isEarned || IsClosed()) return;
                                     // A multiplier of 0.5 pays 2.5 times the amount.
                                     GetReward(2 + UserManager::Instance().GetStatMultiplier(STAT_TYPE::INC_AD_REWARD));
                                     // Close skips the close callbacks, so the single reward is
                                     // not paid on top.
                                     Close();
                                 }));
}

}  // namespace shell
