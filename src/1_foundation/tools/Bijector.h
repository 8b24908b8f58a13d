#pragma once

namespace Velmora::Tools {

// Shaping curves for projectile visuals: map a progress in [0, 1] onto [0, 1] with a chosen shape.
class Bijector {
public:
    // A double odd-polynomial seat: rises from 0 at x = 0 to mainValue at x = a and to 1 at x = 1,
    // flattening around a the more the larger mainValueWeight is. a is held in [0.00001, 0.99999]
    // and mainValue in [0, 1].
    static float DoubleOddPolynomialSeat(float x, float mainValue, float mainValueWeight, float a);
};

}  // namespace Velmora::Tools
