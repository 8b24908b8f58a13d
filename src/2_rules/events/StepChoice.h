#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Dialogs {

// One choice taken by a simulated dialog path: its position among the entry's choices and, for a
// risky choice, whether the won branch is taken. Written "2", "2+" (risky, won) or "2-" (lost).
struct StepChoice {
    int choiceIndex = 0;
    bool isWin = false;
    bool isRisky = false;

    StepChoice() = default;
    // With `_isWin` the step is risky; without, it is plain.
    explicit StepChoice(int _choiceIndex, std::optional<bool> _isWin = std::nullopt)
        : choiceIndex(_choiceIndex), isWin(_isWin.value_or(false)), isRisky(_isWin.has_value()) {}

    std::string ToString() const;
    // The step a text names; throws std::invalid_argument when the index does not parse.
    static StepChoice FromString(std::string_view _text);

    friend bool operator==(const StepChoice&, const StepChoice&) = default;
};

}  // namespace Velmora::Dialogs
