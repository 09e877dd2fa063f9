#include "lobby/home/red_dot_checkers.h"

#include <algorithm>

#include "lobby/progress.h"
#include "model/rules/purchases.h"
#include "shell/ads/ad_manager.h"

namespace lobby {
namespace {

bool IsOnOffer(const StoreData& product) {
    if (product.category == Const::PACKAGE_GEM) return true;
    return product.category == Const::PACKAGE_NORMAL &&
           User().GetMyAge() + 10 * User().GetTimeLine() >= product.age + 10 * product.time_line;
}

bool IsGiftLeft(const RowPtr<StoreData>& product) {
    const bool isGift = product->price_type == PRICE_TYPE::FREE || product->price_type == PRICE_TYPE::AD;
    return isGift && IsOnOffer(*product) && Utils::GetLeftBuyCnt(product->index) > 0;
}

bool HaveSecondsPassed(int seconds, UtcTime since) { return Clock::UtcNow() - since >= std::chrono::seconds(seconds); }

}  // namespace

void RedDotChecker::Start() {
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
    return (myIndex >= Const::CARD_OPEN_LV && User().GetAdCardSummonCount() < Const::AD_SUMMON_LIMIT) ||
           (myIndex >= Const::SKILL_OPEN_LV && User().GetAdSkillSummonCount() < Const::AD_SUMMON_LIMIT);
}

Task<> Menu_Inventory_Chcker::Watch() {
    co_await Until([] { return AdManager::Instance().IsAdLoaded(); });
    Check();
}

bool Menu_Store_Checker::IsDue() const {
    return (User().GetTimeLine() > 0 || User().GetMyAge() > 0) && std::ranges::any_of(StoreData::List(), IsGiftLeft);
}

Task<> Menu_Store_Checker::Watch() {
    Check();
    co_return;
}

bool Menu_Upgrade_Chcker::IsDue() const { return CanAdvance(); }

bool RouletteChecker::IsDue() const {
    UserData& user = User();
    const bool isFreeSpinReady = user.GetFreeRouletteCount() < Const::ROULETTE_MAX_FREE_COUNT &&
                                 HaveSecondsPassed(Const::ROULETTE_FREE_COOLTIME_SEC, user.GetFreeRouletteDate());
    return isFreeSpinReady || HaveSecondsPassed(Const::ROULETTE_AD_COOLTIME_SEC, user.GetAdRouletteDate());
}

}  // namespace lobby
