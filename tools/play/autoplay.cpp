/*
 * Fights a battle by pressing the buttons a player would, deciding afresh at each glance.
 * PlayBattle alternates between the Commander's decisions and a short wait that also counts the
 * units, until the game state is END. The Commander keeps what must last from one glance to the
 * next: its place in the rotation, the skills used and whether the hero was called.
 */
#include "play/autoplay.h"

#include <algorithm>

#include "battle/game_manager.h"
#include "battle/lineup.h"
#include "model/record/user_manager.h"
#include "play/checks.h"
#include "play/nodes.h"

namespace play {
namespace {

using namespace battle;

constexpr Seconds GLANCE = 250ms;
constexpr Seconds PATIENCE = 10min;
// A foe this far left is at the gates.
constexpr float DANGER_X = -2;
constexpr int CROWD = 3;

std::vector<float> PlacesOf(const Team& team) {
    std::vector<float> places;
    for (const Ref<Unit>& unit : team) {
        if (unit->GetUnitType() != UNIT_TYPE::BASE && !unit->IsDead()) places.push_back(unit->GetPosition().x);
    }
    return places;
}

class Commander {
public:
    Commander(Driver& driver, Rotation rotation) : _driver(driver), _rotation(std::move(rotation)) {
        // Locked slots are dropped in a normal battle only. If none remain, Act does nothing at
        // all, not even for the hero or the skills.
        std::erase_if(_rotation,
                      [](int slot) { return IsNormalBattle() && !UserManager::Instance().IsUnLockUnit(slot); });
    }

    void Act() {
        if (_rotation.empty()) return;
        GameManager& game = GameManager::Instance();
        const std::vector<float> foes = PlacesOf(game.GetEnemyTeam());
        const bool isThreatened = std::any_of(foes.begin(), foes.end(), [](float x) { return x < DANGER_X; });
        const bool isUndefended = PlacesOf(game.GetPlayerTeam()).empty();

        // The turn moves on only after a summon, so a card that is still too dear is waited for,
        // not skipped. With the rotation 0, 1, 2, 1, 0, turn 7 gives place 2 and so slot 2.
        if (Summon(_rotation[_turn % _rotation.size()])) {
            ++_turn;
        } else if (isThreatened && isUndefended) {
            // With a foe at the gates and nobody to meet it, the lowest slot is tried instead. The
            // turn stays, so the rotation resumes with the card it was waiting for.
            Summon(*std::min_element(_rotation.begin(), _rotation.end()));
        }
        if (!foes.empty() && !_isHeroOut) {
            _isHeroOut = true;
            Press("OnClickHero");
        }
        const bool isWorthASkill = std::ssize(foes) >= CROWD || isThreatened;
        // At most one skill goes out per glance, from slot 0 upwards: with two equipped, slots 0
        // and 1 are pressed at two such glances and none after that.
        if (isWorthASkill && _skillsCast < User().GetEquipSkillList().size()) {
            Press(fmt::format("OnClickSlot({})", _skillsCast++));
        }
    }

private:
    bool Summon(int slot) {
        return GameManager::Instance().GetCost() >= SummonCost(slot) && Press(fmt::format("OnClickCard({})", slot));
    }

    bool Press(const std::string& name) {
        if (!_driver.CanTap(name)) return false;
        _driver.PressAt(CenterOf(*FindShown(name)), 0s);
        return true;
    }

    Driver& _driver;
    Rotation _rotation;
    size_t _turn = 0;
    size_t _skillsCast = 0;
    bool _isHeroOut = false;
};

}  // namespace

int CrowdOf(GameManager& game) {
    return static_cast<int>(PlacesOf(game.GetPlayerTeam()).size() + PlacesOf(game.GetEnemyTeam()).size());
}

BattleReport PlayBattle(Driver& driver, const Rotation& rotation) {
    if (!driver.WaitUntil(GameManager::HasInstance, 5s)) throw Failure("there is no battle");
    // The reference is held throughout, because the base, the coins and the state are still read
    // once the battle is over.
    const Ref<GameManager> game = GameManager::Instance();
    const Seconds start = driver.PlayedTime();
    int largestCrowd = 0;
    // Counted at every frame, since a hit can thin the crowd between two glances.
    const auto countCrowd = [&] {
        largestCrowd = std::max(largestCrowd, CrowdOf(*game));
        // Never being satisfied makes the wait last the whole glance; the counting is its side
        // effect.
        return false;
    };
    Commander commander(driver, rotation);
    for (countCrowd(); game->GetGameState() != GAME_STATE::END; driver.WaitUntil(countCrowd, GLANCE)) {
        if (driver.PlayedTime() - start > PATIENCE) throw Failure("the battle does not end");
        commander.Act();
    }
    // Taken before the wait for the result, which therefore does not add to the length.
    const BattleReport report{!game->GetPlayerBase().IsDead(), driver.PlayedTime() - start, game->GetEarnedCoin(),
                              largestCrowd};
    driver.WaitUntil([] { return FindShown("resultObj") || TopDialogClass() != "none"; }, 5s);
    return report;
}

}  // namespace play
