#pragma once

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/prelude.h"

namespace shell {

// Sells five minutes of faster battles: the first for nothing, the rest for an ad.
class BoostButton : public Component {
public:
    Task<> CheckBoost();
    void RefreshUI();
    void OnClick();

protected:
    void Bind(Binder& binder) override;
    void Start() override { CheckBoost(); }

private:
    Ref<Node> adIcon;
    Ref<Node> freeIcon;
    Ref<Text> timeText;
    Ref<Image> timeFrame;
    const Sprite* timeFrameSprite = nullptr;
    const Sprite* freeFrameSprite = nullptr;
};

}  // namespace shell
