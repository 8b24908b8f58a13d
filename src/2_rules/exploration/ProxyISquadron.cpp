/*
 * Implements the squadron queries by forwarding each one to the definition, with a fixed fallback
 * when there is none: numbers fall back to small plain values, yes/no states to false, and the
 * type and team to their unknown and none values. No call changes the proxy. Only the wrecked life
 * also looks outside it, at the battleship of the run in progress.
 */
#include "2_rules/exploration/ProxyISquadron.h"

#include "1_foundation/definitions/SquadronDefinition.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/IPlayerResources.h"
#include "2_rules/playerstatus/IPlayerRun.h"

namespace Velmora {

namespace {

// Walks from run to player to battleship and checks each step for null, so a preview shown outside
// a run gets the neutral factor 1. The value is looked up on each call and not kept.
float WreckedLifeFactor() {
    PlayerStatus::IPlayerRun* run = PlayerStatus::IPlayerRun::Get();
    PlayerStatus::IPlayerResources* player = run != nullptr ? run->CurrentPlayerState() : nullptr;
    const auto battleship = player != nullptr ? player->Battleship() : nullptr;
    return battleship != nullptr ? battleship->WreckedLifeFactor() : 1.0f;
}

}  // namespace

Fight::SquadronType ProxyISquadron::Type() const {
    return definition != nullptr ? definition->Type() : Fight::SquadronType::unknown;
}
// The battleship's factor applies even without a definition: a factor of 1.5 then gives 1.5 * 1 =
// 1.5.
float ProxyISquadron::WreckedLife() const {
    return WreckedLifeFactor() * (definition != nullptr ? definition->WreckedLife() : 1.0f);
}
float ProxyISquadron::LifeMax() const {
    return definition != nullptr ? definition->LifeMax() : 2.0f;
}
float ProxyISquadron::Speed() const {
    return definition != nullptr ? definition->Speed() : 1.0f;
}
float ProxyISquadron::SkirmishDamage() const {
    return definition != nullptr ? definition->SkirmishDamage() : 1.0f;
}
float ProxyISquadron::BaseSpeed() const {
    return definition != nullptr ? definition->BaseSpeed() : 1.0f;
}
float ProxyISquadron::SkirmishDps() const {
    return definition != nullptr ? definition->SkirmishDps() : 1.0f;
}
float ProxyISquadron::BaseSkirmishDps() const {
    return definition != nullptr ? definition->BaseSkirmishDps() : 1.0f;
}
float ProxyISquadron::RangedDps() const {
    return definition != nullptr ? definition->RangedDps() : 1.0f;
}
float ProxyISquadron::BaseRangedDps() const {
    return definition != nullptr ? definition->BaseRangedDps() : 1.0f;
}
float ProxyISquadron::RangedDamage() const {
    return definition != nullptr ? definition->RangedDamage() : 1.0f;
}
bool ProxyISquadron::Healing() const {
    return definition != nullptr && definition->Healing();
}
bool ProxyISquadron::IsBoosted() const {
    return definition != nullptr && definition->IsBoosted();
}
bool ProxyISquadron::IsDown() const {
    return definition != nullptr && definition->IsDown();
}
bool ProxyISquadron::IsDeactivated() const {
    return definition != nullptr && definition->IsDeactivated();
}
int ProxyISquadron::Tier() const {
    return definition != nullptr ? definition->Tier() : 1;
}
Fight::HcoSquadron* ProxyISquadron::GetHcoSquadron() const {
    return definition != nullptr ? definition->GetHcoSquadron() : nullptr;
}

// The method returns a reference, so the fallback string must be static; a local one would be
// destroyed on return.
const std::string& ProxyISquadron::Id() const {
    static const std::string none;
    return definition != nullptr ? definition->Id() : none;
}
// Null when the proxy has no definition, unlike Id, which still gives a string to read.
const GenericDefinition* ProxyISquadron::GetGenericDefinition() const {
    return definition;
}
PlayerStatus::Team ProxyISquadron::Team() const {
    return definition != nullptr ? definition->Team() : PlayerStatus::Team::none;
}

}  // namespace Velmora
