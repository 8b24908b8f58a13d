#pragma once

#include "2_rules/fight/model/HexCellObject.h"

#include "1_foundation/engine/Subscription.h"
#include "1_foundation/tools/IWithInfo.h"

#include <array>
#include <string_view>

namespace Velmora::Fight {

// An asteroid field: a cloud any unit may enter. Units inside move at half speed (unless they
// ignore it), units able to hide in asteroids are stealthed there, the field takes the damage aimed
// at its cell, and its cell carries a small risk for every side so that paths go around it. When two
// fields share a cell, only the one listed first stays.
class HcoAsteroidField : public HexCellObject, public Tools::IWithInfo {
public:
    static constexpr float ASTEROID_FIELD_RISK = 0.15f;
    static constexpr float LIFE = 30.0f;
    static constexpr std::string_view ASTEROID_MODIFIER = "AsteroidField";
    static constexpr float SPEED_FACTOR = 0.5f;

    HcoAsteroidField();
    static const FightObjectClass& StaticClass();
    const FightObjectClass& ObjectClass() const override { return StaticClass(); }
    HexCellObjectKind Kind() const override { return HexCellObjectKind::AsteroidField; }

    bool ShouldBeRemoved() const override;
    void Update(float _deltaTime) override;
    void CleanUponRemoval() override;
    bool HasNewerAsteroidOnMainCell() const;
    void RefreshAsteroidFieldEffects(HexCellObject& _unit);
    std::string Name() const override;
    std::string Info() const override;

protected:
    void RegisterOnMainCell() override;
    void CleanMainCell() override;

private:
    std::array<Engine::Subscription, 2> cellSubscriptions;
};

}  // namespace Velmora::Fight
