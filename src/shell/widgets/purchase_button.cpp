/*
 * Shows one store row as either an ad button or a money button, with the text and red dot that
 * suit its price type.
 */
#include "shell/widgets/purchase_button.h"

#include <fmt/core.h>

#include "model/rules/purchases.h"
#include "platform/services/purchases.h"

namespace shell {

void PurchaseButton::SetData(const StoreData& data) {
    const PRICE_TYPE price = data.price_type;
    const int left = Utils::GetLeftBuyCnt(data.index);
    adBtn->SetActive(price == PRICE_TYPE::AD);
    // Free products share the money button; for a price type outside these three both buttons go.
    moneyBtn->SetActive(price == PRICE_TYPE::FREE || price == PRICE_TYPE::MONEY);
    if (price == PRICE_TYPE::AD) {
        adBtnRedDot->SetActive(left > 0);
        // A limit of 0 hides the counter; otherwise 2 left of 5 reads "2/5".
        adText->SetShown(data.purchase_limit != 0);
        if (adText->IsShown()) adText->SetText(fmt::format("{}/{}", left, data.purchase_limit));
    } else if (price == PRICE_TYPE::FREE) {
        moneyBtnRedDot->SetActive(left > 0);
        moneyText->SetText("Free");
    } else if (price == PRICE_TYPE::MONEY) {
        moneyText->SetText(PurchaseService::Instance().GetLocalizedPrice(Utils::GetPackageId(data.index)));
    }
}

}  // namespace shell
