/*
 * Drives the inventory scene through scripted taps and compares what it shows with what the game's
 * own tables and helpers compute. Most tests start with Open, which launches the home with chosen
 * save fields and enters the scene; FullListsScrollToTheirEndsAndClip fills the user's lists in
 * memory before entering, so that the scene is built from them. Expected values are mostly read
 * from the running game, so a change to the tables seldom needs a change here.
 */
#include <fmt/core.h>

#include "game/game_fixture.h"
#include "lobby/inventory/research_stamp.h"
#include "lobby/inventory/summon_kind.h"
#include "model/rules/skills.h"
#include "model/text/item_text.h"
#include "platform/render/sprite_renderer.h"
#include "shell/scene_stack.h"
#include "shell/scene_utils.h"
#include "shell/sp_manager.h"

namespace lobby {
namespace {

class InventoryTest : public GameFixture {
protected:
    // With every tab open and an ad loaded.
    void Open(const std::string& fields = {}) {
        // The fields go inside the save's JSON object after a comma, so they are passed without
        // braces; an empty string adds no comma.
        LaunchHome(R"("_timeLine": 3)" + (fields.empty() ? "" : ", " + fields));
        Play("wait 1\ntap OnClickMenu(2)\nuntil scene Menu_InvenScene\nwait 0.2");
    }

    static std::string TextOf(const std::string& name) { return play::TextOf(*play::FindShown(name)).value(); }

    template <class Row>
    static std::vector<MyItem> AllOf(const RowList<Row>& rows) {
        std::vector<MyItem> items;
        // One item for every row of the table, which makes the lists as long as the game can fill
        // them.
        for (const RowPtr<Row>& row : rows) items.push_back({row->index, 1, 0});
        return items;
    }

    // "L-R" is a tier with a left and a right branch.
    static RowPtr<ResearchData> Tier(int index, std::string_view shape) {
        // The position decides, not the letter: "L-R" gives ATK, NONE, ATK. A shape needs all
        // three characters.
        const auto stat = [&](int i) { return shape[i] == '-' ? STAT_TYPE::NONE : STAT_TYPE::ATK; };
        return std::make_shared<ResearchData>(ResearchData{{}, index, stat(0), stat(1), stat(2)});
    }
};

TEST_F(InventoryTest, DrawnRaritiesMatchTheOddsThatTheDialogShows) {
    constexpr int DRAWS = 20000;
    Open(R"("_cardSummonCount": 1050, "_skillSummonCount": 60)");
    for (const SummonKind* kind : {&CARD_SUMMON, &SKILL_SUMMON}) {
        const bool isCard = kind == &CARD_SUMMON;
        // Opening the dialog on the matching tab also checks that the saved count gives the
        // expected summon level, so the odds read below belong to the level that Summon draws at.
        Play(fmt::format("tap OnClickBtn({})\ntap OnClickInfo\nexpect text summonLvText {}", isCard ? 0 : 1,
                         isCard ? 15 : 4));
        std::map<RARITY, int> drawn;
        for (int index : kind->Summon(DRAWS))
            ++drawn[isCard ? CardData::Get(index)->rarity : SkillData::Get(index)->rarity];
        for (int rarity = 1; rarity <= 5; ++rarity) {
            const double odds = std::stod(TextOf(fmt::format("sumonRateTextList#{}", rarity))) / 100;
            // The standard deviation of a binomial count. With odds of 0.1, 2000 of the 20000
            // draws are expected and the deviation is about 42, so four of them allow about 170
            // either way. Odds of 0 allow no draw at all.
            const double deviation = std::sqrt(DRAWS * odds * (1 - odds));
            EXPECT_NEAR(drawn[static_cast<RARITY>(rarity)], DRAWS * odds, 4 * deviation) << kind->name << " " << rarity;
        }
        Play("tap closeBtn");
    }
}

TEST_F(InventoryTest, AdThatEndsAfterLeavingStillSummons) {
    Open();
    AdShowing showing;
    driver.SetAds(AdBehaviour::Interactive);
    // The presenter keeps the ad instead of ending it, so the test can close it from another
    // scene. It writes to a local, hence the reset once the ad is caught.
    LocalAdService::Find()->presenter = [&showing](AdShowing ad) { showing = std::move(ad); };
    Play("tap OnClickAdPull\nwait 1");
    LocalAdService::Find()->presenter = nullptr;
    LoadScene(MAIN_SCENE);
    Play("until scene 1.MainScene");
    // The inventory scene is gone by now, so the reward must not depend on anything that lived in
    // it.
    showing.close(true);
    Play("wait 1\nexpect saved /_cardSummonCount == 1\nexpect saved /_adCardSummonCount == 1");
}

TEST_F(InventoryTest, TotalsAreOfTheirOwnKindAndFollowALevelUp) {
    Open(R"("_cardList": [{"_index": 1, "_level": 1, "_count": 2}])");
    // A lambda, because the bonus has to be computed anew after the upgrade; the first result is
    // kept in before.
    const auto attackLine = [] {
        const float bonus = Utils::GetCardStatSum(*CardData::Get(1)).at(STAT_TYPE::ATK);
        return "Attack +" + Utils::ConvertPercent(bonus) + "%";
    };
    const std::string before = attackLine();
    Play("tap OnClickCard(1)\ntap OnClickUpgrade\ntap closeBtn\ntap OnClickStat");
    EXPECT_EQ(TextOf("statAtkText"), attackLine());
    EXPECT_NE(TextOf("statAtkText"), before);
    // The user has a card but no skill, so any bonus here would have leaked over from the cards.
    Play("tap closeBtn\ntap OnClickBtn(1)\ntap OnClickStatInfo\nexpect text statAtkText Attack +0%");
}

TEST_F(InventoryTest, FullListsScrollToTheirEndsAndClip) {
    LaunchHome(R"("_timeLine": 3)");
    User()._cardList = AllOf(CardData::List());
    User()._skillList = AllOf(Utils::GetSkillList());
    User()._equipmentList = AllOf(EquipmentData::List());
    Play("tap OnClickMenu(2)");
    for (int tab = 0; tab < 3; ++tab) {
        SCOPED_TRACE(tab);
        Play(fmt::format("tap OnClickBtn({})\nwait 0.2", tab));
        Node& list = *play::FindShown("itemList");
        std::vector<InvenItem*> cells = list.FindAllBelow<InvenItem>();
        // Inactive cells would spoil cells.back(), which has to be the last one that can be seen.
        std::erase_if(cells, [](const InvenItem* cell) { return !cell->GetNode().IsActive(); });
        const auto isInView = [&](const InvenItem* cell) {
            return list.LocalRect().Contains(list.WorldTransform().Unmap(cell->GetNode().WorldPosition()));
        };
        // Checked before the drags as well: a list that fits without scrolling would make the
        // later check meaningless.
        EXPECT_FALSE(isInView(cells.back()));
        for (int i = 0; i < 4; ++i) Play("drag itemList 0 -400\nwait 1");
        EXPECT_TRUE(isInView(cells.back()));

        // A cell that has scrolled under the header takes no press there.
        const Vec2 aboveList = list.WorldTransform() * Vec2(-80, list.LocalRect().max.y + 4);
        for (float rise : {0.0f, 50.0f}) driver.PressAt(aboveList + Vec2(0, rise), 0s);
        Play("expect dialog none");
    }
}

TEST_F(InventoryTest, PreviewWearsWhatIsEquipped) {
    Open(R"("_equipmentList": [{"_index": 5, "_level": 1}])");
    Play("tap OnClickBtn(2)\ntap OnClickTab(1)");
    const auto& body = Utils::FindChild(*play::FindShown("catContainer"), "Body")->Get<SpriteRenderer>();
    const Sprite* plain = body.sprite;
    const Sprite* fur = SpManager::Instance().GetEquipmentIcon(*EquipmentData::Get(5));
    // If both sprites were the same, the comparisons below could not tell wearing from not
    // wearing. body is a reference, so each of them reads the sprite of that moment.
    ASSERT_NE(plain, fur);
    Play("tap OnClickCard(5)\ntap OnClickEquip");
    EXPECT_EQ(body.sprite, fur);
    Play("tap OnClickSlot(1)\ntap OnClickEquip");
    EXPECT_EQ(body.sprite, plain);
}

TEST_F(InventoryTest, BranchOpensByTheTierAbove) {
    using enum RESEARCH_TYPE;
    // Both strings read left, center, right. In the first case the tier above has all three
    // branches and its left one is maxed, which opens left and center but not right: "LC-".
    const struct {
        std::string above;
        RESEARCH_TYPE maxed;
        std::string opens;
    } cases[] = {
        {"LCR", LEFT, "LC-"},  {"LCR", CENTER, "-C-"}, {"LCR", RIGHT, "-CR"}, {"-C-", CENTER, "LCR"},
        {"L-R", RIGHT, "-CR"}, {"-CR", RIGHT, "---"},  {"LC-", LEFT, "L-R"},  // the missing right branch counts as
                                                                              // maxed
    };
    Open();
    ResearchStamp& stamp = Instantiate<ResearchStamp>("research_stamp");
    for (const auto& [above, maxed, opens] : cases) {
        User()._researchList = {{1, {{maxed, Utils::GetResearchMaxLevel(STAT_TYPE::ATK)}}}};
        std::string open;
        for (const RESEARCH_TYPE branch : {LEFT, CENTER, RIGHT}) {
            // Each click adds one character, a dash for a closed branch. A callback that never ran
            // would leave the string too short, so it fails too.
            stamp.SetStamp(branch, Tier(2, "LCR"),
                           [&](auto, auto&, bool isOpen) { open += isOpen ? EnumName(branch)[0] : '-'; });
            stamp.CheckBefore(Tier(1, above).get());
            stamp.OnClick();
        }
        EXPECT_EQ(open, opens) << above << " with " << EnumName(maxed) << " maxed";
    }
}

TEST_F(InventoryTest, ResetTakesTheGoldOffTheLines) {
    Open(R"("_gem": 1000, "_researchList": [{"_index": 1, "_levelMap": {"LEFT": 5}}])");
    Play("tap OnClickBtn(3)");
    const Image& line = play::FindShown("centerLine#1")->Get<Image>();
    EXPECT_EQ(line.color, Utils::HexToColor("#F8C55E"));
    Play("tap OnClickReset\ntap OnClickOkay\nexpect record /_gem == 0");
    // The plain colour is taken from a line whose tier has no research in this save, so it isn't
    // written down twice.
    EXPECT_EQ(line.color, play::FindShown("centerLine#2")->Get<Image>().color);
}

}  // namespace
}  // namespace lobby
