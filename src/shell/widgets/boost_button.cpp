/*
 * Shows the boost time that is left, or the price of a new boost, and grants one on a tap. The
 * first is free and later ones need an ad watched to its reward; both paths end in GrantBoost.
 * CheckBoost redraws in an endless loop, so the label follows the record as the time runs down.
 */
#include "shell/widgets/boost_button.h"

#include <fmt/core.h>

#include <cmath>

#include "model/constants.h"
#include "model/record/events.h"
#include "model/record/user_manager.h"
#include "model/text/item_text.h"
#include "shell/ads/ad_manager.h"

namespace shell {
namespace {

// The boost is granted even if the button has gone meanwhile.
void GrantBoost(const Ref<BoostButton>& button, const std::string& event) {
    User().AddLeftBoostTime(Const::AD_BOOST_TIME);
    if (button) button->RefreshUI();
    Utils::SendEventWithFirst(event);
}

}  // namespace

void BoostButton::Bind(Binder& binder) {
    BIND(adIcon, freeIcon, timeText, timeFrame, timeFrameSprite, freeFrameSprite);
    BIND_HANDLERS(OnClick);
}

Task<> BoostButton::CheckBoost() {
    for (;;) {
        RefreshUI();
        co_await UnscaledDelay(1000ms);
    }
}

void BoostButton::RefreshUI() {
    const bool isBoosting = User().GetLeftBoostTime() > 0;
    const bool isFree = User().IsFirstBoost();
    // Floored before the split, so that 59.7 seconds can't round up to "0m 60s"; 125.7 reads "2m
    // 5s". Below one second the boost still counts as running and reads "0m 0s".
    const float seconds = std::floor(User().GetLeftBoostTime());
    const char* price = isFree ? "Free" : "Ad";
    freeIcon->SetActive(!isBoosting && isFree);
    adIcon->SetActive(!isBoosting && !isFree);
    timeText->SetText(isBoosting ? fmt::format("{:.0f}m {:.0f}s", std::floor(seconds / 60), std::fmod(seconds, 60))
                                 : price);
    timeText->color = isBoosting ? WHITE : Utils::HexToColor("#88644E");
    timeFrame->sprite = isBoosting ? timeFrameSprite : freeFrameSprite;
}

void BoostButton::OnClick() {
    if (User().GetLeftBoostTime() > 0) return;
    if (User().IsFirstBoost()) {
        User().SetFirstBoost(false);
        return GrantBoost(this, "free_boost");
    }
    // The callback holds a Ref instead of a bare this, so GrantBoost can tell whether the button
    // still exists.
    AdManager::Instance().ShowAd("게임 속도 부스트", [self = Ref(this)](bool isEarned) {
        if (isEarned) GrantBoost(self, "boost");
    });
}

}  // namespace shell
