#include "battle/skills/skill.h"
#include "game/patch_row.h"
#include "game/skills/skill_fixture.h"

namespace {

// What a stat is multiplied by: (1 + v)^ups * (1 - v)^downs * extra, where v is the skill's value.
struct Factor {
    int ups = 0;
    int downs = 0;
    double extra = 1;

    double At(double v) const { return std::pow(1 + v, ups) * std::pow(1 - v, downs) * extra; }
};
constexpr Factor UP{.ups = 1};
constexpr Factor UP_TWICE{.ups = 2};
constexpr Factor DOWN{.downs = 1};

struct Change {
    Factor hp{};
    Factor atk{};
    Factor mvs{};
};

struct Cast {
    int skill;
    // On the foe before the own tower, in the middle and before the enemy tower, and on that tower.
    std::array<int, 4> hits{};
    Change own{};
    Change foes{};
    double knockBack = 0;
    // The cards whose cats join.
    std::vector<int> summons{};
    bool bringsFish = false;
    bool hurriesFish = false;
    // Where the hits fall is left to chance.
    bool isScattered = false;
};

const Cast CASTS[] = {
    {.skill = 1, .hits = {0, 1, 0, 0}},
    {.skill = 2, .own = {.atk = UP_TWICE}},
    {.skill = 3, .foes = {.atk = DOWN}},
    {.skill = 4, .own = {.hp = UP, .atk = UP}},
    // Two spins, and each counts both cats beside the foe.
    {.skill = 5, .hits = {0, 4, 0, 0}},
    {.skill = 6, .hits = {3, 3, 3, 0}, .knockBack = 1},
    {.skill = 7, .foes = {.mvs = DOWN}},
    {.skill = 8, .hits = {1, 0, 0, 0}},
    {.skill = 9, .bringsFish = true},
    {.skill = 10, .hits = {1, 1, 1, 0}, .foes = {.atk = {.extra = 1.1}}},
    {.skill = 11, .hits = {0, 0, 1, 1}},
    {.skill = 12, .foes = {.hp = DOWN, .atk = {.downs = 1, .extra = 1.1}, .mvs = DOWN}},
    {.skill = 13, .own = {.hp = UP, .atk = UP_TWICE, .mvs = UP}},
    {.skill = 14, .hurriesFish = true},
    {.skill = 15, .summons = {0, 0}},
    {.skill = 16, .hits = {1, 1, 1, 0}, .foes = {.mvs = {.extra = 1.2}}},
    {.skill = 17, .summons = {2}},
    {.skill = 18, .hits = {9, 9, 9, 0}},
    {.skill = 19, .hits = {1, 1, 1, 0}},
    {.skill = 20, .isScattered = true},
};

void PrintTo(const Cast& cast, std::ostream* out) { *out << "skill_" << cast.skill; }

// A cat, and how it stood before the cast.
struct Watched {
    const Cat& cat;
    double hp = cat.GetLeftHp().ToDouble();
    double maxHp = cat.GetMaxHp().ToDouble();
    double atk = cat.GetDamage().ToDouble();
    double mvs = cat.GetStatus().GetMvs();
    double x = cat.GetPosition().x;

    void ExpectChange(const Change& change, double v) const {
        const Watched now{cat};
        EXPECT_NEAR(now.maxHp / maxHp, change.hp.At(v), 0.001);
        EXPECT_NEAR(now.atk / atk, change.atk.At(v), 0.001);
        EXPECT_NEAR(now.mvs / mvs, change.mvs.At(v), 0.001);
    }

    // Without what a change of its maximum gave or took.
    double DamageTaken() const {
        const Watched now{cat};
        return hp + now.maxHp * (now.maxHp / maxHp - 1) - now.hp;
    }
};

class Casts : public SkillFixture, public testing::WithParamInterface<Cast> {
protected:
    static void ExpectSummons(const std::vector<int>& cards, size_t alreadyThere, float v) {
        const std::vector<Ref<Unit>> cats = Battle().GetPlayerTeam().Fighters();
        ASSERT_EQ(cats.size(), alreadyThere + cards.size());
        for (size_t i = 0; i < cards.size(); ++i) {
            const Cat& cat = dynamic_cast<Cat&>(*cats[alreadyThere + i]);
            EXPECT_EQ(cat.GetData().index, Battle().GetMyAgeData().units.at(cards[i]));
            Battle().CreateUnit(cat.GetData().index, false, {}, true);
            const Ref<Unit> usual = Battle().GetPlayerTeam().Members().back();
            EXPECT_NEAR((cat.GetDamage() / usual->GetDamage()).ToDouble(), v, 0.001);
            EXPECT_NEAR((cat.GetMaxHp() / usual->GetMaxHp()).ToDouble(), v, 0.001);
        }
    }

    int SoundsOf(int skill) const {
        const std::string sound = fmt::format("sfx_skill_{}", skill);
        return driver.TimesPlayed(sound) + driver.TimesPlayed(sound + "_event");
    }
};

TEST_P(Casts, DoesWhatItsTextSays) {
    const Cast& cast = GetParam();
    EnterWith(cast.skill);
    const Watched own[] = {{Put(false, {-0.6f, 0})}, {Put(false, {0, -0.6f})}};
    const Watched foes[] = {{Put(true, {-2.4f, 0})}, {Put(true, {0, 0})}, {Put(true, {2.9f, 0})}};
    const LargeNumber ownTower = Battle().GetPlayerBase().GetLeftHp();
    const LargeNumber enemyTower = Battle().GetEnemyBase().GetLeftHp();
    const int fish = Battle().GetCost();
    const float v = ValueOf(cast.skill);
    const double hit = HitOf(cast.skill);

    Play("tap OnClickSlot(0)\nwait 13\nexpect disabled OnClickSlot(0)");

    for (const Watched& cat : own) {
        cat.ExpectChange(cast.own, v);
        EXPECT_NEAR(cat.DamageTaken() / hit, 0, 0.05);
    }
    for (size_t i = 0; i < std::size(foes); ++i) {
        SCOPED_TRACE(fmt::format("foe {}", i));
        foes[i].ExpectChange(cast.foes, v);
        if (!cast.isScattered) EXPECT_NEAR(foes[i].DamageTaken() / hit, cast.hits[i], 0.05);
    }
    if (cast.isScattered) EXPECT_THAT(foes[1].DamageTaken() / hit, testing::AllOf(testing::Gt(0.9), testing::Lt(19)));
    EXPECT_NEAR(foes[1].cat.GetPosition().x - foes[1].x, cast.knockBack, 0.05);
    EXPECT_EQ(Battle().GetPlayerBase().GetLeftHp(), ownTower);
    EXPECT_NEAR((enemyTower - Battle().GetEnemyBase().GetLeftHp()).ToDouble() / hit, cast.hits[3], 0.05);
    EXPECT_EQ(Battle().GetCost() - fish, cast.bringsFish ? std::max(1, static_cast<int>(Battle().GetCPS() * v)) : 0);
    EXPECT_EQ(Battle().GetCpsUpLeftTime(), cast.hurriesFish ? 20 : 0);
    ExpectSummons(cast.summons, std::size(own), v);
    // The frenzy of fish is silent; the meteors ring as each one lands.
    EXPECT_EQ(SoundsOf(cast.skill), cast.hurriesFish ? 0 : cast.isScattered ? 20 : 1);
    for (const Skill* object : Battle().GetNode().Parent()->FindAllBelow<Skill>()) EXPECT_FALSE(object->IsShown());
}

INSTANTIATE_TEST_SUITE_P(EverySkill, Casts, testing::ValuesIn(CASTS));

// A strong player: cost level 100, the ten fish-rate cards and the catch of fish at the top level.
constexpr const char* STRONG_PLAYER = R"("_timeLine": 3, "_costLevel": 100,
    "_skillList": [{"_index": 9, "_level": 20}], "_equipSkillList": [9],
    "_cardList": [{"_index": 7, "_level": 20}, {"_index": 11, "_level": 20}, {"_index": 15, "_level": 20},
                  {"_index": 18, "_level": 20}, {"_index": 21, "_level": 20}, {"_index": 22, "_level": 20},
                  {"_index": 24, "_level": 20}, {"_index": 28, "_level": 20}, {"_index": 29, "_level": 20},
                  {"_index": 30, "_level": 20}])";

// A strong player's catch brings more fish than icons may fly, and pays them all, as the built-in tables have it and at
// the top of what the table check lets through.
TEST_F(SkillFixture, AStrongCatchPaysEveryFishWithAThousandIconsAtMost) {
    const std::pair<const char*, std::function<void()>> cases[]{
        {"built-in", [] {}},
        {"the check's strongest row",
         [] {
             PatchRow<SkillData>(9, [](SkillData& row) {
                 row.value = 100;
                 row.lv_up_value = 1;
             });
         }},
    };
    for (const auto& [name, patch] : cases) {
        SCOPED_TRACE(name);
        LaunchHome(STRONG_PLAYER);
        patch();
        Play("tap OnClickBattle\nuntil scene 2.GameScene\nwait 0.1");
        HoldStill();
        const int fish = Battle().GetCost();
        const int caught = static_cast<int>(Battle().GetCPS() * ValueOf(9));
        ASSERT_GT(caught, 2000);

        Play("tap OnClickSlot(0)\nwait 0.5");
        EXPECT_EQ(play::FindShown("adParticle")->Get<FlyingParticles>().InFlight(), 1000);
        Play("wait 3\nexpect hidden adParticle");
        EXPECT_EQ(Battle().GetCost() - fish, caught);
        Play("kill");
    }
}

}  // namespace
