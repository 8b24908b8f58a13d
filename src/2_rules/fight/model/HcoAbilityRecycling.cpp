/*
 * Removes the cocoon and fills its cell with squadrons taken from the officer configuration. The
 * stored tier picks the life, count and squadron id together, so InitTier has to be called before
 * the action for any tier other than the default of 1.
 */
#include "2_rules/fight/model/HcoAbilityRecycling.h"

#include "2_rules/fight/model/FightTuning.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HcoSquadronFactory.h"
#include "2_rules/fight/model/HexCell.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/HcoAbilitySettings.h"
#include "1_foundation/definitions/OfficerConfiguration.h"

namespace Velmora::Fight {

float HcoAbilityRecycling::TimerDuration() const {
    return Settings().RecyclingDelay();
}

void HcoAbilityRecycling::Act() {
    hco.ChangeState(HcoState::beingRemoved);
    const OfficerConfiguration& officers = FightTuning::Officers();
    // Tiers count from 1 and the configuration lists from 0: tier 3 reads index 2.
    const int index = tier - 1;
    const float life = static_cast<float>(officers.GetRecycledLife(index));
    const int count = officers.GetRecycledCount(index);
    const std::string id = officers.GetRecycledSquadronId(index);
    HexCell* cell = hco.MainCell();
    // The cocoon is already being removed at this point, so without a cell it goes and nothing
    // hatches.
    if (cell == nullptr) return;
    for (int i = 0; i < count; ++i) {
        const std::shared_ptr<HcoSquadron> squadron =
            HcoSquadronFactory::CreateFromDefinition(Team(), *cell, id, false, life);
        // One failed creation ends the whole hatching; squadrons made in earlier rounds stay.
        if (!squadron) return;
        squadron->SetWrecked(true);
        squadron->AddModifier("Invincible", this, HcoAttribute::Invincibility,
                              Tools::AttributeModifierType::Set, 1.0f, HATCH_INVINCIBILITY_DURATION,
                              std::nullopt);
        squadron->AddModifier("Krafted", this, HcoAttribute::Krafted, Tools::AttributeModifierType::Set, 1.0f,
                              -1.0f, std::nullopt);
    }
}

}  // namespace Velmora::Fight
