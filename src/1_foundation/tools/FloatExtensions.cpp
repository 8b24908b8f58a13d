/*
 * Rounds floats and turns them into panel texts. Each text method ends in one of two formatters,
 * general or fixed-point, and the culture's separator is swapped in as the last step. The
 * additional-percentage texts share one rounding, so they agree on the number they show.
 */
#include "1_foundation/tools/FloatExtensions.h"

#include "1_foundation/tools/Culture.h"
#include "1_foundation/tools/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace Velmora::Tools {

namespace {

std::string NonFiniteText(float x) {
    // NaN must be tested first: its comparison with zero is false, so it would otherwise come out
    // as "-Infinity".
    if (std::isnan(x)) return "NaN";
    return x > 0.0f ? "Infinity" : "-Infinity";
}

std::string WithCultureSeparator(std::string text) {
    const std::string_view separator = Culture::DecimalSeparator();
    const std::size_t dot = text.find('.');
    // A text without a point, such as "20", passes through unchanged.
    if (dot != std::string::npos && separator != ".") text.replace(dot, 1, separator);
    return text;
}

// Shortest round-trip text of a float in the general style, with the culture's separator.
std::string FormatGeneral(float x) {
    if (x == 0.0f) return "0";  // negative zero reads as plain 0 in a panel
    return WithCultureSeparator(NumberText::Float(x));
}

// Fixed-point text with exactly `decimals` decimals, rounded from the float's exact value.
std::string FormatFixed(float x, int decimals) {
    if (!std::isfinite(x)) return NonFiniteText(x);
    // The clamp keeps the text inside the buffer: a sign, 39 integer digits for the largest float,
    // the point and 99 decimals make 140 characters.
    decimals = std::clamp(decimals, 0, 99);
    char buffer[160];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof(buffer), static_cast<double>(x),
                                                      std::chars_format::fixed, decimals);
    return WithCultureSeparator(std::string(buffer, result.ptr));
}

}  // namespace

float FloatExtensions::ERound(float x, int precision) {
    // With precision 2 the scale is 100, so 1.256 becomes 125.6, then 126, then 1.26.
    const float scale = static_cast<float>(std::pow(10.0, precision));
    return std::nearbyint(x * scale) / scale;
}

std::string FloatExtensions::ERoundStr(float x, int precision, bool forceDecimals, int maxForDecimals) {
    const float rounded = ERound(x, precision);
    // The limit is tested after rounding and wins over forceDecimals: with precision 1 and a limit
    // of 10, 9.96 rounds to 10 and reads "10", while 9.94 keeps its decimal as "9.9".
    if (rounded >= static_cast<float>(maxForDecimals)) return FormatGeneral(std::floor(rounded));
    if (forceDecimals) return FormatFixed(rounded, precision);
    return FormatGeneral(rounded);
}

std::string FloatExtensions::EFixedStr(float x, int decimals) {
    return FormatFixed(x, decimals);
}

std::string FloatExtensions::EGeneralStr(float x) {
    return FormatGeneral(x);
}

float FloatExtensions::EToAdditionalPercent(float x) {
    return std::nearbyint(x * 100.0f) - 100.0f;
}

std::string FloatExtensions::EToAdditionalPercentStr(float x) {
    return FormatGeneral(EToAdditionalPercent(x));
}

std::string FloatExtensions::EToAdditionalSignedPercentStr(float x) {
    const float percent = EToAdditionalPercent(x);
    // The sign is chosen from the rounded percentage, so 1.004 gives "0" and not "+0".
    return percent > 0.0f ? "+" + FormatGeneral(percent) : FormatGeneral(percent);
}

std::string FloatExtensions::EToAbsoluteAdditionalPercentStr(float x) {
    return FormatGeneral(std::fabs(EToAdditionalPercent(x)));
}

std::string FloatExtensions::EToPercentStr(float x) {
    // Already whole, so the general format writes the integer's digits.
    return FormatGeneral(std::nearbyint(x * 100.0f));
}

bool FloatExtensions::EEqualWithEpsilon(float x, float y, float epsilon) {
    return y > x - epsilon && y < x + epsilon;
}

}  // namespace Velmora::Tools
