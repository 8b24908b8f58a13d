/*
 * Puts a docked battleship weapon to work in a fight. Charge, timers and boosts are kept by the
 * owned fight weapon alone, and the methods here read or forward them. Deploying gives that weapon
 * a source cell, an owner and a place on the battlefield; undeploying takes all three back, so a
 * firing is meant to fall between the two. Starting to fire only opens the firing: the sound waits
 * for the first projectile, through hooks that last as long as the firing.
 */
#include "4_game/fight/flow/DeployableWeapon.h"

#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/IWithPosition.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/IFightBattleship.h"

#include "1_foundation/definitions/BattleshipWeaponDefinition.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/SoundPlacement.h"
#include "1_foundation/tools/WwiseEventLinks.h"

#include <optional>

namespace Velmora::Fight {

namespace {

// Data for a weapon whose definition is missing. It is built once, on first use, and lives until
// the program ends, so the returned reference stays valid.
const WeaponData& EmptyWeaponData() {
    static const WeaponData data = [] {
        WeaponData empty;
        empty.fireBySeconds = 1.0f;
        return empty;
    }();
    return data;
}

}  // namespace

DeployableWeapon::DeployableWeapon(std::shared_ptr<PlayerStatus::BattleshipWeaponState> _state)
    : Deployable(std::move(_state)) {
    const BattleshipWeaponDefinition* definition = state->GetDefinition();
    // The assertion only reports. The weapon is still created from the empty data, because the
    // methods below dereference it without a null check.
    if (definition == nullptr)
        Engine::PlatformLog::Assert("A battleship weapon without a definition: " + ToString());
    weapon = std::make_shared<Weapon>(definition != nullptr ? definition->WeaponData() : EmptyWeaponData(),
                                      nullptr);
}

DeployableWeapon::~DeployableWeapon() = default;

Tools::ModifiableAttributes<WeaponAttributes>& DeployableWeapon::WeaponAttributesSet() {
    return weapon->AttributeSet();
}

void DeployableWeapon::CancelFiring() {
    weapon->CancelFiring();
}

// Null when the definition is missing, even though the weapon itself then runs on the empty data.
// The pointer leads into the definition and is not owned by the caller.
const WeaponData* DeployableWeapon::GetWeaponData() const {
    const BattleshipWeaponDefinition* definition = state->GetDefinition();
    return definition != nullptr ? &definition->WeaponData() : nullptr;
}

std::string DeployableWeapon::WeaponViz() const {
    const BattleshipWeaponDefinition* definition = state->GetDefinition();
    return definition != nullptr ? definition->WeaponVizId() : std::string();
}

// An owner given here counts as set from outside: forgetting the battleship keeps DropOwnerIfGone
// from ever removing it. DeployForFight therefore fills in the battleship fields after this call,
// since the call clears them.
void DeployableWeapon::SetOwner(IFleetMember* _fleetMember) {
    owner = _fleetMember;
    ownerFromBattleship = false;
    ownerBattleship.reset();
    weapon->SetOwner(_fleetMember);
}

void DeployableWeapon::DropOwnerIfGone() {
    // The flag is needed because an empty weak pointer also reports expired; without it, an owner
    // set from outside would be dropped at once.
    if (ownerFromBattleship && ownerBattleship.expired()) SetOwner(nullptr);
}

float DeployableWeapon::FireBySecond() const {
    return weapon->FireBySecond();
}
float DeployableWeapon::BaseFireBySecond() const {
    return weapon->BaseFireBySecond();
}
bool DeployableWeapon::IsBoosted() const {
    return weapon->IsBoosted();
}
bool DeployableWeapon::IsDown() const {
    return weapon->IsDown();
}
bool DeployableWeapon::IsReadyToFire() const {
    return weapon->IsReadyToFire();
}
bool DeployableWeapon::HasPersistantDamage() const {
    return weapon->Data().HasSpawnedDOT();
}
bool DeployableWeapon::HasAreaOfEffect() const {
    return weapon->HasAreaOfEffect();
}

float DeployableWeapon::ActionDelay() const {
    return weapon->FullReadynessDuration();
}
float DeployableWeapon::ActionTimer() const {
    // Turns time left into time elapsed: with a full duration of 8 and 3 left the timer reads 5,
    // and it equals ActionDelay when nothing is left.
    return weapon->FullReadynessDuration() - weapon->TimeLeft();
}
void DeployableWeapon::SetActionTimer(float) {
    Engine::PlatformLog::Assert("should not happen");
}
void DeployableWeapon::ResetTimer() {
    weapon->ResetTimer();
}
void DeployableWeapon::InstantCharge(float _percentAmount) {
    weapon->InstantCharge(_percentAmount);
}

void DeployableWeapon::Update(float _time) {
    if (ShouldUpdate()) weapon->Update(_time);
}

void DeployableWeapon::DeployForFight() {
    Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr) return;
    HexCell* deploy = battlefield->GetDeployCell(DeployableTeam());
    // The weapon gets a weak reference, so it does not keep the cell alive; without a deploy cell
    // the source is empty.
    weapon->SetSource(deploy != nullptr ? std::weak_ptr<IWithPosition>(deploy->shared_from_this())
                                        : std::weak_ptr<IWithPosition>());
    // Must come before the null test: an owner whose battleship is gone is cleared here and then
    // replaced by the current one. An owner set from outside stays.
    DropOwnerIfGone();
    if (owner == nullptr) {
        const auto& ship = DeployableTeam() == PlayerStatus::Team::player ? battlefield->PlayerBattleship()
                                                                          : battlefield->EnemyBattleship();
        if (auto* battleship = dynamic_cast<IFightBattleship*>(ship.get())) {
            SetOwner(battleship->FleetMember());
            ownerBattleship = ship;
            ownerFromBattleship = true;
        }
    }
    // Withdrawn first, so that deploying again starts from a weapon that is not registered.
    battlefield->WeaponUnDeployed(*this);
    battlefield->WeaponDeployed(*this);
    weapon->InitComputedGabarit(battlefield->Randomizer().CreateChild());
}

void DeployableWeapon::UnDeployFightSpecifics() {
    // The hooks go first, so nothing done below can still set off the shot's sound.
    EndFiringHooks();
    weapon->SetSource({});
    // The battleship is the fight's: the next deployment takes it again.
    SetOwner(nullptr);
    ResetTimer();
    if (Battlefield* battlefield = Battlefield::Instance()) battlefield->WeaponUnDeployed(*this);
}

void DeployableWeapon::CleanAfterFight() {
    Deployable::CleanAfterFight();
    weapon->ResetTimer();
}

void DeployableWeapon::StartFiringAt(HexCell& _cell) {
    DropOwnerIfGone();
    // Both hooks are in place before StartFiring, so an event raised during that call is not
    // missed.
    firingHooks[0] =
        weapon->OnProjectileCreated.Subscribe([this](Weapon&, const std::shared_ptr<Projectile>&) {
            // The first projectile ends both hooks, so a firing that creates several projectiles
            // is heard once.
            EndFiringHooks();
            if (const BattleshipWeaponDefinition* definition = state->GetDefinition()) {
                // The shot is heard from where the weapon fires.
                std::optional<Engine::SoundPlacement::Scope> place;
                // The scope is declared outside this test because it must still exist when the
                // link is triggered. If the source is gone, the sound is triggered without a
                // placement.
                if (const auto source = weapon->Source())
                    place.emplace(source->Position(), Engine::SoundPlacement::SourceOf(DeployableTeam()));
                Tools::Audio::WwiseEventLinks::TriggerContextualLink(*definition, "weapon");
            }
        });
    firingHooks[1] = weapon->OnFiringCanceled.Subscribe([this](Weapon&) { EndFiringHooks(); });
    if (DeployableTeam() == PlayerStatus::Team::player) _cell.ToggleTargetWithWeapon(*weapon, true);
    weapon->StartFiring(_cell.shared_from_this(), true);
}

void DeployableWeapon::SetSelected(bool _selected) {
    if (selected == _selected) return;
    // Stored before the event, so a listener that asks Selected() gets the new value; setting the
    // same value again raises nothing.
    selected = _selected;
    onSelectionChanged.Raise(*this);
}

void DeployableWeapon::SetHasPendingAction(bool _hasPendingAction) {
    if (hasPendingAction == _hasPendingAction) return;
    hasPendingAction = _hasPendingAction;
    onHasActionPendingChanged.Raise(*this);
}

}  // namespace Velmora::Fight
