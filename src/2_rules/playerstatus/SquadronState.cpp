/*
 * Keeps a squadron's wrecked flag and definition pointer, and answers the stat queries straight
 * from that definition without caching. Once the state is built, Wreck is the only place that sets
 * the flag, and leaving combat goes through it; Life then switches to the wrecked value. Events
 * are raised after the new state is stored, so listeners read the new values.
 */
#include "2_rules/playerstatus/SquadronState.h"

#include "2_rules/playerstatus/BattleshipState.h"

#include "1_foundation/core/MainScene.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/tools/IWwiseEventHolder.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "2_rules/playerstatus/TutorialController.h"

namespace Velmora::PlayerStatus {

SquadronState::SquadronState(const Fight::SquadronDefinition& _definition,
                             const std::shared_ptr<BattleshipState>& _battleship, bool _wrecked,
                             Engine::Guid _guid)
    : FleetUnitState(_definition.Id(), _battleship, _guid), definition(&_definition), wrecked(_wrecked) {}

std::string SquadronState::ToString() const {
    return wrecked ? "#" + id : id;
}

const GenericDefinition* SquadronState::GetGenericDefinition() const {
    return definition;
}

void SquadronState::SetOutOfCombat() {
    FleetUnitState::SetOutOfCombat();
    Wreck();
    // Definitions that carry sound contexts play their destruction.
    if (const auto* holder = dynamic_cast<const Tools::Audio::IWwiseEventHolder*>(definition)) {
        // The sound belongs to leaving combat, not to the wreck: it also plays when Wreck changed
        // nothing, for instance on an unwreckable squadron.
        Tools::Audio::WwiseEventLinks::TriggerContextualLink(*holder, "destruction");
    }
}

void SquadronState::SetDefinition(const Fight::SquadronDefinition& _definition) {
    const Fight::SquadronDefinition* previous = definition;
    definition = &_definition;
    // The inherited id is a copy that ToString prints, so it must follow the definition before
    // listeners are told. The wrecked flag carries over unchanged.
    id = _definition.Id();
    NotifyDefinitionChanged(previous);
}

void SquadronState::Wreck() {
    // With preventNextWreck set, a first call leaves the squadron intact and a second one wrecks
    // it. The flag is used up even by a call that could not have wrecked anything.
    if (!wrecked && definition->IsWreckable() && !preventNextWreck) {
        wrecked = true;
        OnWreckedChange.Raise(*this);
        if (Core::MainScene::Current() == SceneName::Fight && Team() == PlayerStatus::Team::player) {
            CommandCenter::TutorialController::TryStartTutorial("squadron_wrecked", 1.0f, false);
        }
    }
    preventNextWreck = false;
}

void SquadronState::UnWreck() {
    wrecked = false;
    OnWreckedChange.Raise(*this);
}

Fight::SquadronType SquadronState::Type() const {
    return definition->Type();
}

float SquadronState::WreckedLife() const {
    const auto owner = Battleship();
    // Without an owner the factor is neutral. A wrecked life of 40 with a factor of 1.5 gives 60;
    // LifeMax is not scaled.
    const float factor = owner == nullptr ? 1.0f : owner->WreckedLifeFactor();
    return definition->WreckedLife() * factor;
}

float SquadronState::Life() const {
    return wrecked ? WreckedLife() : definition->Life();
}
float SquadronState::LifeMax() const {
    return definition->LifeMax();
}
float SquadronState::Speed() const {
    return definition->Speed();
}
float SquadronState::BaseSpeed() const {
    return definition->Speed();
}
float SquadronState::SkirmishDps() const {
    return definition->SkirmishDps();
}
float SquadronState::BaseSkirmishDps() const {
    return definition->BaseSkirmishDps();
}
float SquadronState::RangedDps() const {
    return definition->RangedDps();
}
float SquadronState::BaseRangedDps() const {
    return definition->BaseRangedDps();
}
float SquadronState::RangedDamage() const {
    return definition->RangedDamage();
}
float SquadronState::SkirmishDamage() const {
    return definition->SkirmishDamage();
}
int SquadronState::Tier() const {
    return definition->Tier();
}

// Speed and BaseSpeed read the same definition value, so in this class only the two dps pairs can
// differ.
bool SquadronState::IsBoosted() const {
    return BaseSpeed() < Speed() || BaseRangedDps() < RangedDps() || BaseSkirmishDps() < SkirmishDps();
}

bool SquadronState::IsDown() const {
    return BaseSpeed() > Speed() || BaseRangedDps() > RangedDps() || BaseSkirmishDps() > SkirmishDps();
}

}  // namespace Velmora::PlayerStatus
