#include "shell/save_notice.h"

#include "model/record/user_manager.h"
#include "platform/anim/tween.h"
#include "platform/core/terms.h"
#include "platform/scene/stage.h"
#include "platform/storage/preferences.h"
#include "shell/notice_room.h"

namespace shell {

std::string SaveProblemText(SAVE_PROBLEM problem) {
    switch (problem) {
        case SAVE_PROBLEM::DISK_FULL: return Localize("Common/disk_full");
        case SAVE_PROBLEM::READ_ONLY: return Localize("Common/folder_read_only");
        case SAVE_PROBLEM::IN_USE: return Localize("Common/folder_in_use");
        case SAVE_PROBLEM::UNREADABLE: return Localize("Common/save_unreadable");
        case SAVE_PROBLEM::PREFERENCES_UNREADABLE: return Localize("Common/preferences_unreadable");
        case SAVE_PROBLEM::INTERNAL: return Localize("Common/progress_unwritten");
        case SAVE_PROBLEM::OTHER: break;
    }
    return Localize("Common/write_failed");
}

namespace {

const std::optional<FileError>* PreferencesFailure() {
    return Preferences::HasInstance() ? &Preferences::Instance().GetStoreFailure() : nullptr;
}

// The record's first: it holds the progress. A preference is told alike, since it is lost alike.
std::optional<SAVE_PROBLEM> CurrentProblem() {
    if (const auto problem = UserManager::Instance().GetSaveProblem()) return problem;
    const auto* failure = PreferencesFailure();
    if (failure && *failure) return SaveProblemOf(**failure);
    return std::nullopt;
}

}  // namespace

void SaveNotice::Awake() {
    IsInstance() ? Stage::Instance().Keep(GetNode()) : GetNode().Destroy();
    _ownPosition = savePanel->position;
}

// Polled, so that a save from anywhere, the developer panel's included, shows at once.
void SaveNotice::Update() {
    const std::optional<SAVE_PROBLEM> problem = CurrentProblem();
    if (problem != _shown) Show(problem);
    if (problem && !_isRetrying) RetryLater();
}

// After the scene's own steps, so that it follows a spot that moved in this frame.
void SaveNotice::LateUpdate() {
    if (!_shown) return;
    const NoticeSpot* spot = NoticeSpot::Current();
    if (!spot) {
        savePanel->position = _ownPosition;
        return;
    }
    const Node& place = spot->GetNode();
    savePanel->SetWorldPosition(place.WorldTransform() * place.LocalRect().Center());
}

void SaveNotice::Show(std::optional<SAVE_PROBLEM> problem) {
    const bool isNew = !_shown;
    _shown = problem;
    savePanel->SetActive(problem.has_value());
    if (!problem) return;
    saveReason->SetText(Localize("Common/unsaved_retry", {{"reason", SaveProblemText(*problem)}}));
    if (!isNew) return;
    savePanel->scale = Vec2(0.5f);
    TweenScale(*savePanel, Vec2(1), 200ms).SetEase(Ease::OutBack).SetUnscaled();
}

// In unscaled time, so that it goes on while a battle is paused. A minimised game takes no steps, so it waits too.
Task<> SaveNotice::RetryLater() {
    _isRetrying = true;
    co_await UnscaledDelay(RETRY_WAIT);
    _isRetrying = false;
    UserManager::Instance().TryAgain();
}

}  // namespace shell
