/*
 * Checks the texts shown to the player, the colours and asset keys chosen for items, and the
 * analytics events. The text helpers are plain functions tested with tables of input and result.
 * The event tests use a mock in place of the real logger and compare the parameters that
 * SendEvent() gathers from the user's record.
 */
#include "model/record/events.h"
#include "model/text/alphabetic_notation.h"
#include "model/text/asset_keys.h"
#include "model/text/item_text.h"
#include "model_fixture.h"

using namespace model::Utils;

namespace {

TEST(NumberText, LargeNumbersTakeLetters) {
    // The second number counts steps of a thousand, so {0.3, 1} is 300. Letters start at step 5
    // with "a", and step 31, 26 further on, is "aa". The suffix is chosen before rounding, which
    // is why 999.96 at step 3 gives 1000B and does not move up.
    const std::pair<LargeNumber, const char*> cases[]{
        {0, "0"},         {{999.6, 0}, "1,000"}, {{0.3, 1}, "300"},      {1500, "1.5K"},
        {1235, "1.24K"},  {{12.34, 2}, "12.3M"}, {{999.96, 3}, "1000B"}, {{5, 5}, "5a"},
        {{5, 31}, "5aa"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(ToAlphabet(number), text);
}

TEST(NumberText, PercentagesHaveAtMostOneDecimal) {
    // 12.999 counts as whole and prints as 13, while 12.98 does not and keeps its decimal after
    // rounding, as 13.0.
    const std::pair<float, const char*> cases[]{{0, "0"},          {0.05f, "5"},     {0.125f, "12.5"},
                                                {0.1234f, "12.3"}, {0.12999f, "13"}, {0.1298f, "13.0"},
                                                {0.0125f, "1.3"},  {12.5f, "1,250"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(ConvertPercent(value), text);
}

TEST(Looks, ColoursAreHexOrNamed) {
    // A name must match in full, so "tea" is not "teal", and whatever cannot be read becomes
    // opaque black.
    const std::pair<const char*, const char*> cases[]{
        {"#88644E", "#88644E"}, {"#88644e80", "#88644E80"}, {"#fff", "#FFFFFF"}, {"teal", "#008080"},
        {"Orange", "#FFA500"},  {"lightblue", "#ADD8E6"},   {"grey", "#808080"}, {"magenta", "#FF00FF"},
        {"tea", "#000000"},     {"#teal", "#000000"},       {"", "#000000"},
    };
    for (const auto& [text, color] : cases) EXPECT_EQ(HexToColor(text), ParseColor(color)) << text;
}

TEST(Looks, FallBackToTheirDefaults) {
    EXPECT_EQ(GetRarityColor(RARITY::NONE), ParseColor("#C8C4C0"));
    EXPECT_EQ(HexToColor("#12"), BLACK);
    EXPECT_EQ(GetUnitAddrKey({.sprite_id = "special_boss_crow"}), "special_boss_crow");
    EXPECT_EQ(GetUnitAddrKey({.sprite_id = "3"}), "cat_default");
    EXPECT_EQ(GetTypeString(EquipmentData{.equipment_type = EQUIPMENT_TYPE::HAT}), "Melee");
}

struct MockAnalytics : Analytics {
    MOCK_METHOD(void, LogEvent, (const std::string&, const std::vector<EventParameter>&), (override));
};

class EventsTest : public ModelFixture {
protected:
    MockAnalytics analytics;
};

TEST_F(EventsTest, CarryThePlayersProgress) {
    User().SetTimeLine(2);
    User().SetEnemyAge(6);
    User().SetMaxEnemyAge(7);
    User().AddGem(40);
    User().AddCoin(1500);
    // Timeline and ages are stored from 0 but sent from 1. The enemy age of 6 is capped at 5 when
    // stored, so it is sent as 6 again, and the highest enemy age is sent as stored. The caller's
    // own parameter comes last.
    const std::vector<EventParameter> expected{
        {"timeline", "3"}, {"my_age", "1"},  {"enemy_age", "6"}, {"enemy_max_age", "7"},
        {"gem", 40},       {"coin", "1.5K"}, {"lv", 4}};
    EXPECT_CALL(analytics, LogEvent("upgrade", expected)).Times(2);
    SendEvent("upgrade", {"lv", 4});
    SendEvent("upgrade", {"lv", 4});
}

TEST_F(EventsTest, AOnceOnlyEventIsSpentEvenIfLoggingFails) {
    // WillOnce also forbids a second call, so logging the event again would fail the test.
    EXPECT_CALL(analytics, LogEvent("win_first", testing::_)).WillOnce(testing::Throw(std::runtime_error("offline")));
    SendEvent("win_first", NO_PARAMETER, true);
    // Builds the preferences anew, so the mark must come from what was stored.
    preferences.emplace();
    SendEvent("win_first", NO_PARAMETER, true);
    EXPECT_EQ(preferences->GetInt("win_first"), 1);
}

}  // namespace
