/*
 * Draws the card of one store row: a common part with title, picture and purchase button, and two
 * kinds that add a gem amount or a bundle's details. SetData only stores the row and the action;
 * Start then draws everything through the virtual RefreshUI and loads the picture once. RefreshUI
 * can be called again after a purchase, and each kind fills its own nodes before it calls the
 * base.
 */
#include "lobby/store/packages.h"

#include <fmt/core.h>

#include <algorithm>

#include "lobby/store/store_shelves.h"
#include "model/rules/purchases.h"
#include "model/text/item_text.h"
#include "platform/core/number_format.h"
#include "platform/core/strings.h"
#include "platform/core/terms.h"
#include "platform/scene/stage.h"

namespace lobby {
namespace {

// The order matters: a package's position here is the position of its look in the card's lists.
constexpr std::array FEATURED_PACKAGES{1, 101, 201};

template <class Look>
const Look& LookOf(int storeIndex, const std::vector<Look>& looks) {
    // Index 101 is found at position 1 and takes the second look; index 7 is not found and takes
    // the last. The lookup is checked, so a list too short for the position throws, as does an
    // empty one.
    const auto featured = std::ranges::find(FEATURED_PACKAGES, storeIndex);
    return looks.at(featured == FEATURED_PACKAGES.end() ? looks.size() - 1 : featured - FEATURED_PACKAGES.begin());
}

}  // namespace

std::string GetPackageName(const StoreData& data) { return Localize(fmt::format("Store/p_{}", data.index)); }

std::string PurchaseDoneText(std::string_view packageName) {
    return Localize("MainScene/st_6", {{"name", RemoveTags(packageName)}});
}

void BasePackage::Bind(Binder& binder) {
    BIND(title, mainImageFrame, purchaseButton);
    BIND_HANDLERS(OnClickPurchase);
}

// Has to run before Start, which reads the row without testing it.
void BasePackage::SetData(RowPtr<StoreData> data, PurchaseAction onClickPurchase) {
    _data = std::move(data);
    _onClickPurchase = std::move(onClickPurchase);
}

std::optional<int> BasePackage::Index() const { return _data ? std::optional(_data->index) : std::nullopt; }

void BasePackage::Start() {
    RefreshUI();
    LoadPackageImage();
}

void BasePackage::RefreshUI() {
    title->SetText(GetPackageName(*_data));
    purchaseButton->SetData(*_data);
}

void BasePackage::LoadPackageImage() { Instantiate(fmt::format("package_{}", _data->index), mainImageFrame.Get()); }

void BasePackage::OnClickPurchase() {
    // Calling an empty std::function would throw, so a card without an action ignores the press.
    if (_onClickPurchase) _onClickPurchase(*this);
}

void Package_Gem::Bind(Binder& binder) {
    BasePackage::Bind(binder);
    BIND(gemAmount);
}

void Package_Gem::RefreshUI() {
    const RowPtr<RewardData> gems = FirstGemReward(*_data);
    gemAmount->SetText(gems ? FormatGrouped(gems->amount) : "");
    BasePackage::RefreshUI();
}

void Package_Normal::Bind(Binder& binder) {
    BasePackage::Bind(binder);
    BIND(bg, limitFrame, limitText, bonusFrame, bonusText, rewards, soldout, fontMaterialList, bgList);
}

void Package_Normal::RefreshUI() {
    const int left = Utils::GetLeftBuyCnt(_data->index);
    ShowLook();
    ShowLimit(left);
    soldout->SetActive(left <= 0);
    // The bonus goes once the package is sold out, even if the row has one.
    bonusFrame->SetActive(left > 0 && !_data->bonus.empty());
    bonusText->SetText(_data->bonus);
    ShowRewards();
    BasePackage::RefreshUI();
}

void Package_Normal::ShowLook() {
    bg->sprite = LookOf(_data->index, bgList);
    title->outlineColor = LookOf(_data->index, fontMaterialList);
}

void Package_Normal::ShowLimit(int left) {
    // A limit of 0 hides the frame, though its text is still filled in. With a limit of 3 and one
    // purchase left the text gets "1/3".
    limitFrame->SetShown(_data->purchase_limit != 0);
    limitFrame->color = Utils::HexToColor(_data->etc);
    const std::string limit = fmt::format("{}/{}", left, _data->purchase_limit);
    limitText->SetText(Localize("Common/purchase_limit", {{"limit", limit}}));
}

void Package_Normal::ShowRewards() {
    const std::vector<int>& rewardList = _data->reward_list;
    for (size_t i = 0; i < rewardList.size(); ++i) {
        rewards.at(i)->SetShown(true);
        // The rewards are shown back to front: a list of 5, 8, 9 fills the slots as 9, 8, 5. Slots
        // past the end of the list are not touched, and a list longer than the slots throws at the
        // checked access above.
        rewards[i]->SetReward(rewardList[rewardList.size() - 1 - i]);
    }
}

}  // namespace lobby
