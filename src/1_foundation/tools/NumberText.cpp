/*
 * Turns a float or double into text in two stages: to_chars gives the shortest round-trip digits
 * in scientific form, and those digits are then laid out again as a plain decimal or with an E
 * exponent. Both public entries share one template, which answers NaN, infinities and zeros before
 * any digits are made.
 */
#include "1_foundation/tools/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace Velmora::Tools {

namespace {

// Lays out the shortest scientific text of to_chars ("d.ddde±x") in the game's form.
std::string Layout(std::string_view _scientific) {
    std::string out;
    std::string_view text = _scientific;
    if (!text.empty() && text.front() == '-') {
        out += '-';
        text.remove_prefix(1);
    }
    const std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e)) {
        if (c != '.') digits += c;
    }
    // The view is copied into a string because atoi needs a terminated text; it reads the sign
    // too, so "-05" gives -5.
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    if (digits == "0") return "0";
    if (exponent >= -4 && exponent < 15) {
        // 0.00015 arrives as digits 15 with exponent -4, so three zeros go between the point and
        // the digits.
        if (exponent < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        } else if (static_cast<std::size_t>(exponent) + 1 >= digits.size()) {
            // 1500 arrives as digits 15 with exponent 3, so 3 + 1 - 2 = 2 zeros are appended.
            out += digits;
            out.append(static_cast<std::size_t>(exponent) + 1 - digits.size(), '0');
        } else {
            out += digits.substr(0, static_cast<std::size_t>(exponent) + 1);
            out += '.';
            out += digits.substr(static_cast<std::size_t>(exponent) + 1);
        }
        return out;
    }
    out += digits.substr(0, 1);
    if (digits.size() > 1) {
        out += '.';
        out += digits.substr(1);
    }
    char expText[16];
    const int magnitude = std::abs(exponent);
    std::snprintf(expText, sizeof expText, "E%c%02d", exponent < 0 ? '-' : '+', magnitude);
    out += expText;
    return out;
}

// Instantiated per type so that to_chars sees the real precision: 0.1f gives "0.1", while widening
// it to double first would expose many more digits.
template <typename F>
std::string Format(F _value) {
    if (std::isnan(_value)) return "NaN";
    if (std::isinf(_value)) return _value > 0 ? "Infinity" : "-Infinity";
    if (_value == 0) return std::signbit(_value) ? "-0" : "0";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, _value, std::chars_format::scientific);
    return Layout(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

}  // namespace

std::string NumberText::Double(double _value) {
    return Format(_value);
}

std::string NumberText::Float(float _value) {
    return Format(_value);
}

}  // namespace Velmora::Tools
