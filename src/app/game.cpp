#include "app/game.h"

#include <thread>

#include "app/components/components.h"
#include "model/record/user_manager.h"
#include "model/tables/game_tables.h"
#include "model/tables/patch_copy.h"
#include "model/tables/table_file_reader.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/terms.h"
#include "platform/engine/engine.h"
#include "platform/render/text_layout.h"
#include "platform/services/local_services.h"
#include "platform/storage/asset_folder.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "shell/ads/ad_manager.h"
#include "shell/ads/stand_ins.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/etc_manager.h"
#include "shell/notice_room.h"
#include "shell/patch/firebase_manager.h"
#include "shell/patch/patch_manager.h"
#include "shell/scene_stack.h"
#include "shell/sound/ts_manager.h"
#include "shell/sp_manager.h"

namespace app {

using namespace shell;

// Each part may use those before it. The scene tree goes first at the end, and the waiting flows with it.
struct Game::Parts {
    explicit Parts(const GameSetup& setup)
        : clock(setup.utcNow),
          random(setup.seed),
          assetFolder(setup.assets),
          settings(setup.settings),
          dataFolder(setup.dataFolder),
          terms(setup.assets / "text"),
          sprites(setup.assets),
          fonts(setup.assets),
          mixer(setup.assets / "audio", !setup.isReplay) {}

    Clock clock;
    Random random;
    AssetFolder assetFolder;
    Settings settings;
    DataFolder dataFolder;
    Preferences preferences;
    Terms terms;
    SpriteCatalog sprites;
    Fonts fonts;
    Mixer mixer;
    LocalServices services;

    TableFileReader tableReader;
    PatchCopy patchCopy;
    GameTables tables;
    UserManager userManager;

    PatchManager patchManager;
    FirebaseManager firebaseManager;
    AdManager adManager;
    TSManager tsManager;
    SpManager spManager;
    DialogManager dialogManager;
    SceneStack sceneStack;
    NoticeSpots noticeSpots;

    Scheduler scheduler;
    Engine engine;
};

std::filesystem::path InstalledAssets() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "pawline";
}

Game::Game(const GameSetup& setup) : _parts(std::make_unique<Parts>(setup)) {
    _parts->scheduler.runsWorkersInline = setup.isReplay;
    _parts->services.ads.presenter = AdCard::Present;
    _parts->services.purchases.presenter = PurchaseSheet::Present;
    AddComponents(ComponentTypes::Instance());
    _parts->engine.LoadContent(setup.assets);
    LoadScene(SPLASH_SCENE);
    Stage::Instance().ChangeScene();
}

Game::~Game() = default;

void Game::Step(float unscaledDeltaTime) {
    KeepDataFolder();
    if (_isInBackground) return;
    _parts->engine.Step(unscaledDeltaTime);
    // The quit question answered.
    if (HasEnded()) KeepDataFolderAtTheEnd();
}

// Made anew at once if it is deleted, and not only at the next save, so that a second copy can't start on it meanwhile:
// in the background too, where a player may well clear the game's data.
void Game::KeepDataFolder() {
    DataFolder& folder = _parts->dataFolder;
    try {
        folder.Reclaim();
        _hasLostDataFolder = false;
    } catch (const FileError& error) {
        // The saves will tell the player; this is for the log, once.
        if (!std::exchange(_hasLostDataFolder, true)) LogError("The data folder is lost: {}", error.what());
    }
    if (std::exchange(_foldersMade, folder.TimesMadeAnew()) != folder.TimesMadeAnew()) {
        LogInfo("The data folder was deleted, and is made anew");
        WriteDataFolderAgain();
        _writesAgainNextStep = true;
    } else if (std::exchange(_writesAgainNextStep, false)) {
        // The deletion may still have been under way, and taken what it had listed of the files just written back:
        // one of a folder's files and subfolders is a moment's work, so by now it is over.
        WriteDataFolderAgain();
    }
}

// The save on the way out may have made the folder anew, and no step follows to write the rest again: a moment's wait
// stands for that step, as the game ends in any case.
void Game::KeepDataFolderAtTheEnd() {
    constexpr auto STEP_AWAY = 50ms;
    KeepDataFolder();
    if (!_writesAgainNextStep) return;
    std::this_thread::sleep_for(STEP_AWAY);
    KeepDataFolder();
}

// What the folder held goes back into it, and not at the next change, which may never come: the sound switched off,
// the table patch in use, which goes first since the preferences name it. The logs begin again with their next line.
void Game::WriteDataFolderAgain() {
    _parts->patchCopy.WriteBack();
    _parts->preferences.Store();
    if (_parts->userManager.HasUserData()) _parts->userManager.TrySave();
}

void Game::Draw(Painter& painter) { _parts->engine.Draw(painter); }

void Game::SetInBackground(bool isInBackground) {
    if (std::exchange(_isInBackground, isInBackground) == isInBackground) return;
    Input::Instance().CancelPointer();
    Input::Instance().SetBackKey(false);
    _parts->mixer.SetSuspended(isInBackground);
    Stage::Instance().SetApplicationPaused(isInBackground);
}

bool Game::RequestClose() {
    const bool wasInBackground = _isInBackground;
    if (wasInBackground) {
        // Nobody could answer the question in a minimised window: the game ends there only if nothing would be lost.
        if (!EtcManager::HasInstance()) {
            Terminate();
            return false;
        }
        if (EtcManager::Instance().QuitIfSaved()) {
            KeepDataFolderAtTheEnd();
            return false;
        }
        SetInBackground(false);
    }
    Stage::Instance().RequestQuit();
    return wasInBackground;
}

bool Game::Terminate() {
    // Before the start-up scene has made its manager, no record has been read, so none can be lost.
    if (!EtcManager::HasInstance()) {
        Stage::Instance().RequestQuit();
        return true;
    }
    const bool isSaved = EtcManager::Instance().QuitNow();
    KeepDataFolderAtTheEnd();
    return isSaved;
}

bool Game::HasEnded() const { return Stage::Instance().IsQuitting(); }

bool Game::HasEndedSaved() const { return !EtcManager::HasInstance() || EtcManager::Instance().HasQuitSaved(); }

}  // namespace app
