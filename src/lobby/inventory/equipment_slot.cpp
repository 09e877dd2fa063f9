/*
 * Shows the piece worn in one hero slot and passes taps to the callback set from outside. The
 * slot's index picks the key under which the piece is looked up.
 */
#include "lobby/inventory/equipment_slot.h"

#include "lobby/inventory/owned_items.h"
#include "model/constants.h"
#include "shell/items/item_look.h"

namespace lobby {

void EquipmentSlot::Bind(Binder& binder) {
    BIND(index, btn, lockIcon, defaultIcon, backIcon, icon);
    BIND_HANDLERS(OnClickSlot);
}

std::string EquipmentSlot::GetKey() const {
    if (index == WEAPON_SLOT) return Const::HERO_WEAPON;
    return index == CAT_SLOT ? Const::HERO_CAT : Const::HERO_HAT;
}

void EquipmentSlot::RefreshUI() {
    const RowPtr<EquipmentData> piece = WornPiece(GetKey());
    // Switches the icon's parent, and with it all that hangs below it.
    Node& picture = *icon->GetNode().Parent();
    picture.SetActive(piece != nullptr);
    if (piece) ShowEquipmentPicture(*piece, *icon, *backIcon);
    defaultIcon->SetActive(!piece);
    // The lock is read from the icon's own flag, so a change to lockIcon takes effect here at the
    // next RefreshUI.
    btn->interactable = !lockIcon->IsActiveSelf();
}

void EquipmentSlot::OnClickSlot() {
    if (_onClickSlot) _onClickSlot(*this);
}

}  // namespace lobby
