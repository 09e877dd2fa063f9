/*
 * Clamps a float into a range.
 */
#include "battle/limits.h"

namespace battle::Limits {

float Bounded(float value, float least, float most) {
    // Negated because every comparison with NaN is false: `value < least` would let it through.
    if (!(value >= least)) return least;
    return value > most ? most : value;
}

}  // namespace battle::Limits
