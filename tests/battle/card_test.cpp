/*
 * Checks what the player sees change on sprites: a card goes from grey to its default material
 * when the battle's fish reach its cost, and a cat in the home scene swaps weapons.
 */
#include "battle_fixture.h"
#include "shell/scene_utils.h"

using Cards = BattleFixture;

TEST_F(Cards, AreGreyFromTheStartUntilTheFishSuffice) {
    StartBattle();
    const Node& card = *Stage::Instance().Root().Find("_cardList");
    const SpriteRenderer& fur = Utils::FindChild(card, "Body")->Get<SpriteRenderer>();
    EXPECT_EQ(fur.material, Material::Grey);
    // Adds just what is missing, so a balance equal to the cost must already do; one fish less
    // makes the card grey again.
    Battle().AddCost(card.Get<Card>().GetNeedCost() - Battle().GetCost());
    EXPECT_EQ(fur.material, Material::Default);
    Battle().AddCost(-1);
    EXPECT_EQ(fur.material, Material::Grey);
}

TEST_F(Cards, ACatThatPutsDownItsBowPutsDownTheStringToo) {
    LaunchHome();
    Node& body = Instantiate("cat_default");
    CatForUI& cat = body.Add<CatForUI>();
    cat.SetWeapon("Bow", "knightage_bow_longbow", true);
    EXPECT_TRUE(Utils::FindChild(body, "BowObj")->IsActive());
    cat.SetWeapon(0);
    EXPECT_FALSE(Utils::FindChild(body, "BowObj")->IsActive());
    EXPECT_EQ(Utils::FindChild(body, "Weapon")->Get<SpriteRenderer>().sprite,
              FindLibrarySprite("Melee", "stoneage_melee_club"));
}
