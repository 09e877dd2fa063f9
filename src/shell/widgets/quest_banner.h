#pragma once

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/widgets/reward_flight.h"

namespace shell {

// The current daily quest; a tap claims its gems. It hides itself at the end of the chain, once the last gems have
// flown.
class QuestBanner : public Component {
public:
    void RefreshUI();
    void OnClickClear();
    void AddGem() { _flight.Arrive(); }
    void FinishParticle();

protected:
    void Bind(Binder& binder) override;
    void Start() override;

private:
    void Hide();
    Task<> DisableTouch();

    Ref<Button> btn;
    Ref<Text> titleText;
    Ref<Text> contentText;
    Ref<Text> rewardText;
    Ref<Node> clearIcon;
    Ref<Node> redDot;
    Ref<FlyingParticles> gemParticle;
    Ref<Node> gemParticleTarget;
    const Sprite* enableSprite = nullptr;

    const Sprite* _disableSprite = nullptr;
    RewardFlight _flight{RewardFlight::Currency::Gem};
};

}  // namespace shell
