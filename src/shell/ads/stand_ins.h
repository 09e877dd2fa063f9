#pragma once

#include "platform/services/local_ads.h"
#include "platform/services/local_purchases.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/dialogs/base_dialog.h"

namespace shell {

// The local ad service's full-screen card. The game stands still under it, and it outlasts a scene change.
class AdCard : public Component, public Singleton<AdCard> {
public:
    static void Present(AdShowing showing);

    void OnClickCard() { _showing.click(); }
    // The reward is earned if the countdown has run out.
    void OnClickCloseAd();

protected:
    void Bind(Binder& binder) override;
    void LateUpdate() override;

private:
    Ref<Image> progress;
    Ref<Text> countdown;
    Ref<Node> collectBtn;

    AdShowing _showing;
    float _secondsLeft = 0;
    float _heldTimeScale = 0;
};

// The local store's question.
class PurchaseSheet : public BaseDialog {
public:
    static void Present(const PurchaseOffer& offer);

protected:
    void Bind(Binder& binder) override;

private:
    Ref<Text> productText;
    Ref<Text> priceText;
};

}  // namespace shell
