/*
 * Builds a prize wheel from weighted pieces and spins it to a piece chosen beforehand. Awake gives
 * each piece its angle, its prize and a running sum of chances. Spin then picks an index against
 * those sums, turns it into an end angle, and leaves Turn to animate toward it and call back.
 */
#include "lobby/roulette/roulette.h"

#include <algorithm>
#include <cmath>

#include "model/constants.h"
#include "platform/core/log.h"
#include "platform/core/number_format.h"
#include "platform/core/random.h"
#include "platform/scene/stage.h"
#include "shell/items/item_look.h"

namespace lobby {
namespace {

constexpr float FULL_TURN = 360;
constexpr int EXTRA_TURNS_PER_SECOND = 2;

// Currencies show the bare amount, other items an "x" before it: 3 gems read "3", 3 of another
// item "x3".
void ShowPrize(RoulettePieceData& piece, const RewardData& reward) {
    const bool isCurrency = reward.item_type == ITEM_TYPE::GEM || reward.item_type == ITEM_TYPE::COIN;
    piece.icon = RewardIcon(reward);
    piece.description = (isCurrency ? "" : "x") + FormatGrouped(reward.amount);
}

}  // namespace

void ParseValue(std::string_view text, RoulettePieceData& piece) { platform::ParseValue(text, piece.chance); }

void RoulettePiece::Setup(const RoulettePieceData& pieceData) {
    imageIcon->sprite = pieceData.icon;
    textDescription->SetText(pieceData.description);
}

void Roulette::Bind(Binder& binder) {
    BIND(piecePrefab, pieceParent, roulettePieceData, spinDuration, spinningRoulette, spinningCurve);
}

void Roulette::Awake() {
    pieceAngle = FULL_TURN / static_cast<float>(roulettePieceData.size());
    halfPieceAngle = pieceAngle / 2;
    // With 8 pieces, a piece spans 45 degrees and its half 22.5, so the wheel stops at most 16.875
    // degrees from a piece's middle.
    halfPieceAngleWithPaddings = 0.75f * halfPieceAngle;

    for (int i = 0; i < std::ssize(roulettePieceData); ++i) {
        RoulettePieceData& data = roulettePieceData[i];
        accumulatedWeight += data.chance;
        data.index = i;
        // Chances of 100, 50 and 50 give weights of 100, 150 and 200.
        data.weight = accumulatedWeight;
        ShowPrize(data, *RewardData::Get(Const::ROULETTE_REWARD.at(i)));

        auto& piece = Instantiate<RoulettePiece>(piecePrefab, pieceParent.Get());
        piece.Setup(data);
        // Pieces are laid out against the sense in which the wheel turns, so a turn of pieceAngle
        // * i brings piece i to the pointer.
        piece.GetNode().rotation = -pieceAngle * static_cast<float>(i);
    }
}

void Roulette::Spin(StopAction action) {
    if (isSpinning) return;
    // Chosen before the turn starts, so GetSelectedIndex already gives the result when Spin
    // returns.
    selectedIndex = PickIndex();

    // The padding keeps the pointer clear of the lines between pieces.
    const float middle = pieceAngle * static_cast<float>(selectedIndex);
    // For piece 0 of 8 the range is -16.875 to 16.875. fmod keeps the minus sign, so the lower
    // bound stays below the upper one.
    const float target = Random::Game().Range(std::fmod(middle - halfPieceAngleWithPaddings, FULL_TURN),
                                              std::fmod(middle + halfPieceAngleWithPaddings, FULL_TURN));
    // Only whole turns are added, which leaves the stopping point alone: 3 seconds add 6 turns, or
    // 2160 degrees.
    Turn(target + FULL_TURN * static_cast<float>(EXTRA_TURNS_PER_SECOND * spinDuration), std::move(action));
}

// A wheel whose pieces all have no chance gives its first piece.
int Roulette::PickIndex() const {
    if (accumulatedWeight <= 0) return 0;
    const int roll = Random::Game().Below(accumulatedWeight);
    // With weights of 100, 150 and 200, a roll of 120 finds the second piece. A piece with no
    // chance has the same weight as the one before it, so the strict comparison never picks it.
    const auto piece = std::ranges::find_if(roulettePieceData, [roll](const auto& data) { return roll < data.weight; });
    return piece == roulettePieceData.end() ? 0 : piece->index;
}

Task<> Roulette::Turn(float endAngle, StopAction action) {
    isSpinning = true;
    const auto duration = static_cast<float>(spinDuration);
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Clock::DeltaTime();
        // The angle is set afresh from zero, not added to the last stop, so every spin ends at its
        // own endAngle. The clamp holds it there when the last frame runs past the duration.
        spinningRoulette->rotation = endAngle * std::clamp(Eased(spinningCurve, elapsed / duration), 0.0f, 1.0f);
        LogDebug("The wheel is at {} degrees", spinningRoulette->rotation);
        co_await NextFrame();
    }
    // Cleared before the callback, so that the callback may start another spin.
    isSpinning = false;
    if (action) action(roulettePieceData[selectedIndex]);
}

}  // namespace lobby
