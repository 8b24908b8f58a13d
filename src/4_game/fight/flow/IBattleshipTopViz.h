#pragma once

namespace Velmora::PlayerStatus {
class BattleshipState;
}

namespace Velmora::Fight {

class BattleshipCosmeticsDefinition;

// What the fight asks of a battleship's top-view visual (a component of the template its cosmetic
// loads): following the battleship's state with that look, playing the wreck's destruction, and
// showing itself damaged.
class IBattleshipTopViz {
public:
    virtual ~IBattleshipTopViz() = default;

    virtual void Init(PlayerStatus::BattleshipState& _state,
                      const BattleshipCosmeticsDefinition& _cosmetics) = 0;
    virtual void Die() = 0;
    virtual void DisplayAsDamaged() = 0;
};

}  // namespace Velmora::Fight
