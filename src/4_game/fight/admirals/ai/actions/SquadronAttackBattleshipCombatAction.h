#pragma once

#include "4_game/fight/admirals/ai/actions/AbstractSquadronAction.h"

namespace Velmora::Fight::AI::Actions {

// What holds the admiral's squadrons back from the player's battleship: enough damage to deal
// (1 or more) or enough time (above 0) before the player's first squadron can be on the field.
struct BattleshipAttackSettings {
    int attackOnlyIfDamagesBeforeFirstSquadron = 0;
    float attackOnlyIfTimeBeforeFirstSquadron = 0.0f;
};

// Sends the admiral's squadrons at the parts of the player's battleship: next to a part, or for a
// ranged attacker within its range.
class SquadronAttackBattleshipCombatAction
    : public CombatActionAsset<SquadronAttackBattleshipCombatAction, AbstractSquadronAction> {
public:
    SquadronAttackBattleshipCombatAction(CombatActionSettings _settings = {},
                                         SquadronActionSettings _squadron = {},
                                         BattleshipAttackSettings _attack = {})
        : CombatActionAsset(_settings, _squadron), attack(_attack) {}

    std::string_view ClassName() const override { return "SquadronAttackBattleshipCombatAction"; }
    AICombatActionType ActionType() const override { return AICombatActionType::SquadronAttackBattleship; }
    void AddSquadronActionsFromSquadron(const std::shared_ptr<HcoSquadron>& _squadron,
                                        std::vector<SquadronAction>& _out) override;
    bool SquadronCanDoSomethingToBs(const HcoSquadron& _squadron) const override;
    bool SquadronIsSuitable(const HcoSquadron& _squadron, bool _simulation) override;

    bool SquadronAlreadyInPositionToFightBattleship(const HcoSquadron& _squadron) const;
    // Seconds the unit needs to reach a part, or the largest float.
    float GetTimeToAttackBs(const HexCellObject& _unit, float _additionalRiskAllowed) const;
    float GetDamageDealtToBsInTime(const HexCellObject& _unit, float _time) const;
    bool IsBsDamageConstraintOk(const HexCellObject& _unit) const;
    bool IsLockTimeConstraintOk() const;

private:
    // The time before the player's first squadron can be on the battlefield.
    float TimeBeforeFirstSquadron() const;

    BattleshipAttackSettings attack;
};

}  // namespace Velmora::Fight::AI::Actions
