#pragma once

#include "2_rules/fight/model/HcoSquadron.h"

#include "1_foundation/engine/Event.h"

namespace Velmora::Fight {

// The electromagnetic-pulse tower: a fixed unit of team all that, at an interval drawn once for the
// fight, stuns for 3 s every enemy within its definition's special range (its own cell included).
class HcoEmpTower : public HcoSquadron {
public:
    static constexpr std::string_view DEFINITION_ID = "battleground-emp-tower";
    static constexpr float EMP_DELAY_MIN = 5.0f;
    static constexpr float EMP_DELAY_MAX = 10.0f;
    static constexpr float EMP_STUN_DURATION = 3.0f;

    Engine::Event<> OnEmpBlasted;

    HcoEmpTower();
    static const FightObjectClass& StaticClass();
    const FightObjectClass& ObjectClass() const override { return StaticClass(); }
    void Update(float _deltaTime) override;
    void EmpBlast();
    float ChargingPercent() const { return empTimer / empDelay; }
    float EmpDelay() const { return empDelay; }

private:
    float empTimer = 0.0f;
    float empDelay = EMP_DELAY_MIN;
};

}  // namespace Velmora::Fight
