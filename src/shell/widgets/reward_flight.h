#pragma once

#include "platform/anim/tween.h"
#include "platform/ui/flying_particles.h"
#include "shell/prelude.h"

namespace shell {

// Coins or gems that fly to their counter, which jumps and rings as each arrives. It is only a show: the amount has
// been added before. A screen holds one as a member and forwards its emitter's events to it.
class RewardFlight {
public:
    enum class Currency { Coin, Gem };
    // Every arrival restarts a Long punch; arrivals during a Quick one are passed over.
    enum class Punch { Long, Quick };

    explicit RewardFlight(Currency currency, Punch punch = Punch::Long) : _currency(currency), _punch(punch) {}

    void Launch(FlyingParticles& particle, Node& target);
    void Arrive();

private:
    Currency _currency;
    Punch _punch;
    Ref<Node> _target;
    Tween _targetTweener;
};

}  // namespace shell
