/*
 * Works out the chapter widgets' colours and completion levels. Each lookup tests its
 * configuration or profile for null first and falls back to a fixed answer, so a widget can be
 * built before either is loaded.
 */
#include "7_shell/frontend/chapters/ChapterWidgets.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/gamestate/GameState.h"
#include "5_kit/widgets/Palette.h"

namespace Velmora::FrontEnd {

using Widgets::Palette;

Engine::Color ChapterWidgets::Darken(Engine::Color _color, float _darkness) {
    return {_color.r * (1.0f - _darkness), _color.g * (1.0f - _darkness), _color.b * (1.0f - _darkness),
            _color.a};
}

Engine::Color ChapterWidgets::WithAlpha(Engine::Color _color, float _alpha) {
    return {_color.r, _color.g, _color.b, _alpha};
}

Engine::Color ChapterWidgets::Neutral() {
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->ColorsConfiguration().DefaultNeutral()
                                    : Palette::NEUTRAL;
}

Engine::Color ChapterWidgets::ChapterColor(int _chapterNumber) {
    const Configuration* configuration = GameConfig::Configuration();
    if (configuration == nullptr) return {1, 1, 1, 1};
    // Tested before the faction lookup, so GetMainFaction is only asked about chapters below 6.
    if (_chapterNumber >= 6) return configuration->ColorsConfiguration().PrimaryColor();
    return configuration->ColorsConfiguration().GetColorForFaction(
        Configuration::GetMainFaction(_chapterNumber, 1));
}

Difficulty ChapterWidgets::CompletionLevel(int _chapterNumber, const std::string& _battleshipId) {
    const SaveState* profile = GameState::CurrentSaveState();
    if (profile == nullptr) return Difficulty::None;
    // The cast checks nothing: the profile's levels must be numbered as Difficulty is.
    return static_cast<Difficulty>(
        profile->AchievementsModel().GetChapterBadgeCompletionLevel(_chapterNumber, _battleshipId));
}

}  // namespace Velmora::FrontEnd
