#include "battle/screen/cat_for_ui.h"

#include "battle/lineup.h"
#include "battle/units/rig.h"
#include "model/text/asset_keys.h"
#include "platform/anim/animator.h"

namespace battle {

// Not in Start: a card greys its cat in the step that makes it.
void CatForUI::Awake() {
    for (Graphic* part : GetNode().FindAllBelow<Graphic>()) _materials.emplace_back(part, part->material);
}

void CatForUI::InitSpriteResolver(int unitIndex) {
    const UnitData data = UnitRow(unitIndex);
    if (HasOwnArt(data)) return;
    SetCat(FurKey(data.sprite_id));
    SetHat(data.hat_key);
    SetWeapon(Utils::GetTypeString(data), data.weapon_key, data.atk_type == ATTACK_TYPE::BOW);
}

void CatForUI::SetHat(const std::string& key) { Rig(GetNode()).SetHat(key); }

void CatForUI::SetCat(const std::string& key) { Rig(GetNode()).SetFur(key); }

void CatForUI::SetWeapon(const std::string& type, const std::string& key, bool isBow) {
    const Rig rig(GetNode());
    rig.SetWeapon({type, key});
    // The string is a picture of its own: left on, it would hang beside the hero's club or gun.
    rig.ShowBowParts(isBow);
}

void CatForUI::SetHat(int dataIndex) { SetHat(KeyOfEquipment(dataIndex)); }

void CatForUI::SetCat(int dataIndex) { SetCat(KeyOfEquipment(dataIndex)); }

void CatForUI::SetWeapon(int dataIndex) {
    const WeaponLook weapon = WeaponOfEquipment(dataIndex);
    SetWeapon(weapon.type, weapon.key, weapon.type == "Bow");
}

void CatForUI::SetMaterial(Material material) {
    if (std::exchange(_isMaterialChanged, true)) return;
    for (const auto& [part, own] : _materials) part->material = material;
}

void CatForUI::ResetMaterial() {
    if (!std::exchange(_isMaterialChanged, false)) return;
    for (const auto& [part, own] : _materials) part->material = own;
}

void CatForUI::SetAnimatorSpeed(float speed) { GetNode().Get<Animator>().speed = speed; }

}  // namespace battle
