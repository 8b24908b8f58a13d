#pragma once

#include "4_game/fight/flow/OfficerAction.h"

namespace Velmora::Fight {

// The action of an officer in a weapon support dock: while ready, a bonus on every battleship
// weapon (longer effects, faster reload, more heat); a specialist repairs critical effects anywhere.
class OfficerActionOnWeaponRoom : public OfficerAction {
public:
    static constexpr const char* WEAPON_BOOST_KEY = "officer-weapon-boost";

    explicit OfficerActionOnWeaponRoom(DeployableOfficer& _officer)
        : OfficerAction(_officer, PlayerStatus::BattleshipRoom::Weapons) {}

    bool HasAutoAction() const override;
    bool CanUpdateRoomAction() const override;
    bool CanDoRoomAction() const override;
    float GetRoomActionDelay() const override;
    void DoRoomAutoAction() override;
    void OnOfficerReady() override;
    void OnOfficerNotReady() override;
    bool IsBoostingWeapons() const;
};

}  // namespace Velmora::Fight
