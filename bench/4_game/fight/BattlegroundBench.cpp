/*
 * Times BattlegroundGenerator::Setup on a field that starts with nothing but two hulls. The
 * benchmark reads squadrons and battlegrounds from the content's JSON, offers the squadrons
 * through HcoSquadronFactory's lookup, then gives the generator a new BenchGround in each
 * iteration. That ground is also the process-wide BattlefieldGround instance while it lives, so
 * two must not overlap. Building and destroying it happen with the timer paused.
 */
#include "2_rules/fight/model/BattlefieldGround.h"
#include "2_rules/fight/model/BattlegroundGenerator.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadronFactory.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/HexGrid.h"

#include "1_foundation/definitions/BattlegroundDefinition.h"
#include "1_foundation/definitions/FightDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Velmora::Fight {
namespace {

std::optional<Engine::Json> ReadContent(const std::string& _name) {
    // A file that does not open adds nothing to the text, so the parser is then given an empty
    // string; callers check the optional before using it.
    std::ifstream file(std::string(VELMORA_CONTENT_DIR) + "/definitions/" + _name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return Engine::ParseJson(text.str(), _name);
}

// The battlefield of a fight reduced to what the battleground asks of it: the fight's grid and
// randomizer, a hull of four parts in each corner and the deploy points beside them.
class BenchGround : public IBattlefieldGround {
public:
    explicit BenchGround(int _seed)
        : grid(FightDefinition::GRID_WIDTH, FightDefinition::GRID_HEIGHT, 0.5f), randomizer(_seed) {
        BattlefieldGround::SetInstance(this);
        // The enemy hull below mirrors this one through the middle of the grid, (x, y) becoming
        // (13 - x, 9 - y): (2, 9) gives (11, 0) and (0, 8) gives (13, 1). The deploy cells (1, 8)
        // and (12, 1) follow the same rule. These literals fit a 14 x 10 grid and must change with
        // its size.
        for (Coords at : {Coords(0, 9), Coords(1, 9), Coords(2, 9), Coords(0, 8)})
            Hull(PlayerStatus::Team::player, at);
        for (Coords at : {Coords(13, 0), Coords(12, 0), Coords(11, 0), Coords(13, 1)})
            Hull(PlayerStatus::Team::enemy, at);
    }
    ~BenchGround() override {
        // The units are told of their removal while this object is still the instance and its grid
        // still exists.
        for (const std::shared_ptr<HexCellObject>& unit : units) unit->CleanUponRemoval();
        BattlefieldGround::Reset();
    }

    HexGrid& Grid() override { return grid; }
    Tools::SeededRandomizer& Randomizer() override { return randomizer; }
    float ActionBufferTime() const override { return 0.2f; }
    void RequireDisapearingText(Engine::Vector3, std::string_view, FeedbackColorType) override {}
    HexCell* GetDeployDestCell(PlayerStatus::Team _team) override {
        return grid.GetCellAt(_team == PlayerStatus::Team::player ? Coords(1, 8) : Coords(12, 1));
    }
    void FillWithPossibleBattleshipPartsCoords(PlayerStatus::Team _team,
                                               std::vector<Coords>& _out) const override {
        const auto& cells = _team == PlayerStatus::Team::player ? playerHull : enemyHull;
        // Appends, so whatever the caller already has in the list stays.
        _out.insert(_out.end(), cells.begin(), cells.end());
    }
    void RegisterHco(const std::shared_ptr<HexCellObject>& _unit) override { units.push_back(_unit); }

private:
    void Hull(PlayerStatus::Team _team, Coords _at) {
        auto part = std::make_shared<HcoBattleshipPart>(_team, PlayerStatus::BattleshipRoom::None);
        part->SetPosition(*grid.GetCellAt(_at));
        units.push_back(part);
        (_team == PlayerStatus::Team::player ? playerHull : enemyHull).push_back(_at);
    }

    // Declared before the units and so destroyed after them.
    HexGrid grid;
    Tools::SeededRandomizer randomizer;
    std::vector<Coords> playerHull;
    std::vector<Coords> enemyHull;
    std::vector<std::shared_ptr<HexCellObject>> units;
};

// Each shipped battleground laid out on the fight's 14 x 10 grid (the largest the game has), a new
// seed and a clear field each time.
void BM_BattlegroundGenerationOnTheFightGrid(benchmark::State& _state) {
    Engine::PlatformLog::SetEcho(false);
    std::map<std::string, std::shared_ptr<const SquadronDefinition>, std::less<>> squadrons;
    if (const auto json = ReadContent("Squadrons")) {
        for (const Engine::Json& entry : (*json)["entries"]) {
            auto definition = std::make_shared<SquadronDefinition>();
            Engine::JsonRecord::FromJson(entry, *definition);
            squadrons[definition->Id()] = definition;
        }
    }
    // The lookup refers to the local map, so it is usable only while this function runs. An
    // unknown id gives null.
    HcoSquadronFactory::SetDefinitionLookup(
        [&squadrons](std::string_view _id) -> std::shared_ptr<const SquadronDefinition> {
            const auto found = squadrons.find(_id);
            return found != squadrons.end() ? found->second : nullptr;
        });
    std::vector<std::shared_ptr<BattlegroundDefinition>> battlegrounds;
    if (const auto json = ReadContent("Battlegrounds")) {
        for (const Engine::Json& entry : (*json)["entries"]) {
            auto definition = std::make_shared<BattlegroundDefinition>();
            Engine::JsonRecord::FromJson(entry, *definition);
            battlegrounds.push_back(definition);
        }
    }
    // The index in the loop is a remainder by this size, so an empty list has to stop here.
    if (battlegrounds.empty()) {
        _state.SkipWithError("no battleground in the content");
        return;
    }
    int seed = 0;
    std::size_t items = 0;
    for (auto _ : _state) {
        _state.PauseTiming();
        // Seeds start at 1 on each entry to this function, so runs of equal length lay out the
        // same grounds. With three battlegrounds, seeds 1, 2, 3 and 4 pick indexes 1, 2, 0 and 1.
        auto ground = std::make_unique<BenchGround>(++seed);
        const BattlegroundDefinition& battleground =
            *battlegrounds[static_cast<std::size_t>(seed) % battlegrounds.size()];
        _state.ResumeTiming();
        BattlegroundGenerator::Setup(battleground, *ground);
        _state.PauseTiming();
        items += static_cast<std::size_t>(ground->Randomizer().GenerationCount());
        // Left to the end of the loop body, the destruction would come after the timer resumes and
        // be measured too.
        ground.reset();
        _state.ResumeTiming();
    }
    _state.counters["draws"] =
        benchmark::Counter(static_cast<double>(items), benchmark::Counter::kAvgIterations);
    HcoSquadronFactory::Reset();
}
BENCHMARK(BM_BattlegroundGenerationOnTheFightGrid);

}  // namespace
}  // namespace Velmora::Fight
