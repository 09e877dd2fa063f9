/*
 * Handles what concerns the whole game at any screen: alerts, the back key, quitting, pausing and
 * resuming, the offline reward and app updates. A quit request is held back by the stage's filter
 * until the player confirms, and a save is tried before the quit goes through. Going to the
 * background saves and schedules a notification; coming back corrects dates, closes a stale
 * offline dialog and cancels notifications. The offline reward waits for an ad before its dialog
 * opens.
 */
#include "shell/etc_manager.h"

#include "model/constants.h"
#include "model/record/record_mends.h"
#include "model/record/user_manager.h"
#include "platform/core/log.h"
#include "platform/core/terms.h"
#include "platform/services/app_update.h"
#include "platform/services/notifications.h"
#include "platform/ui/input.h"
#include "shell/ads/ad_manager.h"
#include "shell/ads/stand_ins.h"
#include "shell/dialogs/alert_dialog.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/offline_reward_dialog.h"
#include "shell/save_notice.h"
#include "shell/scene_stack.h"

namespace shell {
namespace {

constexpr int TUTORIAL_DONE_STEP = 3;
constexpr auto SHORTEST_TIME_AWAY = 30min;

bool HasRecord() { return UserManager::Instance().HasUserData(); }

// A stamp ahead of a clock that was put back would hold back what renews, for as long as the clock went back.
void PullBackStampsAhead(std::string_view when) {
    if (HasRecord()) LogPulledBackStamps(when, PullBackStamps(User(), Clock::UtcNow()));
}

// It promises only a save that the game can make: none without a record, and none while the last save failed.
std::string QuitQuestion() {
    if (!HasRecord()) return Localize("Common/exit_game_no_record");
    return Localize(UserManager::Instance().GetSaveProblem() ? "Common/exit_game_unsaved" : "Common/exit_game");
}

// A failed save is logged and shown, and must not keep the game from pausing or quitting. Whether nothing is lost.
bool SaveIfLoaded() {
    // Without a record there is nothing to lose, which counts as saved. With one, the result stays
    // false unless TrySave reports success.
    bool isSaved = !HasRecord();
    if (!isSaved) RunGuarded([&isSaved] { isSaved = UserManager::Instance().TrySave(); });
    return isSaved;
}

}  // namespace

// The instance survives scene changes, and a duplicate from a later scene destroys itself.
void EtcManager::Awake() { IsInstance() ? Stage::Instance().Keep(GetNode()) : GetNode().Destroy(); }

void EtcManager::Start() {
    if (!IsInstance()) return;
    _quitEvent = [this] { AskToQuit(); };
    // The filter may outlive this component; once the component is gone, quitting is allowed.
    Stage::Instance().SetQuitFilter([self = Ref(this)] { return !self || self->ApplicationQuit(); });
}

AlertDialog& EtcManager::ShowAlertDialog(const std::string& msg, bool isOneButton, Callback okAction,
                                         Callback cancelAction) {
    auto& alert = OpenDialog<AlertDialog>(alertDialog, DIALOG_TYPE::NOTICE);
    alert.SetContent(msg, isOneButton, std::move(okAction), std::move(cancelAction));
    return alert;
}

Task<> EtcManager::ShowItemAlertDialog(int rewardIndex, std::string msg, bool isOneButton, Callback okAction,
                                       Callback cancelAction) {
    auto& alert = OpenDialog<ItemAlertDialog>("item_alert_dialog", DIALOG_TYPE::NOTICE);
    alert.SetContent(msg, isOneButton, std::move(okAction), std::move(cancelAction));
    alert.SetReward(rewardIndex);
    co_return;
}

void EtcManager::MoveGameScene(DUNGEON_TYPE dungeonType) {
    UserManager::Instance().CurrentDungeonType = dungeonType;
    UserManager::Instance().CurrentDungeonLv = User().GetDungeonLevel(dungeonType);
    LoadScene(GAME_SCENE);
}

bool EtcManager::ApplicationQuit() {
    // The first request opens the question and is refused. Quit then sets the flag and asks the
    // stage again, and that request passes.
    if (!_isApplicationQuit && _quitEvent) _quitEvent();
    return _isApplicationQuit;
}

void EtcManager::AskToQuit() {
    // Repeated requests while the question is open do not stack up more dialogs.
    if (_quitDialog && !_quitDialog->IsClosed()) return;
    // The question would be hidden under an ad.
    if (AdCard::HasInstance()) AdCard::Instance().OnClickCloseAd();
    _quitDialog =
        ShowAlertDialog(QuitQuestion(), false, [this] { OnClickQuit(); }, [this] { _isApplicationQuit = false; });
    // Start-up moves on under it.
    if (IsScene(SPLASH_SCENE)) Stage::Instance().Keep(_quitDialog->GetNode());
}

// Quits at once if the save worked. Otherwise a second question names the reason, and its okay
// button quits without a save.
void EtcManager::OnClickQuit() {
    if (SaveToQuit()) return Quit(true);
    // A save can fail without leaving a recorded problem, so there is a general reason to fall
    // back on.
    const SAVE_PROBLEM problem = UserManager::Instance().GetSaveProblem().value_or(SAVE_PROBLEM::OTHER);
    _quitDialog = ShowAlertDialog(
        Localize("Common/quit_unsaved", {{"reason", SaveProblemText(problem)}}), false, [this] { Quit(false); },
        [this] { _isApplicationQuit = false; });
    if (IsScene(SPLASH_SCENE)) Stage::Instance().Keep(_quitDialog->GetNode());
}

// Quits whatever the save did, while QuitIfSaved stays in the game after a failed save. Both
// return whether the save worked.
bool EtcManager::QuitNow() {
    const bool isSaved = SaveToQuit();
    Quit(isSaved);
    return isSaved;
}

bool EtcManager::QuitIfSaved() {
    const bool isSaved = SaveToQuit();
    if (isSaved) Quit(true);
    return isSaved;
}

bool EtcManager::SaveToQuit() {
    // Runs before the save, so that whatever it changes in the record is saved too.
    if (_onQuit) RunGuarded(_onQuit);
    return SaveIfLoaded();
}

void EtcManager::Quit(bool isSaved) {
    // Must be set before the request, since the quit filter answers with this flag.
    _isApplicationQuit = true;
    _hasQuitSaved = isSaved;
    Stage::Instance().RequestQuit();
}

void EtcManager::Update() {
    // A time sync or the player may put the clock back while the game is shown, at any screen.
    if (Clock::HasUtcGoneBack()) PullBackStampsAhead("after the clock was put back");
    const Input& input = Input::Instance();
    // While the clock is stopped, a held key counts as pressed; the delay below then limits it to
    // one action per half second.
    const bool isPressed = Clock::TimeScale() == 0 ? input.IsBackHeld() : input.WasBackPressed();
    // The order matters: User() is read only once a record is known to exist. Until tutorial step
    // 3 the back key does nothing.
    if (!isPressed || _isWaitBackKeyDelay || !HasRecord() || User().GetTutorialStep() < TUTORIAL_DONE_STEP) return;
    if (Stage::Instance().IsChangingScene()) return;
    // Not awaited, so the key acts now while the half second runs on.
    WaitBackKey();
    OnBackKey();
}

// Goes from the topmost thing down: an ad card, then a dialog, then the scene. Only one of them
// reacts to a press.
void EtcManager::OnBackKey() {
    if (AdCard::HasInstance()) return AdCard::Instance().OnClickCloseAd();
    // Forced, so a top dialog that cannot be cancelled does not block the search for a closable
    // one. If there is none, the press ends here and does not reach the scene.
    if (!DialogManager::Instance().IsEmpty()) return DialogManager::Instance().CloseCurrentDialog(true);
    if (SceneStack::Instance().IsEmpty() || IsScene(MAIN_SCENE)) {
        if (!_isApplicationQuit) _quitEvent();
    } else if (IsScene(GAME_SCENE)) {
        if (_onBattleBackKey) _onBattleBackKey();
    } else {
        SceneStack::Instance().GoBack();
    }
}

Task<> EtcManager::WaitBackKey() {
    _isWaitBackKeyDelay = true;
    co_await UnscaledDelay(500ms);
    _isWaitBackKeyDelay = false;
}

void EtcManager::OnApplicationPause(bool isPaused) { isPaused ? OnBackground() : OnForeground(); }

void EtcManager::OnBackground() {
    LogDebug("OnPause");
    _isPaused = true;
    // OnForeground reads this again: the resume action runs only if no run was started in between.
    UserManager::Instance().IsRunStarted = false;
    // The system may end a game in the background with no word, so this save may be the last.
    if (_onQuit) RunGuarded(_onQuit);
    SaveIfLoaded();
    // Comes after the save, and needs a record because the time is worked out from the reward
    // date.
    if (HasRecord()) RequestPush();
}

void EtcManager::OnForeground() {
    LogDebug("OnResume");
    // A resume without a pause before it does nothing.
    if (!std::exchange(_isPaused, false)) return;
    // The clock may have been put back while the game was away, where a phone runs no frame.
    PullBackStampsAhead("on resume");
    const bool isDoubling = _offlineDialog && _offlineDialog->IsAdPending();
    // Closing it this way runs its close callback, which pays the single reward. During the
    // doubling ad it must stay open, or the ad's callback would find it closed and pay nothing.
    if (!isDoubling) DialogManager::Instance().CloseDialog("OfflineRewardDialog");
    if (!UserManager::Instance().IsRunStarted && _onResumeAction) _onResumeAction();
    Notifications::Instance().CancelAll();
}

void EtcManager::RequestPush() {
    const UtcTime fullTime = User().GetOfflineRewardDate() + std::chrono::minutes(Const::MAX_OFFLINE_REWARD_TIME);
    // Once the reward has reached its cap there is no later moment to announce. With a cap of 480
    // minutes and 60 gone, the delay would be 420.
    if (Clock::UtcNow() >= fullTime) return;
    Notifications::Instance().Schedule({.title = Localize("Push/or_title"),
                                        .text = Localize("Push/or_content"),
                                        .delay = fullTime - Clock::UtcNow(),
                                        .smallIcon = "icon_0"});
}

// Due only on the main scene, after the tutorial has begun, with more than 30 minutes gone and no
// such dialog open.
bool EtcManager::IsOfflineRewardDue() const {
    const bool isOpen = _offlineDialog && !_offlineDialog->IsClosed();
    return !isOpen && IsScene(MAIN_SCENE) && User().GetTutorialStep() > 0 &&
           Clock::UtcNow() - User().GetOfflineRewardDate() > SHORTEST_TIME_AWAY;
}

Task<> EtcManager::CheckOfflineReward(Callback rewardCallback) {
    if (!IsOfflineRewardDue()) co_return;
    AdManager& ads = AdManager::Instance();
    if (!ads.IsAdLoaded()) ads.TryLoadAd();
    // A stored value, even an empty callback, means that an earlier call is still waiting. This
    // call then only swaps in its callback, so one dialog opens and not two.
    if (std::exchange(_offlineRewardCallback, std::move(rewardCallback))) co_return;

    // This wait has no time limit. With ads removed it is met at once.
    co_await Until([&ads] { return ads.IsAdLoaded(); });
    // Taken out before the scene check, so that leaving the main scene does not block later calls.
    Callback onReward = *std::exchange(_offlineRewardCallback, std::nullopt);
    // The player may have moved to another scene during the wait.
    if (!IsScene(MAIN_SCENE)) co_return;
    _offlineDialog = OpenDialog<OfflineRewardDialog>(offlineRewardDialog, DIALOG_TYPE::NOTICE);
    _offlineDialog->SetOnRewardAction(std::move(onReward));
}

Task<> EtcManager::CheckUpdate() {
    // An update is optional, so a failure at any step is logged and the game goes on.
    try {
        AppUpdateService& updates = AppUpdateService::Instance();
        if (co_await updates.GetUpdateInfo() != UpdateAvailability::Available) co_return;
        co_await updates.StartFlexibleUpdate(false);
        updates.CompleteUpdate();
    } catch (const std::exception& error) {
        LogDebug("the update check failed: {}", error.what());
    }
}

}  // namespace shell
