/*
 * Charges a timer on every update and fires a pulse that stuns nearby enemies once it is full. The
 * constructor fixes the charge time, Update counts towards it, and EmpBlast gathers the units
 * around the tower's cell and tells listeners through OnEmpBlasted.
 */
#include "2_rules/fight/model/HcoEmpTower.h"

#include "2_rules/fight/model/BattlefieldGround.h"
#include "2_rules/fight/model/HcoSquadronFactory.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"

#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/tools/PoolList.h"
#include "1_foundation/tools/SeededRandomizer.h"

namespace Velmora::Fight {

HcoEmpTower::HcoEmpTower()
    : HcoSquadron(DEFINITION_ID, PlayerStatus::Team::all, HcoSquadronFactory::FindDefinition(DEFINITION_ID),
                  false, -1.0f) {
    SetHasAbilityToMove(false);
    isTakingSpace = isBlocking = true;
    SetLife(LifeMax());
    absorbDamages = false;
    // Without a battlefield there is no seeded randomizer to draw from, and the delay stays at its
    // default of EMP_DELAY_MIN.
    if (IBattlefieldGround* battlefield = BattlefieldGround::Instance()) {
        empDelay = battlefield->Randomizer().Range(EMP_DELAY_MIN, EMP_DELAY_MAX);
    }
}

const FightObjectClass& HcoEmpTower::StaticClass() {
    static const FightObjectClass towerClass{"HcoEmpTower", &HcoSquadron::StaticClass()};
    return towerClass;
}

void HcoEmpTower::Update(float _deltaTime) {
    HcoSquadron::Update(_deltaTime);
    empTimer += _deltaTime;
    if (empDelay <= empTimer) {
        EmpBlast();
        // Subtracting instead of zeroing keeps the overshoot: with a delay of 6 s and a timer of
        // 6.1 s, the next charge starts at 0.1 s.
        empTimer -= empDelay;
    }
}

void HcoEmpTower::EmpBlast() {
    HexCell* cell = MainCell();
    if (cell != nullptr && cell->Grid() != nullptr) {
        const int range = SquadronDef() != nullptr ? SquadronDef()->SpecialRange() : 0;
        const auto units = Tools::PoolList<HexCell::Occupant>::Reserve();
        cell->Grid()->FillWithHcoNeighbors(cell, *units, 0, range);
        for (const HexCell::Occupant& occupant : *units) {
            auto* unit = dynamic_cast<HexCellObject*>(occupant.get());
            if (unit != nullptr && unit != this && IsEnemyOf(*unit)) {
                unit->Stun(this, EMP_STUN_DURATION, HcoAttributeModifierSubName::Emp);
            }
        }
        Tools::PoolList<HexCell::Occupant>::Free(units);
    }
    // Raised even when the tower has no cell and nobody was stunned.
    OnEmpBlasted.Raise();
}

}  // namespace Velmora::Fight
