#include "1_foundation/ui/FeedbackColorType.h"

#include "1_foundation/ui/ColorPalette.h"

#include "1_foundation/engine/PlatformLog.h"

#include <string>

namespace Velmora::UI {

namespace {

constexpr double LEGIBLE_CONTRAST = 4.5;
// A little above the rule, so the blend of the drawn pixels' rounding never falls under it.
constexpr double LEGIBLE_MARGIN = 0.1;

// The colour a text of `color` at `opacity` shows over `backing`.
Engine::Color Over(Engine::Color color, Engine::Color backing, float opacity) {
    return {backing.r + (color.r - backing.r) * opacity, backing.g + (color.g - backing.g) * opacity,
            backing.b + (color.b - backing.b) * opacity, 1.0f};
}

bool ReadsOn(Engine::Color color, Engine::Color backing) {
    const double needed = LEGIBLE_CONTRAST + LEGIBLE_MARGIN;
    return Engine::Color::ContrastRatio(Over(color, backing, 1.0f), backing) >= needed &&
           Engine::Color::ContrastRatio(
               Over(color, backing, FeedbackColorTypeExtensions::LEGIBLE_DOWN_TO_OPACITY), backing) >= needed;
}

}  // namespace

Engine::Color FeedbackColorTypeExtensions::LegibleOn(Engine::Color color, Engine::Color backing) {
    const Engine::Color white{1.0f, 1.0f, 1.0f, color.a};
    if (ReadsOn(color, backing)) return color;
    if (!ReadsOn(white, backing)) return white;  // a backing too light for any tint: white reads best
    // The least mix toward white that reads (the contrast grows with the mix).
    float low = 0.0f;
    float high = 1.0f;
    for (int i = 0; i < 20; ++i) {
        const float mid = (low + high) * 0.5f;
        if (ReadsOn(Engine::Color::Lerp(color, white, mid), backing))
            high = mid;
        else
            low = mid;
    }
    Engine::Color legible = Engine::Color::Lerp(color, white, high);
    legible.a = color.a;
    return legible;
}

Engine::Color FeedbackColorTypeExtensions::ToColor(FeedbackColorType type) {
    switch (type) {
        case FeedbackColorType::Auto:
        case FeedbackColorType::Neutral:
            return ColorPalette::GetByName(ColorPalette::DEFAULT_NEUTRAL);
        case FeedbackColorType::Positive:
            return ColorPalette::GetByName(ColorPalette::DEFAULT_POSITIVE);
        case FeedbackColorType::Negative:
            return ColorPalette::GetByName(ColorPalette::DEFAULT_DANGER);
        case FeedbackColorType::Enemy:
            return ColorPalette::GetByName(ColorPalette::ENEMY_DEFAULT);
        case FeedbackColorType::Player:
            return ColorPalette::GetByName(ColorPalette::PLAYER_DEFAULT);
        case FeedbackColorType::Heat:
            return ColorPalette::GetByName(ColorPalette::DEFAULT_WARNING);
    }
    Engine::PlatformLog::Write(Engine::LogType::Warning,
                               "Unknaown feedback type : " + std::to_string(static_cast<int>(type)));
    return {1, 1, 1, 1};
}

}  // namespace Velmora::UI
