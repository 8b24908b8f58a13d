// The officer choice screen's briefing on the shipped content: every prediction redrawn after a
// skill is bought for eight officers, and one frame of the scan hologram and the prediction
// display at work, with the allocations they make.

#include "AllocationCounter.h"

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
#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ManualClock.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/TagFilter.h"
#include "2_rules/expedition/ExpeditionModel.h"
#include "2_rules/expedition/IExpeditionRun.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "6_screens/expedition/view/ExpeditionCentralPOI.h"
#include "6_screens/expedition/view/ExpeditionIndicatorOfficerUI.h"
#include "6_screens/expedition/view/ExpeditionSimulationViz.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Velmora;

// The run that the outcome lookups reach while the benchmark is going. It keeps no state of its
// own: an answer depends on the loaded outcome database and on the arguments, so the same filter,
// context and randomizer state lead to the same draw.
class BriefingBenchRun : public Expedition::IExpeditionRun {
public:
    // Parses the filter text into a tag filter on each call, draws one matching definition, then
    // lets that definition compute the result. The caller's randomizer serves both steps in that
    // order, so an extra draw between them would change the computed result. The unnamed last flag
    // has no effect here.
    Outcomes::OutcomeResult GetExpeditionOutcome(std::string_view _filter,
                                                 Tools::SeededRandomizer& _randomizer,
                                                 Outcomes::OutcomeContext _context, bool) override {
        const auto filter = Tools::TagFilter::FromString(_filter);
        const auto* outcome = GameConfig::GetDefinitionFromFilter<Outcomes::OutcomeDefinition>(
            DatabaseType::Outcomes, filter.get(), _randomizer);
        // With no matching definition the caller still gets a result, built from the context
        // alone, so no null reaches it.
        return outcome != nullptr ? outcome->ComputeResult(_randomizer, _context)
                                  : Outcomes::OutcomeResult(_context);
    }
};

// The shipped configuration, an engine loop on a manual clock and eight generated officers.
class BriefingBenchGame {
public:
    // The steps depend on each other: the content root is set before the load, and the
    // configuration goes into its holder before the officer database is asked for, since that
    // lookup takes no configuration argument. The fixed seeds give the same officers and the same
    // model inputs on each construction.
    BriefingBenchGame() {
        Engine::PlatformLog::SetEcho(false);
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        std::vector<std::string> errors;
        configuration = ConfigurationLoader::Load("Configuration", &errors);
        Engine::SceneManager::CreateScene("Root")
            .CreateGameObject("Configuration")
            .AddComponent<ConfigurationHolder>()
            .SetGameConfig(configuration);
        // Registers the address of a member, so the registration must not outlive this object; the
        // destructor withdraws it.
        Expedition::IExpeditionRun::Set(&run);
        // The returned subscriptions are kept in a member so that they last as long as the
        // fixture.
        systems = Engine::EngineSystems::Install(loop);
        clock.SetStep(1.0f / 60.0f);
        const auto* officers = GameConfig::GetDatabase<Fight::OfficerDatabase>(DatabaseType::Officers);
        const auto* generic = officers != nullptr ? officers->Item("officer-procedural-1") : nullptr;
        // A missing database or a missing officer definition makes the loop run zero times and
        // leaves both lists empty, which the purchase benchmark detects by size. Otherwise the
        // seeds run from 100 to 107, and entry i of the states is built from entry i of the
        // definitions.
        for (int i = 0; generic != nullptr && i < 8; ++i) {
            definitions.push_back(generic->CreateRandomOfficerDefinition(100 + i));
            states.push_back(std::make_shared<PlayerStatus::OfficerState>(*definitions.back(), nullptr));
        }
        Tools::SeededRandomizer source(12);
        Tools::SeededRandomizer modifiers = source.CreateChild(-1);
        std::string artefact = ExpeditionConfiguration::GetExpeditionArtefactModifierId(modifiers);
        model =
            std::make_unique<Expedition::ExpeditionModel>(3, source.CreateChild(-1), std::move(artefact), -1);
        screen = &Engine::SceneManager::CreateScene("Briefing").CreateGameObject("Briefing");
    }
    // The body runs before the members are destroyed, so the tweens, the registered run and the
    // scenes are let go while the model, the officer states and the loop still exist. The resets
    // undo process-wide settings, so the next benchmark starts without this one's content root or
    // silenced log.
    ~BriefingBenchGame() {
        Engine::Tweens::Reset();
        Expedition::IExpeditionRun::Reset();
        GameConfig::Reset();
        Engine::SceneManager::Reset();
        Engine::Assets::Reset();
        Engine::ContentPaths::Reset();
        Engine::PlatformLog::SetEcho(true);
    }
    std::shared_ptr<Configuration> configuration;
    BriefingBenchRun run;
    Engine::ManualClock clock;
    // Built from the clock, so the clock has to stay declared above it: members are initialised in
    // declaration order.
    Engine::EngineLoop loop{clock};
    std::vector<Engine::Subscription> systems;
    std::vector<std::shared_ptr<Fight::OfficerDefinition>> definitions;
    std::vector<std::shared_ptr<PlayerStatus::OfficerState>> states;
    std::unique_ptr<Expedition::ExpeditionModel> model;
    Engine::GameObject* screen = nullptr;
};

// A purchase lends the bought skills to every officer, and each officer's prediction is redrawn
// (two evaluations each: with and without the lent skills).
void BM_RefreshEightPredictionsAfterAPurchase(benchmark::State& _state) {
    BriefingBenchGame game;
    // Stops before the indicators are made, because a shorter list would report the cost of fewer
    // than eight officers under the same name.
    if (game.states.size() != 8) {
        _state.SkipWithError("the content pack has no officer-procedural-1");
        return;
    }
    std::vector<Expedition::ExpeditionIndicatorOfficerUI*> indicators;
    for (std::size_t i = 0; i < game.states.size(); ++i) {
        auto& indicator = game.screen->CreateChild("Indicator" + std::to_string(i))
                              .AddComponent<Expedition::ExpeditionIndicatorOfficerUI>();
        indicator.AttachTo(game.states[i], game.model.get());
        indicators.push_back(&indicator);
    }
    const std::vector<Expedition::OfficerSkill> bought = {Expedition::OfficerSkill::Hack};
    // Taken after the indicators are built and attached, so the counter covers the loop and not
    // the setup.
    const long long before = Bench::AllocationCount();
    long long purchases = 0;
    for (auto _ : _state) {
        for (std::size_t i = 0; i < indicators.size(); ++i) {
            // The skills are set before the refresh so that the redraw sees them. One iteration
            // covers all eight officers, so both the reported time and the allocation counter are
            // per purchase: 80 allocations in an iteration would mean 10 for one officer.
            game.states[i]->SetAdditionalSkills(bought);
            indicators[i]->Refresh();
        }
        benchmark::DoNotOptimize(indicators.back()->SurvivalIcons().ok);
        ++purchases;
    }
    _state.counters["allocationsPerPurchase"] =
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(purchases);
}
BENCHMARK(BM_RefreshEightPredictionsAfterAPurchase)->Unit(benchmark::kMicrosecond);

// One frame while the hologram scans and the eight indicators fade in with the gauge: the tweens
// write the widgets' values; nothing is allocated once both sequences run.
void BM_ScanAndPredictionFrame(benchmark::State& _state) {
    BriefingBenchGame game;
    auto& poi = game.screen->CreateChild("Hologram").AddComponent<Expedition::ExpeditionCentralPOI>();
    auto& predictions =
        game.screen->CreateChild("Predictions").AddComponent<Expedition::ExpeditionSimulationViz>();
    predictions.EnsureIndicators();
    // A minute of both: the 3000 frames measured stay inside it.
    Engine::SequenceHandle scan = poi.BuildScanningPlanetSequence(60.0f);
    Engine::SequenceHandle display = predictions.BuildSimulationSequence(60.0f);
    // Ten frames get both sequences under way before the baseline is read, which keeps their
    // start-up allocations out of the count. With the 3000 measured frames that makes 3010 steps
    // of 1/60 s, about 50.2 s of the 60 s sequences.
    for (int i = 0; i < 10; ++i) game.loop.Step();
    const long long before = Bench::AllocationCount();
    long long frames = 0;
    for (auto _ : _state) {
        game.loop.Step();
        benchmark::DoNotOptimize(predictions.GaugeFill());
        ++frames;
    }
    _state.counters["allocationsPerFrame"] =
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(frames);
    _state.counters["scanShown"] = poi.TimerFill();
    // Both sequences are still unfinished here, so they are stopped while the widgets they write
    // to exist; the fixture's destructor removes the scene afterwards.
    scan.Kill();
    display.Kill();
}
// The count is fixed because the library would otherwise choose its own, and a longer run could
// pass the end of the 60 s sequences and measure idle frames.
BENCHMARK(BM_ScanAndPredictionFrame)->Iterations(3000);

}  // namespace
