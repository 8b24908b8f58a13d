/*
 * Slows and hides units on its main cell by two paths: callbacks on the cell's added and removed
 * events act at once, and Update goes over the occupants again to catch units whose abilities
 * changed meanwhile. RegisterOnMainCell sets up the callbacks and the risk, CleanMainCell drops
 * both, and CleanUponRemoval lifts the slowdown. The field passes itself as the source of its
 * effects, which ties each speed factor to the field that added it.
 */
#include "2_rules/fight/model/HcoAsteroidField.h"

#include "2_rules/fight/model/HexCell.h"

#include "1_foundation/tools/i18n.h"

namespace Velmora::Fight {

HcoAsteroidField::HcoAsteroidField()
    : HexCellObject(PlayerStatus::Team::ensuredEnemyToAll, "asteroid-field") {
    SetCannotBeAttackedBase();
    isTakingSpace = false;
    isBlocking = false;
    SetLifeMax(LIFE);
    SetLife(LifeMax());
    absorbDamages = true;
}

const FightObjectClass& HcoAsteroidField::StaticClass() {
    static const FightObjectClass fieldClass{"HcoAsteroidField", &HexCellObject::StaticClass()};
    return fieldClass;
}

std::string HcoAsteroidField::Name() const {
    return Tools::Internationalization::i18n::t("velx.fight.hco.hover.asteroidField.name");
}

std::string HcoAsteroidField::Info() const {
    // The text is not computed from SPEED_FACTOR: a factor of 0.5 means -50 percent, so both must
    // be changed together.
    return Tools::Internationalization::i18n::t("velx.fight.hco.hover.asteroidField.info",
                                                {"SPEEDPERCENT", "-50"});
}

bool HcoAsteroidField::ShouldBeRemoved() const {
    return HexCellObject::ShouldBeRemoved() || HasNewerAsteroidOnMainCell();
}

// True unless this field is the first one in the cell's list. With fields A and B listed in that
// order, A gets false and B gets true; a field with no cell, or not listed in it, also gets true
// and is removed.
bool HcoAsteroidField::HasNewerAsteroidOnMainCell() const {
    HexCell* cell = MainCell();
    if (cell == nullptr) return true;
    for (const HexCell::Occupant& occupant : cell->Occupants()) {
        if (occupant->Kind() == HexCellObjectKind::AsteroidField) return occupant.get() != this;
    }
    return true;
}

void HcoAsteroidField::RegisterOnMainCell() {
    HexCellObject::RegisterOnMainCell();
    HexCell* cell = MainCell();
    if (cell == nullptr) return;
    cellSubscriptions[0] = cell->OnHcoAdded.Subscribe([this](HexCell&, const HexCell::Occupant& _unit) {
        if (auto* unit = dynamic_cast<HexCellObject*>(_unit.get()); unit != nullptr && unit != this) {
            RefreshAsteroidFieldEffects(*unit);
        }
    });
    // A unit that leaves must lose the slowdown here, because Update only sees units still in the
    // cell.
    cellSubscriptions[1] = cell->OnHcoRemoved.Subscribe([this](HexCell&, const HexCell::Occupant& _unit) {
        if (auto* unit = dynamic_cast<HexCellObject*>(_unit.get())) {
            unit->RemoveSpeedFactor(HcoAttributeModifierName::AsteroidField, this);
        }
    });
    cell->AddRisk(shared_from_this(), CellRiskType::AsteroidField, ASTEROID_FIELD_RISK);
}

void HcoAsteroidField::CleanMainCell() {
    if (HexCell* cell = MainCell()) {
        for (Engine::Subscription& subscription : cellSubscriptions) subscription = Engine::Subscription();
        cell->RemoveRisksFrom(this);
    }
    HexCellObject::CleanMainCell();
}

void HcoAsteroidField::Update(float _deltaTime) {
    HexCellObject::Update(_deltaTime);
    HexCell* cell = MainCell();
    if (cell == nullptr) return;
    // Iterates over a copy, so a change to the cell's list during the loop cannot invalidate the
    // iterators.
    const std::vector<HexCell::Occupant> occupants = cell->Occupants();
    for (const HexCell::Occupant& occupant : occupants) {
        if (auto* unit = dynamic_cast<HexCellObject*>(occupant.get()); unit != nullptr && unit != this) {
            RefreshAsteroidFieldEffects(*unit);
        }
    }
}

void HcoAsteroidField::CleanUponRemoval() {
    // Runs before the base clean-up because it needs the main cell to find the slowed units.
    if (HexCell* cell = MainCell()) {
        const std::vector<HexCell::Occupant> occupants = cell->Occupants();
        for (const HexCell::Occupant& occupant : occupants) {
            if (auto* unit = dynamic_cast<HexCellObject*>(occupant.get())) {
                unit->RemoveSpeedFactor(HcoAttributeModifierName::AsteroidField, this);
            }
        }
    }
    HexCellObject::CleanUponRemoval();
}

void HcoAsteroidField::RefreshAsteroidFieldEffects(HexCellObject& _unit) {
    // Update calls this again and again; the check keeps one speed factor per field and unit.
    const bool has = _unit.AttributeSet().HasModifier(ASTEROID_MODIFIER, this, HcoAttribute::Speed);
    if (_unit.IgnoreAsteroidSlowdown()) {
        // Covers a unit that gains the immunity while already inside.
        if (has) _unit.RemoveSpeedFactor(HcoAttributeModifierName::AsteroidField, this);
    } else if (!has) {
        _unit.AddSpeedFactor(HcoAttributeModifierName::AsteroidField, this, SPEED_FACTOR, -1.0f,
                             HcoAttributeModifierSubName::None);
    }
    if (_unit.AttributeSet().GetBoolValue(HcoAttribute::CanStealthInAsteroid) && _unit.IsVisible() &&
        _unit.State() != HcoState::skirmish) {
        _unit.SetNotVisible(HcoAttributeModifierName::Stealth, this);
    }
}

}  // namespace Velmora::Fight
