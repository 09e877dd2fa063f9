#pragma once

#include "model/tables/rows.h"
#include "platform/ui/text.h"
#include "shell/prelude.h"

namespace shell {

// The price of a store product. The card that holds it handles the taps.
class PurchaseButton : public Component {
public:
    void SetData(const StoreData& data);

protected:
    void Bind(Binder& binder) override { BIND(adBtn, adBtnRedDot, adText, moneyBtn, moneyBtnRedDot, moneyText); }

private:
    Ref<Node> adBtn;
    Ref<Node> adBtnRedDot;
    Ref<Text> adText;
    Ref<Node> moneyBtn;
    Ref<Node> moneyBtnRedDot;
    Ref<Text> moneyText;
};

}  // namespace shell
