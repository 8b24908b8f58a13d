#pragma once

#include "4_game/fight/flow/OfficerAction.h"

#include "2_rules/fight/model/HexCell.h"

#include "1_foundation/engine/Subscription.h"

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Velmora::Fight {

class HexCellObject;

// The action of an officer in a squadron support dock: while ready, bonuses on every squadron of
// the side (fire rate, speed, speed while stealthed, and the fire rate of wrecked squadrons
// fighting intact ones) and, each frame, the formation bonuses a squadron draws from the allied
// frigates, drones and fighters next to it; as timed actions, turning a squadron that just died into
// a recycling cocoon, resetting the charge of the enemy's weapon closest to firing, or repairing
// critical effects anywhere; and, once its timer is full, a brief invincibility for a lone squadron
// about to be engaged in melee.
class OfficerActionOnSquadronRoom : public OfficerAction {
public:
    static constexpr const char* MINT_KILLER_KEY = "OfficerMintKiller";
    static constexpr std::string_view STEALTH_SPEED_KEY = "OfficerBoostStealthSpeed";
    static constexpr std::string_view KRAFTED_KEY = "Krafted";
    static constexpr std::string_view SERGENT_INSTRUCTOR_MODIFIER_KEY = "OfficerSergentInstructorBonus";
    static constexpr std::string_view SERGENT_INSTRUCTOR_FRIGATE_MODIFIER_SUBKEY =
        "OfficerSergentInstructorBonusFrigate";
    static constexpr std::string_view SERGENT_INSTRUCTOR_DRONE_MODIFIER_SUBKEY =
        "OfficerSergentInstructorBonusDrone";
    static constexpr std::string_view SERGENT_INSTRUCTOR_FIGHTER_MODIFIER_SUBKEY =
        "OfficerSergentInstructorBonusFighter";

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
    void Update(float _deltaTime) override;
    bool IsBoostingSquadrons() const;

    // The squadron the next lone-wolf action protects, shared by every squadron room officer: set by
    // the hook that fires the action, cleared by the action. Reset empties it (tests).
    static HexCellObject* InvincibleLoneWolfTarget();
    static void ResetInvincibleLoneWolfTarget();

private:
    // A unit one of the listener sets follows, with its subscriptions.
    struct HookedUnit {
        HexCellObject* key = nullptr;
        std::weak_ptr<HexCellObject> unit;
        std::vector<Engine::Subscription> subscriptions;
    };
    using HookedUnits = std::vector<HookedUnit>;
    static std::weak_ptr<HexCellObject>& LoneWolfTarget();
    static bool IsHooked(const HookedUnits& _units, const HexCellObject& _unit);
    static void Unhook(HookedUnits& _units, const HexCellObject& _unit);

    // Recycler.
    float RecyclerDelay() const;
    void RecycleLastDeadUnit();
    // Lone wolf.
    void InvincibleLoneWolfInit();
    void InvincibleLoneWolfHookHco(const std::shared_ptr<HexCellObject>& _unit);
    void OnBeforeTargetedFromMeleeCb(HexCellObject& _unit);
    bool IsIsolatedFromAlly(HexCellObject& _unit, int _range);
    // Stealth speed.
    void InitSpeedUpStealthListeners();
    void DeInitSpeedUpStealthListeners();
    void TrySpeedStealthInitHco(const std::shared_ptr<HexCellObject>& _unit);
    void SpeedStealthDeInitHco(HexCellObject& _unit);
    void UpdateHcoSpeedStealthBonus(HexCellObject& _unit);
    // Sergeant instructor.
    void UpdateSergentInstructor();
    void UpdateBonuses(HexCellObject* _unit);

    void InitMintKiller();
    void DeInitMintKiller();
    void TryAddMintKillerTo(const std::shared_ptr<HexCellObject>& _unit);
    void RemoveMintKillerTo(HexCellObject& _unit);
    void UpdateMintKillerBonusOf(HexCellObject& _unit);

    std::vector<Engine::Subscription> mintKillerBattlefieldHooks;
    std::unordered_map<HexCellObject*, std::vector<Engine::Subscription>> mintKillerUnits;
    std::vector<Engine::Subscription> loneWolfBattlefieldHooks;
    HookedUnits loneWolfUnits;
    std::vector<Engine::Subscription> stealthBattlefieldHooks;
    HookedUnits stealthUnits;
    // Reused each frame by the sergeant instructor and the lone-wolf check.
    std::vector<HexCell::Occupant> neighbours;
    std::vector<std::shared_ptr<HexCellObject>> scratchUnits;
};

}  // namespace Velmora::Fight
