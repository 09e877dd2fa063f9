#pragma once

#include "lobby/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace lobby {

// The hero's slots, which are also the filters of the equipment list.
enum HeroSlot { WEAPON_SLOT, CAT_SLOT, HAT_SLOT };

// Shows the piece that the hero wears in one slot.
class EquipmentSlot : public Component {
public:
    std::string GetKey() const;
    void RefreshUI();
    void SetOnClickSlot(std::function<void(EquipmentSlot&)> action) { _onClickSlot = std::move(action); }
    void OnClickSlot();
    int GetIndex() const { return index; }
    std::optional<int> Index() const override { return index; }

protected:
    void Bind(Binder& binder) override;
    void Start() override { RefreshUI(); }

private:
    int index = 0;
    Ref<Button> btn;
    Ref<Node> lockIcon;
    Ref<Node> defaultIcon;
    Ref<Image> backIcon;
    Ref<Image> icon;

    std::function<void(EquipmentSlot&)> _onClickSlot;
};

}  // namespace lobby
