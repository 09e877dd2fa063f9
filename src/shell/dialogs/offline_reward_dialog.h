#pragma once

#include "platform/core/large_number.h"
#include "platform/ui/text.h"
#include "shell/dialogs/base_dialog.h"

namespace shell {

// Pays for the time away, once: single on closing it in any way, or double and more after an ad.
class OfflineRewardDialog : public BaseDialog {
public:
    // Runs after the grant.
    void SetOnRewardAction(Callback action) { _rewardAction = std::move(action); }
    void OnClickReward2x();
    bool IsAdPending() const { return _isAdPending; }

    void GetReward(float ratio);
    static LargeNumber GetRewardAmount();

protected:
    void Bind(Binder& binder) override;
    void Start() override;

private:
    Task<> ShowConfetti();

    Ref<Text> time;
    Ref<Text> rewardAmont;
    Ref<Node> confetti;

    Callback _rewardAction;
    bool _isAdPending = false;
};

}  // namespace shell
