#pragma once

#include "definitions/SquadronConfigurationData.h"
#include "fight/model/Coords.h"
#include "fight/model/HexGabarit.h"

#include <string>
#include <vector>

namespace Velmora::Fight {

// One squadron slot of a fight or of a battleship's starting fleet: a cell, the weighted squadron
// choices, an optional dispersion shape around the cell and the cells the squadron then heads for.
struct SquadronConfiguration {
    std::string name;
    std::vector<SquadronConfigurationData> squadronDatas;
    Coords squadronCoords;
    HexGabarit dispersionGabarit;
    std::vector<Coords> squadronDestinations;

    bool HasDispersionGabarit() const { return !dispersionGabarit.Empty(); }

    template <class V>
    void Visit(V& _v) {
        _v("name", name);
        _v("squadronDatas", squadronDatas);
        _v("squadronCoords", squadronCoords);
        _v("dispersionGabarit", dispersionGabarit);
        _v("squadronDestinations", squadronDestinations);
    }
};

}  // namespace Velmora::Fight
