/*
 * Checks what the store lists, shows and grants, partly by calling the listing functions directly
 * and partly by tapping through the scene. Rows are patched before the store is opened, so that
 * its cards are built from the changed tables. StartPayment stops a purchase halfway and hands it
 * to the test, which decides when and how it is answered.
 */
#include "game/game_fixture.h"
#include "game/patch_row.h"
#include "lobby/store/packages.h"
#include "lobby/store/store_shelves.h"
#include "platform/core/terms.h"

namespace lobby {
namespace {

using testing::ElementsAre;

class StoreTest : public GameFixture {
protected:
    // Keeps the order of the rows, as the tests compare order as well as content.
    static std::vector<int> IndexesOf(const RowList<StoreData>& rows) {
        std::vector<int> indexes;
        for (const RowPtr<StoreData>& row : rows) indexes.push_back(row->index);
        return indexes;
    }

    static void Disable(int index) {
        PatchRow<StoreData>(index, [](StoreData& row) { row.enable = false; });
    }

    // Asks to buy a gem pouch, and holds the payment back.
    PurchaseOffer StartPayment() {
        PurchaseOffer pending;
        driver.SetPurchases(PurchaseBehaviour::Interactive);
        LocalPurchaseService::Find()->presenter = [&pending](PurchaseOffer offer) { pending = std::move(offer); };
        Play("tap OnClickMenu(3)\ntap tabs#2\ntap OnClickPurchase(1003)\nwait 1");
        // The presenter refers to a local of this function, so it must not outlive the call.
        LocalPurchaseService::Find()->presenter = nullptr;
        return pending;
    }
};

TEST_F(StoreTest, PaymentThatCompletesAfterLeavingIsGrantedAndSaved) {
    LaunchHome(R"("_myAge": 1)");
    const PurchaseOffer payment = StartPayment();
    Play("tap backBtn\nuntil scene 1.MainScene");
    payment.answer(true);
    // Killing the game before reading the save shows that the grant itself was saved, not left to
    // a later save point.
    Play("wait 1\nexpect dialog none\nkill\nexpect saved /_gem == 500\nexpect saved /_purchaseList/0/_index == 1003");
}

TEST_F(StoreTest, CancelledPaymentChangesNothing) {
    LaunchHome(R"("_myAge": 1)");
    StartPayment().answer(false);
    Play("until dialog AlertDialog\nexpect record /_purchaseList == []\nexpect text gemText 0");
}

TEST_F(StoreTest, LockedPackagesAreLeftOutAndSoldOutOnesComeLast) {
    LaunchHome(R"("_myAge": 1)");
    User().Purchase(*StoreData::Get(1));
    EXPECT_THAT(IndexesOf(ListedPackages()), ElementsAre(101, 301, 302, 1));
    driver.now += 24h;
    // A day later the package bought above is no longer listed at all.
    EXPECT_THAT(IndexesOf(ListedPackages()), ElementsAre(101, 301, 302));
}

TEST_F(StoreTest, OnlyThePackageListHeedsTheEnableFlag) {
    LaunchHome();
    Disable(301);
    Disable(1001);
    User().Purchase(*StoreData::Get(302));
    // 301 is missing because it is disabled, and 302 has moved to the end because it is sold out.
    EXPECT_THAT(IndexesOf(ListedPackages()), ElementsAre(1, 302));
    EXPECT_EQ(ListedGemOffers().front()->index, 1001);
    // The waiting gift is the disabled 301: buying it below is what ends the wait.
    EXPECT_TRUE(HasGiftWaiting(Const::PACKAGE_NORMAL));
    User().Purchase(*StoreData::Get(301));
    EXPECT_FALSE(HasGiftWaiting(Const::PACKAGE_NORMAL));
}

TEST_F(StoreTest, EveryRowHasAPicture) {
    LaunchHome();
    for (const RowPtr<StoreData>& row : StoreDataList()) {
        // Instantiate throws for a key without a blueprint, so a row added without its package
        // card is caught here.
        EXPECT_NO_THROW(Instantiate("package_" + std::to_string(row->index)));
    }
}

TEST_F(StoreTest, AGemOfferTellsWhatItsPatchedRewardGives) {
    LaunchHome(R"("_myAge": 1)");
    PatchRow<RewardData>(StoreData::Get(1001)->reward_list.at(0), [](RewardData& row) { row.amount = 1234; });
    // The same amount is checked twice: grouped as "1,234" on the card, then as a plain number in
    // the save.
    Play("tap OnClickMenu(3)\ntap tabs#2\nwait 0.2\nexpect text gemAmount#1 1,234");
    Play("tap OnClickPurchase(1001)\nexpect saved /_gem == 1234");
}

TEST_F(StoreTest, ALimitFrameTakesItsColourFromTheTableByCodeOrName) {
    LaunchHome(R"("_myAge": 1)");
    PatchRow<StoreData>(1, [](StoreData& row) { row.etc = "teal"; });
    Play("tap OnClickMenu(3)\nuntil scene Menu_StoreScene\nwait 0.2");
    std::map<int, Color> colors;
    for (BasePackage* card : Stage::Instance().Root().FindAllBelow<BasePackage>()) {
        // Keyed by row index, so the checks don't depend on the order of the cards.
        colors[*card->Index()] = card->GetNode().Find("limitFrame")->Get<Image>().color;
    }
    EXPECT_EQ(colors.at(1), ParseColor("#008080"));
    EXPECT_EQ(colors.at(101), ParseColor("#61C98F"));
}

// A name can carry any tag, not only colours; inside the alert's colour they would show as letters, or end it early.
TEST_F(StoreTest, ThePurchaseAlertNamesThePackageInPlainLetters) {
    LaunchHome();
    // Built from the same localized sentence with a bare name, so the test holds for whatever
    // wording the text table has.
    const std::string plain = Localize("MainScene/st_6", {{"name", "Big Box of Gems"}});
    EXPECT_EQ(PurchaseDoneText("<b>Big</b> <size=40><i>Box</i></size> of <color=#E8705F>Gems</color>"), plain);
    EXPECT_EQ(PurchaseDoneText("Big Box of Gems"), plain);
}

}  // namespace
}  // namespace lobby
