/*
 * Runs a summoning tab for whichever SummonKind it was built with. A pull by gems or by an ad
 * draws through the kind, saves, then redraws the tab and hands the drawn items to the result
 * callback. A redraw has the subclass fill the cells first, since the notice and the count are
 * taken from them.
 */
#include "lobby/inventory/summon_fragment.h"

#include <fmt/core.h>

#include "lobby/inventory/owned_items.h"
#include "model/record/events.h"
#include "platform/core/number_format.h"
#include "platform/core/terms.h"
#include "platform/scene/stage.h"
#include "shell/ads/ad_manager.h"
#include "shell/etc_manager.h"

namespace lobby {
namespace {

constexpr int SUMMONS_PER_LEVEL = 10;

std::string SummonCaption(int count) { return Localize("MainScene/cd_6", {{"count", std::to_string(count)}}); }

}  // namespace

void SummonFragment::Bind(Binder& binder) {
    // The nodes are named after their tab: cardInfoText, skillInfoText.
    const auto bind = [&](const char* name, auto& field) { binder.Field(_kind.name + name, field); };
    // Each of these names gets the kind's name in front, so a new field here needs a node for
    // every kind. The names in the BIND below are the same in all tabs.
    bind("InfoText", infoText);
    bind("PullAdCountText", pullAdCountText);
    bind("Pull1CountText", pull1CountText);
    bind("Pull10CountText", pull10CountText);
    bind("PullAdCostText", pullAdCostText);
    bind("Pull1CostText", pull1CostText);
    bind("Pull10CostText", pull10CostText);
    bind("SummonCountProgress", summonCountProgress);
    bind("SummonCountText", summonCountText);
    bind("SummonLv", summonLv);
    BIND(emptyNotice, summon1Btn, summonAdBtn, scrollContent, invenItemPrefab);
    BIND_HANDLERS(OnClickPull, OnClickAdPull, OnClickInfo, OnClickStat);
}

// The layout is on while the cells are filled and for one frame after, then off until the next
// redraw.
Task<> SummonFragment::RefreshUI() {
    _layout.SwitchOn();
    FillList();
    emptyNotice->SetActive(_cells.empty());
    infoText->SetText(
        Localize("MainScene/cd_5", {{"count", std::to_string(_cells.size())}, {"max", std::to_string(TableSize())}}));
    RefreshButtons();
    RefreshSummonLevel();
    co_await NextFrame();
    _layout.SwitchOff();
}

InvenItem& SummonFragment::CellAt(size_t position) {
    // Only the position just past the end makes a cell, so FillList has to ask for positions in
    // order: 0, 1, 2. Skipping ahead makes at() throw.
    if (position == _cells.size()) _cells.emplace_back(&Instantiate<InvenItem>(invenItemPrefab, scrollContent.Get()));
    return *_cells.at(position);
}

void SummonFragment::RefreshButtons() {
    pull1CountText->SetText(SummonCaption(1));
    pull10CountText->SetText(SummonCaption(10));
    pull1CostText->SetText(FormatGrouped(Const::PULL_COST));
    pull10CostText->SetText(FormatGrouped(10 * Const::PULL_COST));

    // The ad button takes the place of the single gem pull, so just one of the two shows. The pull
    // of ten stays either way.
    const bool offersAd = AdManager::Instance().IsAdLoaded() && _kind.AdsLeft() > 0;
    summonAdBtn->SetActive(offersAd);
    summon1Btn->SetActive(!offersAd);
    if (!offersAd) return;
    pullAdCountText->SetText(SummonCaption(1));
    pullAdCostText->SetText(fmt::format("{}/{}", _kind.AdsLeft(), Const::AD_SUMMON_LIMIT));
}

void SummonFragment::RefreshSummonLevel() {
    const int level = _kind.Level();
    const int done = _kind.CountInLevel();
    // Each level needs ten more summons than the one before. At level 3 that is 30, so 12 done
    // fills 0.4 of the bar and reads "12/30".
    const int needed = level * SUMMONS_PER_LEVEL;
    const bool isMax = level >= Const::PULL_MAX_LV;
    summonCountProgress->fillAmount = isMax ? 1 : static_cast<float>(done) / static_cast<float>(needed);
    summonCountText->SetText(isMax ? "MAX" : fmt::format("{}/{}", done, needed));
    summonLv->SetText(fmt::format("Lv.<color=#1DBD64>{}</color>", level));
}

void SummonFragment::OnClickPull(int count) {
    const int price = count * Const::PULL_COST;
    // Without enough gems the pull ends here, before anything is charged or drawn.
    if (!CheckGems(price)) return;
    User().AddGem(-price);
    const std::vector<int> drawn = _kind.Summon(count);
    // Saving after both the charge and the draw keeps the two together in one save.
    UserManager::Instance().TrySave();
    ShowSummoned(drawn);
    Utils::SendEventWithFirst("pull_" + _kind.name, {"count", std::to_string(count)});
}

void SummonFragment::OnClickAdPull() {
    // The callback may run after the tab is gone, so it doesn't capture this. The kind is bound to
    // the SummonKind object itself, not to the tab's member, and the tab goes along as a Ref that
    // can be tested.
    AdManager::Instance().ShowAd(_kind.adPlacement, [&kind = _kind, tab = Ref(this)](bool isRewardReceived) {
        RewardAction(EtcManager::Instance(), kind, tab, isRewardReceived);
    });
}

Task<> SummonFragment::RewardAction(TaskOwner&, const SummonKind& kind, Ref<SummonFragment> tab,
                                    bool isRewardReceived) {
    if (!isRewardReceived) co_return;
    co_await NextFrame();
    const std::vector<int> drawn = kind.Summon(1);
    kind.CountAd();
    UserManager::Instance().TrySave();
    // All that the player is owed is drawn, counted and saved by now. What follows only touches
    // the screen and needs a living tab.
    if (!tab) co_return;
    tab->ShowSummoned(drawn);
    tab->OfferNextAd();
}

// The next ad only starts to load as the last one closes, which is too late for the redraw.
Task<> SummonFragment::OfferNextAd() {
    co_await Until([] { return AdManager::Instance().IsAdLoaded(); });
    // Redraws just the buttons. If the ad limit has been reached meanwhile, the gem button stays.
    RefreshButtons();
}

void SummonFragment::ShowSummoned(const std::vector<int>& drawn) {
    RefreshUI();
    if (_pullResultCallback) _pullResultCallback(drawn);
}

void SummonFragment::OnClickInfo() {
    if (_pullRateCallback) _pullRateCallback(_kind.type);
}

void SummonFragment::OnClickStat() {
    if (_statInfoCallback) _statInfoCallback(_kind.type);
}

}  // namespace lobby
