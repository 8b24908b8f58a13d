/*
 * Keeps two things in step with the fight: the startup readiness of the battleship's weapon docks,
 * and one of two reload marks on each squadron of the system's side. Dock changes arrive through
 * events subscribed at the start, while the marks are worked out again on each update. Both marks
 * share one key and source and differ only by subkey, so switching means removing one and then
 * adding the other.
 */
#include "4_game/fight/flow/auxsys/ChurchRules.h"

#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"

#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/TeamExtensions.h"
#include "2_rules/playerstatus/mutators/MutatorChurch.h"

namespace Velmora::Fight {

void ChurchRules::OnInitForFight() {
    const auto battleship = Battleship();
    if (battleship == nullptr) return;
    for (const auto& idock : battleship->BattleshipState().WeaponDocks()) {
        auto* dock = dynamic_cast<Dock*>(idock.get());
        if (dock == nullptr) continue;
        dockSubscriptions.push_back(dock->OnDeployableChanged.Subscribe(
            [this](Dock& _dock, AbstractDeployable*, AbstractDeployable*) { OnDeployableChangedCb(_dock); }));
        // The subscription reports later changes only, so a weapon already sitting in the dock is
        // handled here once.
        OnDeployableChangedCb(*dock);
    }
}

void ChurchRules::OnDeployableChangedCb(Dock& _dock) {
    const Battlefield* battlefield = CurrentBattlefield();
    const float preload = PlayerStatus::MutatorChurch::WeaponPreloadPercent();
    // A dock at exactly the preload level still passes, so swapping a non-damaging weapon for a
    // damaging one takes the head start back to 0.
    if (battlefield == nullptr || !battlefield->IsDuringFirstPause() ||
        _dock.DockStartupLoadedPercent() > preload)
        return;
    const auto battleship = Battleship();
    if (battleship == nullptr) return;
    const auto* weapon = dynamic_cast<DeployableWeapon*>(_dock.CurrentDeployable());
    // An empty dock, or a deployable that is not a weapon, gives null here and ends up at 0 too.
    const bool advance = weapon != nullptr && weapon->GetWeapon().Data().damages == 0.0f;
    battleship->SetDockStartupReadyness(_dock, advance ? preload : 0.0f);
}

void ChurchRules::OnUpdate(float) {
    const AuxiliarySystemConfiguration& tuning = Tuning();
    ForEachSquadron(Team(), [&](HexCellObject& _squadron) {
        const HexCellObject* melee = _squadron.EngagedTargetHco();
        const HexCellObject* ranged = _squadron.CurrentRangedTarget();
        // One downed target is enough: a squadron in melee with a standing unit still gets the
        // bonus when its ranged target is down.
        if ((melee != nullptr && melee->IsDown()) || (ranged != nullptr && ranged->IsDown())) {
            RemoveMark(_squadron, MALUS_SUBKEY);
            AddMark(_squadron, BONUS_SUBKEY, tuning.MutatorChurchSquadronDamageFactorBonus());
        } else {
            RemoveMark(_squadron, BONUS_SUBKEY);
            AddMark(_squadron, MALUS_SUBKEY, tuning.MutatorChurchSquadronDamageFactorMalus());
        }
    });
    // A squadron that carries a mark but now stands on the opposite side loses it here.
    ForEachSquadron(PlayerStatus::TeamExtensions::GetOppositeTeam(Team()), [this](HexCellObject& _squadron) {
        RemoveMark(_squadron, BONUS_SUBKEY);
        RemoveMark(_squadron, MALUS_SUBKEY);
    });
}

// Called on each update for the same squadrons, so the early return is what keeps the factor from
// multiplying again each time.
void ChurchRules::AddMark(HexCellObject& _unit, std::string_view _subKey, float _factor) {
    // Any church mark counts: the other one is taken off first.
    if (_unit.HasModifiersFrom(MODIFIER_KEY, Source())) return;
    for (HcoAttribute attribute :
         {HcoAttribute::MeleeFireReloadTimeAcceleration, HcoAttribute::RangedFireReloadTimeAcceleration}) {
        _unit.AddModifier(MODIFIER_KEY, Source(), attribute, Tools::AttributeModifierType::Multiply, _factor,
                          -1.0f, _subKey);
    }
}

void ChurchRules::RemoveMark(HexCellObject& _unit, std::string_view _subKey) {
    if (_unit.HasModifiersFrom(MODIFIER_KEY, Source(), _subKey))
        _unit.RemoveModifierFrom(MODIFIER_KEY, Source(), _subKey);
}

void ChurchRules::OnCleanAfterFight() {
    dockSubscriptions.clear();
    ForEachSquadron(PlayerStatus::Team::all, [this](HexCellObject& _squadron) {
        RemoveMark(_squadron, BONUS_SUBKEY);
        RemoveMark(_squadron, MALUS_SUBKEY);
    });
}

}  // namespace Velmora::Fight
