#include "2_rules/fight/model/FieldBuilder.h"

#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/playerstatus/ProxyITeamed.h"

#include <benchmark/benchmark.h>

#ifdef VELMORA_HAVE_LIBTCOD
#include <libtcod/path.h>
#endif

#include <memory>
#include <vector>

namespace {

using Velmora::Fight::Coords;
using Velmora::Fight::HexCell;
using Velmora::Fight::HexGrid;
using Velmora::Fight::Testing::FieldBuilder;
using Velmora::PlayerStatus::ProxyITeamed;
using Velmora::PlayerStatus::Team;

// One battlefield for a benchmark: a typical fight (a blocker every 25 cells, a risk every 6) or
// the serpentine walls, searched for the player from the top left corner to the far bottom corner.
struct Field {
    Field(int _columns, int _rows, bool _serpentine) : grid(_columns, _rows, 1.0f), builder(grid) {
        if (_serpentine) {
            builder.Serpentine();
        } else {
            builder.Typical(7, _columns * _rows / 25, _columns * _rows / 6);
        }
        from = grid.GetCellAt(0, 0);
        to = grid.GetCellAt(_columns - 1, _rows - 1);
        path.reserve(static_cast<std::size_t>(_columns * _rows));
    }

    HexGrid grid;
    FieldBuilder builder;
    ProxyITeamed player{Team::player};
    HexCell* from = nullptr;
    HexCell* to = nullptr;
    std::vector<HexCell*> path;
};

void SetSizeLabel(benchmark::State& _state) {
    _state.SetLabel(std::to_string(_state.range(0)) + "x" + std::to_string(_state.range(1)) +
                    (_state.range(2) != 0 ? " serpentine" : " typical"));
}

void Sizes(benchmark::internal::Benchmark* _b) {
    for (const int serpentine : {0, 1}) {
        _b->Args({14, 10, serpentine});
        _b->Args({30, 20, serpentine});
        _b->Args({64, 64, serpentine});
    }
}

// One risk-weighted search through the grid, the battlefield's way.
void BM_HexGridPath(benchmark::State& _state) {
    Field field(static_cast<int>(_state.range(0)), static_cast<int>(_state.range(1)), _state.range(2) != 0);
    for (auto _ : _state) {
        const float cost =
            field.grid.FillWithPathBetween(field.from, field.to, &field.path, 1.0f, &field.player);
        benchmark::DoNotOptimize(cost);
    }
    _state.counters["expansions per cell"] =
        static_cast<double>(field.grid.LastPathExpansions()) / static_cast<double>(field.grid.Cells().size());
    SetSizeLabel(_state);
}
BENCHMARK(BM_HexGridPath)->Apply(Sizes);

// The same search done plainly (fresh table, every queued cell expanded, cell costs asked each
// time): what the grid's search saves.
void BM_HexGridPathPlain(benchmark::State& _state) {
    Field field(static_cast<int>(_state.range(0)), static_cast<int>(_state.range(1)), _state.range(2) != 0);
    for (auto _ : _state) {
        const float cost = Velmora::Fight::Testing::ReferencePath(field.grid, *field.from, *field.to,
                                                                  field.path, 1.0f, &field.player);
        benchmark::DoNotOptimize(cost);
    }
    SetSizeLabel(_state);
}
BENCHMARK(BM_HexGridPathPlain)->Apply(Sizes);

#ifdef VELMORA_HAVE_LIBTCOD
// The cost of entering a cell, the same as the battlefield's: risk + 0.1, plus 99999 on a blocker.
float EnterCost(int, int, int _xTo, int _yTo, void* _field) {
    Field& field = *static_cast<Field*>(_field);
    const HexCell& cell = *field.grid.GetCellAt(_xTo, _yTo);
    return HexGrid::MoveCost(cell.GetRiskFor(Team::player), 1.0f, cell.IsBlockingFor(Team::player));
}

// libtcod's A* (8 neighbours) on a square grid of the same cell count, blockers and risks, with the
// same entry costs taken from a table filled once. They are scaled by 10, so that a plain step costs
// 1 as its distance heuristic assumes (with 0.1 a step it would overestimate tenfold and search
// greedily); the scale changes no path.
void BM_LibtcodAStar(benchmark::State& _state) {
    Field field(static_cast<int>(_state.range(0)), static_cast<int>(_state.range(1)), _state.range(2) != 0);
    const int columns = field.grid.NbCellX();
    const int rows = field.grid.NbCellY();
    struct Costs {
        int columns;
        std::vector<float> costs;
    } table{columns, std::vector<float>(static_cast<std::size_t>(columns * rows))};
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x)
            table.costs[static_cast<std::size_t>(x + y * columns)] = 10.0f * EnterCost(0, 0, x, y, &field);
    }
    const TCOD_path_func_t lookup = [](int, int, int _xTo, int _yTo, void* _costs) {
        const Costs& c = *static_cast<const Costs*>(_costs);
        return c.costs[static_cast<std::size_t>(_xTo + _yTo * c.columns)];
    };
    TCOD_path_t path = TCOD_path_new_using_function(columns, rows, lookup, &table, 1.41f);
    for (auto _ : _state) {
        const bool found = TCOD_path_compute(path, 0, 0, columns - 1, rows - 1);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(TCOD_path_size(path));
    }
    TCOD_path_delete(path);
    SetSizeLabel(_state);
}
BENCHMARK(BM_LibtcodAStar)->Apply(Sizes);
#endif

// The cells around a cell of the middle of the battlefield, at distance 1 (the cached links) and
// up to 5 (the shared hexagon).
void BM_FillWithNeighbors(benchmark::State& _state) {
    HexGrid grid(14, 10, 1.0f);
    HexCell* centre = grid.GetCellAt(7, 5);
    std::vector<HexCell*> out;
    out.reserve(128);
    const int radius = static_cast<int>(_state.range(0));
    for (auto _ : _state) {
        grid.FillWithNeighbors(centre, out, 0, radius);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_FillWithNeighbors)->Arg(1)->Arg(5);

// A repeated safest-path request between two changes of the battlefield.
void BM_SafestPathCacheHit(benchmark::State& _state) {
    Field field(14, 10, false);
    field.grid.FillWithSafestPathBetween(&field.path, field.from, field.to, &field.player, 1.0f);
    for (auto _ : _state) {
        const float cost =
            field.grid.FillWithSafestPathBetween(&field.path, field.from, field.to, &field.player, 1.0f);
        benchmark::DoNotOptimize(cost);
    }
}
BENCHMARK(BM_SafestPathCacheHit);

}  // namespace
