#pragma once

#include "lobby/inventory/list_layout.h"
#include "lobby/inventory/summon_kind.h"

namespace lobby {

// The body of the card and skill tabs: the list of what is owned, and summoning by gems or by an ad.
class SummonFragment : public Component {
public:
    using PullResultCallback = std::function<void(const std::vector<int>&)>;
    using InfoCallback = std::function<void(INVEN_TYPE)>;

    Task<> RefreshUI();
    void SetPullResultCallback(PullResultCallback callback) { _pullResultCallback = std::move(callback); }
    void SetPullRateCallback(InfoCallback callback) { _pullRateCallback = std::move(callback); }
    void SetStatInfoCallback(InfoCallback callback) { _statInfoCallback = std::move(callback); }

    void OnClickPull(int count);
    void OnClickAdPull();
    void OnClickInfo();
    void OnClickStat();

protected:
    explicit SummonFragment(const SummonKind& kind) : _kind(kind) {}

    void Bind(Binder& binder) override;
    void Awake() override { _layout.Take(*scrollContent); }
    void Start() override { RefreshUI(); }

    // Shows each owned item in its CellAt.
    virtual void FillList() = 0;
    virtual size_t TableSize() const = 0;
    // Makes the cell when the list first grows that long.
    InvenItem& CellAt(size_t position);

    std::vector<Ref<InvenItem>> _cells;
    Ref<Node> emptyNotice;

private:
    // A watched ad pays also when the tab has gone meanwhile, so the flow has an owner that outlives scenes.
    static Task<> RewardAction(TaskOwner& owner, const SummonKind& kind, Ref<SummonFragment> tab,
                               bool isRewardReceived);
    Task<> OfferNextAd();
    void ShowSummoned(const std::vector<int>& drawn);
    void RefreshButtons();
    void RefreshSummonLevel();

    Ref<Text> infoText;
    Ref<Text> pullAdCountText;
    Ref<Text> pull1CountText;
    Ref<Text> pull10CountText;
    Ref<Text> pullAdCostText;
    Ref<Text> pull1CostText;
    Ref<Text> pull10CostText;
    Ref<Image> summonCountProgress;
    Ref<Text> summonCountText;
    Ref<Text> summonLv;
    Ref<Node> summon1Btn;
    Ref<Node> summonAdBtn;
    Ref<Node> scrollContent;
    TemplateKey invenItemPrefab;

    const SummonKind& _kind;
    ListLayout _layout;
    PullResultCallback _pullResultCallback;
    InfoCallback _pullRateCallback;
    InfoCallback _statInfoCallback;
};

}  // namespace lobby
