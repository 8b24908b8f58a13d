#pragma once

#include "1_foundation/engine/Component.h"

#include <memory>
#include <vector>

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Fight {

class DeployableSquadron;
class HcoDefinition;
class HexCellObject;

// A unit's shield points as a row of pips: filled pips for the points within its maximum, extra
// pips for points above it and empty pips for the points it misses. Shown for a unit on the
// battlefield or, before it is there, for its definition's full shield. It reads only the fight
// model, so any view over units can carry it.
class ShieldUI : public Engine::ComponentOf<ShieldUI> {
public:
    ShieldUI() = default;
    ShieldUI(const ShieldUI& _other) : ComponentOf<ShieldUI>(_other) {}

    // Draws `_pips` pips of each kind in the row under the object (once).
    void Build(int _pips);
    void Init(const std::shared_ptr<HexCellObject>& _unit);
    void Init(const HcoDefinition* _definition);
    // A squadron on the battlefield is shown as its unit, any other as its definition.
    void Init(const DeployableSquadron& _squadron);
    // Keeps the count as the extra shield and redraws.
    void UpdateNumber(int _count);
    void Refresh();

    bool RowShown() const;
    int ShownInitial() const { return CountShown(initialShields); }
    int ShownAdditional() const { return CountShown(additionnalShields); }
    int ShownEmpty() const { return CountShown(emptyShields); }

private:
    void AfterInit();
    int Points() const;
    static int CountShown(const std::vector<Engine::GameObject*>& _pips);

    std::vector<Engine::GameObject*> initialShields;
    std::vector<Engine::GameObject*> additionnalShields;
    std::vector<Engine::GameObject*> emptyShields;
    Engine::GameObject* container = nullptr;
    int initialShield = 0;
    int aditionnalShield = 0;
    int maxShield = 0;
    bool hasShieldStart = false;
    std::weak_ptr<HexCellObject> hexCellObject;
    const HcoDefinition* hcoDefinition = nullptr;
};

}  // namespace Velmora::Fight
