#pragma once

#include "4_game/fight/flow/IBattleshipTopViz.h"
#include "6_screens/battleship/BattleshipTopViz.h"

#include "1_foundation/engine/Component.h"

namespace Velmora::Engine {
class FieldReader;
}

namespace Velmora::Fight {

// The component a battleship's top-view template carries: it reads the rig's layout (modules,
// weapon doors, extra weapon module holders) from the template and, when the fight hands it its
// battleship, builds the top view on its object in the cosmetic's faction colour and follows it.
class BattleshipTopVizRig : public Engine::ComponentOf<BattleshipTopVizRig>, public IBattleshipTopViz {
public:
    BattleshipTopVizRig() = default;
    BattleshipTopVizRig(const BattleshipTopVizRig& _other)
        : ComponentOf<BattleshipTopVizRig>(_other), layout(_other.layout) {}

    // Makes "BattleshipTopVizRig" known to scene layouts.
    static void Register();

    void Read(Engine::FieldReader& _fields) override;

    void Init(PlayerStatus::BattleshipState& _state,
              const BattleshipCosmeticsDefinition& _cosmetics) override;
    void Die() override;
    void DisplayAsDamaged() override;

    const BattleshipTopViz::Layout& GetLayout() const { return layout; }
    // The top view, once built by Init.
    BattleshipTopViz* TopViz() const { return topViz; }
    // Builds the top view from the layout (once) without a battleship state: the space scene's
    // foreground ships, which only break and blow up.
    BattleshipTopViz& EnsureBuilt();

private:
    BattleshipTopViz::Layout layout;
    BattleshipTopViz* topViz = nullptr;
};

}  // namespace Velmora::Fight
