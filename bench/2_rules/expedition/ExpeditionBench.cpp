// Expeditions on the shipped content: building a model with its situations, and predicting the
// risk and reward of eight officers.

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/ConfigurationHolder.h"
#include "1_foundation/definitions/ConfigurationLoader.h"
#include "1_foundation/definitions/ExpeditionConfiguration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerDatabase.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/OutcomeDatabase.h"
#include "1_foundation/definitions/OutcomeDefinition.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/TagFilter.h"
#include "2_rules/expedition/ExpeditionModel.h"
#include "2_rules/expedition/IExpeditionRun.h"
#include "2_rules/playerstatus/OfficerState.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Velmora;

// Rewards picked from the outcome database under the filter, as the run picks them.
class BenchRun : public Expedition::IExpeditionRun {
public:
    // Both picks draw from the caller's randomizer: first the definition, then the result computed
    // from it. The order matters, since swapping the two would change the rewards a given seed
    // leads to.
    Outcomes::OutcomeResult GetExpeditionOutcome(std::string_view _filter,
                                                 Tools::SeededRandomizer& _randomizer,
                                                 Outcomes::OutcomeContext _context, bool) override {
        const auto filter = Tools::TagFilter::FromString(_filter);
        const auto* outcome = GameConfig::GetDefinitionFromFilter<Outcomes::OutcomeDefinition>(
            DatabaseType::Outcomes, filter.get(), _randomizer);
        // When no outcome matches the filter, the result is built from the context alone, so the
        // caller still gets a valid object.
        return outcome != nullptr ? outcome->ComputeResult(_randomizer, _context)
                                  : Outcomes::OutcomeResult(_context);
    }
};

// Sets up the global state in its constructor and clears it in its destructor, so a benchmark that
// returns early still leaves nothing registered for the next one.
class ContentGame {
public:
    ContentGame() {
        Engine::PlatformLog::SetEcho(false);
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        std::vector<std::string> errors;
        configuration = ConfigurationLoader::Load("Configuration", &errors);
        Engine::SceneManager::CreateScene("Root")
            .CreateGameObject("Configuration")
            .AddComponent<ConfigurationHolder>()
            .SetGameConfig(configuration);
        // The address of a member is registered, so this object must stay where it is and must not
        // be copied while the benchmark runs.
        Expedition::IExpeditionRun::Set(&run);
    }
    ~ContentGame() {
        // A destructor body runs before the members are destroyed, so the run is unregistered
        // while it still exists.
        Expedition::IExpeditionRun::Reset();
        GameConfig::Reset();
        Engine::SceneManager::Reset();
        Engine::Assets::Reset();
        Engine::ContentPaths::Reset();
        Engine::PlatformLog::SetEcho(true);
    }
    std::shared_ptr<Configuration> configuration;
    BenchRun run;
};

// Builds a repeatable expedition from one number. The artefact is chosen with one child
// randomizer, and the model receives another child taken afterwards; keep that order so that seeds
// go on giving the same models.
Expedition::ExpeditionModel Make(int _seed) {
    Tools::SeededRandomizer source(_seed);
    Tools::SeededRandomizer modifiers = source.CreateChild(-1);
    std::string artefact = ExpeditionConfiguration::GetExpeditionArtefactModifierId(modifiers);
    return Expedition::ExpeditionModel(3, source.CreateChild(-1), std::move(artefact), -1);
}

void BM_BuildExpeditionModel(benchmark::State& _state) {
    ContentGame game;
    // The mode is a static switch on GameConfig, so it is set before the first model is built and
    // turned off again after the loop.
    GameConfig::SetGameInConfinedMode(true);
    int seed = 1;
    for (auto _ : _state) {
        // Seeds run 1, 2, 3 and so on, so the reported time is an average over different
        // expeditions and not the cost of a single one.
        Expedition::ExpeditionModel model = Make(seed++);
        model.SetSafeStops(2);
        benchmark::DoNotOptimize(model.ExpeditionsSituations().size());
    }
    GameConfig::SetGameInConfinedMode(false);
}
BENCHMARK(BM_BuildExpeditionModel)->Unit(benchmark::kMicrosecond);

void BM_FindRiskAndRewardForEightOfficers(benchmark::State& _state) {
    ContentGame game;
    const auto* officers = GameConfig::GetDatabase<Fight::OfficerDatabase>(DatabaseType::Officers);
    // A missing database and a missing entry both end up as null here, so one check covers the two
    // cases.
    const auto* generic = officers != nullptr ? officers->Item("officer-procedural-1") : nullptr;
    if (generic == nullptr) {
        _state.SkipWithError("the content pack has no officer-procedural-1");
        return;
    }
    // Keeps the eight definitions owned until the benchmark ends, because the states are built
    // from references to them.
    std::vector<std::shared_ptr<Fight::OfficerDefinition>> definitions;
    std::vector<std::shared_ptr<PlayerStatus::OfficerState>> states;
    for (int i = 0; i < 8; ++i) {
        definitions.push_back(generic->CreateRandomOfficerDefinition(100 + i));
        states.push_back(std::make_shared<PlayerStatus::OfficerState>(*definitions.back(), nullptr));
    }
    // One model, built outside the timed loop, serves all iterations, so its construction is not
    // part of the result.
    Expedition::ExpeditionModel model = Make(12);
    for (auto _ : _state) {
        // An iteration asks for all eight officers; divide the reported time by eight to get the
        // cost of one prediction.
        for (const auto& officer : states)
            benchmark::DoNotOptimize(model.FindRiskAndRewardFor(10, officer.get(), true).rewardRateBest);
    }
}
BENCHMARK(BM_FindRiskAndRewardForEightOfficers)->Unit(benchmark::kMicrosecond);

}  // namespace
