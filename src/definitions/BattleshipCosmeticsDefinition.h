#pragma once

#include "definitions/GenericDefinition.h"

#include <string>

namespace Velmora::Fight {

// One look of a battleship: the template of its top view (by id), its display name and a few
// flavour numbers. Spawn positions and the faction colour come with the fight's visuals.
class BattleshipCosmeticsDefinition : public GenericDefinition {
public:
    std::string_view ClassName() const override { return "BattleshipCosmeticsDefinition"; }

    const std::string& ShipPrefabId() const { return shipPrefabId; }
    const std::string& BattleshipName() const { return battleshipName; }
    int Length() const { return length; }
    int Population() const { return population; }
    const std::string& UnlockedImage() const { return unlockedImage; }

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
        _v("shipPrefabId", shipPrefabId);
        _v("battleshipName", battleshipName);
        _v("length", length);
        _v("population", population);
        _v("unlockedImage", unlockedImage);
    }

private:
    std::string shipPrefabId;
    std::string battleshipName;
    int length = 0;
    int population = 0;
    std::string unlockedImage;
};

}  // namespace Velmora::Fight
