#pragma once

#include "fight/flow/OfficerAction.h"

#include "engine/Subscription.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Velmora::Fight {

class HexCellObject;

// The action of an officer in a squadron support dock: while ready, bonuses on every squadron of
// the side (fire rate, speed, and the fire rate of wrecked squadrons fighting intact ones); as
// timed actions, resetting the charge of the enemy's weapon closest to firing, or repairing
// critical effects anywhere.
class OfficerActionOnSquadronRoom : public OfficerAction {
public:
    static constexpr const char* MINT_KILLER_KEY = "OfficerMintKiller";

    explicit OfficerActionOnSquadronRoom(DeployableOfficer& _officer)
        : OfficerAction(_officer, PlayerStatus::BattleshipRoom::Squadrons) {}
    ~OfficerActionOnSquadronRoom() override;

    bool HasAutoAction() const override;
    bool CanUpdateRoomAction() const override;
    bool CanDoRoomAction() const override;
    float GetRoomActionDelay() const override;
    void DoRoomAutoAction() override;
    void OnOfficerReady() override;
    void OnOfficerNotReady() override;
    bool IsBoostingSquadrons() const;

private:
    void InitMintKiller();
    void DeInitMintKiller();
    void TryAddMintKillerTo(const std::shared_ptr<HexCellObject>& _unit);
    void RemoveMintKillerTo(HexCellObject& _unit);
    void UpdateMintKillerBonusOf(HexCellObject& _unit);

    std::vector<Engine::Subscription> mintKillerBattlefieldHooks;
    std::unordered_map<HexCellObject*, std::vector<Engine::Subscription>> mintKillerUnits;
};

}  // namespace Velmora::Fight
