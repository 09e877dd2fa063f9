/*
 * Runs the battle's screen: it binds the widgets, shows the frames that fit the kind of battle and
 * turns clicks into calls on GameManager. Start reads the tutorial step into flags that later
 * steps rely on, and Init fills the cards, whose stored prices decide whether a click can buy. In
 * the first battle CheckTutorial freezes the global time scale, and the first cat bought releases
 * it through EndTutorial.
 */
#include "battle/screen/ui_manager.h"

#include <algorithm>

#include "battle/game_manager.h"
#include "battle/lineup.h"
#include "model/constants.h"
#include "model/record/events.h"
#include "model/record/user_manager.h"
#include "model/text/alphabetic_notation.h"
#include "platform/core/log.h"
#include "platform/core/terms.h"
#include "shell/ads/ad_manager.h"
#include "shell/etc_manager.h"
#include "shell/items/reward_item.h"
#include "shell/items/skill_slot.h"
#include "shell/sound/ts_manager.h"
#include "shell/widgets/tutorial.h"

namespace battle {
namespace {

// Seconds of battle time between two looks at the fish clip and the speed-up sign.
constexpr float TICK = 0.1f;

}  // namespace

void UIManager::Bind(Binder& binder) {
    BIND(coinFrameObj, _earnedCoinText, _earnedCoinAnimation, candyDungeonInfoFrameObj, _leftCandyEnemyCountText,
         bossDungeonInfoFrameObj, bossNameText, bossHpBar, storyDungeonInfoFrameObj, _leftStoryEnemyCountText,
         _hpBarCanvas);
    BIND(_cardList, skillSlotCanvas, _skillSlotList, tutorial, boostBtn, heroBtn, heroIcon, heroShine);
    BIND(_costText, _costProgressImage, fishObj, fishSpeedUpObj, bucket, bucketSprites, bucketAnimation, adObj,
         adParticle, adRewardCount);
    BIND(pauseBtn, pauseDialogPrefab, resultObj, resultReward, exitWithAdBtn);
    BIND_HANDLERS(OnClickCard, OnClickHero, OnClickTest, OnClickAd, AdParticleReached, HideAdParticle, OnClickPause,
                  OnClickExit, OnClickExitWithAd);
}

void UIManager::Awake() {
    if (!IsInstance()) return GetNode().Destroy();
    _hpBarCanvasRect = _hpBarCanvas->GetNode();
    // Both handlers capture `this`, so OnDestroy has to take them back before the manager is gone.
    EtcManager::Instance().SetOnBattleBackKey([this] { OnClickPause(); });
    EtcManager::Instance().SetOnQuit([this] { SettleEarnings(); });
}

void UIManager::OnDestroy() {
    // A duplicate that Awake destroyed must not clear the handlers of the real instance, and
    // EtcManager may already be gone.
    if (!IsInstance() || !EtcManager::HasInstance()) return;
    EtcManager::Instance().SetOnBattleBackKey({});
    EtcManager::Instance().SetOnQuit({});
}

void UIManager::Start() {
    const DUNGEON_TYPE kind = BattleKind();
    coinFrameObj->SetActive(kind == DUNGEON_TYPE::DEFAULT);
    candyDungeonInfoFrameObj->SetActive(kind == DUNGEON_TYPE::CANDY);
    bossDungeonInfoFrameObj->SetActive(kind == DUNGEON_TYPE::BOSS);
    storyDungeonInfoFrameObj->SetActive(kind == DUNGEON_TYPE::STORY);

    const int tutorialStep = User().GetTutorialStep();
    // Up to step 2 the button stays as the markup has it.
    if (tutorialStep > 2) boostBtn->SetActive(User().GetLeftBoostTime() > 0 || AdManager::Instance().IsAdLoaded());
    heroBtn->SetShown(UserManager::Instance().GetMyIndex() >= Const::HERO_OPEN_LV);
    pauseBtn->SetActive(tutorialStep != 0);
    _isTutorialDone = tutorialStep != 0;
    // Kept as it was at the start: LeaveFirstBattle moves the record from step 0 to 1 before the
    // battle's scene is left, while ShowResult may still have to withhold the ad button.
    _isFirstBattle = tutorialStep == 0;
}

void UIManager::Init() {
    // The slot number also counts locked cards, so it stays in step with the position in
    // `_cardList`.
    for (int slot = 0; const Ref<Card>& card : _cardList) {
        const bool isOpen = !IsNormalBattle() || UserManager::Instance().IsUnLockUnit(slot);
        card->SetShown(isOpen);
        // Init throws when its slot has no unit or price; guarding each card by itself lets the
        // others still be filled.
        if (isOpen) RunGuarded([&] { card->Init(); });
        ++slot;
    }
    skillSlotCanvas->SetActive(User().GetSkillSlotCount() > 0);
    for (const Ref<SkillSlot>& slot : _skillSlotList) slot->SetOnClickSlot([this](int index) { OnClickSkill(index); });
}

void UIManager::Update() {
    if (!GameManager::IsPlaying()) return;
    _updateFrequency += Clock::DeltaTime();
    if (_updateFrequency >= TICK) {
        // Subtracting keeps the remainder: 0.13 leaves 0.03 for the next tick. After a long frame
        // the backlog is worked off at one check a frame.
        _updateFrequency -= TICK;
        CheckFishUI();
        CheckFishSpeedUp();
    }
    // Outside the tick, because the bar's fill moves by each frame's own time.
    UpdateCostProgress();
}

void UIManager::OnClickCard(int unitIndex) {
    GameManager& game = GameManager::Instance();
    const int need = _cardList.at(unitIndex)->GetNeedCost();
    if (game.GetCost() < need) return;
    // The fish are taken before the cat is asked for, so a quick second click is judged by what is
    // left: with 7 fish and a price of 5, it finds 2 and does nothing.
    game.AddCost(-need);
    game.CreateMyTeam(unitIndex);
    if (!_isTutorialDone) EndTutorial();
}

// The very first battle stands still until the player has sent out a cat.
void UIManager::CheckTutorial() {
    if (_isTutorialDone || User().GetTutorialStep() != 0) return;
    // Meets only the exact price of the first card: at a price of 5, neither 4 nor 6 fish open the
    // tutorial.
    if (GameManager::Instance().GetCost() != _cardList.at(0)->GetNeedCost()) return;
    // Stays at zero until EndTutorial, which OnClickCard calls once a cat has been paid for.
    Clock::SetTimeScale(0);
    tutorial->SetShown(true);
    TSManager::Instance().PlaySfx("sfx_tutorial_01");
    Utils::SendEvent("tutorial_0", Utils::NO_PARAMETER, true);
}

void UIManager::EndTutorial() {
    tutorial->SetShown(false);
    _isTutorialDone = true;
    Clock::SetTimeScale(1);
}

void UIManager::OnClickHero() {
    // Nothing in this class enables the button again, so a click calls the hero once per battle.
    heroBtn->interactable = false;
    heroShine->SetActive(false);
    heroIcon->material = GameManager::Instance().GetGrayScaleMaterialUI();
    GameManager::Instance().CreateHero();
}

void UIManager::OnClickTest() { GameManager::Instance().CreateEnemyTeam(1); }

void UIManager::UpdateEnemyCount() {
    const GameManager& game = GameManager::Instance();
    // Counts of 3 and 10 give "3/10", which the translated sentence takes in as its `count`. Only
    // story and candy battles show it.
    const std::string count = fmt::format("{}/{}", game.GetEnemyCount(), game.GetMaxEnemyCount());
    if (BattleKind() == DUNGEON_TYPE::STORY)
        _leftStoryEnemyCountText->SetText(Localize("GameScene/gm_8", {{"count", count}}));
    if (BattleKind() == DUNGEON_TYPE::CANDY)
        _leftCandyEnemyCountText->SetText(Localize("GameScene/gm_7", {{"count", count}}));
}

void UIManager::UpdateEarnedCoinText() {
    _earnedCoinText->SetText(ToAlphabet(GameManager::Instance().GetEarnedCoin()));
    _earnedCoinAnimation->Restart();
}

// The key is looked up under "Name/", so it must be passed without that prefix.
void UIManager::SetBossName(const std::string& key) { bossNameText->SetText(Localize("Name/" + key)); }

}  // namespace battle
