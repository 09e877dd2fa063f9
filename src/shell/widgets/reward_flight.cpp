/*
 * Plays the flight of a reward and the jolt of its counter. Launch must come before Arrive, which
 * punches the target kept there.
 */
#include "shell/widgets/reward_flight.h"

#include "shell/sound/ts_manager.h"
#include "shell/widgets/default_button.h"

namespace shell {

void RewardFlight::Launch(FlyingParticles& particle, Node& target) {
    _target = target;
    ButtonExtension::ChangePivotOfUIElement(&target, Vec2(0.5f));
    particle.target = target;
    particle.Play();
    TSManager::Instance().PlaySfx(_currency == Currency::Coin ? "sfx_coin_reward" : "sfx_gem_reward");
}

void RewardFlight::Arrive() {
    // Letting a running Quick punch finish keeps a dense stream of arrivals from restarting it,
    // and its sound, over and over.
    if (_punch == Punch::Quick && _targetTweener.IsPlaying()) return;
    if (!_targetTweener) _targetTweener = PressPunch(*_target, _punch == Punch::Quick ? 75ms : 250ms);
    _targetTweener.Restart();
    TSManager::Instance().PlayOneTime(_currency == Currency::Coin ? "sfx_coin_move" : "sfx_gem_move");
}

}  // namespace shell
