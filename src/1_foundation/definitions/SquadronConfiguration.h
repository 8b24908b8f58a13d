#pragma once

#include "1_foundation/definitions/Coords.h"
#include "1_foundation/definitions/HexGabarit.h"
#include "1_foundation/definitions/SquadronConfigurationData.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Velmora::Tools {
class SeededRandomizer;
}

namespace Velmora::Fight {

class IHexCell;
class IHexGrid;

// One squadron slot of a fight or of a battleship's starting fleet: a cell, the weighted squadron
// choices, an optional dispersion shape around the cell and the cells the squadron then heads for.
// Rolls and placements draw from the fight's randomizer in a fixed order, since a fight is rebuilt
// from its seed.
struct SquadronConfiguration {
    using AllowFn = std::function<bool(const SquadronConfigurationData&)>;

    // Display text, rebuilt on each read of Name.
    mutable std::string name;
    std::vector<SquadronConfigurationData> squadronDatas;
    Coords squadronCoords;
    HexGabarit dispersionGabarit;
    std::vector<Coords> squadronDestinations;

    SquadronConfiguration() = default;
    SquadronConfiguration(const SquadronConfiguration&) = default;
    SquadronConfiguration& operator=(const SquadronConfiguration&) = default;
    // One entry per key, weight 0, not wrecked.
    SquadronConfiguration(Coords _coords, std::span<const std::string> _possibleSquadronsKeys);
    // One entry, weight 0.
    SquadronConfiguration(Coords _coords, std::string _squadronsKey, bool _isWrecked);
    SquadronConfiguration(std::vector<SquadronConfigurationData> _datas, Coords _coords,
                          HexGabarit _dispersionGabarit);

    // Rebuilds the display text: the entries joined by "/", the cell (or every cell of the
    // dispersion shape around it) as "[x, y]", then " --> " and the destinations.
    const std::string& Name() const;
    bool HasDispersionGabarit() const { return !dispersionGabarit.Empty(); }

    // The chosen entry: entry 0 without a draw when there is one, else one weighted draw among the
    // entries `_allowFn` accepts (a uniform draw over all when no weight is left). Nothing, with a
    // report, for a slot without entries.
    const SquadronConfigurationData* RollSquadron(Tools::SeededRandomizer& _randomizer,
                                                  const AllowFn& _allowFn = nullptr) const;
    // Where the squadron appears: the slot's cell, or with a dispersion shape one cell drawn among
    // those around it that are free and not excluded, then free, then merely on the grid.
    IHexCell* FindCell(const IHexGrid& _grid, Tools::SeededRandomizer& _randomizer,
                       const std::vector<Coords>* _excludedCoords = nullptr) const;
    // Fixes the random parts in place: finds the cell, rolls one entry, keeps that entry alone,
    // moves the slot to the cell and shrinks the dispersion shape to its centre. Returns the cell;
    // when none is found, reports it and changes nothing.
    IHexCell* FreezeContent(const IHexGrid& _grid, Tools::SeededRandomizer& _randomizer,
                            const std::vector<Coords>* _excludedCoords);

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
