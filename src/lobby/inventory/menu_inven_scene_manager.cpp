/*
 * Runs the inventory's tabs: it switches their frames, covers those still locked, and opens the
 * windows that the card and skill fragments ask for. The fragments reach it through callbacks set
 * in Start; rates and stats share one handler each, told apart by INVEN_TYPE, while drawn items
 * have one for cards and one for skills. Both kinds of result appear in the same PullResult.
 */
#include "lobby/inventory/menu_inven_scene_manager.h"

#include "lobby/inventory/card_pull_rate_dialog.h"
#include "lobby/inventory/stat_dialogs.h"
#include "model/text/item_text.h"
#include "shell/ads/ad_manager.h"
#include "shell/dialogs/dialog_manager.h"

namespace lobby {
namespace {

// These index both INVEN_TAB_OPEN_LVS and the red dots of the tab bar, so all must keep the same
// order.
constexpr int CARD_TAB = 0;
constexpr int SKILL_TAB = 1;

// The at() is what makes CheckLock throw for an unknown tab, and lets it index the same table
// unchecked afterwards.
bool IsOpen(int tabIndex) { return UserManager::Instance().GetMyIndex() >= Const::INVEN_TAB_OPEN_LVS.at(tabIndex); }

// Fits a dialog that has both SetCard and SetSkill. A type other than CARD takes the skill branch.
template <class Dialog>
void OpenFor(INVEN_TYPE type, const TemplateKey& key) {
    Dialog& dialog = OpenDialog<Dialog>(key, DIALOG_TYPE::DEFAULT);
    if (type == INVEN_TYPE::CARD) {
        dialog.SetCard();
    } else {
        dialog.SetSkill();
    }
}

}  // namespace

void Menu_InvenSceneManager::Bind(Binder& binder) {
    BIND(tab, tabFrames, cardFragment, skillFragment, lockFragment, lockText, pullResult);
    BIND(pullRateDialogPrefab, statInfoDialogPrefab);
}

void Menu_InvenSceneManager::Start() {
    tab->SetOnClickTab([this](int tabIndex) { ShowTab(tabIndex); });
    Connect(*cardFragment, [this](const std::vector<int>& drawn) { ShowCardPullResult(drawn); });
    Connect(*skillFragment, [this](const std::vector<int>& drawn) { ShowSkillPullResult(drawn); });
    // Not awaited: the watch goes on by itself while Start finishes.
    CheckAdRedDot();
    // Sets only the cover; unlike ShowTab, it leaves the frames as they are.
    CheckLock(CARD_TAB);
}

void Menu_InvenSceneManager::OnDestroy() {
    UserManager& manager = UserManager::Instance();
    // The tabs read these lists whenever they mark their cells, so they are emptied only when the
    // scene goes away.
    manager.NewCardList.clear();
    manager.NewSkillList.clear();
    manager.NewEquipmentList.clear();
    BaseManager::OnDestroy();
}

void Menu_InvenSceneManager::Connect(SummonFragment& fragment, SummonFragment::PullResultCallback showResult) {
    fragment.SetPullResultCallback(std::move(showResult));
    fragment.SetPullRateCallback([this](INVEN_TYPE type) { ShowPullRateInfo(type); });
    fragment.SetStatInfoCallback([this](INVEN_TYPE type) { ShowStatusInfo(type); });
}

void Menu_InvenSceneManager::ShowTab(int tabIndex) {
    // Comes first so that a bad index throws before any frame has been switched.
    CheckLock(tabIndex);
    for (int i = 0; i < std::ssize(tabFrames); ++i) tabFrames[i]->SetActive(i == tabIndex);
}

void Menu_InvenSceneManager::CheckLock(int tabIndex) {
    const bool isLocked = !IsOpen(tabIndex);
    lockFragment->SetActive(isLocked);
    if (isLocked) lockText->SetText(Utils::GetUnLockDesc(Const::INVEN_TAB_OPEN_LVS[tabIndex]));
}

Task<> Menu_InvenSceneManager::CheckAdRedDot() {
    while (AdManager::Instance().IsAdLoaded()) {
        // A locked tab is skipped, which leaves its dot as it was.
        if (IsOpen(CARD_TAB)) tab->ShowRedDot(CARD_TAB, CARD_SUMMON.AdsLeft() > 0);
        if (IsOpen(SKILL_TAB)) tab->ShowRedDot(SKILL_TAB, SKILL_SUMMON.AdsLeft() > 0);
        co_await Delay(1000ms);
    }
}

void Menu_InvenSceneManager::ShowPullRateInfo(INVEN_TYPE type) {
    OpenFor<CardPullRateDialog>(type, pullRateDialogPrefab);
}

void Menu_InvenSceneManager::ShowStatusInfo(INVEN_TYPE type) { OpenFor<StatInfoDialog>(type, statInfoDialogPrefab); }

void Menu_InvenSceneManager::ShowCardPullResult(const std::vector<int>& cardIndexes) {
    // Showing the panel runs its OnEnable, which hides the cells and the button of the previous
    // summon. It must therefore come before the data and the reveal.
    pullResult->SetShown(true);
    pullResult->SetCardData(cardIndexes);
    pullResult->Show();
}

void Menu_InvenSceneManager::ShowSkillPullResult(const std::vector<int>& skillIndexes) {
    pullResult->SetShown(true);
    pullResult->SetSkillData(skillIndexes);
    pullResult->Show();
}

}  // namespace lobby
