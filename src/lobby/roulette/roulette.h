#pragma once

#include "lobby/prelude.h"
#include "platform/anim/ease.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace lobby {

struct RoulettePieceData {
    // Relative to the other pieces'.
    int chance = 100;
    // The wheel sets the rest. These two come from the piece's reward row, which a table patch can change.
    const Sprite* icon = nullptr;
    std::string description;
    // The position, and the sum of the chances up to and including this piece's.
    int index = 0;
    int weight = 0;
};

// In markup a piece is its chance.
void ParseValue(std::string_view text, RoulettePieceData& piece);

class RoulettePiece : public Component {
public:
    void Setup(const RoulettePieceData& pieceData);

protected:
    void Bind(Binder& binder) override { BIND(imageIcon, textDescription); }

private:
    Ref<Image> imageIcon;
    Ref<Text> textDescription;
};

// The prize wheel. Its pieces, one for each of Const::ROULETTE_REWARD, run clockwise from the pointer, and it turns the
// other way.
class Roulette : public Component {
public:
    using StopAction = std::function<void(const RoulettePieceData&)>;

    // Picks a piece at once, by weight, and calls back when that has stopped under the pointer. Ignored while it turns.
    void Spin(StopAction action);
    bool IsSpinning() const { return isSpinning; }
    int GetSelectedIndex() const { return selectedIndex; }

protected:
    void Bind(Binder& binder) override;
    void Awake() override;

private:
    int PickIndex() const;
    Task<> Turn(float endAngle, StopAction action);

    TemplateKey piecePrefab;
    Ref<Node> pieceParent;
    std::vector<RoulettePieceData> roulettePieceData;
    // In seconds.
    int spinDuration = 1;
    Ref<Node> spinningRoulette;
    Ease spinningCurve = Ease::OutCubic;

    // In degrees.
    float pieceAngle = 0;
    float halfPieceAngle = 0;
    float halfPieceAngleWithPaddings = 0;
    int accumulatedWeight = 0;
    bool isSpinning = false;
    int selectedIndex = 0;
};

}  // namespace lobby
