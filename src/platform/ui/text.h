#pragma once

#include "platform/render/text_layout.h"
#include "platform/render/visual.h"
#include "platform/ui/layout.h"

namespace platform {

// Rich text in the node's rectangle; it shrinks to fit. Markup gives it a `term` or a literal `text`.
class Text : public Graphic, public Measurable {
public:
    Color outlineColor = BLACK;

    void SetText(std::string markup);
    const std::string& GetText() const { return text; }
    // Unshrunk: wrapped at the node's width, or on one line.
    Vec2 PreferredSize() const override;

    void Draw(Painter& painter, const DrawState& state) override;

protected:
    void Bind(Binder& binder) override;

private:
    struct Laid {
        Rect box;
        Color color;
        Color outlineColor;
        TextLayout layout;
    };

    TextStyle Style() const;

    std::string text;
    float fontSize = 28;
    float outline = 0;
    Align align = Align::Center;
    bool wrap = false;

    // Both are dropped when the text changes.
    std::optional<Laid> _laid;
    mutable std::optional<std::pair<float, Vec2>> _preferredAtWidth;
};

}  // namespace platform
