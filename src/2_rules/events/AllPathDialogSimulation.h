#pragma once

#include "2_rules/events/SimulatedDialogPathSummary.h"

#include <memory>
#include <optional>
#include <vector>

namespace Velmora::Dialogs {

class DialogDefinition;

// The result of simulating every path of a dialog: the paths in the order found, and estimates
// of the scrap the dialog's plain, positive and risky paths earn. A development tool for
// balancing events; nothing in play runs it.
class AllPathDialogSimulation {
public:
    using Path = std::shared_ptr<SimulatedDialogPathSummary>;

    // Walks every path of the dialog. A seed makes the walk repeatable draw for draw.
    static AllPathDialogSimulation RunSimulation(const DialogDefinition& _dialogDefinition,
                                                 std::optional<int> _seed = std::nullopt);

    bool HasRisky() const;
    bool HasPositive() const;

    // The greatest earning among the plain paths (no positive or risky choice); the first path
    // reaching it goes to `_pathSummary`. 0 and none without plain paths.
    float GetNormalMaxEarningForSector(int _sectorId, Path* _pathSummary = nullptr) const;
    // Mean earnings of the paths with positive choices only, risky wins only, risky losses only.
    float GetPositiveAverageEarningForSector(int _sectorId) const;
    float GetRiskyWinEarningForSector(int _sectorId) const;
    float GetRiskyLossEarningForSector(int _sectorId) const;

    // --- The list of paths
    const Path& operator[](int _index) const { return allPathSummaries.at(static_cast<std::size_t>(_index)); }
    int Count() const { return static_cast<int>(allPathSummaries.size()); }
    bool IsReadOnly() const { return false; }
    // Appends the path; a path with the same steps as one already listed is an error
    // (std::invalid_argument).
    void Add(Path _path);
    void Insert(int _index, Path _path);
    void RemoveAt(int _index);
    bool Remove(const Path& _path);
    void Clear() { allPathSummaries.clear(); }
    bool Contains(const Path& _path) const { return IndexOf(_path) >= 0; }
    int IndexOf(const Path& _path) const;
    std::vector<Path>::const_iterator begin() const { return allPathSummaries.begin(); }
    std::vector<Path>::const_iterator end() const { return allPathSummaries.end(); }

    std::vector<Path> allPathSummaries;

private:
    // Mean earning of the paths whose counts fall in the class; 0 when none does.
    float AverageEarning(int _sectorId, bool _positive, bool _riskyWin, bool _riskyLoss) const;
};

}  // namespace Velmora::Dialogs
