#pragma once

#include <string>

#include "battle/prelude.h"
#include "model/tables/rows.h"
#include "platform/scene/node.h"

namespace battle {

struct WeaponLook {
    // "Melee", "Bow", "Gun" or "Throw".
    std::string type;
    std::string key;
};

// Dresses a copy of the cat rig, whose parts it finds by their tags. An empty key gives the first cat's hat, fur or
// club.
class Rig {
public:
    explicit Rig(const Node& body) : _body(body) {}

    void SetHat(const std::string& key) const;
    void SetFur(const std::string& key) const;
    void SetWeapon(const WeaponLook& weapon) const;
    void ShowBowParts(bool isShown) const;

private:
    Node& Part(const std::string& tag) const;

    const Node& _body;
};

// Bosses and other creatures have bodies of their own, which are never dressed.
inline bool HasOwnArt(const UnitData& data) { return data.sprite_id.starts_with("sp"); }
// "3" gives "Cat_03". Throws std::invalid_argument for what is no number.
std::string FurKey(const std::string& spriteId);
// An index without a row gives an empty key, and the club.
std::string KeyOfEquipment(int dataIndex);
WeaponLook WeaponOfEquipment(int dataIndex);

}  // namespace battle
