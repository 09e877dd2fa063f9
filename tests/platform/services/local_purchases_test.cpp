/*
 * Buys from the local store, first with fixed behaviours and then through a sheet that the test
 * holds and answers itself. Buy lets a second pass and adds each answer to outcomes, so the vector
 * shows both how many answers came and in which order.
 */
#include "platform/services/local_purchases.h"

#include "support/storage_fixture.h"

namespace {

class LocalPurchasesTest : public StorageFixture {
protected:
    void SetUp() override {
        settings.storePrices = {{"gems", "$1.99"}};
        store.Initialize({{.id = 1, .name = "p_1", .iosStoreId = "gems"}});
        ASSERT_TRUE(StepUntil([&] { return store.IsInitialized(); }));
    }

    void Buy(const std::string& name) {
        store.Buy(name, [this](const PurchaseResult& result) {
            outcomes.push_back(result.success);
            // A failure must carry a message and a success must not.
            EXPECT_EQ(result.message.empty(), result.success);
        });
        StepFor(1s);
    }

    LocalPurchaseService store;
    std::vector<bool> outcomes;
};

TEST_F(LocalPurchasesTest, AnswersUnattendedAndSellsOnlyItsProducts) {
    store.SetBehaviour(PurchaseBehaviour::Ok);
    Buy("p_1");
    Buy("p_2");
    store.SetBehaviour(PurchaseBehaviour::Fail);
    Buy("p_1");

    EXPECT_EQ(outcomes, (std::vector{true, false, false}));
    EXPECT_EQ(store.GetLocalizedPrice("p_2"), "-");
}

TEST_F(LocalPurchasesTest, OneSheetAtATimeAnswersOnce) {
    PurchaseOffer sheet;
    store.presenter = [&](PurchaseOffer offer) { sheet = std::move(offer); };

    Buy("p_1");
    EXPECT_EQ(sheet.price, "$1.99");
    Buy("p_1");
    // The second purchase is refused while the first sheet is still open, so its false comes
    // before the first one's true.
    EXPECT_EQ(outcomes, std::vector{false});
    sheet.answer(true);
    sheet.answer(true);
    StepFor(1s);

    Buy("p_1");
    // Dropping an unanswered sheet answers the purchase with a failure.
    sheet = {};
    StepFor(1s);
    EXPECT_EQ(outcomes, (std::vector{false, true, false}));
}

}  // namespace
