#pragma once

#include "4_game/fight/flow/CriticalEffect.h"

namespace Velmora::Fight {

// A fire in a room: every propagation delay it burns the hull (more with more fires in the room)
// and may spread to the same room or another. Only the first fire of a room counts time; a new
// fire sets the others back by a quarter of its delay. Three per room at most.
class CriticalEffectFire : public CriticalEffect {
public:
    static constexpr int MAX_EFFECTS = 3;

    CriticalEffectFire(BattleshipStateForFight& _battleship, PlayerStatus::BattleshipRoom _room);
    static bool CanBeAddedTo(const BattleshipStateForFight& _battleship, PlayerStatus::BattleshipRoom _room);
    static float PropagationDelay();

    float TimerCompletion() const override { return timerDuration > 0.0f ? timer / timerDuration : 0.0f; }
    void Activate() override;
    void Update(float _deltaTime) override;

    float Timer() const { return timer; }
    void SetTimer(float _timer) { timer = _timer; }
    float TimerDuration() const { return timerDuration; }

private:
    float timer = 0.0f;
    float timerDuration;
};

}  // namespace Velmora::Fight
