/*
 * Translates a feedback type into a named palette colour, so the result follows whichever palette
 * is registered at the time of the call.
 */
#include "ui/FeedbackColorType.h"

#include "ui/ColorPalette.h"

#include "engine/PlatformLog.h"

#include <string>

namespace Velmora::UI {

Engine::Color FeedbackColorTypeExtensions::ToColor(FeedbackColorType type) {
    switch (type) {
        // No number is at hand here to take a sign from, so Auto gets the neutral colour.
        case FeedbackColorType::Auto:
        case FeedbackColorType::Neutral: return ColorPalette::GetByName(ColorPalette::DEFAULT_NEUTRAL);
        case FeedbackColorType::Positive: return ColorPalette::GetByName(ColorPalette::DEFAULT_POSITIVE);
        case FeedbackColorType::Negative: return ColorPalette::GetByName(ColorPalette::DEFAULT_DANGER);
        case FeedbackColorType::Enemy: return ColorPalette::GetByName(ColorPalette::ENEMY_DEFAULT);
        case FeedbackColorType::Player: return ColorPalette::GetByName(ColorPalette::PLAYER_DEFAULT);
    }
    // Reached only by a value outside the enumerators, such as 6 cast to the type; every named
    // case returns above.
    Engine::PlatformLog::Write(Engine::LogType::Warning,
                               "Unknaown feedback type : " + std::to_string(static_cast<int>(type)));
    return {1, 1, 1, 1};
}

}  // namespace Velmora::UI
