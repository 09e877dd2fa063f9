#include "shell/items/item_look.h"

#include <fmt/core.h>

#include "model/constants.h"
#include "shell/scene_utils.h"
#include "shell/sp_manager.h"

namespace shell {
namespace {

// A whole cat would crowd the frame.
constexpr float CAT_SHRINK = 0.8f;

void ShowFitted(Image& image, const Sprite* sprite, float shrink) {
    image.sprite = sprite;
    image.SetShown(sprite != nullptr);
    if (!sprite) return;
    image.SetNativeSize();
    image.GetNode().scale = Vec2(Utils::GetEquipmentScale(image) * shrink);
}

}  // namespace

const Sprite* RarityFrame(RARITY rarity) {
    return SpManager::Instance().GetSprite(fmt::format("card_frame_cost_{}", static_cast<int>(rarity)));
}

void ShowEquipmentPicture(const EquipmentData& data, Image& icon, Image& backIcon) {
    SpManager& sprites = SpManager::Instance();
    ShowFitted(backIcon, data.equipment_type == EQUIPMENT_TYPE::HAT ? sprites.GetHatBack(data) : nullptr, 1);
    ShowFitted(icon, sprites.GetEquipmentIcon(data), data.equipment_type == EQUIPMENT_TYPE::CAT ? CAT_SHRINK : 1);
}

bool ItemProgress::CanLevelUp() const { return level < Const::UPGRADE_MAX_LV && copies >= LevelUpCost(level); }

std::string ItemProgress::LevelText() const {
    return level >= Const::UPGRADE_MAX_LV ? "Lv.MAX" : fmt::format("Lv.{}", level);
}

void ItemProgress::ShowCopies(Text& countText, Image& bar) const {
    const int needed = LevelUpCost(level);
    countText.SetText(fmt::format("{}/{}", copies, needed));
    bar.fillAmount = std::min(static_cast<float>(copies) / static_cast<float>(needed), 1.0f);
}

}  // namespace shell
