#pragma once

#include "1_foundation/definitions/OutcomeResult.h"

namespace Velmora::Serialization {
class SerializableRunState;
}

namespace Velmora {

// The arithmetic behind a fight's run-level results, kept apart from the run so that it can be
// checked with plain values: the per-sector raise of a fight reward and the cost of a fight read
// from two run documents.
class FightResults {
public:
    // The reward raised for the sector: with F = `_factorBySector` × (sector − 1), scrap becomes
    // (1 + F) × scrap, then F times the scrap worth of the first fuel item and of the first commando
    // item is added to it (fuel and commandos themselves are kept). Sector 1 leaves it as it is.
    // Changes the result's shared item list and returns it.
    static Outcomes::OutcomeResult AdaptOutcomeForSector(Outcomes::OutcomeResult _result, int _sectorNumber,
                                                         float _factorBySector);

    // What the fight cost, from the run document taken when it was set up (`_pre`) and one taken
    // now (`_post`), as a result of context Unknown with, in this order: WreckSquadron (id the
    // squadron key, information its index) for each squadron that kept its place, key and seed and
    // was wrecked in the fight; HurtOfficer or KillOfficer (id the officer key, information its
    // seed) for each officer hurt in the fight or no longer aboard; one HullChange of minus the hull
    // bars lost; InhibitedFight for the inhibited fights gained. Each officer after the fight stands
    // for one officer before it, so two alike officers are told apart; a squadron list that came out
    // shorter is compared over the squadrons both still hold.
    static Outcomes::OutcomeResult CompareRunDocuments(const Serialization::SerializableRunState& _pre,
                                                       const Serialization::SerializableRunState& _post);
};

}  // namespace Velmora
