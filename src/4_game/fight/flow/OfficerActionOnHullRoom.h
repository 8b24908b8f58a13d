#pragma once

#include "4_game/fight/flow/OfficerAction.h"

namespace Velmora::Fight {

// The action of an officer in a hull support dock: repairing the hull a point at a time, shooting
// the enemy squadrons next to the battleship, restoring a fallen part shield, healing the allied
// units near the deploy cell, repairing critical effects anywhere, or speeding up the side's
// squadrons' abilities while ready.
class OfficerActionOnHullRoom : public OfficerAction {
public:
    explicit OfficerActionOnHullRoom(DeployableOfficer& _officer)
        : OfficerAction(_officer, PlayerStatus::BattleshipRoom::Hull) {}

    bool HasAutoAction() const override;
    bool CanUpdateRoomAction() const override;
    bool CanDoRoomAction() const override;
    float GetRoomActionDelay() const override;
    void DoRoomAutoAction() override;
    void OnOfficerReady() override;
    void OnOfficerNotReady() override;
};

}  // namespace Velmora::Fight
