#pragma once

#include <limits>
#include <string>

namespace Velmora::Tools {

// Rounding and percentage texts for the numbers of info panels, tooltips and HUDs. Rounding sends
// halves to the even neighbour; texts use the current culture's decimal separator (Culture).
// The general format is the shortest text that reads back as the same float, switching to the
// exponent form ("1E+15", "1E-05") only for very large or very small magnitudes.
class FloatExtensions {
public:
    // round(x × 10^precision) / 10^precision, with halves to even.
    static float ERound(float x, int precision = 0);
    // The rounded value as text: floor(r) when r ≥ maxForDecimals, exactly `precision` decimals
    // with forceDecimals, else the general format.
    static std::string ERoundStr(float x, int precision = 0, bool forceDecimals = false,
                                 int maxForDecimals = std::numeric_limits<int>::max());
    // Exactly `decimals` decimals, rounded from the float's exact value (as printf's "%.1f"
    // rounds): the countdowns of the HUD, which keep their width as they tick.
    static std::string EFixedStr(float x, int decimals);
    // The general format, unrounded: a configured value shown as it is written ("1.5", "20").
    static std::string EGeneralStr(float x);

    // round(x × 100) − 100: 1.25 gives 25, 0.8 gives −20.
    static float EToAdditionalPercent(float x);
    static std::string EToAdditionalPercentStr(float x);
    // With a "+" in front of positive values; 0 has no sign.
    static std::string EToAdditionalSignedPercentStr(float x);
    static std::string EToAbsoluteAdditionalPercentStr(float x);
    // round(x × 100) as an integer text: 0.256 gives "26".
    static std::string EToPercentStr(float x);

    // Whether y lies strictly between x − epsilon and x + epsilon.
    static bool EEqualWithEpsilon(float x, float y, float epsilon = std::numeric_limits<float>::denorm_min());
};

}  // namespace Velmora::Tools
