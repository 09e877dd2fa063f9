// The bucket of fish, the bar that fills towards the next one, and the ad that brings a catch.

#include <algorithm>

#include "battle/game_manager.h"
#include "battle/lineup.h"
#include "battle/screen/ui_manager.h"
#include "model/rules/summon_costs.h"
#include "shell/ads/ad_manager.h"
#include "shell/sound/ts_manager.h"

namespace battle {
namespace {

size_t BucketLevel(int cost) {
    try {
        return cost >= SummonCost(1) ? 2 : cost >= SummonCost(0) ? 1 : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

void UIManager::UpdateCostUI() {
    const int cost = GameManager::Instance().GetCost();
    _costText->SetText(std::to_string(cost));
    for (const Ref<Card>& card : _cardList) {
        if (card->IsShown()) card->RefreshUI();
    }
    bucket->sprite = bucketSprites.at(BucketLevel(cost));
    CheckTutorial();
}

void UIManager::UpdateCostProgress() {
    const float progress = GameManager::Instance().GetCostProgress();
    if (_prevCostProgress > progress) _prevCostProgress = 0;
    const float fill = _prevCostProgress + (progress - _prevCostProgress) * Clock::DeltaTime();
    _costProgressImage->fillAmount = std::clamp(fill, 0.0f, 1.0f);
    _prevCostProgress = progress;
}

// The fish's own clip hides it again.
Task<> UIManager::CheckFishUI() {
    const GameManager& game = GameManager::Instance();
    if (_isWaitFish || game.GetMaxCostTime() - game.GetCostTime() > 1 || fishObj->IsActiveSelf()) co_return;
    TSManager::Instance().PlaySfx("sfx_fishing");
    fishObj->SetActive(true);
    _isWaitFish = true;
    co_await Delay(3s);
    _isWaitFish = false;
}

void UIManager::CheckFishSpeedUp() { fishSpeedUpObj->SetActive(GameManager::Instance().GetCpsUpLeftTime() > 0); }

void UIManager::ShowAdIcon() {
    adObj->SetActive(true);
    adRewardCount->SetText("+" + std::to_string(Utils::GetAdRewardCount_Fish()));
}

void UIManager::OnClickAd() {
    _isAdWatching = true;
    const auto onClosed = [this](bool isRewarded) {
        _isAdWatching = false;
        if (!isRewarded) return;
        adObj->SetActive(false);
        ShowAdReward(Utils::GetAdRewardCount_Fish());
    };
    AdManager::Instance().ShowAd("인게임 - 생선", WhileAlive(this, onClosed));
}

void UIManager::ShowAdReward(int amount) {
    adParticle->count = amount;
    adParticle->Play();
    TSManager::Instance().PlaySfx("sfx_reward_fishing");
}

// An icon brings a fish, or more when a catch is larger than the icons that the screen lets fly.
void UIManager::AdParticleReached() {
    TSManager::Instance().PlayOneTime("sfx_reward_fishing_move");
    GameManager::Instance().AddCost(adParticle->Arriving());
    bucketAnimation->Restart();
}

}  // namespace battle
