/*
 * Ties an auxiliary system on a battleship to its type's definition and texts, which are looked up
 * by type on request, and to the rules object that acts for it during a fight. The battleship's
 * fight side creates that object in StartFightRules, UpdateFightRules passes it the elapsed time,
 * and StopFightRules cleans it up and destroys it. Outside that span the pointer is null and
 * updating or stopping does nothing.
 */
#include "2_rules/playerstatus/AuxiliarySystem.h"

#include "1_foundation/definitions/AuxiliarySystemDefinition.h"
#include "1_foundation/definitions/AuxiliarySystemTypeExtension.h"
#include "2_rules/playerstatus/AuxiliarySystemsList.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/IAuxiliarySystemFightRules.h"
#include "2_rules/playerstatus/IBattleshipStateForFight.h"

namespace Velmora::PlayerStatus {

AuxiliarySystem::AuxiliarySystem(AuxiliarySystemType _type, PlayerStatus::BattleshipState& _battleshipState,
                                 bool _isMutator)
    : isMutator(_isMutator), battleshipState(_battleshipState), type(_type) {}

// A system dropped during a fight (sold, replaced, or its battleship gone) takes its marks back.
AuxiliarySystem::~AuxiliarySystem() {
    StopFightRules();
}

std::string AuxiliarySystem::I18nName() const {
    return AuxiliarySystemTypeExtension::GetI18nName(type);
}

std::string AuxiliarySystem::I18nDescription() const {
    return AuxiliarySystemTypeExtension::GetI18nDescription(type, this, "");
}

const std::string& AuxiliarySystem::Id() const {
    // Static because the method returns a reference, which must outlive the call even when the
    // type has no definition.
    static const std::string noId;
    const AuxiliarySystemDefinition* definition = Definition();
    return definition == nullptr ? noId : definition->Id();
}

const GenericDefinition* AuxiliarySystem::GetGenericDefinition() const {
    return Definition();
}

PlayerStatus::Team AuxiliarySystem::Team() const {
    return battleshipState.Team();
}

void AuxiliarySystem::Update(float) {}

std::string AuxiliarySystem::ToString() const {
    return std::string(AuxiliarySystemTypeExtension::Name(type));
}

void AuxiliarySystem::InitForFight(const std::shared_ptr<IBattleshipStateForFight>&) {}

void AuxiliarySystem::CleanAfterFight(const std::shared_ptr<IBattleshipStateForFight>&) {}

void AuxiliarySystem::StartFightRules(
    const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) {
    // Runs before the null check, so a restart first cleans up the previous rules, and passing
    // null simply ends them.
    StopFightRules();
    if (_battleshipStateForFight == nullptr) return;
    fightRules = _battleshipStateForFight->CreateFightRules(*this);
    if (fightRules != nullptr) fightRules->InitForFight();
}

void AuxiliarySystem::UpdateFightRules(float _deltaTime) {
    if (fightRules != nullptr) fightRules->Update(_deltaTime);
}

void AuxiliarySystem::StopFightRules() {
    if (fightRules == nullptr) return;
    // The member is emptied before the cleanup runs, so a nested or repeated stop returns at once
    // and the cleanup happens once per rules object.
    std::unique_ptr<IAuxiliarySystemFightRules> ending = std::move(fightRules);
    ending->CleanAfterFight();
}

const AuxiliarySystemDefinition* AuxiliarySystem::Definition() const {
    return AuxiliarySystemTypeExtension::Definition(type);
}

// Zero-based rank among the battleship's systems of the same type, in list order. With types A, B,
// A, the last one counts to 2 and gets 1. If no entry has this type, the result is -1.
int AuxiliarySystem::GetTypeIndex() const {
    int count = 0;
    for (const auto& entry : battleshipState.AuxiliarySystems()) {
        const AuxiliarySystem* system = AuxiliarySystemsList::AsSystem(entry);
        if (system == nullptr || system->Type() != type) continue;
        ++count;
        if (system == this) break;
    }
    return count - 1;
}

}  // namespace Velmora::PlayerStatus
