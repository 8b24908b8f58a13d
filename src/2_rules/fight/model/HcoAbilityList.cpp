/*
 * Creates a unit's abilities from a table of factories, keeps them in the order added and passes
 * their events on as its own. Adding runs the ability's set-up, connects the relays, stores it and
 * last decides whether its timer is the one shown. Lookups by name walk the stored list, and
 * activation, updates and speed changes are handed on to the abilities found there.
 */
#include "2_rules/fight/model/HcoAbilityList.h"

#include "2_rules/fight/model/HcoAbilityAntiBattleshipBattery.h"
#include "2_rules/fight/model/HcoAbilityAntiSquadronBattery.h"
#include "2_rules/fight/model/HcoAbilityAutoShield.h"
#include "2_rules/fight/model/HcoAbilityBasicTechnology.h"
#include "2_rules/fight/model/HcoAbilityBombardier.h"
#include "2_rules/fight/model/HcoAbilityBossChargeUp.h"
#include "2_rules/fight/model/HcoAbilityBull.h"
#include "2_rules/fight/model/HcoAbilityDamageAura.h"
#include "2_rules/fight/model/HcoAbilityDecoy.h"
#include "2_rules/fight/model/HcoAbilityFreeMove.h"
#include "2_rules/fight/model/HcoAbilityGuerilla.h"
#include "2_rules/fight/model/HcoAbilityHealZone.h"
#include "2_rules/fight/model/HcoAbilityIsolatedSystems.h"
#include "2_rules/fight/model/HcoAbilityKamikaze.h"
#include "2_rules/fight/model/HcoAbilityMago.h"
#include "2_rules/fight/model/HcoAbilityNameExtensions.h"
#include "2_rules/fight/model/HcoAbilityNano.h"
#include "2_rules/fight/model/HcoAbilityParasite.h"
#include "2_rules/fight/model/HcoAbilityPoison.h"
#include "2_rules/fight/model/HcoAbilityRam.h"
#include "2_rules/fight/model/HcoAbilityRecycling.h"
#include "2_rules/fight/model/HcoAbilityRegen.h"
#include "2_rules/fight/model/HcoAbilityReplicant.h"
#include "2_rules/fight/model/HcoAbilityScrapStealer.h"
#include "2_rules/fight/model/HcoAbilityShieldGenerator.h"
#include "2_rules/fight/model/HcoAbilityStasis.h"
#include "2_rules/fight/model/HcoAbilityStealth.h"
#include "2_rules/fight/model/HcoAbilityStealthEmp.h"
#include "2_rules/fight/model/HcoAbilitySuperLongRange.h"
#include "2_rules/fight/model/HcoAbilitySuperStealth.h"
#include "2_rules/fight/model/HcoAbilityTeleportEmp.h"
#include "2_rules/fight/model/HcoAbilityVanguard.h"

#include "1_foundation/engine/PlatformLog.h"

#include <string>

namespace Velmora::Fight {

namespace {

// Each instance is a plain function with the Factory signature, so one array can hold a creator
// for every class.
template <typename T>
std::unique_ptr<HcoAbility> Make(HexCellObject& _owner) {
    return std::make_unique<T>(_owner);
}

}  // namespace

HcoAbilityList::HcoAbilityList(HexCellObject& _owner) : hco(&_owner) {}

// The abilities' subscriptions on their unit end with them.
HcoAbilityList::~HcoAbilityList() = default;

// The order must follow the values of HcoAbilityName, since AddAbilityType uses the value as the
// index; a swapped pair would create the wrong ability without any error. Too many entries do not
// compile, but too few leave null pointers at the end, so keep ABILITY_COUNT in step.
const std::array<HcoAbilityList::Factory, HcoAbilityList::ABILITY_COUNT>& HcoAbilityList::AbilityClasses() {
    static const std::array<Factory, ABILITY_COUNT> classes = {
        &Make<HcoAbilityStealth>,
        &Make<HcoAbilityShieldGenerator>,
        &Make<HcoAbilityRegen>,
        &Make<HcoAbilityKamikaze>,
        &Make<HcoAbilityDecoy>,
        &Make<HcoAbilityStasis>,
        &Make<HcoAbilityNano>,
        &Make<HcoAbilityGuerilla>,
        &Make<HcoAbilitySuperStealth>,
        &Make<HcoAbilityStealthEmp>,
        &Make<HcoAbilityMago>,
        &Make<HcoAbilityBull>,
        &Make<HcoAbilitySuperLongRange>,
        &Make<HcoAbilityReplicant>,
        &Make<HcoAbilityBasicTechnology>,
        &Make<HcoAbilityScrapStealer>,
        &Make<HcoAbilityAutoShield>,
        &Make<HcoAbilityTeleportEmp>,
        &Make<HcoAbilityRecycling>,
        &Make<HcoAbilityAntiBattleshipBattery>,
        &Make<HcoAbilityAntiSquadronBattery>,
        &Make<HcoAbilityHealZone>,
        &Make<HcoAbilityParasite>,
        &Make<HcoAbilityPoison>,
        &Make<HcoAbilityFreeMove>,
        &Make<HcoAbilityRam>,
        &Make<HcoAbilityIsolatedSystems>,
        &Make<HcoAbilityBombardier>,
        &Make<HcoAbilityDamageAura>,
        &Make<HcoAbilityBossChargeUp>,
        &Make<HcoAbilityVanguard>,
    };
    return classes;
}

HcoAbility* HcoAbilityList::AddAbilityType(HcoAbilityName _typeToAdd) {
    const int index = static_cast<int>(_typeToAdd);
    // With 31 abilities the valid values are 0 to 30. Callers must be ready for the null returned
    // otherwise.
    if (index < 0 || index >= ABILITY_COUNT) {
        Engine::PlatformLog::Assert("Unknown ability: " + std::to_string(index));
        return nullptr;
    }
    std::unique_ptr<HcoAbility> ability = AbilityClasses()[static_cast<std::size_t>(index)](*hco);
    // The ability is complete here, so its set-up runs with the concrete class's behaviour, and
    // before the list listens to it.
    ability->OnAbilityAdded();
    // The plain pointer stays valid after the move below, because only the ownership moves and not
    // the ability itself.
    HcoAbility* added = ability.get();
    // The relays capture this list, so it must stay where it is; the deleted copy operations see
    // to that. They are declared after the abilities and so are destroyed first, while the events
    // they listen to still exist.
    relays.push_back({
        added->OnTimerStarted.Subscribe([this](HcoAbility& _a) { OnAbilityTimerStarted.Raise(_a); }),
        added->OnTimerUpdated.Subscribe([this](HcoAbility& _a, float _timer, float _duration) {
            OnAbilityTimerUpdated.Raise(_a, _timer, _duration);
        }),
        added->OnTimerReset.Subscribe([this](HcoAbility& _a) { OnAbilityTimerReset.Raise(_a); }),
        added->OnAbilityActivationChanged.Subscribe(
            [this](HcoAbility& _a) { OnAbilityActivationChanged.Raise(_a); }),
        added->OnAbilityActed.Subscribe([this](HcoAbility& _a) { OnAbilityActed.Raise(_a); }),
    });
    // The ability can be found by name only from here on, not yet during its own OnAbilityAdded.
    abilities.push_back(std::move(ability));
    if (added->Kind() != HcoAbilityKind::Passive && HcoAbilityNameExtensions::HasVisibleTimer(_typeToAdd)) {
        // A later ability that qualifies replaces an earlier one, while a passive one, or one with
        // a hidden timer, leaves the choice as it was.
        timedAbility = added;
    }
    return added;
}

HcoAbility* HcoAbilityList::GetAbility(HcoAbilityName _abilityName) const {
    // If the same ability was added twice, the first one answers.
    for (const auto& ability : abilities) {
        if (ability->AbilityName() == _abilityName) return ability.get();
    }
    return nullptr;
}

bool HcoAbilityList::IsActive(HcoAbilityName _type) const {
    const HcoAbility* ability = GetAbility(_type);
    return ability != nullptr && ability->IsActive();
}

bool HcoAbilityList::Activate(HcoAbilityName _abilityName) {
    HcoAbility* ability = GetAbility(_abilityName);
    // False means that the ability is absent or already active, so a second call does not run its
    // activation again.
    if (ability == nullptr || ability->IsActive()) return false;
    ability->Activate();
    return true;
}

bool HcoAbilityList::Deactivate(HcoAbilityName _abilityName) {
    HcoAbility* ability = GetAbility(_abilityName);
    if (ability == nullptr || !ability->IsActive()) return false;
    ability->Deactivate();
    return true;
}

void HcoAbilityList::DeactivateAllAbilities() {
    // What runs during a deactivation must not add an ability to this unit: the vector could grow
    // and break this loop, which is not indexed as the one in Update is.
    for (const auto& ability : abilities) {
        if (ability->IsActive()) ability->Deactivate();
    }
}

void HcoAbilityList::Update(float _deltaTime, bool _isImmediateAbsoluteDeltaTime) {
    // An ability may add one to its own unit while acting (none does today); index, not iterate.
    for (std::size_t i = 0; i < abilities.size(); ++i)
        abilities[i]->Update(_deltaTime, _isImmediateAbsoluteDeltaTime);
}

void HcoAbilityList::SetSpeedFactor(float _speedFactor) {
    // Reaches the abilities present now; one added later does not get the factor from here.
    for (const auto& ability : abilities) ability->SetBaseSpeedFactor(_speedFactor);
}

bool HcoAbilityList::CanAdvanceCooldown() const {
    // A full timer, at 1.0, has nothing left to advance, and neither has a unit without a timed
    // ability.
    return timedAbility != nullptr && timedAbility->TimerPercent() < 1.0f;
}

void HcoAbilityList::OnArrivedOnBattlefield() {
    // Indexed so that the loop still holds if an ability adds another one on arrival.
    for (std::size_t i = 0; i < abilities.size(); ++i) abilities[i]->OnArrivedOnBattlefield();
}

}  // namespace Velmora::Fight
