/*
 * Reacts to a hooked unit losing its shield with either a short invincibility or a blast on the
 * cells around it, according to the effect chosen at construction. Both paths first look for a
 * timed immunity modifier on the unit and add one when they act, which is how the cooldown is
 * kept. The blast goes from cells to targets to single strikes, with this object passed as the
 * damage source.
 */
#include "4_game/fight/flow/auxsys/ShieldDownRules.h"

#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/HexGrid.h"
#include "4_game/fight/flow/Battlefield.h"

#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/HcoAttributeModifierName.h"
#include "1_foundation/tools/FloatExtensions.h"
#include "2_rules/fight/model/HcoAttributeModifierExtensions.h"

#include <vector>

namespace Velmora::Fight {

namespace {
// Each effect has its own key, so a unit immune to the blast effect can still receive
// invincibility, and the other way round.
std::string_view ImmunityKey(ShieldDownRules::Effect _effect) {
    return HcoAttributeModifierExtensions::EGetStringName(
        _effect == ShieldDownRules::Effect::Damages ? HcoAttributeModifierName::AuxSysShieldDownDamageImmunity
                                                    : HcoAttributeModifierName::AuxSysShieldDownInvImmunity);
}
}  // namespace

ShieldDownRules::ShieldDownRules(PlayerStatus::AuxiliarySystem& _system, BattleshipStateForFight& _battleship,
                                 Effect _effect)
    : SideUnitsRules(_system, _battleship), effect(_effect) {}

void ShieldDownRules::OnCleanAfterFight() {
    // Listening stops first, so that no unit can be hooked while the others are being unhooked.
    StopListeningToSide();
    UnhookAll();
}

void ShieldDownRules::OnHook(HexCellObject& _unit, Subscriptions& _subscriptions) {
    _subscriptions.push_back(
        _unit.OnShieldLost.Subscribe([this](HexCellObject& _hco) { OnShieldLostCb(_hco); }));
}

void ShieldDownRules::OnShieldLostCb(HexCellObject& _unit) {
    const std::string_view key = ImmunityKey(effect);
    // The key is looked up without a source, although it is added with one: a mark left by another
    // system with the same effect blocks this one too. A unit without a main cell triggers nothing
    // and starts no cooldown.
    if (_unit.MainCell() == nullptr || _unit.HasModifiersFrom(key)) return;
    const AuxiliarySystemConfiguration& tuning = Tuning();
    if (effect == Effect::Invincibility) {
        _unit.AddInvincibility(Source(), tuning.InvincibilityOnShieldDownDuration());
        // Adding 0 leaves the attribute's value as it was; the modifier serves as a mark whose
        // duration is the cooldown.
        _unit.ModifyOrAddModifier(key, Source(), HcoAttribute::Virtual, Tools::AttributeModifierType::Add,
                                  0.0f, tuning.InvincibilityOnShieldDownCooldown());
        return;
    }
    // The mark goes on before any strike, so that if the blast leads to this unit losing a shield
    // again, the nested call returns at once.
    _unit.ModifyOrAddModifier(key, Source(), HcoAttribute::Virtual, Tools::AttributeModifierType::Add, 0.0f,
                              tuning.DamageOnShieldDownCooldown());
    // The unit stays alive during the blast: a struck unit's death may change the cells.
    const std::shared_ptr<HexCellObject> keep = _unit.shared_from_this();
    // The cells are gathered before the first strike. Without a grid the list stays empty and
    // nobody is struck, but the visual effect is still requested.
    std::vector<HexCell*> cells;
    if (HexGrid* grid = _unit.Grid()) {
        grid->FillWithNeighbors(_unit.MainCell(), cells, 0, tuning.DamagesOnShieldDownRadius());
    }
    for (HexCell* cell : cells) StrikeCell(*cell, _unit);
    if (Battlefield* battlefield = CurrentBattlefield()) {
        battlefield->RequireEffect(tuning.DamagesOnShieldDownFxId(), _unit.Position());
    }
}

void ShieldDownRules::StrikeCell(HexCell& _cell, const HexCellObject& _unit) {
    // The absorber takes a single strike for the whole cell, however many enemies stand there, and
    // none when no occupant is an enemy. Either way the occupants behind it are spared.
    if (const HexCell::Occupant absorber = _cell.GetFirstDamageAbsorber()) {
        bool enemyInCell = false;
        for (const HexCell::Occupant& occupant : _cell.Occupants()) {
            if (occupant != nullptr && _unit.IsEnemyOf(*occupant)) enemyInCell = true;
        }
        if (auto unit = std::dynamic_pointer_cast<HexCellObject>(absorber); unit != nullptr && enemyInCell)
            Strike(*unit);
        return;
    }
    // The cell's occupants, then those that just left it.
    std::vector<HexCell::Occupant> occupants = _cell.Occupants();
    _cell.AddPreviousOccupants(occupants);
    // Targets are collected with shared ownership before any is struck, so a death that changes
    // the cell can neither disturb the loop nor destroy a target still waiting.
    std::vector<std::shared_ptr<HexCellObject>> targets;
    for (const HexCell::Occupant& occupant : occupants) {
        if (auto unit = std::dynamic_pointer_cast<HexCellObject>(occupant);
            unit != nullptr && _unit.IsEnemyOf(*unit)) {
            targets.push_back(std::move(unit));
        }
    }
    for (const auto& target : targets) Strike(*target);
}

void ShieldDownRules::Strike(HexCellObject& _target) {
    const float damage = Tuning().DamagesOnShieldDown();
    // Damage that the target refuses shows no text. The text gives the configured amount, rounded,
    // not the life actually lost.
    if (!_target.TryReceiveDirectDamages(damage, this)) return;
    Battlefield* battlefield = CurrentBattlefield();
    if (battlefield == nullptr) return;
    const Configuration* configuration = battlefield->GameConfiguration();
    const std::string icon =
        configuration != nullptr ? configuration->IconsConfiguration().DamageIcon() : std::string();
    battlefield->RequireDisapearingTextAndIcon(_target.Position(), Tools::FloatExtensions::ERoundStr(damage),
                                               icon, FeedbackColorType::Negative, this);
}

}  // namespace Velmora::Fight
