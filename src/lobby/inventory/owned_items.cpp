/*
 * Finds the row of a worn piece, and stops a purchase that the gems do not cover.
 */
#include "lobby/inventory/owned_items.h"

#include "model/record/user_manager.h"
#include "model/rules/prices.h"
#include "platform/core/terms.h"
#include "platform/scene/stage.h"
#include "shell/etc_manager.h"
#include "shell/scene_stack.h"

namespace lobby {

RowPtr<EquipmentData> WornPiece(const std::string& slotKey) {
    return EquipmentData::Find(User().GetWornIndex(slotKey));
}

// Only checks and takes no gems. The store loads from the alert's callback, after the caller has
// its false.
bool CheckGems(int price) {
    if (Utils::CanAffordGems(price)) return true;
    EtcManager::Instance().ShowAlertDialog(Localize("MainScene/cd_18"), false, [] { LoadScene(STORE_SCENE); });
    return false;
}

}  // namespace lobby
