#pragma once

#include "2_rules/playerstatus/CriticalEffectType.h"

#include "1_foundation/core/IRemovableUpdatable.h"
#include "1_foundation/definitions/BattleshipRoom.h"
#include "1_foundation/definitions/ITeamed.h"
#include "1_foundation/engine/Event.h"

#include <string>

namespace Velmora::Fight {

class BattleshipStateForFight;

// A lasting fault of one room of a battleship in a fight: damaged systems, breached docks or a
// fire. The battleship keeps its effects, steps them, activates one when it is added and
// deactivates it when it is removed; an inactive effect leaves the battleship's list of stepped
// objects at the end of its next pass.
class CriticalEffect : public IRemovableUpdatable, public PlayerStatus::ITeamed {
public:
    Engine::Event<CriticalEffect&> OnTimerChanged;

    CriticalEffect(BattleshipStateForFight& _battleship, PlayerStatus::BattleshipRoom _room,
                   CriticalEffectType _type);
    CriticalEffect(const CriticalEffect&) = delete;
    CriticalEffect& operator=(const CriticalEffect&) = delete;
    ~CriticalEffect() override = default;

    // IRemovableUpdatable.
    Engine::Event<IRemovableUpdatable&>& OnRemove() override { return onRemove; }
    bool ShouldBeRemoved() const override { return !isActive; }
    void CleanUponRemoval() override { onRemove.Raise(*this); }
    void Update(float) override {}
    PlayerStatus::Team Team() const override;

    CriticalEffectType Type() const { return type; }
    PlayerStatus::BattleshipRoom Room() const { return battleshipRoom; }
    BattleshipStateForFight& Battleship() const { return battleship; }
    bool IsActive() const { return isActive; }
    // From 0 to 1 for an effect with a timer; -1 without one.
    virtual float TimerCompletion() const { return -1.0f; }
    bool HasTimer() const { return TimerCompletion() >= 0.0f; }
    void TimerChanged() { OnTimerChanged.Raise(*this); }
    std::string GetIconPrefabKey() const;
    virtual void Activate() {}
    virtual void Deactivate() { isActive = false; }
    std::string TranslatedName() const;
    std::string TranslatedDescription() const;

private:
    Engine::Event<IRemovableUpdatable&> onRemove;
    CriticalEffectType type;
    PlayerStatus::BattleshipRoom battleshipRoom;
    BattleshipStateForFight& battleship;
    bool isActive = true;
};

}  // namespace Velmora::Fight
