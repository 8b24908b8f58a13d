// Shop content generation: the worst case (twelve unit entries over 300-entry databases whose
// variety guarantee is never met, ten golden-boy officers refused on every draw: 11 passes of up
// to 10 draws an entry) and a typical shipped shop.

#include "1_foundation/definitions/AuxiliarySystemDefinition.h"
#include "1_foundation/definitions/BattleshipWeaponDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/ConfigurationHolder.h"
#include "1_foundation/definitions/ConfigurationLoader.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerDatabase.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/SquadronDatabase.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/definitions/TagFilterDatabase.h"
#include "1_foundation/definitions/TagFilterDefinition.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/TagFilter.h"
#include "2_rules/exploration/IExplorationRun.h"
#include "2_rules/exploration/Shop.h"
#include "2_rules/exploration/ShopDatabase.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Velmora;

// The run's picks straight from the databases by filter id.
class BenchRun : public Exploration::IExplorationRun {
public:
    const Fight::OfficerDefinition* PickOfficerDefinition(std::string_view _filterId,
                                                          Tools::SeededRandomizer& _randomizer) override {
        return GameConfig::GetDefinitionFromFilterId<Fight::OfficerDefinition>(DatabaseType::Officers,
                                                                               _filterId, _randomizer);
    }
    const Fight::SquadronDefinition* PickSquadronDefinition(std::string_view _filterId,
                                                            Tools::SeededRandomizer& _randomizer,
                                                            bool) override {
        return GameConfig::GetDefinitionFromFilterId<Fight::SquadronDefinition>(DatabaseType::Squadrons,
                                                                                _filterId, _randomizer);
    }
    const Fight::BattleshipWeaponDefinition* PickWeaponDefinition(std::string_view _filterId,
                                                                  Tools::SeededRandomizer& _randomizer,
                                                                  bool) override {
        return GameConfig::GetDefinitionFromFilterId<Fight::BattleshipWeaponDefinition>(
            DatabaseType::BattleshipWeapons, _filterId, _randomizer);
    }
    const AuxiliarySystemDefinition* PickAuxiliarySystemDefinition(std::string_view _filterId,
                                                                   Tools::SeededRandomizer& _randomizer,
                                                                   bool) override {
        return GameConfig::GetDefinitionFromFilterId<AuxiliarySystemDefinition>(
            DatabaseType::AuxiliarySystems, _filterId, _randomizer);
    }
    // Outcomes are dropped, so generating a shop changes nothing outside that shop through this
    // run.
    void ApplyOutcome(const Outcomes::OutcomeResult&) override {}
    // Reports success without writing anything, which keeps disk time out of the measurement.
    bool ImmediateSave() override { return true; }
};

// Builds a definition from JSON text: a default-constructed object is filled from the record, then
// told that loading is over. T therefore needs a default constructor and an OnAfterLoad method.
template <class T>
std::shared_ptr<T> FromJson(const std::string& _json) {
    auto definition = std::make_shared<T>();
    Engine::JsonRecord::FromJson(*Engine::ParseJson(_json, "bench", nullptr), *definition);
    // Must follow the reading of the fields, because the hook is meant to see them filled in.
    definition->OnAfterLoad();
    return definition;
}

// A root scene holding a configuration, with the bench picks registered.
class BenchGame {
public:
    // The configuration is shared with the caller, not taken over. The worst case relies on this:
    // it registers an empty configuration first and fills in the databases afterwards through its
    // own pointer.
    explicit BenchGame(std::shared_ptr<Configuration> _configuration)
        : configuration(std::move(_configuration)) {
        Engine::PlatformLog::SetEcho(false);
        Engine::SceneManager::CreateScene("Root")
            .CreateGameObject("Configuration")
            .AddComponent<ConfigurationHolder>()
            .SetGameConfig(configuration);
        Exploration::IExplorationRun::Set(&run);
    }
    ~BenchGame() {
        // The run is a member, so it is unregistered here, before the members are destroyed.
        Exploration::IExplorationRun::Reset();
        GameConfig::Reset();
        Engine::SceneManager::Reset();
        Engine::Assets::Reset();
        // Also undoes the content root, which the shipped benchmark sets itself before it creates
        // this object.
        Engine::ContentPaths::Reset();
        Engine::PlatformLog::SetEcho(true);
    }
    std::shared_ptr<Configuration> configuration;
    BenchRun run;
};

void BM_ShopGenerateContentWorstCase(benchmark::State& _state) {
    auto configuration = std::make_shared<Configuration>();
    BenchGame game(configuration);
    // A reference into the configuration that the game already holds, so the databases set through
    // it below are the ones the picks look in.
    Definitions& definitions = configuration->GameDefinitions();
    auto squadrons = std::make_shared<Fight::SquadronDatabase>();
    auto officers = std::make_shared<Fight::OfficerDatabase>();
    // Entries differ only by id, while their tags are the same, so the bench filter accepts all
    // 300 of either kind. For i = 7 the joined text starts with the id s7 for the squadron and o7
    // for the officer.
    for (int i = 0; i < 300; ++i) {
        squadrons->Entries().push_back(FromJson<Fight::SquadronDefinition>(
            R"({"id": "s)" + std::to_string(i) + R"(", "tags": ["tier=1", "bench"], "type": 1})"));
        officers->Entries().push_back(FromJson<Fight::OfficerDefinition>(
            R"({"id": "o)" + std::to_string(i) + R"(", "tags": ["tier=1", "bench"], "officerAbillity": 8})"));
    }
    // The databases are initialised once their entries are in place and handed to the
    // configuration after that; entries added later would miss the initialisation.
    squadrons->Init("bench-squadrons", Tools::TagsList());
    officers->Init("bench-officers", Tools::TagsList());
    definitions.SetDatabase(DatabaseType::Squadrons, squadrons);
    definitions.SetDatabase(DatabaseType::Officers, officers);
    auto filters = std::make_shared<Tools::TagFilterDatabase>();
    // Ties the shop to the databases: the items below name the filter id bench, the picks look
    // that id up, and the filter's text selects the tag bench that the generated entries carry.
    filters->Entries().push_back(FromJson<TagFilterDefinition>(
        R"({"id": "bench", "tags": [], "type": 10, "tagFilterToParse": "bench"})"));
    filters->Init("bench-filters", Tools::TagsList());
    definitions.SetDatabase(DatabaseType::TagFilters, filters);

    Shop definition;
    definition.Init("bench-shop", Tools::TagsList({"type=Mecano"}));
    // Two squadron items and the ten officer items below make up the twelve entries, all drawing
    // through the same filter.
    definition.AddItem(std::make_shared<ShopItem>(ShopItemType::Squadron, 1, "bench"));
    definition.AddItem(std::make_shared<ShopItem>(ShopItemType::Squadron, 1, "bench"));
    for (int i = 0; i < 10; ++i)
        definition.AddItem(std::make_shared<ShopItem>(ShopItemType::Officer, 1, "bench"));
    int seed = 1;
    // Declared outside the loop so that the last iteration's count is still there to report once
    // timing is over.
    int draws = 0;
    for (auto _ : _state) {
        // Generation fills in the shop it is called on, so an iteration works on a fresh copy and
        // leaves the definition as it was. The copying is timed as well.
        auto shop = Shop::Copy(definition);
        // A new randomizer for each iteration makes its generation count cover one shop. Seeds go
        // 1, 2, 3, so the shops do not all follow the same sequence.
        Tools::SeededRandomizer randomizer(seed++);
        shop->GenerateContent(randomizer, 0);
        draws = randomizer.GenerationCount();
        benchmark::DoNotOptimize(shop->ContentIsFullyGenerated());
    }
    // This is the count of the final iteration, neither a sum nor an average: after 100 iterations
    // it belongs to seed 100.
    _state.counters["draws"] = draws;
}
BENCHMARK(BM_ShopGenerateContentWorstCase)->Unit(benchmark::kMicrosecond);

void BM_ShopGenerateContentShipped(benchmark::State& _state) {
    // The root has to be set before the next lines, because the load is an argument of the
    // BenchGame constructor and so runs before that constructor's body.
    Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    std::vector<std::string> errors;
    BenchGame game(ConfigurationLoader::Load("Configuration", &errors));
    // Points at a definition owned by the loaded content, so it can be used only while the game
    // object lives. The loop reads it through Copy and does not change it.
    const Shop* definition = GameConfig::GetDefinition<Shop>(DatabaseType::Shops, "shop-general");
    if (definition == nullptr) {
        _state.SkipWithError("the content pack has no shop-general");
        return;
    }
    int seed = 1;
    // Same steps as the worst case, so the two timings can be compared; here the number of draws
    // is not reported.
    for (auto _ : _state) {
        auto shop = Shop::Copy(*definition);
        Tools::SeededRandomizer randomizer(seed++);
        shop->GenerateContent(randomizer, 0);
        benchmark::DoNotOptimize(shop->ContentIsFullyGenerated());
    }
}
BENCHMARK(BM_ShopGenerateContentShipped)->Unit(benchmark::kMicrosecond);

}  // namespace
