// Placement of the path systems of a sector map: a grid of one row per path, squeezed towards the
// centre of each cell, the path ends pulled towards the Enter and Exit systems and the others
// relaxed between their neighbours with random weights.

#include "2_rules/navigation/NavigationGraph.h"

#include "2_rules/navigation/NavigationSystem.h"

#include <cfloat>
#include <cmath>

namespace Velmora::Navigation {

// Works in two passes. The first gives each system a position from its grid cell and settles the
// path ends for good; the second takes the inner systems in random order and moves each one
// towards its neighbours, reading whatever positions those have at that moment. systems.front()
// and systems.back() need their positions beforehand, as the path ends are pulled towards them.
void NavigationGraph::ComputeSystemsPositions() {
    std::vector<GridIndices> pending;
    for (int y = 0; y < static_cast<int>(basePaths.size()); ++y) {
        const auto& path = basePaths[static_cast<std::size_t>(y)];
        const int length = static_cast<int>(path.size());
        for (int x = 0; x < length; ++x) {
            if (x == 0 || x == length - 1) {
                path[static_cast<std::size_t>(x)]->position = ComputeSystemExtremityPosition({x, y});
            } else {
                // Provisional, but needed before the second pass: neighbours relaxed earlier read
                // it through GetPosition, and the system's own relaxation starts from its y.
                path[static_cast<std::size_t>(x)]->position = ComputeSystemDefaultPosition({x, y}, -1);
                pending.emplace_back(x, y);
            }
        }
    }
    std::vector<GridIndices> top, right, bottom, left;
    while (!pending.empty()) {
        const int k = randomizerForPosition.Range(0, static_cast<int>(pending.size()) - 1);
        const GridIndices indices = pending[static_cast<std::size_t>(k)];
        pending.erase(pending.begin() + k);
        FillWithNeighbours(indices, top, right, bottom, left, true);
        const Engine::Vector3 p = ComputeSystemPositionFromNeighbour(indices, top, right, bottom, left);
        const float z = randomizerForPosition.Range(-1.0f, 1.0f);
        basePaths[static_cast<std::size_t>(indices.second)][static_cast<std::size_t>(indices.first)]
            ->position = Engine::Vector3(p.x, p.y, z);
    }
}

Engine::Vector3 NavigationGraph::ComputeSystemDefaultPosition(GridIndices _indices, int _length) const {
    const auto [x, y] = _indices;
    const float adj = parameters->centralSystemZoneAdjustment;
    // -1 stands for the path's real length. For a row above or below the grid the caller must pass
    // a length, because basePaths[y] can't be read there.
    const int length =
        _length == -1 ? static_cast<int>(basePaths[static_cast<std::size_t>(y)].size()) : _length;
    const float l = static_cast<float>(length);
    const float p = static_cast<float>(basePaths.size());
    const float cellX = innerLimits.width / l;
    const float cellY = innerLimits.height / p;
    // Only the share adj of a cell is used, with a margin c on both sides, and the point drifts
    // across that share as the index grows. With width 400, l = 4, adj = 0.5 and x = 2, cellX is
    // 100 and c is 0.25, so px lies 100 * (0.25 + 0.25 + 2) = 250 from the left limit.
    const float c = (1.0f - adj) * 0.5f;
    const float px = innerLimits.x + cellX * (c + (static_cast<float>(x) / l) * adj + static_cast<float>(x));
    const float py = innerLimits.y + cellY * (c + (static_cast<float>(y) / p) * adj + static_cast<float>(y));
    return {px, py, 0.0f};
}

Engine::Vector3 NavigationGraph::ComputeSystemExtremityPosition(GridIndices _indices) {
    const auto [x, y] = _indices;
    const int length = static_cast<int>(basePaths[static_cast<std::size_t>(y)].size());
    const Engine::Vector3 d = ComputeSystemDefaultPosition(_indices, -1);
    // k is 0 for the first path and reaches 1 halfway down: with four paths it runs 0, 0.5, 1,
    // 0.5. It scales how far the target moves inwards from the limit.
    const float k =
        1.0f - 2.0f * std::fabs(static_cast<float>(y) / static_cast<float>(basePaths.size()) - 0.5f);
    Engine::Vector3 anchor(0.0f, 0.0f, 0.0f);
    Engine::Vector3 target = d;
    if (x == 0) {
        anchor = systems.front()->position;
        target = Engine::Vector3(innerLimits.x + EXTREMITY_HORIZONTAL_LIBERTY * k, d.y, 0.0f);
    } else if (x == length - 1) {
        anchor = systems.back()->position;
        target = Engine::Vector3(innerLimits.XMax() - EXTREMITY_HORIZONTAL_LIBERTY * k, d.y, 0.0f);
    }
    // The end system lands 80 to 100 percent of the way from the anchor to the target, so it stays
    // closer to its limit than to Enter or Exit.
    const float t = randomizerForPosition.Range(0.8f, 1.0f);
    return {anchor.x + (target.x - anchor.x) * t, anchor.y + (target.y - anchor.y) * t, 0.0f};
}

Engine::Vector2 NavigationGraph::GetPosition(GridIndices _indices, int _lengthForVirtual) const {
    const auto [x, y] = _indices;
    const int pathCount = static_cast<int>(basePaths.size());
    // The y tests come first, so basePaths[y] is not read for y = -1 or y = pathCount. Only
    // indices one step outside the grid count as virtual; anything further out would be used as a
    // real index.
    if (y != -1 && y != pathCount && x != -1 &&
        x != static_cast<int>(basePaths[static_cast<std::size_t>(y)].size())) {
        const Engine::Vector3& position =
            basePaths[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]->position;
        return {position.x, position.y};
    }
    const Engine::Vector3 position = ComputeSystemDefaultPosition(_indices, _lengthForVirtual);
    return {position.x, position.y};
}

Engine::Vector2 NavigationGraph::ComputeCentroid(const std::vector<GridIndices>& _pointsIndices,
                                                 int _lengthForVirtual) const {
    Engine::Vector2 sum(0.0f, 0.0f);
    // An empty list gives the origin and avoids the division by zero below.
    if (_pointsIndices.empty()) return sum;
    for (const GridIndices& indices : _pointsIndices) sum = sum + GetPosition(indices, _lengthForVirtual);
    return sum * (1.0f / static_cast<float>(_pointsIndices.size()));
}

Engine::Vector3 NavigationGraph::ComputeSystemPositionFromNeighbour(GridIndices _indices,
                                                                    const std::vector<GridIndices>& _top,
                                                                    const std::vector<GridIndices>& _right,
                                                                    const std::vector<GridIndices>& _bottom,
                                                                    const std::vector<GridIndices>& _left) {
    const auto [x, y] = _indices;
    const int length = static_cast<int>(basePaths[static_cast<std::size_t>(y)].size());
    const float maxAttraction = parameters->maxAttractionFactor;
    const float cy = basePaths[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]->position.y;
    const float w1 = randomizerForPosition.Range(1.0f, maxAttraction);
    const Engine::Vector2 rightCentroid = ComputeCentroid(_right, length);
    const float w2 = randomizerForPosition.Range(1.0f, maxAttraction);
    const Engine::Vector2 leftCentroid = ComputeCentroid(_left, length);
    // A weighted mean of the two side centroids: weights 1 and 3 with centroids at 300 and 100
    // give (300 + 300) / 4 = 150. It must be known before closest runs, which measures from px.
    const float px = (w1 * rightCentroid.x + w2 * leftCentroid.x) / (w1 + w2);

    auto closest = [&](const std::vector<GridIndices>& _candidates) {
        // With no candidates the result is this starting point, so that side votes for the present
        // height. On equal distances the earlier candidate wins.
        Engine::Vector2 best(px, cy);
        float bestDistance = FLT_MAX;
        for (const GridIndices& entry : _candidates) {
            const Engine::Vector2 q = GetPosition(entry, length);
            const float dx = px - q.x;
            const float dy = cy - q.y;
            const float distance = std::sqrt(dx * dx + dy * dy);
            if (distance < bestDistance) {
                best = q;
                bestDistance = distance;
            }
        }
        return best;
    };
    const Engine::Vector2 t = closest(_top);
    const Engine::Vector2 b = closest(_bottom);
    const float w3 = randomizerForPosition.Range(1.0f, maxAttraction);
    const float w4 = randomizerForPosition.Range(1.0f, maxAttraction);
    const float py = (w3 * t.y + w4 * b.y) / (w3 + w4);
    return {px, py, 0.0f};
}

}  // namespace Velmora::Navigation
