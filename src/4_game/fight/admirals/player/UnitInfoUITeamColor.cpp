/*
 * Tints three groups of colourisers with a side's three colours; the overload that takes a team
 * looks the colours up and passes them to the one that does the painting.
 */
#include "4_game/fight/admirals/player/UnitInfoUITeamColor.h"

#include "1_foundation/ui/Colorifier.h"
#include "2_rules/playerstatus/TeamExtensions.h"

namespace Velmora::Fight {

void UnitInfoUITeamColor::RefreshColor(PlayerStatus::Team _team) {
    RefreshColor(PlayerStatus::TeamExtensions::GetTeamColor(_team),
                 PlayerStatus::TeamExtensions::GetTeamDarkColor(_team),
                 PlayerStatus::TeamExtensions::GetTeamDarkBackgroundColor(_team));
}

void UnitInfoUITeamColor::RefreshColor(Engine::Color _default, Engine::Color _dark,
                                       Engine::Color _darkBackground) {
    // A handle whose colouriser is gone reads null and is skipped, so the remaining ones still get
    // their colour.
    for (const auto& colorifier : defaultTeamColorColorifiers)
        if (UI::Colorifier* c = colorifier.Get()) c->SetColor(_default);
    for (const auto& colorifier : defaultTeamDarkColorColorifiers)
        if (UI::Colorifier* c = colorifier.Get()) c->SetColor(_dark);
    for (const auto& colorifier : defaultTeamDarkBackgroundColorColorifiers)
        if (UI::Colorifier* c = colorifier.Get()) c->SetColor(_darkBackground);
}

}  // namespace Velmora::Fight
