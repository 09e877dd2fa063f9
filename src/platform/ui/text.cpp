/*
 * Turns text or a localised term into a layout only when something asks for one, and keeps the
 * results. Drawing keeps a layout for the current box and colours, while measuring keeps an
 * unshrunk size for one width. SetText drops both, so later changes to the text must go through
 * it.
 */
#include "platform/ui/text.h"

#include "platform/core/terms.h"

namespace platform {
namespace {

struct Term {
    std::string key;
};

void ParseValue(std::string_view text, Term& term) {
    term.key = text;
    if (!Terms::Instance().Has(term.key)) ThrowBadValue(text, "a term");
}

}  // namespace

void Text::Bind(Binder& binder) {
    Graphic::Bind(binder);
    Term term;
    BIND(text, term, fontSize, outline, outlineColor, align, wrap);
    // Where the markup gives both, the term replaces the literal text.
    if (!term.key.empty()) text = Localize(term.key);
}

void Text::SetText(std::string markup) {
    if (markup == text) return;
    text = std::move(markup);
    _laid.reset();
    _preferredAtWidth.reset();
}

TextStyle Text::Style() const {
    return {.size = fontSize,
            .color = color.WithAlpha(1),
            .outline = outline,
            .outlineColor = outlineColor,
            .align = align,
            .wrap = wrap};
}

Vec2 Text::PreferredSize() const {
    const float width = wrap ? GetNode().Size().x : 0;
    if (!_preferredAtWidth || _preferredAtWidth->first != width) {
        _preferredAtWidth = {width, LayOutText(text, Style(), {{}, {width, 0}}).Size()};
    }
    return _preferredAtWidth->second;
}

void Text::Draw(Painter& painter, const DrawState& state) {
    if (text.empty()) return;
    const Rect box = GetNode().LocalRect();
    // Alpha is left out of the comparison and goes into the draw tint, so a fade does not lay the
    // text out again.
    if (!_laid || _laid->box != box || _laid->color != color.WithAlpha(1) || _laid->outlineColor != outlineColor) {
        _laid = {box, color.WithAlpha(1), outlineColor, LayOutText(text, Style(), box)};
    }
    painter.DrawText(_laid->layout, {.transform = state.transform, .color = WHITE.WithAlpha(color.a * state.alpha)});
}

}  // namespace platform
