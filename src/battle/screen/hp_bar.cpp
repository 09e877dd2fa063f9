/*
 * Colours, sizes and places the bar of hit points over a unit or a tower.
 */
#include "battle/screen/hp_bar.h"

#include "platform/render/camera.h"

namespace battle {

void HpText::SetText(std::string value) {
    _hpText->SetShown(true);
    _hpText->SetText(std::move(value));
}

void HpBar::Bind(Binder& binder) {
    ProgressBar::Bind(binder);
    BIND(_hpText, ownColor, enemyColor, unitScale);
}

// Sets both colour and scale each time, so that a reused bar keeps nothing of its last owner's
// look.
void HpBar::SetLook(bool isEnemy, bool isTower) {
    fill->color = isEnemy ? enemyColor : ownColor;
    GetNode().scale = Vec2(isTower ? 1 : unitScale);
}

void HpBar::PlaceAt(Vec2 worldPoint) { GetNode().position = worldPoint * CANVAS_UNITS_PER_WORLD_UNIT; }

}  // namespace battle
