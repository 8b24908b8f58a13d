/*
 * Derives squadrons from a template and a seed, and answers questions about a unit's tier and
 * tags. Both public creation methods end in RollProcedural, which copies the template, builds the
 * list of possible abilities, picks one and stores the seed in the copy. The template itself is
 * left unchanged. SetOverrideAbilityIndex, by contrast, edits the abilities of the object it is
 * called on.
 */
#include "1_foundation/definitions/HcoDefinition.h"

#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <algorithm>

namespace Velmora::Fight {

int HcoDefinition::Tier() const {
    return TierFromTag();
}

std::string HcoDefinition::TierRoman() const {
    // Tier() is virtual, so a derived class that overrides it also changes the numeral. A missing
    // tag gives tier 0 and so "O".
    switch (Tier()) {
        case 1:
            return "I";
        case 2:
            return "II";
        case 3:
            return "III";
        case 4:
            return "IV";
        default:
            return "O";
    }
}

bool HcoDefinition::IsProcedural() const {
    return HasTag(Tools::Tag("procedural"));
}

namespace {

// A full copy of the template as a squadron definition.
std::shared_ptr<SquadronDefinition> CloneAsSquadron(const HcoDefinition& _template) {
    if (const auto* squadron = dynamic_cast<const SquadronDefinition*>(&_template)) {
        return std::make_shared<SquadronDefinition>(*squadron);
    }
    auto copy = std::make_shared<SquadronDefinition>();
    // A template that is not a squadron fills just the HcoDefinition part; the squadron's own
    // fields keep their defaults.
    static_cast<HcoDefinition&>(*copy) = _template;
    return copy;
}

void Remove(std::vector<HcoAbilityName>& _list, HcoAbilityName _ability) {
    // std::remove keeps the order of the remaining entries, which the seeded pick depends on; an
    // absent ability changes nothing.
    _list.erase(std::remove(_list.begin(), _list.end(), _ability), _list.end());
}

}  // namespace

std::shared_ptr<SquadronDefinition> HcoDefinition::RollProcedural(const HcoDefinition& _template, int _seed,
                                                                  bool _withVanguard,
                                                                  bool _battleshipHasVanguard) {
    Tools::SeededRandomizer randomizer(_seed);
    std::shared_ptr<SquadronDefinition> copy = CloneAsSquadron(_template);
    std::vector<HcoAbilityName> candidates = {
        HcoAbilityName::Regen,  HcoAbilityName::Guerilla,        HcoAbilityName::Mago,
        HcoAbilityName::Bull,   HcoAbilityName::BasicTechnology, HcoAbilityName::AutoShield,
        HcoAbilityName::Poison, HcoAbilityName::FreeMove,        HcoAbilityName::IsolatedSystems};
    // Appended last, so the other candidates keep their positions with or without it.
    if (_withVanguard) candidates.push_back(HcoAbilityName::Vanguard);
    if (const auto* squadron = dynamic_cast<const SquadronDefinition*>(&_template)) {
        if (_withVanguard && _battleshipHasVanguard) Remove(candidates, HcoAbilityName::Vanguard);
        if (squadron->Type() == SquadronType::fighter) {
            Remove(candidates, HcoAbilityName::Bull);
        } else if (squadron->Type() == SquadronType::cruiser) {
            // A cruiser loses four of the nine basic candidates, which leaves five, or six with
            // Vanguard.
            Remove(candidates, HcoAbilityName::Mago);
            Remove(candidates, HcoAbilityName::Bull);
            Remove(candidates, HcoAbilityName::Guerilla);
            Remove(candidates, HcoAbilityName::Poison);
        }
    }
    // The pick depends on the list's order and length as well as the seed, so reordering
    // candidates changes what old seeds give.
    const HcoAbilityName picked = randomizer.PickFrom(candidates);
    copy->abilities.clear();
    copy->abilities.push_back(picked);
    copy->SetGenericSeed(_seed);
    return copy;
}

std::shared_ptr<SquadronDefinition> HcoDefinition::CreateRandomSquadronDefinition(
    int _seed, bool _battleshipHasVanguard) const {
    return RollProcedural(*this, _seed, true, _battleshipHasVanguard);
}

std::shared_ptr<SquadronDefinition> HcoDefinition::CreateRandomSquadronDefinition_PreV300(int _seed) const {
    return RollProcedural(*this, _seed, false, false);
}

void HcoDefinition::SetOverrideAbilityIndex(int _ability1, int _ability2) {
    if (_ability1 > 0) {
        if (abilities.empty()) {
            abilities.push_back(static_cast<HcoAbilityName>(_ability1));
        } else {
            abilities[0] = static_cast<HcoAbilityName>(_ability1);
        }
    }
    if (_ability2 > 0) {
        // The size is read after the first step: on an empty list, 3 and 7 end up at indexes 0 and
        // 1.
        if (abilities.size() < 2) {
            abilities.push_back(static_cast<HcoAbilityName>(_ability2));
        } else {
            abilities[1] = static_cast<HcoAbilityName>(_ability2);
        }
    }
}

}  // namespace Velmora::Fight
