#include "ShippedConfigurationScene.h"

#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/PlatformLog.h"
#include "2_rules/save/SerializableRunState.h"

#include <benchmark/benchmark.h>

#include <string>

namespace Velmora {
namespace {

using Serialization::SerializableRunState;

// A run document edited by hand: its weapon list, or its sector map, far longer than any the game
// writes. Its reading is refused before the entries are read. Written and read with the shipped
// configuration loaded, as in the game.
std::string EditedRun(int _weapons, int _systems) {
    SerializableRunState run;
    run.battleshipId = "player-empire";
    Engine::Json tree = Engine::Json::parse(run.ToJson());
    Engine::Json weapons = Engine::Json::array();
    for (int i = 0; i < _weapons; ++i)
        weapons.push_back({{"weaponKey", "weapon-" + std::to_string(i)}, {"dockIndex", -1}});
    tree["weapons"] = weapons;
    Engine::Json systems = Engine::Json::array();
    for (int i = 0; i < _systems; ++i) {
        systems.push_back({{"normalizedPosition", {{"x", 0.5}, {"y", 0.5}}},
                           {"name", "System " + std::to_string(i)},
                           {"pointsOfInterest", Engine::Json::array()}});
    }
    tree["sectorNavigationModel"]["graph"]["systems"] = systems;
    return tree.dump();
}

void ReadEdited(benchmark::State& _state, const std::string& _json) {
    Engine::PlatformLog::SetEcho(false);
    for (auto _ : _state) {
        auto document = SerializableRunState::DeserializeFromJson(_json);
        benchmark::DoNotOptimize(document);
    }
    Engine::PlatformLog::SetEcho(true);
    _state.counters["bytes"] = static_cast<double>(_json.size());
}

void BM_RunDocumentWith3000Weapons(benchmark::State& _state) {
    const ShippedConfigurationScene shipped;
    ReadEdited(_state, EditedRun(3000, 0));
}
BENCHMARK(BM_RunDocumentWith3000Weapons)->Unit(benchmark::kMillisecond);

void BM_RunDocumentWith20000Systems(benchmark::State& _state) {
    const ShippedConfigurationScene shipped;
    ReadEdited(_state, EditedRun(0, 20000));
}
BENCHMARK(BM_RunDocumentWith20000Systems)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Velmora
