#pragma once

#include "model/enums.h"
#include "shell/dialogs/base_dialog.h"

namespace shell {

class AlertDialog;
class OfflineRewardDialog;

// What belongs to no single screen: alerts, quitting, the back key, the background, the offline reward and the move
// into battle. The start-up scene makes it, and it is kept from then on.
class EtcManager : public Component, public Singleton<EtcManager> {
public:
    AlertDialog& ShowAlertDialog(const std::string& msg, bool isOneButton, Callback okAction = {},
                                 Callback cancelAction = {});
    Task<> ShowItemAlertDialog(int rewardIndex, std::string msg, bool isOneButton, Callback okAction = {},
                               Callback cancelAction = {});

    void MoveGameScene(DUNGEON_TYPE dungeonType);

    // On the home, after more than half an hour away and once an ad is ready, opens the offline reward. While a check
    // waits or its dialog is open, another call starts nothing; a waiting check takes the newer callback.
    Task<> CheckOfflineReward(Callback rewardCallback);

    // Whoever sets one of these clears it before going away. The quit's action runs before the save of every way out
    // and of every trip to the background, which may be the last save, so that it holds what the scene owes the
    // player; it may run more than once.
    void SetOnResumeAction(Callback action) { _onResumeAction = std::move(action); }
    void SetOnBattleBackKey(Callback action) { _onBattleBackKey = std::move(action); }
    void SetOnQuit(Callback action) { _onQuit = std::move(action); }

    // Whether the game may quit now; if not, it asks the player.
    bool ApplicationQuit();
    // Saves and quits. If the save fails, it first asks whether to quit anyway and lose what was not saved.
    void OnClickQuit();
    // For a request that nobody is there to answer, such as the system's: saves once and quits, whatever the save does.
    // Gives whether the save held.
    bool QuitNow();
    // Saves, and quits only if the save held, which it gives.
    bool QuitIfSaved();
    // Whether the quit left nothing unsaved; false before any quit.
    bool HasQuitSaved() const { return _hasQuitSaved; }
    void RequestPush();
    Task<> CheckUpdate();

protected:
    void Bind(Binder& binder) override { BIND(alertDialog, offlineRewardDialog); }
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool isPaused) override;

private:
    void AskToQuit();
    bool SaveToQuit();
    void Quit(bool isSaved);
    void OnBackKey();
    Task<> WaitBackKey();
    void OnBackground();
    void OnForeground();
    bool IsOfflineRewardDue() const;

    TemplateKey alertDialog;
    TemplateKey offlineRewardDialog;

    bool _isPaused = false;
    Callback _quitEvent;
    bool _isApplicationQuit = false;
    bool _hasQuitSaved = false;
    bool _isWaitBackKeyDelay = false;
    Callback _onResumeAction;
    Callback _onBattleBackKey;
    Callback _onQuit;
    Ref<AlertDialog> _quitDialog;
    Ref<OfflineRewardDialog> _offlineDialog;
    // Set while a check waits for an ad.
    std::optional<Callback> _offlineRewardCallback;
};

}  // namespace shell
