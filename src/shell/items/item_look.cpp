/*
 * Chooses the sprites of items and rewards, fits equipment pictures into their box and turns an
 * item's level and copies into text and a bar. RewardIcon resolves what has a table of its own and
 * leaves the rest to PlainIcon. ShowEquipmentPicture first fits each image by itself; for a hat it
 * then fits all the parts again as one outfit. Nothing is kept between calls.
 */
#include "shell/items/item_look.h"

#include <fmt/core.h>

#include "model/constants.h"
#include "model/rules/rewards.h"
#include "shell/scene_utils.h"
#include "shell/sp_manager.h"

namespace shell {
namespace {

// A whole cat would crowd the frame.
constexpr float CAT_SHRINK = 0.8f;
// Length given to the longer side of the whole outfit.
constexpr float OUTFIT_BOX = 92;

void ShowFitted(Image& image, const Sprite* sprite, float shrink) {
    image.sprite = sprite;
    image.SetShown(sprite != nullptr);
    // Without a sprite the image is hidden and there is nothing to measure.
    if (!sprite) return;
    image.SetNativeSize();
    // Undoes the offset that FitAsWorn may have left when the same image showed a hat.
    image.GetNode().position = {};
    image.GetNode().scale = Vec2(Utils::GetEquipmentScale(image) * shrink);
}

// A hat comes with a costume, which only makes sense on a body: fits them together, each where a cat would wear it.
void FitAsWorn(const std::vector<Image*>& parts) {
    // Needs at least one part, and a sprite in every part.
    Rect whole = parts.front()->sprite->bounds;
    for (const Image* part : parts) {
        whole = {glm::min(whole.min, part->sprite->bounds.min), glm::max(whole.max, part->sprite->bounds.max)};
    }
    // One scale for all parts keeps their proportions. If together they span 184 by 100, the scale
    // is 92 / 184 = 0.5, and a part whose centre lies 40 from the common centre is placed 20 from
    // it.
    const float scale = OUTFIT_BOX / std::max(whole.Size().x, whole.Size().y);
    for (Image* part : parts) {
        part->GetNode().scale = Vec2(scale);
        part->GetNode().position = (part->sprite->bounds.Center() - whole.Center()) * scale;
    }
}

}  // namespace

const Sprite* RarityFrame(RARITY rarity) {
    // The enum's number is part of the sprite's name, so renumbering RARITY would change the
    // frames.
    return SpManager::Instance().GetSprite(fmt::format("card_frame_cost_{}", static_cast<int>(rarity)));
}

const Sprite* PlainIcon(ITEM_TYPE type, const std::string& itemId) {
    SpManager& sprites = SpManager::Instance();
    switch (type) {
        case ITEM_TYPE::COIN: return sprites.GetSprite("top_default[item_coin]");
        case ITEM_TYPE::GEM: return sprites.GetSprite("top_default[item_gem]");
        case ITEM_TYPE::MILK: return sprites.GetSprite("items[item_milk]");
        default: return sprites.GetSprite("items[" + itemId + "]");
    }
}

const Sprite* RewardIcon(const RewardData& reward) {
    SpManager& sprites = SpManager::Instance();
    switch (reward.item_type) {
        case ITEM_TYPE::CARD: return sprites.GetCardIcon(Utils::ItemIndexOf(reward));
        case ITEM_TYPE::SKILL: return sprites.GetSkillIcon(Utils::ItemIndexOf(reward));
        case ITEM_TYPE::EQUIPMENT: return sprites.GetEquipmentIcon(*EquipmentData::Get(Utils::ItemIndexOf(reward)));
        default: return PlainIcon(reward.item_type, reward.item_id);
    }
}

void ShowEquipmentPicture(const EquipmentData& data, Image& icon, Image& backIcon) {
    SpManager& sprites = SpManager::Instance();
    const bool isHat = data.equipment_type == EQUIPMENT_TYPE::HAT;
    ShowFitted(backIcon, isHat ? sprites.GetHatBack(data) : nullptr, 1);
    ShowFitted(icon, sprites.GetEquipmentIcon(data), data.equipment_type == EQUIPMENT_TYPE::CAT ? CAT_SHRINK : 1);

    // Looked up beside `icon` for every piece, because anything but a hat has to hide it.
    Image& dummy = icon.GetNode().Parent()->Find("hatDummy")->Get<Image>();
    dummy.SetShown(isHat);
    if (!isHat) return;
    std::vector<Image*> parts{&dummy, &icon, &backIcon};
    // A hat may have no back. Its image must go before FitAsWorn, which reads the bounds of every
    // sprite.
    std::erase_if(parts, [](const Image* part) { return !part->sprite; });
    FitAsWorn(parts);
}

// At the top level no number of copies is enough, and the cost is not even asked for.
bool ItemProgress::CanLevelUp() const { return level < Const::UPGRADE_MAX_LV && copies >= LevelUpCost(level); }

std::string ItemProgress::LevelText() const {
    return level >= Const::UPGRADE_MAX_LV ? "Lv.MAX" : fmt::format("Lv.{}", level);
}

void ItemProgress::ShowCopies(Text& countText, Image& bar) const {
    const int needed = LevelUpCost(level);
    countText.SetText(fmt::format("{}/{}", copies, needed));
    // With 3 copies of 4 needed the bar is at 0.75; with 6 it stops at 1, while the text still
    // says 6/4. The casts avoid whole-number division.
    bar.fillAmount = std::min(static_cast<float>(copies) / static_cast<float>(needed), 1.0f);
}

}  // namespace shell
