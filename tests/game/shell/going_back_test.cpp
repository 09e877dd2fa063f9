/*
 * Presses the back key in each of the frames 24 to 37 after an evolution is confirmed, and
 * requires that the home scene can still be reached every time.
 */
#include "game/game_fixture.h"

namespace {

using GoingBack = GameFixture;

TEST_F(GoingBack, ABackKeyInAnyFrameOfTheWayToTheWarpLeavesAWayHome) {
    for (int frames = 24; frames < 38; ++frames) {
        SCOPED_TRACE(frames);
        LaunchHome(R"("_coin": 2000)");
        Play("tap OnClickMenu(1)\ntap OnClickEvolve\ntap OnClickOkay");
        driver.Wait(Seconds(frames * 1.0 / play::Driver::FRAMES_PER_SECOND));
        Play("back\nwait 8");
        if (Stage::Instance().SceneName() != "1.MainScene") Play("tap backBtn\nexpect scene 1.MainScene");
        Play("kill");
    }
}

}  // namespace
