#pragma once

#include "battle/screen/card.h"
#include "platform/core/singleton.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/flying_particles.h"
#include "platform/ui/image.h"

namespace shell {
class RewardItem;
class SkillSlot;
class Tutorial;
}  // namespace shell

namespace battle {

// The battle's screen, and all that the player does on it. It lives as long as the battle scene.
class UIManager : public Component, public Singleton<UIManager> {
public:
    // Cards, hero and read-outs (ui_manager.cpp).
    void Init();
    void OnClickCard(int unitIndex);
    void OnClickHero();
    void OnClickTest();
    void UpdateEnemyCount();
    void UpdateEarnedCoinText();
    void SetBossName(const std::string& key);
    void UpdateBossHpBar(float fillAmount) { bossHpBar->fillAmount = fillAmount; }
    Canvas& GetHpBarCanvas() const { return *_hpBarCanvas; }
    Node& GetHpBarCanvasRect() const { return *_hpBarCanvasRect; }

    // The bucket, its bar and the fish bonus (fish_panel.cpp).
    void UpdateCostUI();
    Task<> CheckFishUI();
    void CheckFishSpeedUp();
    void ShowAdIcon();
    void OnClickAd();
    // Sends that many fish to the bucket; each counts as it arrives.
    void ShowAdReward(int amount);
    void AdParticleReached();
    void HideAdParticle() { adParticle->SetShown(false); }

    // Pause, result and the ways out (leaving.cpp). Pause acts only while the battle is being played.
    void OnClickPause();
    Task<> ShowResult();
    void OnClickExit();
    void OnClickExitWithAd();
    void Exit(float rewardRatio);

    // Casts the skill of a slot (skills/casting.cpp).
    Task<> OnClickSkill(int slotIndex);

protected:
    void Bind(Binder& binder) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool isPaused) override;
    void OnDestroy() override;

private:
    void UpdateCostProgress();
    void CheckTutorial();
    void EndTutorial();
    void OfferWayOut();
    void Resume(float timeScale);
    void Quit();
    Task<> ShowBossDrop();
    void SettleEarnings();
    void Pay(float rewardRatio);

    Ref<Node> coinFrameObj;
    Ref<Text> _earnedCoinText;
    Ref<TweenAnimation> _earnedCoinAnimation;
    Ref<Node> candyDungeonInfoFrameObj;
    Ref<Text> _leftCandyEnemyCountText;
    Ref<Node> bossDungeonInfoFrameObj;
    Ref<Text> bossNameText;
    Ref<Image> bossHpBar;
    Ref<Node> storyDungeonInfoFrameObj;
    Ref<Text> _leftStoryEnemyCountText;
    Ref<Canvas> _hpBarCanvas;

    std::vector<Ref<Card>> _cardList;
    Ref<Node> skillSlotCanvas;
    std::vector<Ref<SkillSlot>> _skillSlotList;
    Ref<Tutorial> tutorial;
    Ref<Node> boostBtn;
    Ref<Button> heroBtn;
    Ref<Image> heroIcon;
    Ref<Node> heroShine;

    Ref<Text> _costText;
    Ref<Image> _costProgressImage;
    Ref<Node> fishObj;
    Ref<Node> fishSpeedUpObj;
    Ref<Image> bucket;
    // Too few fish for any card, enough for the first, enough for the second.
    std::vector<const Sprite*> bucketSprites;
    Ref<TweenAnimation> bucketAnimation;
    Ref<Node> adObj;
    Ref<FlyingParticles> adParticle;
    Ref<Text> adRewardCount;

    Ref<Node> pauseBtn;
    TemplateKey pauseDialogPrefab;
    Ref<Node> resultObj;
    Ref<RewardItem> resultReward;
    Ref<Node> exitWithAdBtn;

    Ref<Node> _hpBarCanvasRect;
    float _updateFrequency = 0.1f;
    float _prevCostProgress = 0;
    bool _isWaitFish = false;
    bool _isTutorialDone = false;
    // Kept from the start: the end of the battle counts the first one as left.
    bool _isFirstBattle = false;
    bool _isAdWatching = false;
    bool _exit = false;
    // Of the coins earned, how many times over the player has been paid them.
    float _paidRatio = 0;
};

}  // namespace battle
