/*
 * Lights the marks on the home's buttons while something waits behind them. Start hides the mark
 * and hands over to Watch, which decides when Check asks the subclass's IsDue. Two subclasses
 * replace the endless loop with a single look.
 */
#include "lobby/home/red_dot_checkers.h"

#include "lobby/inventory/summon_kind.h"
#include "lobby/progress.h"
#include "lobby/roulette/spin_limits.h"
#include "lobby/store/store_shelves.h"
#include "shell/ads/ad_manager.h"

namespace lobby {

void RedDotChecker::Start() {
    // Watch may wait before its first Check, as the inventory's does for an ad, so the mark must
    // start hidden.
    redDot->SetActive(false);
    Watch();
}

Task<> RedDotChecker::Watch() {
    for (;;) {
        Check();
        co_await Delay(1000ms);
    }
}

bool Menu_Inventory_Chcker::IsDue() const {
    const int myIndex = UserManager::Instance().GetMyIndex();
    return (myIndex >= Const::CARD_OPEN_LV && CARD_SUMMON.AdsLeft() > 0) ||
           (myIndex >= Const::SKILL_OPEN_LV && SKILL_SUMMON.AdsLeft() > 0);
}

Task<> Menu_Inventory_Chcker::Watch() {
    co_await Until([] { return AdManager::Instance().IsAdLoaded(); });
    Check();
}

bool Menu_Store_Checker::IsDue() const { return HasEvolved() && HasGiftOnOffer(); }

Task<> Menu_Store_Checker::Watch() {
    Check();
    co_return;
}

bool Menu_Upgrade_Chcker::IsDue() const { return CanAdvance(); }

bool RouletteChecker::IsDue() const { return IsSpinReady(false) || IsSpinReady(true); }

}  // namespace lobby
