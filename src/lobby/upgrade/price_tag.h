#pragma once

#include "lobby/progress.h"
#include "model/text/alphabetic_notation.h"
#include "platform/ui/text.h"
#include "shell/widgets/default_button.h"

namespace lobby {

// Writes a price in coins, and greys its button while the player has too few.
inline void ShowPrice(LargeNumber price, Text& text, DefaultButton& button) {
    text.SetText(ToAlphabet(price));
    button.SetEnable(CanAfford(price));
}

}  // namespace lobby
