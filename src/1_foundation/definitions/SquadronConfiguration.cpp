/*
 * Describes a squadron slot as text, rolls which squadron fills it and finds the cell where it
 * appears. FreezeContent ties these together: it searches for a cell, rolls an entry, then writes
 * both results back into the slot. The search and the roll share one randomizer, so swapping them
 * would change what a seed produces. Rolled entries are handed out as pointers into the slot's own
 * list and last only until that list changes.
 */
#include "1_foundation/definitions/SquadronConfiguration.h"

#include "1_foundation/definitions/IHexGrid.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/PoolList.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <algorithm>
#include <array>

namespace Velmora::Fight {

SquadronConfiguration::SquadronConfiguration(Coords _coords,
                                             std::span<const std::string> _possibleSquadronsKeys)
    : squadronCoords(_coords) {
    squadronDatas.reserve(_possibleSquadronsKeys.size());
    for (const std::string& key : _possibleSquadronsKeys) squadronDatas.emplace_back(key, 0.0f, false);
}

SquadronConfiguration::SquadronConfiguration(Coords _coords, std::string _squadronsKey, bool _isWrecked)
    : squadronCoords(_coords) {
    // A lone entry is returned without a weighted draw, so its weight of 0 does not keep it from
    // being chosen.
    squadronDatas.emplace_back(std::move(_squadronsKey), 0.0f, _isWrecked);
}

SquadronConfiguration::SquadronConfiguration(std::vector<SquadronConfigurationData> _datas, Coords _coords,
                                             HexGabarit _dispersionGabarit)
    : squadronDatas(std::move(_datas)),
      squadronCoords(_coords),
      dispersionGabarit(std::move(_dispersionGabarit)) {}

// Entries "a" and a wrecked "b", both of weight 0, at (2, 3) with destination (4, 5) give "a/#b[2,
// 3] --> [4, 5]". The returned reference is to the mutable member, so the next call overwrites the
// text.
const std::string& SquadronConfiguration::Name() const {
    name.clear();
    for (std::size_t i = 0; i < squadronDatas.size(); ++i) {
        if (i > 0) name += "/";
        name += squadronDatas[i].ToString();
    }
    if (!HasDispersionGabarit()) {
        name += squadronCoords.ToString();
    } else {
        for (const HexGabaritItem& item : dispersionGabarit.Positions()) {
            // Shape positions are relative to the slot's cell and are shifted onto the grid before
            // printing.
            const HexGabaritItem global = item.ToGlobalItem(squadronCoords.x, squadronCoords.y);
            name += Coords(global.x, global.y).ToString();
        }
    }
    if (!squadronDestinations.empty()) {
        name += " --> ";
        for (std::size_t i = 0; i < squadronDestinations.size(); ++i) {
            if (i > 0) name += ",";
            name += squadronDestinations[i].ToString();
        }
    }
    return name;
}

const SquadronConfigurationData* SquadronConfiguration::RollSquadron(Tools::SeededRandomizer& _randomizer,
                                                                     const AllowFn& _allowFn) const {
    if (squadronDatas.empty()) {
        Engine::PlatformLog::Assert("A squadron slot needs at least one squadron to roll");
        return nullptr;
    }
    // This path skips _allowFn as well as the draw, so a lone entry is returned even if the filter
    // would refuse it.
    if (squadronDatas.size() == 1) return &squadronDatas.front();

    // Weights are changed in a pooled copy, so the slot keeps its own for later rolls.
    const auto scratch = Tools::PoolList<SquadronConfigurationData>::Reserve();
    scratch->assign(squadronDatas.begin(), squadronDatas.end());
    if (_allowFn) {
        for (SquadronConfigurationData& data : *scratch) {
            // Refused entries are zeroed rather than removed to keep indices aligned: weights 1,
            // 3, 2 with the second refused become 1, 0, 2, and index 2 still means the third
            // entry.
            if (!_allowFn(data)) data.weight = 0.0f;
        }
    }
    int index = _randomizer.WeightedChoiceItems(*scratch);
    if (index == -1) {
        Engine::PlatformLog::Assert("index should not be equal to -1");
        // This second draw covers the whole list, refused entries included.
        index = _randomizer.Range(0, static_cast<int>(scratch->size()));
    }
    Tools::PoolList<SquadronConfigurationData>::Free(scratch);
    // Points into the slot, not into the scratch list that was just given back.
    return &squadronDatas[static_cast<std::size_t>(index)];
}

IHexCell* SquadronConfiguration::FindCell(const IHexGrid& _grid, Tools::SeededRandomizer& _randomizer,
                                          const std::vector<Coords>* _excludedCoords) const {
    IHexCell* cell = _grid.GetCellAt(squadronCoords);
    // Without a shape there is no draw, and neither free space nor exclusions are tested; the
    // result is null if the grid gives no cell.
    if (!HasDispersionGabarit()) return cell;

    // The other two testers dereference the cell unchecked, so this one stands first in each list.
    const HexGabarit::CellTester exists = [](const IHexCell* _cell) { return _cell != nullptr; };
    const HexGabarit::CellTester hasSpace = [](const IHexCell* _cell) { return _cell->HasSpace(); };
    const HexGabarit::CellTester notExcluded = [_excludedCoords](const IHexCell* _cell) {
        if (_excludedCoords == nullptr) return true;
        return std::find(_excludedCoords->begin(), _excludedCoords->end(), _cell->Coords()) ==
               _excludedCoords->end();
    };
    const std::array<HexGabarit::CellTester, 3> free = {exists, hasSpace, notExcluded};
    const std::array<HexGabarit::CellTester, 2> spaced = {exists, hasSpace};
    const std::array<HexGabarit::CellTester, 1> onGrid = {exists};

    // Each further search runs only when the one before found nothing, dropping first the
    // exclusions and then the need for space. The last result may still be null.
    if (IHexCell* found = dispersionGabarit.GetCellWithDispersion(squadronCoords, _grid, free, _randomizer)) {
        return found;
    }
    if (IHexCell* found =
            dispersionGabarit.GetCellWithDispersion(squadronCoords, _grid, spaced, _randomizer)) {
        return found;
    }
    return dispersionGabarit.GetCellWithDispersion(squadronCoords, _grid, onGrid, _randomizer);
}

IHexCell* SquadronConfiguration::FreezeContent(const IHexGrid& _grid, Tools::SeededRandomizer& _randomizer,
                                               const std::vector<Coords>* _excludedCoords) {
    // The search comes before any change, so a failure leaves the slot as it was.
    IHexCell* cell = FindCell(_grid, _randomizer, _excludedCoords);
    if (cell == nullptr) {
        Engine::PlatformLog::Assert("Unable to find a cell for the squadron slot " + Name());
        return nullptr;
    }
    const SquadronConfigurationData* rolled = RollSquadron(_randomizer);
    if (rolled != nullptr) {
        // The copy is needed because rolled points into squadronDatas, which assign overwrites.
        const SquadronConfigurationData kept = *rolled;
        squadronDatas.assign(1, kept);
    }
    // Set only after the search, which is centred on the old coordinates. The shape is then reset
    // so that it no longer spreads around the new cell.
    squadronCoords = cell->Coords();
    if (HasDispersionGabarit()) dispersionGabarit.Reset(true);
    return cell;
}

}  // namespace Velmora::Fight
