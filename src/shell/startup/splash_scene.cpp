#include "shell/startup/splash_scene.h"

#include "model/record/user_manager.h"
#include "platform/core/log.h"
#include "platform/core/terms.h"
#include "platform/scene/stage.h"
#include "platform/services/local_services.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "shell/ads/ad_manager.h"
#include "shell/etc_manager.h"
#include "shell/patch/patch_manager.h"
#include "shell/scene_stack.h"
#include "shell/sound/ts_manager.h"
#include "shell/sp_manager.h"

namespace shell {
namespace {

void StartSocial() {
    SocialService& social = SocialService::Instance();
    if (social.IsInitialized()) return social.ActivateApp();
    social.Initialize(
        [&social] { social.IsInitialized() ? social.ActivateApp() : LogDebug("the social service failed to start"); },
        [](bool) {});
}

void StartAds() {
    AdService& ads = AdService::Instance();
    if (ads.IsInitialized()) return;
    ads.SetSdkKey(Settings::Instance().MAX_SDK_KEY);
    ads.Initialize();
    AdManager::Instance().InitializeRewardedAds();
    AdManager::Instance().LoadAd();
}

}  // namespace

Task<> SplashScene::StartUp() {
    std::string fault;
    try {
        co_await NextFrame();
        StartSocial();
        AttributionService::Instance().Start();
        const Task<> opening = transitionsFX->TransitionEnter();
        Notifications::Instance().Initialize();
        StartAds();
        co_await LoadData(opening);
        co_return;
    } catch (const std::exception& error) {
        fault = error.what();
    }
    // Nothing of the save is to blame here, so the panel gives no advice about it.
    LogError("The game could not start: {}", fault);
    ShowFailure("Common/start_broken", {{"reason", fault}});
}

Task<> SplashScene::LoadData(Task<> opening) {
    co_await NextFrame();
    co_await RemoteDocument::Instance().CheckAndFixDependencies();
    TSManager::Instance().PlayBgm("bgm_lobby");
    co_await Delay(100ms);
    if (!co_await LoadTables() || !co_await LoadRecord()) co_return;
    co_await SpManager::Instance().Load();
    co_await NextFrame();

    const auto activate = Stage::Instance().PrepareScene(User().GetTutorialStep() == 0 ? GAME_SCENE : MAIN_SCENE);
    co_await NextFrame();
    // Loading takes less than the opening of the iris, so without this wait the title would never be seen whole.
    co_await opening;
    co_await transitionsFX->TransitionExit();
    activate();
}

Task<bool> SplashScene::LoadTables() {
    PatchManager::Instance().LoadTable();
    co_return co_await AwaitTables();
}

Task<bool> SplashScene::AwaitTables() {
    PatchManager& patches = PatchManager::Instance();
    co_await Until([&patches] { return patches.IsTableLoadDone() || patches.LoadFailure(); });
    if (patches.LoadFailure()) ShowFailure("Common/tables_failed", {{"file", patches.LoadFailure()->file.string()}});
    co_return !patches.LoadFailure();
}

// The stats of the record are summed from the tables, so a patch can keep a record that loaded before from loading.
// Only a save file that can't be read is the save's fault; anything else goes on to the start's own failure.
Task<bool> SplashScene::LoadRecord() {
    std::exception_ptr fault;
    std::string reason;
    std::optional<UNREADABLE_SAVE> unreadable;
    try {
        UserManager::Instance().LoadSaveFile();
        co_return true;
    } catch (const std::exception& error) {
        fault = std::current_exception();
        reason = error.what();
        if (const auto* fileError = dynamic_cast<const FileError*>(&error)) unreadable = UnreadableSaveOf(*fileError);
    }
    if (co_await PatchManager::Instance().FallBackToBuiltIn(reason)) {
        co_return co_await AwaitTables() && co_await LoadRecord();
    }
    if (!unreadable) std::rethrow_exception(fault);
    LogError("The record did not load: {}", reason);
    // A save that the system would not hand over may be whole: moving it away would be the worst advice.
    const char* term = *unreadable == UNREADABLE_SAVE::REFUSED ? "Common/save_refused" : "Common/save_failed";
    ShowFailure(term, {{"reason", reason}});
    co_return false;
}

void SplashScene::OnClickQuit() { EtcManager::Instance().OnClickQuit(); }

void SplashScene::ShowFailure(const char* term, const std::vector<Placeholder>& placeholders) {
    loadingText->SetActive(false);
    failurePanel->SetActive(true);
    failureText->SetText(Localize(term, placeholders));
}

}  // namespace shell
