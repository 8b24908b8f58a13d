/*
 * Maps feedback types to a name, a palette colour and a rich-text colour code. The palette colour
 * comes from the game configuration, with white as the fallback, while the text codes are fixed
 * here and work without a configuration.
 */
#include "1_foundation/definitions/OutcomeFeedbacktypeExtensions.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/PlatformLog.h"

#include <string>

namespace Velmora::Outcomes {

std::string_view OutcomeFeedbacktypeExtensions::Name(OutcomeFeedbackType _type) {
    switch (_type) {
        case OutcomeFeedbackType::Positive:
            return "Positive";
        case OutcomeFeedbackType::Negative:
            return "Negative";
        case OutcomeFeedbackType::Warning:
            return "Warning";
        case OutcomeFeedbackType::None:
            return "None";
    }
    // Reached only by a number cast to the enum that matches no enumerator.
    return "Unknown";
}

Engine::Color OutcomeFeedbacktypeExtensions::ToColor(OutcomeFeedbackType _type) {
    constexpr Engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    // None is answered before the configuration is fetched, so it gives white without a warning
    // even when there is no configuration.
    if (_type == OutcomeFeedbackType::None) return white;
    const Configuration* configuration = GameConfig::Configuration();
    switch (_type) {
        case OutcomeFeedbackType::Positive:
        case OutcomeFeedbackType::Negative:
        case OutcomeFeedbackType::Warning:
            // The check sits inside the known cases so that an unknown value gets its own message
            // below, not the one about the configuration.
            if (configuration == nullptr) {
                Engine::PlatformLog::Write(Engine::LogType::Warning,
                                           "No colours configuration for outcome feedback");
                return white;
            }
            if (_type == OutcomeFeedbackType::Positive)
                return configuration->ColorsConfiguration().DefaultPositive();
            if (_type == OutcomeFeedbackType::Negative)
                return configuration->ColorsConfiguration().DefaultDanger();
            return configuration->ColorsConfiguration().DefaultWarning();
        case OutcomeFeedbackType::None:
            break;
    }
    Engine::PlatformLog::Write(Engine::LogType::Warning,
                               "Unkown outcome type : " + std::to_string(static_cast<int>(_type)));
    return white;
}

// Empty means no colour of its own: OutcomeItem::WrapWithColorCode then leaves the text untagged,
// which is how Positive and None text is shown.
std::string_view OutcomeFeedbacktypeExtensions::ToAlternativeTextColor(OutcomeFeedbackType _type) {
    if (_type == OutcomeFeedbackType::Warning) return "#FFE37C";
    if (_type == OutcomeFeedbackType::Negative) return "#FF9494";
    return {};
}

}  // namespace Velmora::Outcomes
