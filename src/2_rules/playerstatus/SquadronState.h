#pragma once

#include "1_foundation/definitions/ISquadron.h"
#include "2_rules/playerstatus/FleetUnitState.h"

namespace Velmora::Fight {
class SquadronDefinition;
}

namespace Velmora::PlayerStatus {

// A squadron aboard a battleship, intact or wrecked. A wrecked squadron is still owned and can be
// repaired; one that cannot be wrecked simply goes out of combat. Its guid is kept across saves.
//
// The definition is shared read-only and must outlive the state.
class SquadronState : public FleetUnitState, public ISquadron {
public:
    // Raised when the squadron is wrecked or unwrecked.
    Engine::Event<SquadronState&> OnWreckedChange;

    // When set, the next wreck is skipped and the flag cleared.
    bool preventNextWreck = false;

    SquadronState(const Fight::SquadronDefinition& _definition,
                  const std::shared_ptr<BattleshipState>& _battleship, bool _wrecked, Engine::Guid _guid);

    // "#" followed by the id when wrecked, else the id.
    std::string ToString() const override;
    const GenericDefinition* GetGenericDefinition() const override;
    // Out of combat, then wrecked, then the definition's destruction sound.
    void SetOutOfCombat() override;

    // Replaces the definition (the forge raises a squadron's tier this way) and raises
    // OnDefinitionChanged with the previous one.
    void SetDefinition(const Fight::SquadronDefinition& _definition);
    // Wrecks an intact, wreckable squadron unless the next wreck is prevented; always clears
    // preventNextWreck.
    void Wreck();
    // Clears the wreck and raises OnWreckedChange, whether or not it was wrecked.
    void UnWreck();

    // --- ISquadron
    Engine::Event<ISquadron&, float>& OnLifeChanged() override { return onLifeChanged; }
    Fight::SquadronType Type() const override;
    // The definition's wrecked life times the owning battleship's wrecked-life factor.
    float WreckedLife() const override;
    // WreckedLife when wrecked, else the definition's life.
    float Life() const override;
    float LifeMax() const override;
    float Speed() const override;
    float SkirmishDamage() const override;
    float BaseSpeed() const override;
    float SkirmishDps() const override;
    float BaseSkirmishDps() const override;
    float RangedDps() const override;
    float BaseRangedDps() const override;
    float RangedDamage() const override;
    bool Wrecked() const override { return wrecked; }
    bool Healing() const override { return false; }
    // A base value below the current one; a squadron state has no modifiers, so never.
    bool IsBoosted() const override;
    // A base value above the current one.
    bool IsDown() const override;
    bool IsDeactivated() const override { return false; }
    int Tier() const override;
    const Fight::SquadronDefinition* GetDefinition() const override { return definition; }
    Fight::HcoSquadron* GetHcoSquadron() const override { return nullptr; }

private:
    Engine::Event<ISquadron&, float> onLifeChanged;  // required by ISquadron; never raised here
    const Fight::SquadronDefinition* definition;
    bool wrecked;
};

}  // namespace Velmora::PlayerStatus
