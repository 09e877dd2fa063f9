#pragma once

#include <string>

#include "model/prelude.h"
#include "platform/core/large_number.h"

namespace model {
inline namespace AlphabeticNotationExtension {

// The short text of coins, prices and hit points: 300, 1.5K, 12.3M, 5aa.
std::string ToAlphabet(LargeNumber number);

}  // namespace AlphabeticNotationExtension
}  // namespace model
