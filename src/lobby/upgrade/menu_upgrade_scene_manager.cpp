/*
 * Sets up the upgrade menu and switches between its two frames. Start finishes a pending
 * evolution, wires the tab and the unlock cards, draws the upgrade rows, and then lets the
 * tutorial and a possible advance take over the view. Each switch of tab redraws the page it
 * opens, so changes made elsewhere show up on return.
 */
#include "lobby/upgrade/menu_upgrade_scene_manager.h"

#include "model/record/events.h"
#include "shell/sound/ts_manager.h"

namespace lobby {

void Menu_UpgradeSceneManager::Bind(Binder& binder) {
    BIND(tab, upgradeFrame, evolveFrame, tutorial);

    BIND(unitUnLockCardList, costPerSecText, costPerSecUpgradeText, costPerSecUpgradeBtn, myBaseHpText,
         myBaseHpUpgradeText, myBaseHpUpgradeBtn, coinIcon, AdIcon);
    _normalCat.Bind(binder, "normalCat");
    _eliteCat.Bind(binder, "eliteCat");
    BIND_HANDLERS(OnPointerDown, OnPointerUp);

    BIND(evolveObjList, timeLineObjList, timeLineInfoText, ageIconBefore, ageIconAfter, ageNameBeforeText,
         ageNameAfterText, evolveCostText, evolveRedDot, timeLineClearText, timeLineRedDot, gemParticle,
         gemParticleTarget);
    BIND_HANDLERS(OnClickEvolve, OnClickNextTimeLine, OnClickAgeLineInfo, AddGem, FinishParticle);
}

void Menu_UpgradeSceneManager::Start() {
    // Reading the flag also clears it, so the return from an evolution is celebrated once. The
    // task runs on its own while the menu is set up.
    if (std::exchange(UserManager::Instance().IsEvolving, false)) ReturnFromEvolution();
    tab->SetOnClickTab([this](int index) { ShowTab(index); });
    tab->Init();
    for (const auto& card : unitUnLockCardList) card->SetRefreshAction([this](int unit) { OnUnitUnlocked(unit); });
    RefreshUpgrade();
    CheckTutorial();
    // Needs the tab handler set above, because it may press the second tab itself.
    CheckEvolve();
}

void Menu_UpgradeSceneManager::ShowTab(int index) {
    upgradeFrame->SetActive(index == 0);
    evolveFrame->SetActive(index == 1);
    if (index == 0) {
        RefreshUpgrade();
    } else {
        RefreshTimeLineInfo();
    }
}

void Menu_UpgradeSceneManager::OnUnitUnlocked(int unitIndex) {
    for (const auto& card : unitUnLockCardList) {
        // The card that reports the unlock is left out and the others are redrawn. The rows
        // follow, as a cat upgrade opens with a certain unit.
        if (card->GetIndex() != unitIndex) card->RefreshUI();
    }
    RefreshUpgrade();
}

Task<> Menu_UpgradeSceneManager::CheckTutorial() {
    co_await Frames(4);
    // Only step 2 starts this tutorial. Moving to step 3 and asking for a save before it is shown
    // keeps it from starting again on the next visit.
    if (User().GetTutorialStep() != 2) co_return;
    User().SetTutorialStep(3);
    UserManager::Instance().TrySave();
    tutorial->SetActive(true);
    TSManager::Instance().PlaySfx("sfx_tutorial_03");
    Utils::SendEvent("tutorial_2", Utils::NO_PARAMETER, true);
}

}  // namespace lobby
