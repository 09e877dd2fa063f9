/*
 * Runs the second tab of the upgrade menu, which leads to the next age or, from the last age, to
 * the next time line. Both moves change the record first, then raise a flag on UserManager, then
 * play the transition and load the moving scene. The evolving flag outlives this scene: the menu's
 * next Start clears it and calls ReturnFromEvolution to launch the gems.
 */
#include "lobby/age_text.h"
#include "lobby/progress.h"
#include "lobby/upgrade/menu_upgrade_scene_manager.h"
#include "model/record/events.h"
#include "model/text/alphabetic_notation.h"
#include "platform/render/camera.h"
#include "shell/etc_manager.h"
#include "shell/sound/ts_manager.h"

namespace lobby {
namespace {

// Has to match the index for which ShowTab shows the evolve frame.
constexpr int EVOLVE_TAB = 1;

}  // namespace

void Menu_UpgradeSceneManager::RefreshTimeLineInfo() {
    // The two groups are never shown together. In the last age the evolve view is not refreshed
    // either, as it names and draws the age after the current one.
    for (const Ref<Node>& node : timeLineObjList) node->SetActive(IsInLastAge());
    for (const Ref<Node>& node : evolveObjList) node->SetActive(!IsInLastAge());
    if (IsInLastAge()) {
        timeLineClearText->SetText(Localize("MainScene/ug_17", {{"name", LastAgeName()}}));
        timeLineRedDot->SetActive(HasBeatenLastAge());
    } else {
        RefreshEvolveView();
    }
    timeLineInfoText->SetText(IsDifficultyShown() ? Localize("MainScene/ug_7", {TimeLineNumber(), TimeLineDifficulty()})
                                                  : TimeLineTitle());
}

void Menu_UpgradeSceneManager::RefreshEvolveView() {
    const int age = User().GetMyAge();
    ageIconBefore->SetIcon(age);
    ageIconAfter->SetIcon(age + 1);
    ageNameBeforeText->SetText(AgeName(age));
    ageNameAfterText->SetText(AgeName(age + 1));
    evolveCostText->SetText(ToAlphabet(EvolvePrice()));
    evolveRedDot->SetActive(CanAfford(EvolvePrice()));
}

void Menu_UpgradeSceneManager::CheckEvolve() {
    if (!CanAdvance()) return;
    tab->ShowRedDot(EVOLVE_TAB, true);
    // Goes through the tab as a player's press would, so that the menu opens on the evolve page
    // when the player can advance.
    tab->OnClickTab(EVOLVE_TAB);
}

void Menu_UpgradeSceneManager::OnClickEvolve() {
    // The flag stays up through the transition, so further presses do nothing until the menu
    // starts anew.
    if (UserManager::Instance().IsEvolving) return;
    if (!CanAfford(EvolvePrice())) {
        EtcManager::Instance().ShowAlertDialog(Localize("MainScene/ug_14"), true);
        return;
    }
    // The target is fixed when the question is asked: at age 2 the callback carries 3. It is tied
    // to this scene, which plays the move.
    EtcManager::Instance().ShowAlertDialog(Localize("MainScene/ug_23"), false,
                                           WhileAlive(this, [this, age = User().GetMyAge() + 1] { Evolve(age); }));
}

void Menu_UpgradeSceneManager::Evolve(int age) {
    UserData& user = User();
    user.SetMyAge(age);
    user.ClearForEvolve(false);
    // Paid now and celebrated after the warp, which the player may never sit through.
    user.AddGem(Const::EVOLVE_REWARD);
    // Raised before the effect starts, since it is what blocks the button and what the next Start
    // looks for.
    UserManager::Instance().IsEvolving = true;
    ShowMoveEffect();
    Utils::SendEventWithFirst("evolve");
}

void Menu_UpgradeSceneManager::OnClickNextTimeLine() {
    if (UserManager::Instance().IsTimeLineMoving) return;
    if (!HasBeatenLastAge()) {
        EtcManager::Instance().ShowAlertDialog(Localize("MainScene/ug_20", {{"name", LastAgeName()}}), true);
        return;
    }
    User().SetTimeLine(User().GetTimeLine() + 1);
    User().ClearForTimeLine();
    // Turns away a further press while the transition plays.
    UserManager::Instance().IsTimeLineMoving = true;
    ShowMoveEffect();
    Utils::SendEventWithFirst("move_timeline");
}

Task<> Menu_UpgradeSceneManager::ShowMoveEffect() {
    // Waiting a frame lets the caller finish, its event included, before the move begins.
    co_await NextFrame();
    TSManager::Instance().PlaySfx("sfx_screen_transition");
    co_await Camera::Instance().TransitionExit();
    LoadScene(MOVE_TIME_LINE_SCENE);
}

Task<> Menu_UpgradeSceneManager::ReturnFromEvolution() {
    co_await Camera::Instance().TransitionEnter();
    TSManager::Instance().PlayBgm("bgm_lobby");
    // Only the show of a reward already in the record, held back until the screen is visible
    // again.
    _gemFlight.Launch(*gemParticle, *gemParticleTarget);
}

}  // namespace lobby
