#pragma once

#include "definitions/HcoDefinition.h"
#include "definitions/SquadronFormationType.h"
#include "definitions/SquadronType.h"
#include "playerstatus/Team.h"

#include <string>

namespace Velmora::Fight {

// A squadron of small ships launched from a dock, or a unit a battleground places. Its visuals are
// named by template id.
class SquadronDefinition : public HcoDefinition {
public:
    std::string_view ClassName() const override { return "SquadronDefinition"; }

    SquadronType Type() const { return type; }
    const std::string& SquadronShipVizPrefabId() const { return squadronShipVizPrefabId; }
    int ShipCount() const { return shipCount; }
    int MinAliveShipCount() const { return minAliveShipCount; }
    SquadronFormationType Formation() const { return formation; }
    bool AlwaysUseShortestPath() const { return alwaysUseShortestPath; }
    const std::string& AssetPath() const { return assetPath; }
    bool AssetOverride() const { return assetPathOverride; }
    PlayerStatus::Team Team() const { return PlayerStatus::Team::none; }

    // "velx.definition.squadron." followed by the id.
    std::string I18nNameKey() const { return "velx.definition.squadron." + Id(); }
    float WreckedLife() const { return Life() * 0.5f; }
    // Every squadron can be wrecked except one of basic technology.
    bool IsWreckable() const;

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
        _v("type", type);
        _v("squadronShipVizPrefabId", squadronShipVizPrefabId);
        _v("shipCount", shipCount);
        _v("minAliveShipCount", minAliveShipCount);
        _v("formation", formation);
        _v("alwaysUseShortestPath", alwaysUseShortestPath);
        _v("assetPathOverride", assetPathOverride);
        _v("assetPath", assetPath);
    }

private:
    SquadronType type = SquadronType::unknown;
    std::string squadronShipVizPrefabId;
    int shipCount = 0;
    int minAliveShipCount = 0;
    SquadronFormationType formation = SquadronFormationType::allAtCenter;
    bool alwaysUseShortestPath = false;
    bool assetPathOverride = false;
    std::string assetPath;
};

}  // namespace Velmora::Fight
