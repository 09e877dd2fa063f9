/*
 * Writes small numbers out in grouped digits and larger ones as a short coefficient with the name
 * of their magnitude.
 */
#include "model/text/alphabetic_notation.h"

#include "platform/core/number_format.h"

namespace model::inline AlphabeticNotationExtension {

std::string ToAlphabet(LargeNumber number) {
    const double coefficient = number.Coefficient();
    const int magnitude = number.Magnitude();
    if (magnitude == 0 || (magnitude == 1 && coefficient < 1.0)) return FormatGrouped(number.ToDouble());
    // A coefficient below 10 gets up to two decimals, others one.
    return FormatTrimmed(coefficient, coefficient < 10.0 ? 2 : 1) + MagnitudeName(magnitude);
}

}  // namespace model::inline AlphabeticNotationExtension
