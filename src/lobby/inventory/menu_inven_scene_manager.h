#pragma once

#include "lobby/base_manager.h"
#include "lobby/inventory/inven_card_fragment.h"
#include "lobby/inventory/inven_skill_fragment.h"
#include "lobby/inventory/pull_result.h"
#include "shell/widgets/tab.h"

namespace lobby {

// The inventory: tabs for cards, skills, the hero and research. Leaving it takes the new marks off all items.
class Menu_InvenSceneManager : public BaseManager {
public:
    // Covers the tab while it has not opened yet. Throws std::out_of_range for a tab that does not exist.
    void CheckLock(int tabIndex);
    // Marks the tabs that have ad summons left, until it first finds no ad loaded.
    Task<> CheckAdRedDot();
    void ShowPullRateInfo(INVEN_TYPE type);
    void ShowStatusInfo(INVEN_TYPE type);
    void ShowCardPullResult(const std::vector<int>& cardIndexes);
    void ShowSkillPullResult(const std::vector<int>& skillIndexes);

protected:
    void Bind(Binder& binder) override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowTab(int tabIndex);
    void Connect(SummonFragment& fragment, SummonFragment::PullResultCallback showResult);

    Ref<Tab> tab;
    std::vector<Ref<Node>> tabFrames;
    Ref<InvenCardFragment> cardFragment;
    Ref<InvenSkillFragment> skillFragment;
    Ref<Node> lockFragment;
    Ref<Text> lockText;
    Ref<PullResult> pullResult;
    TemplateKey pullRateDialogPrefab;
    TemplateKey statInfoDialogPrefab;
};

}  // namespace lobby
