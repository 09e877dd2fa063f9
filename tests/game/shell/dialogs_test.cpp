/*
 * Opens alerts of different types, closes them in every way listed here, and compares the
 * callbacks that ran. Open attaches a note to each callback, the notes gather in calls, and
 * TakeCalls hands them over and empties the list, so each check sees only what happened since the
 * last.
 */
#include "game/game_fixture.h"
#include "platform/ui/canvas.h"
#include "shell/dialogs/alert_dialog.h"
#include "shell/dialogs/dialog_manager.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Dialogs : public GameFixture {
protected:
    void SetUp() override { LaunchHome(); }
    // Alerts still open hold callbacks that write to calls, which is destroyed before the base
    // fixture; the game has to end first.
    void TearDown() override { driver.Kill(); }

    // An alert that notes each of its callbacks.
    AlertDialog& Open(DIALOG_TYPE type) {
        auto& alert = OpenDialog<AlertDialog>("alert_dialog", type);
        alert.SetContent("Sure?", false, Note("okay"), Note("close"));
        alert.SetOnDestroyed(Note("destroyed"));
        Play("wait 0.6");
        return alert;
    }
    Callback Note(const std::string& call) {
        return [this, call] { calls.push_back(call); };
    }
    // Far enough above the center to miss the alert's panel and hit the shade behind it.
    void TapBackground() { driver.PressAt(play::CenterOf(*play::FindShown("dialogBack")) + Vec2(0, 450), 0s); }
    std::vector<std::string> TakeCalls() {
        // A short wait, because the destruction is noted only after the closing call.
        Play("wait 0.1");
        return std::exchange(calls, {});
    }

    std::vector<std::string> calls;
};

TEST_F(Dialogs, EachWayOfClosingRunsItsCallbacksOnceAndInOrder) {
    AlertDialog& accepted = Open(DIALOG_TYPE::NOTICE);
    accepted.SetOnOkay(Note("okay too"));
    accepted.OnClickOkay();
    // The alert is already closing, so this must add no "close" to the list.
    accepted.OnClickClose();
    EXPECT_THAT(TakeCalls(), ElementsAre("okay", "okay too", "destroyed"));

    const Callback ways[] = {
        [&] { Play("tap OnClickCancel"); },
        [&] { Play("back"); },
        [&] { TapBackground(); },
        [] { DialogManager::Instance().CloseDialog("AlertDialog"); },
    };
    for (const Callback& close : ways) {
        Open(DIALOG_TYPE::DEFAULT);
        close();
        EXPECT_THAT(TakeCalls(), ElementsAre("close", "destroyed"));
    }

    Open(DIALOG_TYPE::DEFAULT);
    LoadScene("1.MainScene");
    // A scene change is no answer from the player, so neither "okay" nor "close" runs.
    EXPECT_THAT(TakeCalls(), ElementsAre("destroyed"));
    EXPECT_TRUE(DialogManager::Instance().IsEmpty());
}

TEST_F(Dialogs, ANoticeOutlastsTheBackgroundAndALoadingOneTheBackKeyToo) {
    const AlertDialog& notice = Open(DIALOG_TYPE::NOTICE);
    TapBackground();
    DialogManager::Instance().CloseCurrentDialog(false);
    EXPECT_THAT(TakeCalls(), IsEmpty());

    const Ref<AlertDialog> loading = Open(DIALOG_TYPE::LOADING);
    EXPECT_GT(loading->GetNode().Get<Canvas>().order, notice.GetNode().Get<Canvas>().order);
    TapBackground();
    // The first back key passes over the loading dialog and closes the notice beneath it; the
    // second finds nothing it may close.
    Play("back\nwait 0.6\nback");
    EXPECT_THAT(TakeCalls(), ElementsAre("close", "destroyed"));
    EXPECT_EQ(DialogManager::Instance().TopDialog(), loading.Get());
}

}  // namespace
