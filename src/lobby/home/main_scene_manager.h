#pragma once

#include "lobby/base_manager.h"
#include "platform/anim/tween_animation.h"
#include "platform/ui/text.h"
#include "shell/dialogs/base_dialog.h"
#include "shell/widgets/age_icon.h"
#include "shell/widgets/reward_flight.h"

namespace lobby {

// The home: it chooses the enemy's age, starts the battle, and greets the player who comes back from anywhere else.
class MainSceneManager : public BaseManager {
public:
    // What is due once after a launch, and again after each return from the background.
    void StartRun(const Callback& doneAction);

    void OnClickBattle();
    void OnClickNextAge() { MoveEnemyAge(1); }
    void OnClickPrevAge() { MoveEnemyAge(-1); }
    void OnClickRoulette();

    // Only a show: the coins have been added before.
    void ShowCoinParticle() { _coinFlight.Launch(*coinParticle, *coinParticleTarget); }
    void AddCoin() { _coinFlight.Arrive(); }
    void FinishParticle() { coinParticle->SetShown(false); }

protected:
    void Bind(Binder& binder) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StartRunWithOfflineReward();
    void ShowTimeLineMoveDoneDialog();
    // Asks for an ad until there is one.
    Task<> CheckAd(bool wait);
    void CheckBoostBtn();
    void CheckRouletteBtn();
    Task<> CheckCoinParticle();

    void MoveEnemyAge(int step);
    Task<> SetAgeImage(bool isFirst);
    void ShowAgeInfo(int age);
    void TurnPlanet();

    Ref<Image> planet;
    Ref<AgeIcon> ageIcon;
    Ref<Button> leftArr;
    Ref<Button> rightArr;
    Ref<Text> timeLineInfoText;
    Ref<Node> questBanner;
    Ref<FlyingParticles> coinParticle;
    Ref<Node> coinParticleTarget;
    Ref<Node> tutorial;
    Ref<Node> boostBtn;
    Ref<Node> rouletteBtn;

    RewardFlight _coinFlight{RewardFlight::Currency::Coin};
    Ref<TweenAnimation> _planetRotateAnim;
    bool _isPlanetLoading = false;
    bool _isHalfTurned = false;
};

}  // namespace lobby
