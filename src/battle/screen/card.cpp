/*
 * Shows one slot's cat and price, and greys the cat while the fish do not cover it. Init reads the
 * unit and the price, builds the preview and then refreshes it; later refreshes compare the
 * current fish with the price that Init stored.
 */
#include "battle/screen/card.h"

#include "battle/game_manager.h"
#include "battle/lineup.h"
#include "model/text/asset_keys.h"
#include "platform/render/camera.h"
#include "platform/scene/stage.h"
#include "shell/scene_stack.h"
#include "shell/scene_utils.h"

namespace battle {

void Card::Bind(Binder& binder) {
    BIND(autoInit, unitIndex, catContainer, order, y);
    BIND_OPTIONAL(cost, activeAnim);
}

void Card::Start() {
    if (autoInit) Init();
}

void Card::Init() {
    _unitId = OwnAge(BattleKind()).units.at(unitIndex);
    _needCost = SummonCost(unitIndex);
    if (cost) cost->SetText(std::to_string(_needCost));
    CreatePreview();
    RefreshUI();
}

void Card::CreatePreview() {
    if (_catForUI) _catForUI->GetNode().Destroy();
    // The new cat starts in its own colours, so the old state must be forgotten. If LACK were
    // kept, CheckState would return early and leave an unaffordable cat in colour.
    _costState = COST_STATE::NONE;

    Node& body = Instantiate(Utils::GetUnitAddrKey(_unitId), catContainer.Get());
    Utils::ChangeLayersRecursively(body, "UI");
    SortingGroup& group = body.GetOrAdd<SortingGroup>();
    group.sortingLayer = SortingLayer::UI;
    group.order = order;
    body.scale = Vec2(ART_UNITS_PER_WORLD_UNIT);
    body.position = {0, y};
    _catForUI = body.Add<CatForUI>();
    _catForUI->InitSpriteResolver(_unitId);
}

Task<> Card::RefreshUI() {
    // A refresh may come before Init has made the cat, and CheckState dereferences it.
    co_await Until([this] { return static_cast<bool>(_catForUI); });
    if (!GameManager::HasInstance()) co_return;
    // The exact price is enough: at a price of 5, 4 fish give LACK and 5 give ENOUGH.
    CheckState(GameManager::Instance().GetCost() < _needCost ? COST_STATE::LACK : COST_STATE::ENOUGH);
}

void Card::CheckState(COST_STATE state) {
    // Without the state test, each refresh would restart `activeAnim`.
    if (Stage::Instance().SceneName() != GAME_SCENE || state == _costState) return;
    if (state == COST_STATE::LACK) {
        _catForUI->SetMaterial(GameManager::Instance().GetGrayScaleMaterial());
        _catForUI->SetAnimatorSpeed(0);
    } else {
        _catForUI->ResetMaterial();
        _catForUI->SetAnimatorSpeed(0.75f);
        if (activeAnim) activeAnim->Restart();
    }
    _costState = state;
}

}  // namespace battle
