/*
 * Turns a dialog step into its short text and back, the outcome sign being written for risky steps
 * only.
 */
#include "2_rules/events/StepChoice.h"

#include <charconv>
#include <stdexcept>

namespace Velmora::Dialogs {

std::string StepChoice::ToString() const {
    std::string text = std::to_string(choiceIndex);
    if (isRisky) text += isWin ? "+" : "-";
    return text;
}

StepChoice StepChoice::FromString(std::string_view _text) {
    std::optional<bool> win;
    std::string_view index = _text;
    // The sign comes off before the number is read: "2+" gives won and "2".
    if (!index.empty() && (index.back() == '+' || index.back() == '-')) {
        win = index.back() == '+';
        index.remove_suffix(1);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), value);
    // The number must fill the rest, so "2x" and a lone "+" throw.
    if (index.empty() || error != std::errc() || end != index.data() + index.size()) {
        throw std::invalid_argument("Not a dialog step: '" + std::string(_text) + "'");
    }
    return StepChoice(value, win);
}

}  // namespace Velmora::Dialogs
