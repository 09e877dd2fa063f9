/*
 * Changes how a cat's body looks by finding its tagged parts and choosing a sprite for each by
 * category and label. The setters go through Part, which insists that the part exists, and put a
 * default in place of an empty key. The free functions below turn table values and equipment
 * indices into the keys that the setters take.
 */
#include "battle/units/rig.h"

#include <fmt/core.h>

#include "model/constants.h"
#include "model/text/asset_keys.h"
#include "platform/render/sprite_renderer.h"
#include "shell/scene_utils.h"

namespace battle {
namespace {

constexpr const char* DEFAULT_HAT = "stoneage_hat_dinosaurbone";
constexpr const char* DEFAULT_FUR = "Cat_01";
const WeaponLook DEFAULT_WEAPON{"Melee", "stoneage_melee_club"};

// What is drawn upright leans forward, clear of the face.
float TiltOf(const std::string& weaponType) { return weaponType == "Melee" ? -26 : weaponType == "Throw" ? -16 : 0; }

}  // namespace

Node& Rig::Part(const std::string& tag) const {
    Node* part = Utils::FindChild(_body, tag);
    // Names the body and the tag, so a wrongly built body shows itself at the first dressing.
    if (!part) throw std::logic_error(fmt::format("\"{}\" has no part tagged {}", _body.name, tag));
    return *part;
}

void Rig::SetHat(const std::string& key) const {
    const std::string hat = key.empty() ? DEFAULT_HAT : key;
    // A hat is drawn in two pieces, before and behind the head, so each key needs both a "_front"
    // and a "_back" label.
    Part(Const::HAT_FRONT).Get<SpriteRenderer>().SetCategoryAndLabel(Const::HAT_FRONT, hat + "_front");
    Part(Const::HAT_BACK).Get<SpriteRenderer>().SetCategoryAndLabel(Const::HAT_BACK, hat + "_back");
}

void Rig::SetFur(const std::string& key) const {
    for (const char* part : {Const::BODY, Const::LEFT_ARM, Const::RIGHT_ARM, Const::TAIL})
        Part(part).Get<SpriteRenderer>().SetCategoryAndLabel(part, key.empty() ? DEFAULT_FUR : key);
}

void Rig::SetWeapon(const WeaponLook& weapon) const {
    // The default replaces the type along with the key, as the type picks both the sprite category
    // and the tilt.
    const WeaponLook& look = weapon.key.empty() ? DEFAULT_WEAPON : weapon;
    Node& part = Part(Const::WEAPON);
    part.Get<SpriteRenderer>().SetCategoryAndLabel(look.type, look.key);
    // Assigned for each type, so changing from a club at -26 to a gun sets the part back to 0.
    part.rotation = TiltOf(look.type);
}

void Rig::ShowBowParts(bool isShown) const {
    // Unlike Part, this accepts a body that has no such parts.
    for (Node* part : Utils::FindAllChild(_body, Const::BOW_OBJ)) part->SetActive(isShown);
}

// std::stoi reads the leading digits and the width pads them to two, so "12" gives "Cat_12".
std::string FurKey(const std::string& spriteId) { return fmt::format("Cat_{:02}", std::stoi(spriteId)); }

std::string KeyOfEquipment(int dataIndex) {
    const RowPtr<EquipmentData> row = EquipmentData::Find(dataIndex);
    return row ? row->key : "";
}

WeaponLook WeaponOfEquipment(int dataIndex) {
    const RowPtr<EquipmentData> row = EquipmentData::Find(dataIndex);
    return row ? WeaponLook{Utils::GetTypeString(*row), row->key} : DEFAULT_WEAPON;
}

}  // namespace battle
