/*
 * Spins the roulette in its dialog and checks that the piece under the pointer, the prize shown
 * and the gems paid agree. SetUp leaves the dialog open, so a test that changes the tables has to
 * close and reopen it. The piece is found by its place on the screen rather than by the wheel's
 * own index, which makes the drawn picture part of the check. Later tests call the dialog
 * directly, break one of its nodes, move the clock back or build a bare wheel.
 */
#include <set>

#include "game/game_fixture.h"
#include "game/patch_row.h"
#include "lobby/roulette/roulette.h"
#include "lobby/roulette/roulette_dialog.h"
#include "platform/assets/blueprints.h"
#include "platform/assets/markup.h"
#include "platform/core/strings.h"
#include "platform/ui/canvas.h"
#include "shell/items/reward_item.h"

namespace lobby {
namespace {

class RouletteTest : public GameFixture {
protected:
    void SetUp() override {
        LaunchHome(R"("_myAge": 2)");
        Play("tap OnClickRoulette\nwait 1");
    }

    static Node& Shown(std::string_view name) { return *play::FindShown(name); }

    // Takes the piece whose icon has its center nearest to the pointer, so it means something only
    // while the wheel stands still.
    static Node& PieceUnderPointer() {
        const auto distance = [](const std::unique_ptr<Node>& piece) {
            return glm::distance(play::CenterOf(*piece->Find("imageIcon")), play::CenterOf(Shown("pointer")));
        };
        return **std::ranges::min_element(Shown("pieceParent").Children(), {}, distance);
    }
};

TEST_F(RouletteTest, EveryPieceStopsUnderThePointerWithItsOwnPrize) {
    // Holds the addresses of the pieces, which works because the dialog stays open and keeps its
    // nodes from spin to spin.
    std::set<const Node*> seen;
    for (int spin = 0; seen.size() < Const::ROULETTE_REWARD.size(); ++spin) {
        // The picks are random, so the number of spins is open; the bound turns a piece that never
        // comes up into a failure instead of an endless loop.
        ASSERT_LT(spin, 500) << "some piece is never picked";
        // Keeps the count of spins from building up over the many rounds.
        User()._rouletteTotalCount = 0;
        const int gemsBefore = User().GetGem();
        // The day's jump gets past the wait between free spins, and the script goes on only once
        // the button is enabled.
        Play("clock +1d\nuntil enabled freeBtn\ntap freeBtn\nuntil dialog ItemAlertDialog\nwait 0.1");

        Node& piece = PieceUnderPointer();
        Node& prize = Shown("reward");
        const std::string amount = prize.Find("countText")->Get<Text>().GetText();
        const std::string label = *play::TextOf(piece);
        EXPECT_EQ(piece.Find("imageIcon")->Get<Image>().sprite, prize.Find("icon")->Get<Image>().sprite);
        EXPECT_EQ(Replace(label, "x", ""), amount);
        // A label with an "x" counts items, so "x7" must leave the gems alone, while a plain "50"
        // must add 50.
        EXPECT_EQ(User().GetGem() - gemsBefore, label.starts_with('x') ? 0 : std::stoi(label));
        seen.insert(&piece);
        Play("tap OnClickOkay");
    }
}

TEST_F(RouletteTest, ThePiecesAndTheBonusShowPatchedRewards) {
    // SetUp has already built a wheel from the old rows; only one opened after the patch can show
    // the new ones.
    Play("tap closeBtn\nuntil dialog none");
    for (const int index : {Const::ROULETTE_REWARD[0], Const::ROULETTE_BONUS_REWARD_INDEX}) {
        PatchRow<RewardData>(index, [](RewardData& row) {
            row.item_type = ITEM_TYPE::MILK;
            row.amount = 7;
        });
    }
    Play("tap OnClickRoulette\nwait 1\nexpect text bonusAmount 7");
    // Nothing has been spun yet, so the piece of the first reward still stands under the pointer.
    EXPECT_EQ(*play::TextOf(PieceUnderPointer()), "x7");
    EXPECT_EQ(PieceUnderPointer().Find("imageIcon")->Get<Image>().sprite, PlainIcon(ITEM_TYPE::MILK));
    EXPECT_EQ(Shown("bonusIcon").Get<Image>().sprite, PlainIcon(ITEM_TYPE::MILK));
}

TEST_F(RouletteTest, RefusesASpinWhateverItsButtonsShow) {
    auto& dialog = Shown("RouletteDialog").Get<RouletteDialog>();
    // Calling the handler directly passes over the buttons' disabled state, so the dialog's own
    // checks have to refuse. False asks for the free spin, true for the one paid by an ad.
    dialog.OnClickSpin(false);
    dialog.OnClickSpin(true);
    Play("until dialog ItemAlertDialog");
    EXPECT_FALSE(driver.WasSent("ad_watch")) << "while the wheel turns";

    dialog.OnClickSpin(false);
    EXPECT_EQ(User().GetRouletteTotalCount(), 1) << "inside the cool-down";

    // Ten minutes end the cool-down, which leaves the daily limit as the one reason to refuse.
    driver.now += 10min;
    User()._freeRouletteCount = Const::ROULETTE_MAX_FREE_COUNT;
    dialog.OnClickSpin(false);
    EXPECT_EQ(User().GetRouletteTotalCount(), 1) << "past the daily limit";

    User()._freeRouletteCount = 0;
    dialog.OnClickSpin(true);
    // The free spin starts while the ad is still running. The total goes from 1 to 2, not 3: the
    // ad that ends afterwards must not start the wheel again.
    dialog.OnClickSpin(false);
    Play("until event ad_watch");
    EXPECT_EQ(User().GetRouletteTotalCount(), 2) << "when the wheel was started during the ad";
}

// A failing refresh sets the free button's text before it throws: only a later change shows that the next ones ran.
TEST_F(RouletteTest, AFailedRefreshEndsItselfAloneIsLoggedOnceAndTheNextTriesAgain) {
    Play("tap freeBtn\nuntil dialog ItemAlertDialog\ntap OnClickOkay\nwait 1");
    const auto countdown = [] { return *play::TextOf(Shown("freeBtnText")); };
    // The refresh needs this node, so each one fails from here on.
    Stage::Instance().Root().Find("freeRedDot")->Destroy();
    testing::internal::CaptureStderr();
    Play("wait 1.1");
    const std::string afterTheFirstFailure = countdown();
    Play("wait 3");
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_NE(countdown(), afterTheFirstFailure) << "the refreshes went on";
    // The refreshes fail repeatedly during the waits, so logging each failure would give more than
    // one line.
    const auto lines = std::ranges::count_if(Split(logged, '\n'), [](std::string_view line) {
        return line.find("the wheel's buttons could not be refreshed") != line.npos;
    });
    EXPECT_EQ(lines, 1) << logged;
}

// As a time sync does, while the wheel is shown: the next frame pulls the spin's stamp back to the clock, and tells it
// as what the game put right, not as a fault.
TEST_F(RouletteTest, AClockPutBackWhileShownPullsTheStampBackAtOnceWithAWarning) {
    Play("tap freeBtn\nuntil dialog ItemAlertDialog\ntap OnClickOkay\nwait 1");
    testing::internal::CaptureStderr();
    // The spin has just been stamped with the old time, which now lies a year ahead.
    driver.now -= std::chrono::days(365);
    Play("wait 0.05");
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_LE(User().GetFreeRouletteDate(), driver.now);
    // The stamp may trail the clock by the rest of the short wait, but by less than a second; a
    // stamp simply cleared to some old date would fail here.
    EXPECT_GT(User().GetFreeRouletteDate(), driver.now - 1s);
    EXPECT_THAT(logged, testing::HasSubstr("warning: A stamp ahead of the clock was pulled back after the clock was "
                                           "put back: _freeRouletteDate"));
    EXPECT_THAT(logged, testing::Not(testing::HasSubstr("error:")));
}

TEST_F(RouletteTest, AWheelWithoutChancesGivesItsFirstPiece) {
    Blueprints::Instance().Add(ParseMarkup(R"(<templates><template key="wheel_without_chances">
        <Roulette piecePrefab="roulette_piece" roulettePieceData="0 0 0 0 0 0 0 0">
          <Image name="spinningRoulette"><Node name="pieceParent"/></Image>
        </Roulette></template></templates>)",
                                           "test.xml"));
    auto& wheel =
        Instantiate<Roulette>("wheel_without_chances", &Stage::Instance().Root().FindAllBelow<Canvas>()[0]->GetNode());
    // Starts at -1 so that a callback that never came can't pass for index 0.
    int stoppedAt = -1;
    wheel.Spin([&](const RoulettePieceData& piece) { stoppedAt = piece.index; });
    // The pick is known as soon as Spin returns; the callback comes when the wheel has stopped.
    EXPECT_EQ(wheel.GetSelectedIndex(), 0);
    Play("wait 2");
    EXPECT_EQ(stoppedAt, 0);
}

}  // namespace
}  // namespace lobby
