/*
 * Runs the home scene: it starts the run, shows what earlier scenes left to be shown, and lets the
 * player turn the planet to pick the enemy age. One-shot flags on UserManager, such as
 * IsTimeLineMoving, carry the news between scenes and are cleared as they are read. Ad loading,
 * the coin check and the planet's picture run as tasks that Start doesn't wait for. An age change
 * goes from MoveEnemyAge into the record, then through SetAgeImage to the texts, arrows and
 * planet.
 */
#include "lobby/home/main_scene_manager.h"

#include "lobby/age_text.h"
#include "lobby/progress.h"
#include "model/record/events.h"
#include "platform/render/camera.h"
#include "shell/ads/ad_manager.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/etc_manager.h"
#include "shell/patch/firebase_manager.h"
#include "shell/sound/ts_manager.h"

namespace lobby {
namespace {

constexpr Vec2 BOOST_BELOW_BANNER{24, -240};
constexpr Vec2 BOOST_BELOW_TOP_BAR{24, -100};

// In [0, 360).
float NormalAngle(float degrees) { return degrees - 360 * std::floor(degrees / 360); }

}  // namespace

void MainSceneManager::Bind(Binder& binder) {
    BIND(planet, ageIcon, leftArr, rightArr, timeLineInfoText, questBanner, coinParticle, coinParticleTarget, tutorial,
         boostBtn, rouletteBtn);
    BIND_HANDLERS(OnClickBattle, OnClickNextAge, OnClickPrevAge, OnClickRoulette, AddCoin, FinishParticle);
}

void MainSceneManager::Awake() {
    // The action holds a bare `this` and the EtcManager outlives the scene, so OnDestroy has to
    // take it back.
    EtcManager::Instance().SetOnResumeAction([this] { StartRunWithOfflineReward(); });
    _planetRotateAnim = planet->GetNode().Get<TweenAnimation>();
}

void MainSceneManager::Start() {
    UserManager& manager = UserManager::Instance();
    TSManager::Instance().PlayBgm("bgm_lobby");
    // The flag lives on UserManager, so coming back to the home from another scene doesn't start
    // the run again.
    if (!manager.IsRunStarted) StartRunWithOfflineReward();
    if (std::exchange(manager.IsFromSplash, false)) Camera::Instance().TransitionEnter();
    if (std::exchange(manager.IsTimeLineMoving, false)) {
        Camera::Instance().TransitionEnter();
        ShowTimeLineMoveDoneDialog();
        TSManager::Instance().PlaySfx("sfx_timewarp_success");
    }
    SetAgeImage(true);

    // The banner needs a quest that still has a row. It is settled before CheckAd, because
    // CheckBoostBtn places the boost button by whether the banner shows.
    if (HasEvolved() && QuestData::Find(User().GetQuest().GetIndex())) questBanner->SetActive(true);
    CheckAd(false);
    CheckRouletteBtn();
    CheckCoinParticle();
}

void MainSceneManager::OnDestroy() {
    // When the app ends, the EtcManager may have gone first.
    if (EtcManager::HasInstance()) EtcManager::Instance().SetOnResumeAction({});
    BaseManager::OnDestroy();
}

void MainSceneManager::StartRun(const Callback& doneAction) {
    UserManager::Instance().IsRunStarted = true;
    User().GetQuest().CheckReset();
    FirebaseManager::Instance().InitFirebase();
    doneAction();
}

// As the resume action it runs each time, whatever IsRunStarted says, so a return to the app
// checks the quest reset and the offline reward again.
void MainSceneManager::StartRunWithOfflineReward() {
    StartRun([this] { EtcManager::Instance().CheckOfflineReward(WhileAlive(this, [this] { ShowCoinParticle(); })); });
}

void MainSceneManager::OnClickBattle() { EtcManager::Instance().MoveGameScene(DUNGEON_TYPE::DEFAULT); }

void MainSceneManager::OnClickRoulette() { OpenDialog("roulette_dialog", DIALOG_TYPE::DEFAULT); }

void MainSceneManager::ShowTimeLineMoveDoneDialog() { OpenDialog("time_line_move_done_dialog", DIALOG_TYPE::NOTICE); }

Task<> MainSceneManager::CheckAd(bool wait) {
    co_await (wait ? Delay(1000ms) : NextFrame());
    // The first callback shows the button; the second comes back here with a wait, so each further
    // attempt is a second apart.
    AdManager::Instance().TryLoadAd(WhileAlive(this, [this] { CheckBoostBtn(); }),
                                    WhileAlive(this, [this] { CheckAd(true); }));
}

void MainSceneManager::CheckBoostBtn() {
    if (User().GetTutorialStep() < 3) return;
    boostBtn->SetActive(AdManager::Instance().IsAdLoaded());
    boostBtn->position = questBanner->IsActiveSelf() ? BOOST_BELOW_BANNER : BOOST_BELOW_TOP_BAR;
}

void MainSceneManager::CheckRouletteBtn() {
    rouletteBtn->SetActive(UserManager::Instance().GetMyIndex() >= Const::ROULETTE_OPEN_LV);
}

Task<> MainSceneManager::CheckCoinParticle() {
    co_await Frames(4);
    if (std::exchange(UserManager::Instance().IsShowCoinParticleMain, false)) ShowCoinParticle();
    // The step moves on to 2 before anything is shown, so this part of the tutorial doesn't come
    // up again on the next visit.
    if (User().GetTutorialStep() != 1) co_return;
    User().SetTutorialStep(2);
    tutorial->SetActive(true);
    TSManager::Instance().PlaySfx("sfx_tutorial_02");
    Utils::SendEvent("tutorial_1", Utils::NO_PARAMETER, true);
}

void MainSceneManager::MoveEnemyAge(int step) {
    const int age = User().GetEnemyAge() + step;
    // Steps are ignored while a planet is still changing, so two runs of SetAgeImage started by
    // the arrows can't overlap and swap sprites out of order. From age 0, a step of -1 gives -1
    // and is dropped before it reaches the record.
    if (_isPlanetLoading || age < 0 || age > Const::AGE_MAX_COUNT) return;
    User().SetEnemyAge(age);
    SetAgeImage(false);
    TSManager::Instance().PlaySfx("sfx_age_trangtion");
}

Task<> MainSceneManager::SetAgeImage(bool isFirst) {
    _isPlanetLoading = true;
    const int age = User().GetEnemyAge();
    ShowAgeInfo(age);
    if (isFirst) {
        planet->sprite = co_await SpManager::Instance().GetPlanetImage(age);
    } else {
        // The turn starts before the sprite is asked for, so both run side by side and the swap
        // waits for the later one. TurnPlanet must also come before the Until: it clears
        // _isHalfTurned, which the last turn left true and which would end the wait at once.
        TurnPlanet();
        const Sprite* sprite = co_await SpManager::Instance().GetPlanetImage(age);
        co_await Until([this] { return _isHalfTurned; });
        planet->sprite = sprite;
        TSManager::Instance().PlaySfx("sfx_age_trangtion");
    }
    // Keeps the arrows' steps blocked a little past the swap.
    co_await Delay(250ms);
    _isPlanetLoading = false;
}

void MainSceneManager::ShowAgeInfo(int age) {
    timeLineInfoText->SetText(Localize("MainScene/lb_1", {TimeLineNumber(), {"name", AgeName(age)}}));
    const int maxEnemyAge = User().GetMaxEnemyAge();
    // The maximum works as a count here: with 3, the ages run from 0 to 2, and the right arrow
    // goes dead at 2. Below 2 there is nothing to choose, and both arrows are dead.
    const bool hasChoice = maxEnemyAge >= 2;
    leftArr->interactable = hasChoice && age >= 1;
    rightArr->interactable = hasChoice && age != maxEnemyAge - 1 && age < Const::AGE_MAX_COUNT;
    ageIcon->SetIcon(age);
}

void MainSceneManager::TurnPlanet() {
    const float halfTurn = NormalAngle(planet->GetNode().rotation + 180);
    _isHalfTurned = false;
    // The planet's own animation rests during the turn and resumes in OnComplete.
    _planetRotateAnim->Pause();
    TweenRotateBy(planet->GetNode(), -360, 325ms)
        .SetEase(Ease::OutFlash)
        .OnUpdate([this, halfTurn] { _isHalfTurned |= NormalAngle(planet->GetNode().rotation) > halfTurn; })
        .OnComplete([this] {
            // No frame need fall between a mark just below 360 and the wrap to 0.
            _isHalfTurned = true;
            _planetRotateAnim->Play();
        });
}

}  // namespace lobby
