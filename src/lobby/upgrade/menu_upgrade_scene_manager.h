#pragma once

#include "lobby/base_manager.h"
#include "lobby/upgrade/cat_upgrade_row.h"
#include "lobby/upgrade/unit_unlock_card.h"
#include "shell/widgets/age_icon.h"
#include "shell/widgets/reward_flight.h"
#include "shell/widgets/tab.h"

namespace lobby {

BOOST_DEFINE_ENUM_CLASS(UPGRADE_TYPE, NONE, CPS, BASE_HP, NORMAL_CAT, ELITE_CAT)

// The upgrade menu. Its first tab sells what lasts for this age (upgrade_tab.cpp); its second leads to the next age or
// the next time line (evolve_tab.cpp). Nothing but the tutorial's step is saved here.
class Menu_UpgradeSceneManager : public BaseManager {
public:
    void RefreshUpgrade();
    // A press buys once. On the first two rows it goes on buying until its own release.
    Task<> OnPointerDown(int type);
    void OnPointerUp();
    void CpsUpgrade();
    void BaseHpUpgrade();
    void NormalCatUpgrade() { CatUpgrade(_normalCat); }
    void EliteCatUpgrade() { CatUpgrade(_eliteCat); }

    void RefreshTimeLineInfo();
    void OnClickEvolve();
    void OnClickNextTimeLine();
    void OnClickAgeLineInfo() { LoadScene(AGE_LINE_SCENE); }
    void AddGem() { _gemFlight.Arrive(); }
    void FinishParticle() { gemParticle->SetShown(false); }

protected:
    void Bind(Binder& binder) override;
    void Start() override;

private:
    void ShowTab(int index);
    void OnUnitUnlocked(int unitIndex);
    Task<> CheckTutorial();

    void RefreshCps();
    void RefreshBaseHp();
    void RefreshNormalCat() { _normalCat.Refresh(coinIcon, AdIcon); }
    void RefreshEliteCat() { _eliteCat.Refresh(coinIcon, AdIcon); }
    Task<> CheckBtnPressed();
    void BuyHeldRow();
    void CatUpgrade(const CatUpgradeRow& row);
    void OfferCatLevelForAd(const CatUpgradeRow& row);
    void GrantCatLevel(const CatUpgradeKind& kind, int level);
    void ShowPurchase();

    void RefreshEvolveView();
    void CheckEvolve();
    void Evolve(int age);
    Task<> ShowMoveEffect();
    Task<> ReturnFromEvolution();

    Ref<Tab> tab;
    Ref<Node> upgradeFrame;
    Ref<Node> evolveFrame;
    Ref<Node> tutorial;

    std::vector<Ref<UnitUnLockCard>> unitUnLockCardList;
    Ref<Text> costPerSecText;
    Ref<Text> costPerSecUpgradeText;
    Ref<DefaultButton> costPerSecUpgradeBtn;
    Ref<Text> myBaseHpText;
    Ref<Text> myBaseHpUpgradeText;
    Ref<DefaultButton> myBaseHpUpgradeBtn;
    CatUpgradeRow _normalCat{CAT_HP_UPGRADE};
    CatUpgradeRow _eliteCat{CAT_ATK_UPGRADE};
    const Sprite* coinIcon = nullptr;
    const Sprite* AdIcon = nullptr;

    std::vector<Ref<Node>> evolveObjList;
    std::vector<Ref<Node>> timeLineObjList;
    Ref<Text> timeLineInfoText;
    Ref<AgeIcon> ageIconBefore;
    Ref<AgeIcon> ageIconAfter;
    Ref<Text> ageNameBeforeText;
    Ref<Text> ageNameAfterText;
    Ref<Text> evolveCostText;
    Ref<Node> evolveRedDot;
    Ref<Text> timeLineClearText;
    Ref<Node> timeLineRedDot;
    Ref<FlyingParticles> gemParticle;
    Ref<Node> gemParticleTarget;

    UPGRADE_TYPE _upgradeType = UPGRADE_TYPE::NONE;
    // Runs from a press to its release.
    Lifetime _press;
    RewardFlight _gemFlight{RewardFlight::Currency::Gem};
};

}  // namespace lobby
