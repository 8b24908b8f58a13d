/*
 * Keeps the summaries of the paths through a dialog and answers questions about what they earn in
 * a sector. RunSimulation lets SimulatedDialogPathSummary walk the dialog and stores what it
 * finds; the queries then class each path by its counts of positive, risky-win and risky-loss
 * choices. Paths are shared pointers, so one handed to a caller stays alive after it leaves the
 * list.
 */
#include "2_rules/events/AllPathDialogSimulation.h"

#include "1_foundation/tools/ListExtensions.h"

#include <algorithm>
#include <stdexcept>

namespace Velmora::Dialogs {

AllPathDialogSimulation AllPathDialogSimulation::RunSimulation(const DialogDefinition& _dialogDefinition,
                                                               std::optional<int> _seed) {
    AllPathDialogSimulation simulation;
    simulation.allPathSummaries =
        SimulatedDialogPathSummary::BuildAllPossiblePathSummary(_dialogDefinition, _seed);
    return simulation;
}

bool AllPathDialogSimulation::HasRisky() const {
    return std::any_of(allPathSummaries.begin(), allPathSummaries.end(),
                       [](const Path& path) { return path->riskyWinChoiceCount >= 1; });
}

bool AllPathDialogSimulation::HasPositive() const {
    return std::any_of(allPathSummaries.begin(), allPathSummaries.end(),
                       [](const Path& path) { return path->positiveChoiceCount >= 1; });
}

float AllPathDialogSimulation::GetNormalMaxEarningForSector(int _sectorId, Path* _pathSummary) const {
    float best = 0.0f;
    Path bestPath;
    for (const Path& path : allPathSummaries) {
        // One choice of any of the three kinds, a lost risk included, is enough to make a path not
        // plain.
        if (path->positiveChoiceCount != 0 || path->riskyWinChoiceCount != 0 ||
            path->riskyloseChoiceCount != 0)
            continue;
        const float earning = path->GetEarningScrapEquivalence(_sectorId);
        // The null test admits the first plain path whatever it earns, so earnings of -5 and -2
        // would answer -2 and not 0. The strict comparison keeps the earlier path on a tie.
        if (bestPath == nullptr || earning > best) {
            best = earning;
            bestPath = path;
        }
    }
    // Written even when there is no plain path, so the caller's pointer is then reset to null.
    if (_pathSummary != nullptr) *_pathSummary = bestPath;
    return bestPath != nullptr ? best : 0.0f;
}

float AllPathDialogSimulation::AverageEarning(int _sectorId, bool _positive, bool _riskyWin,
                                              bool _riskyLoss) const {
    float sum = 0.0f;
    int count = 0;
    for (const Path& path : allPathSummaries) {
        // All three flags must match, not just the wanted one: a path with both a positive choice
        // and a risky win enters none of the three averages below.
        if ((path->positiveChoiceCount >= 1) != _positive || (path->riskyWinChoiceCount >= 1) != _riskyWin ||
            (path->riskyloseChoiceCount >= 1) != _riskyLoss) {
            continue;
        }
        sum += path->GetEarningScrapEquivalence(_sectorId);
        ++count;
    }
    return count > 0 ? sum / static_cast<float>(count) : 0.0f;
}

float AllPathDialogSimulation::GetPositiveAverageEarningForSector(int _sectorId) const {
    return AverageEarning(_sectorId, true, false, false);
}

float AllPathDialogSimulation::GetRiskyWinEarningForSector(int _sectorId) const {
    return AverageEarning(_sectorId, false, true, false);
}

float AllPathDialogSimulation::GetRiskyLossEarningForSector(int _sectorId) const {
    return AverageEarning(_sectorId, false, false, true);
}

void AllPathDialogSimulation::Add(Path _path) {
    for (std::size_t i = 0; i < allPathSummaries.size(); ++i) {
        // Compares the steps taken, not the pointers, so a second summary object of the same route
        // is refused too.
        if (allPathSummaries[i]->HasSamePath(*_path)) {
            throw std::invalid_argument("Trying to add Twice the same path " +
                                        Tools::ListExtensions::EToReadableString(
                                            allPathSummaries[i]->ChoiceIndexTakenByStep(), false, ",") +
                                        " at " + std::to_string(i) + " and " +
                                        std::to_string(allPathSummaries.size()));
        }
    }
    allPathSummaries.push_back(std::move(_path));
}

void AllPathDialogSimulation::Insert(int _index, Path _path) {
    // With four paths, index -3 inserts at the front and index 99 appends.
    allPathSummaries.insert(allPathSummaries.begin() + std::clamp(_index, 0, Count()), std::move(_path));
}

void AllPathDialogSimulation::RemoveAt(int _index) {
    // An index outside the list removes nothing.
    if (_index >= 0 && _index < Count()) allPathSummaries.erase(allPathSummaries.begin() + _index);
}

bool AllPathDialogSimulation::Remove(const Path& _path) {
    const int index = IndexOf(_path);
    if (index < 0) return false;
    RemoveAt(index);
    return true;
}

// Looks for the same summary object, since shared pointers compare by address; a different object
// with equal steps gives -1. Remove and Contains inherit this.
int AllPathDialogSimulation::IndexOf(const Path& _path) const {
    const auto found = std::find(allPathSummaries.begin(), allPathSummaries.end(), _path);
    return found == allPathSummaries.end() ? -1 : static_cast<int>(found - allPathSummaries.begin());
}

}  // namespace Velmora::Dialogs
