#include "1_foundation/tools/Bezier.h"
#include "1_foundation/tools/IPathItem.h"
#include "1_foundation/tools/Pathfinder.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <vector>

namespace {

using Velmora::Tools::IPathItem;

class MapNode : public IPathItem {
public:
    float Weight() const override { return weight; }
    void FillWithNeighbours(std::vector<IPathItem*>& list) const override {
        list.insert(list.end(), links.begin(), links.end());
    }

    float weight = 1.0f;
    std::vector<IPathItem*> links;
};

// A sector-sized map: a 12 × 12 grid of systems with uneven jump costs, searched corner to corner.
// Once the pools are warm a search allocates only what the caller's path list needs.
void BM_PathfinderSectorMap(benchmark::State& state) {
    constexpr int side = 12;
    std::deque<MapNode> nodes(side * side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            MapNode& node = nodes[static_cast<std::size_t>(y * side + x)];
            node.weight = static_cast<float>(1 + (x * 7 + y * 3) % 5);
            if (x + 1 < side) node.links.push_back(&nodes[static_cast<std::size_t>(y * side + x + 1)]);
            if (x > 0) node.links.push_back(&nodes[static_cast<std::size_t>(y * side + x - 1)]);
            if (y + 1 < side) node.links.push_back(&nodes[static_cast<std::size_t>((y + 1) * side + x)]);
            if (y > 0) node.links.push_back(&nodes[static_cast<std::size_t>((y - 1) * side + x)]);
        }
    }
    std::vector<IPathItem*> path;
    path.reserve(nodes.size());
    for (auto _ : state) {
        const float cost =
            Velmora::Tools::Pathfinder::FillWithPath(path, &nodes.front(), &nodes.back(), 1000);
        benchmark::DoNotOptimize(cost);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PathfinderSectorMap);

// The fight's per-frame move of a unit along its curve: one frame's travel on a 30-unit curve.
void BM_BezierFrameTravel(benchmark::State& state) {
    const Velmora::Tools::Bezier curve({0, 0, 0}, {5, 12, 0}, {25, -8, 0}, {30, 0, 0});
    Velmora::Engine::Vector3 position;
    for (auto _ : state) {
        const float travelled = curve.GetPointAtDistance(0.25f, position);
        benchmark::DoNotOptimize(travelled);
        benchmark::DoNotOptimize(position);
    }
}
BENCHMARK(BM_BezierFrameTravel);

}  // namespace
