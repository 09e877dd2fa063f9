#pragma once

#include "battle/prelude.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace battle {

// The hit points that a tower writes on its bar.
class HpText : public Component {
public:
    void SetText(std::string value);
    Text& GetText() const { return *_hpText; }

protected:
    void Bind(Binder& binder) override { BIND(_hpText); }

private:
    Ref<Text> _hpText;
};

// The pooled bar over a unit. It is a child of the canvas of bars.
class HpBar : public ProgressBar {
public:
    void SetLook(bool isEnemy, bool isTower);
    void PlaceAt(Vec2 worldPoint);
    HpText& GetHpText() const { return *_hpText; }

protected:
    void Bind(Binder& binder) override;

private:
    Ref<HpText> _hpText;
    Color ownColor;
    Color enemyColor;
    // The markup has the size of a tower's bar.
    float unitScale = 1;
};

}  // namespace battle
