#pragma once

#include <utility>
#include <vector>

#include "battle/prelude.h"
#include "platform/render/visual.h"

namespace battle {

// A cat shown in the interface, in a battle or in the lobby. It sits on the root of a unit's body.
class CatForUI : public Component {
public:
    // Dresses it as the player's unit of that row. Throws when there is none.
    void InitSpriteResolver(int unitIndex);

    // By key, or by the index of a piece of equipment.
    void SetHat(const std::string& key);
    void SetCat(const std::string& key);
    void SetWeapon(const std::string& type, const std::string& key, bool isBow);
    void SetHat(int dataIndex);
    void SetCat(int dataIndex);
    void SetWeapon(int dataIndex);

    // Gives all its parts the material, unless they have been given one already.
    void SetMaterial(Material material);
    void ResetMaterial();
    void SetAnimatorSpeed(float speed);

protected:
    void Awake() override;

private:
    bool _isMaterialChanged = false;
    std::vector<std::pair<Ref<Graphic>, Material>> _materials;
};

}  // namespace battle
