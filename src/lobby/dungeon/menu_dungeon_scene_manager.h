#pragma once

#include "lobby/base_manager.h"
#include "lobby/dungeon/dungeon_entrance.h"
#include "shell/widgets/reward_flight.h"

namespace lobby {

// The menu of the three dungeon doors.
class Menu_DungeonSceneManager : public BaseManager {
public:
    void OnClickDungeonEnterance(int index);
    // Flies the gems of a cleared candy level to their counter, if any are waiting to be shown.
    Task<> CheckGemParticle();
    void AddGem() { _gemFlight.Arrive(); }
    void FinishParticle() { gemParticle->SetShown(false); }

protected:
    void Bind(Binder& binder) override;
    void Start() override;

private:
    // By DUNGEON_TYPE.
    std::vector<Ref<DungeonEntrance>> dungeonEntranceList;
    Ref<FlyingParticles> gemParticle;
    Ref<Node> gemParticleTarget;
    TemplateKey dungeonEnterDialogPrefab;

    RewardFlight _gemFlight{RewardFlight::Currency::Gem, RewardFlight::Punch::Quick};
};

}  // namespace lobby
