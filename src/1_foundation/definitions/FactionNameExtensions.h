#pragma once

#include "1_foundation/definitions/FactionName.h"

#include <array>
#include <string>
#include <string_view>

namespace Velmora {

class EventsConfiguration;

// Text forms of the factions and the per-faction rules that several systems share.
class FactionNameExtensions {
public:
    // The value names in value order.
    static constexpr std::array<std::string_view, 8> allFactionsNameStr = {
        "church", "houseas", "housekb", "pirate", "scrapper", "empire", "pragmah", "phalanx"};
    // An older name of pragmah that some content still writes; it reads as pragmah.
    static constexpr std::string_view legacyPragmahName = "zavozad";

    // The faction's text form, or the number for a value outside the enumeration.
    static std::string ToString(FactionName _faction);
    // Whether the text names a faction exactly (case matters).
    static bool IsValid(std::string_view _factionAsString);
    // The faction the text names exactly (case matters); otherwise false, with empire.
    static bool TryParse(std::string_view _factionAsString, FactionName& _faction);

    // The weight of the faction's events where it is not the sector's main faction.
    static float GetNotMainFactionEventPercent(FactionName _factionName, const EventsConfiguration& _events);
    // Squadron docks of the faction's battleships relative to the base count.
    static int GetSquadronDockDifferenceFromBase(FactionName _factionName);
    // The step of the final boss fight of the three factions that have one.
    static int GetFinalBossStep(FactionName _factionName);
};

}  // namespace Velmora
