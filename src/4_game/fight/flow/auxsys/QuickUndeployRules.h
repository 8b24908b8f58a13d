#pragma once

#include "4_game/fight/flow/auxsys/SideUnitsRules.h"

namespace Velmora::Fight {

// A badly hurt unit of the system's side flying home to its dock flies faster and cannot be
// diverted; once it stops flying home (or heals) it gets its ordinary movement back.
class QuickUndeployRules : public SideUnitsRules {
public:
    using SideUnitsRules::SideUnitsRules;

    // Below the life threshold and not being removed.
    static bool IsLifeConstraintOk(const HexCellObject* _unit);
    // Hurt enough and heading for its side's deploy cell.
    static bool IsApplicableTo(const HexCellObject* _unit);

protected:
    // Only units that arrive or join the side later are followed.
    void OnInitForFight() override { ListenToSide(false); }
    void OnCleanAfterFight() override { StopListeningToSide(); }
    void OnHook(HexCellObject& _unit, Subscriptions& _subscriptions) override;
    void OnUnhook(HexCellObject& _unit) override { Refresh(_unit); }

private:
    void Refresh(HexCellObject& _unit);
};

}  // namespace Velmora::Fight
