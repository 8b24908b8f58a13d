/*
 * Converts factions to and from text and answers per-faction rules through switches. Both text
 * directions rely on the name table having the same order as the enumeration, whose values run
 * from 0 without gaps. The class keeps no state; event weights come from the configuration the
 * caller passes.
 */
#include "1_foundation/definitions/FactionNameExtensions.h"

#include "1_foundation/definitions/EventsConfiguration.h"

#include "1_foundation/engine/PlatformLog.h"

namespace Velmora {

namespace {

// The table's size is the upper bound, so a new faction needs its name there before it counts as
// known.
bool IsInEnumeration(FactionName _faction) {
    const int value = static_cast<int>(_faction);
    return value >= 0 && value < static_cast<int>(FactionNameExtensions::allFactionsNameStr.size());
}

}  // namespace

std::string FactionNameExtensions::ToString(FactionName _faction) {
    // Checked before indexing, because a cast can produce any number: the value 9 gives the text
    // "9".
    if (!IsInEnumeration(_faction)) return std::to_string(static_cast<int>(_faction));
    return std::string(allFactionsNameStr[static_cast<std::size_t>(_faction)]);
}

// Shares the parser, so the legacy name counts as valid too.
bool FactionNameExtensions::IsValid(std::string_view _factionAsString) {
    FactionName ignored{};
    return TryParse(_factionAsString, ignored);
}

bool FactionNameExtensions::TryParse(std::string_view _factionAsString, FactionName& _faction) {
    for (std::size_t i = 0; i < allFactionsNameStr.size(); ++i) {
        if (allFactionsNameStr[i] == _factionAsString) {
            // The position is the faction's value: "pirate" is found at 3, which is
            // FactionName::pirate.
            _faction = static_cast<FactionName>(i);
            return true;
        }
    }
    if (_factionAsString == legacyPragmahName) {
        _faction = FactionName::pragmah;
        return true;
    }
    // The output is overwritten even on failure, so a caller must test the result to tell unknown
    // text from a real "empire".
    _faction = FactionName::empire;
    return false;
}

float FactionNameExtensions::GetNotMainFactionEventPercent(FactionName _factionName,
                                                           const EventsConfiguration& _events) {
    switch (_factionName) {
        case FactionName::church:
            return _events.NotMainChurch();
        case FactionName::houseas:
            return _events.NotMainHouseAS();
        case FactionName::housekb:
            return _events.NotMainHouseKB();
        case FactionName::pirate:
            return _events.NotMainPirate();
        case FactionName::scrapper:
            return _events.NotMainScrapper();
        case FactionName::empire:
            return _events.NotMainEmpire();
        case FactionName::pragmah:
            return _events.NotMainZavozad();
        case FactionName::phalanx:
            return _events.NotMainPhalanx();
    }
    // Reached only by a value outside the enumeration, since each faction returns above.
    Engine::PlatformLog::Assert("Unimplemented GetNotMainPercent for fation: " + ToString(_factionName));
    return 0.0f;
}

int FactionNameExtensions::GetSquadronDockDifferenceFromBase(FactionName _factionName) {
    switch (_factionName) {
        case FactionName::church:
            // With a base of 4 docks, a church or pirate battleship gets 3.
            return -1;
        case FactionName::pirate:
            return -1;
        case FactionName::houseas:
        case FactionName::housekb:
        case FactionName::scrapper:
        case FactionName::empire:
        case FactionName::pragmah:
        case FactionName::phalanx:
            return 0;
    }
    Engine::PlatformLog::Assert("GetSquadronDockDifferenceFromBase do not exists for faction: " +
                                ToString(_factionName));
    return 0;
}

int FactionNameExtensions::GetFinalBossStep(FactionName _factionName) {
    switch (_factionName) {
        case FactionName::houseas:
            return 1;
        case FactionName::housekb:
            return 2;
        case FactionName::empire:
            return 3;
        default:
            break;
    }
    Engine::PlatformLog::Assert("FinalBossStep do not exists for faction: " + ToString(_factionName));
    // Real steps start at 1, so 0 cannot be mistaken for one.
    return 0;
}

}  // namespace Velmora
