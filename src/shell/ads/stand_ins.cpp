/*
 * Shows the local ad and purchase services' requests as game UI and passes the player's answers
 * back. AdCard stops the clock, counts down in unscaled time and reports the reward at zero, then
 * restores the clock when it is closed. PurchaseSheet turns its two ways of closing into a yes or
 * a no.
 */
#include "shell/ads/stand_ins.h"

#include <cmath>

#include "platform/core/terms.h"
#include "shell/dialogs/dialog_manager.h"

namespace shell {
namespace {

constexpr float AD_SECONDS = 3;

}  // namespace

void AdCard::Present(AdShowing showing) {
    AdCard& card = Instantiate<AdCard>("ad_card");
    Stage::Instance().Keep(card.GetNode());
    card._showing = std::move(showing);
    card._secondsLeft = AD_SECONDS;
}

void AdCard::Bind(Binder& binder) {
    BIND(progress, countdown, collectBtn);
    BIND_HANDLERS(OnClickCard, OnClickCloseAd);
}

void AdCard::LateUpdate() {
    // Every frame, since the battle's boost sets the scale again each second.
    if (Clock::TimeScale() != 0) _heldTimeScale = Clock::TimeScale();
    Clock::SetTimeScale(0);

    const bool wasRunning = _secondsLeft > 0;
    _secondsLeft = std::max(0.0f, _secondsLeft - Clock::UnscaledDeltaTime());
    // Holds only in the frame where the countdown reaches zero, so the reward is reported once.
    if (wasRunning && _secondsLeft == 0 && _showing.earn) _showing.earn();
    // With 0.75 of the 3 seconds left, the bar is 0.75 full and the countdown, rounded up, shows
    // 1.
    progress->fillAmount = 1 - _secondsLeft / AD_SECONDS;
    const std::string seconds = std::to_string(static_cast<int>(std::ceil(_secondsLeft)));
    countdown->SetText(_secondsLeft > 0 ? Localize("Common/ad_countdown", {{"second", seconds}})
                                        : Localize("Common/ad_earned"));
    collectBtn->SetActive(_secondsLeft == 0);
}

void AdCard::OnClickCloseAd() {
    // Zero means that no running scale was ever seen, so there is none to restore.
    if (_heldTimeScale != 0) Clock::SetTimeScale(_heldTimeScale);
    SetShown(false);
    GetNode().Destroy();
    _showing.close(_secondsLeft == 0);
}

void PurchaseSheet::Present(const PurchaseOffer& offer) {
    auto& sheet = OpenDialog<PurchaseSheet>("purchase_sheet", DIALOG_TYPE::NOTICE);
    sheet.productText->SetText(Localize("Store/" + offer.product.name));
    sheet.priceText->SetText(offer.price);
    // A dialog closes once, so at most one of these two answers is given.
    sheet.SetOnOkay([answer = offer.answer] { answer(true); });
    sheet.SetOnClose([answer = offer.answer] { answer(false); });
}

void PurchaseSheet::Bind(Binder& binder) {
    BaseDialog::Bind(binder);
    BIND(productText, priceText);
}

}  // namespace shell
