#pragma once

#include "1_foundation/definitions/OutcomeFeedbackType.h"
#include "1_foundation/engine/Color.h"

#include <string_view>

namespace Velmora::Outcomes {

// The colours of outcome feedback: the palette colour of a column and the rich-text colour code of
// a label.
class OutcomeFeedbacktypeExtensions {
public:
    static std::string_view Name(OutcomeFeedbackType _type);
    // DefaultPositive, DefaultDanger, DefaultWarning, or white for None (and, with a warning, for
    // an unknown value or without a configuration).
    static Engine::Color ToColor(OutcomeFeedbackType _type);
    // "#FFE37C" for Warning, "#FF9494" for Negative, empty otherwise.
    static std::string_view ToAlternativeTextColor(OutcomeFeedbackType _type);
};

}  // namespace Velmora::Outcomes
