/*
 * Builds a unit's abilities from their enum values, keeps them alive and passes calls and events
 * between them and the unit. AddAbilityType picks a factory from a fixed table, lets the new
 * ability set itself up, subscribes to its events and only then stores it. From there Update,
 * SetSpeedFactor and OnArrivedOnBattlefield go to each stored ability in the order of adding,
 * while Activate, Deactivate and IsActive find one by name. One ability with a visible timer is
 * also remembered apart, and it alone decides CanAdvanceCooldown.
 */
#include "fight/model/HcoAbilityList.h"

#include "fight/model/HcoAbilityAntiBattleshipBattery.h"
#include "fight/model/HcoAbilityAntiSquadronBattery.h"
#include "fight/model/HcoAbilityAutoShield.h"
#include "fight/model/HcoAbilityBasicTechnology.h"
#include "fight/model/HcoAbilityBombardier.h"
#include "fight/model/HcoAbilityBossChargeUp.h"
#include "fight/model/HcoAbilityBull.h"
#include "fight/model/HcoAbilityDamageAura.h"
#include "fight/model/HcoAbilityDecoy.h"
#include "fight/model/HcoAbilityFreeMove.h"
#include "fight/model/HcoAbilityGuerilla.h"
#include "fight/model/HcoAbilityHealZone.h"
#include "fight/model/HcoAbilityIsolatedSystems.h"
#include "fight/model/HcoAbilityKamikaze.h"
#include "fight/model/HcoAbilityMago.h"
#include "fight/model/HcoAbilityNameExtensions.h"
#include "fight/model/HcoAbilityNano.h"
#include "fight/model/HcoAbilityParasite.h"
#include "fight/model/HcoAbilityPoison.h"
#include "fight/model/HcoAbilityRam.h"
#include "fight/model/HcoAbilityRecycling.h"
#include "fight/model/HcoAbilityRegen.h"
#include "fight/model/HcoAbilityReplicant.h"
#include "fight/model/HcoAbilityScrapStealer.h"
#include "fight/model/HcoAbilityShieldGenerator.h"
#include "fight/model/HcoAbilityStasis.h"
#include "fight/model/HcoAbilityStealth.h"
#include "fight/model/HcoAbilityStealthEmp.h"
#include "fight/model/HcoAbilitySuperLongRange.h"
#include "fight/model/HcoAbilitySuperStealth.h"
#include "fight/model/HcoAbilityTeleportEmp.h"
#include "fight/model/HcoAbilityVanguard.h"

#include "engine/PlatformLog.h"

#include <string>

namespace Velmora::Fight {

namespace {

// Gives each ability class a function with the same signature, so that classes with different
// constructors can sit in one table.
template <typename T>
std::unique_ptr<HcoAbility> Make(HexCellObject& _owner) {
    // The new object comes back as a pointer to the base class, so T must derive from HcoAbility
    // and accept a unit reference.
    return std::make_unique<T>(_owner);
}

}  // namespace

// Only the address is kept, and AddAbilityType dereferences it later, so the unit must outlive the
// list.
HcoAbilityList::HcoAbilityList(HexCellObject& _owner) : hco(&_owner) {}

// The abilities' subscriptions on their unit end with them.
HcoAbilityList::~HcoAbilityList() = default;

// The position in the table is the numeric value of HcoAbilityName: 0 makes HcoAbilityStealth, 2
// makes HcoAbilityRegen. A new class must therefore go in at its enum value, or the entries after
// it build the wrong ability. Too few entries would still compile and leave null function pointers
// at the end.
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

// Returns a pointer the list still owns. Duplicates are not refused: a second ability of the same
// type is stored and updated too, but GetAbility keeps finding the first.
HcoAbility* HcoAbilityList::AddAbilityType(HcoAbilityName _typeToAdd) {
    const int index = static_cast<int>(_typeToAdd);
    // The check has to come before the cast to size_t, where -1 would turn into a huge index, and
    // the array's operator[] does no checking itself.
    if (index < 0 || index >= ABILITY_COUNT) {
        Engine::PlatformLog::Assert("Unknown ability: " + std::to_string(index));
        return nullptr;
    }
    std::unique_ptr<HcoAbility> ability = AbilityClasses()[static_cast<std::size_t>(index)](*hco);
    // The ability is complete here, so its set-up runs with the concrete class's behaviour, and
    // before the list listens to it.
    ability->OnAbilityAdded();
    // Taken before the move below, which leaves the unique_ptr empty. The object itself stays put
    // on the heap, even when the vector grows.
    HcoAbility* added = ability.get();
    // The lambdas capture this, so the list must stay at the same address for as long as these
    // subscriptions live.
    relays.push_back({
        added->OnTimerStarted.Subscribe([this](HcoAbility& _a) { OnAbilityTimerStarted.Raise(_a); }),
        added->OnTimerUpdated.Subscribe(
            [this](HcoAbility& _a, float _timer, float _duration) { OnAbilityTimerUpdated.Raise(_a, _timer, _duration); }),
        added->OnTimerReset.Subscribe([this](HcoAbility& _a) { OnAbilityTimerReset.Raise(_a); }),
        added->OnAbilityActivationChanged.Subscribe([this](HcoAbility& _a) { OnAbilityActivationChanged.Raise(_a); }),
        added->OnAbilityActed.Subscribe([this](HcoAbility& _a) { OnAbilityActed.Raise(_a); }),
    });
    abilities.push_back(std::move(ability));
    // The last ability that qualifies wins: after adding two that are not passive and have visible
    // timers, timedAbility points to the second.
    if (added->Kind() != HcoAbilityKind::Passive && HcoAbilityNameExtensions::HasVisibleTimer(_typeToAdd)) {
        timedAbility = added;
    }
    return added;
}

// Scans in the order of adding and returns the first match, or null when the unit has no such
// ability.
HcoAbility* HcoAbilityList::GetAbility(HcoAbilityName _abilityName) const {
    for (const auto& ability : abilities) {
        if (ability->AbilityName() == _abilityName) return ability.get();
    }
    return nullptr;
}

// False for an ability the unit lacks as well as for an inactive one.
bool HcoAbilityList::IsActive(HcoAbilityName _type) const {
    const HcoAbility* ability = GetAbility(_type);
    return ability != nullptr && ability->IsActive();
}

// True means that Activate was called on an ability that was inactive; a missing or already active
// one gives false and is left alone.
bool HcoAbilityList::Activate(HcoAbilityName _abilityName) {
    HcoAbility* ability = GetAbility(_abilityName);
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

// Skips inactive abilities, as Deactivate does. Deactivating must not add an ability to this list,
// since growing the vector would invalidate the loop's iterators.
void HcoAbilityList::DeactivateAllAbilities() {
    for (const auto& ability : abilities) {
        if (ability->IsActive()) ability->Deactivate();
    }
}

// The size is read again at each turn, so an ability added during the loop is updated in the same
// pass.
void HcoAbilityList::Update(float _deltaTime, bool _isImmediateAbsoluteDeltaTime) {
    // An ability may add one to its own unit while acting (none does today); index, not iterate.
    for (std::size_t i = 0; i < abilities.size(); ++i) abilities[i]->Update(_deltaTime, _isImmediateAbsoluteDeltaTime);
}

// Reaches only the abilities stored so far; AddAbilityType does not hand the factor on to later
// ones.
void HcoAbilityList::SetSpeedFactor(float _speedFactor) {
    for (const auto& ability : abilities) ability->SetBaseSpeedFactor(_speedFactor);
}

// A timer percent of 1.0 counts as full: 0.4 gives true, 1.0 gives false, and so does a list
// without a timed ability.
bool HcoAbilityList::CanAdvanceCooldown() const { return timedAbility != nullptr && timedAbility->TimerPercent() < 1.0f; }

// Loops by index for the same reason as Update: an ability may be added while the loop runs.
void HcoAbilityList::OnArrivedOnBattlefield() {
    for (std::size_t i = 0; i < abilities.size(); ++i) abilities[i]->OnArrivedOnBattlefield();
}

}  // namespace Velmora::Fight
