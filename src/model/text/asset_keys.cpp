/*
 * Derives asset names from table rows: the template of a unit, and the word for how a unit or a
 * piece of equipment attacks.
 */
#include "model/text/asset_keys.h"

namespace model::Utils {

// An id such as "special_1" is its own key; units with any other id share one template.
std::string GetUnitAddrKey(const UnitData& data) {
    return data.sprite_id.starts_with("special") ? data.sprite_id : "cat_default";
}

std::string GetUnitAddrKey(int unitIndex) { return GetUnitAddrKey(*UnitData::Get(unitIndex)); }

std::string GetTypeString(const UnitData& data) {
    switch (data.atk_type) {
        case ATTACK_TYPE::BOW: return "Bow";
        case ATTACK_TYPE::GUN: return "Gun";
        case ATTACK_TYPE::THROW: return "Throw";
        // Melee also stands for each attack type without a case above.
        default: return "Melee";
    }
}

std::string GetTypeString(const EquipmentData& data) {
    switch (data.equipment_type) {
        case EQUIPMENT_TYPE::WEAPON_BOW: return "Bow";
        case EQUIPMENT_TYPE::WEAPON_GUN: return "Gun";
        case EQUIPMENT_TYPE::WEAPON_THROW: return "Throw";
        default: return "Melee";
    }
}

}  // namespace model::Utils
