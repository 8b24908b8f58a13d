// Simulating every path of the largest shipped dialog, as the balancing tools do for each event.

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/ConfigurationHolder.h"
#include "1_foundation/definitions/ConfigurationLoader.h"
#include "1_foundation/definitions/DialogDatabase.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "2_rules/events/AllPathDialogSimulation.h"
#include "2_rules/exploration/ShopCatalogue.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace Velmora;

// The shipped dialog with the most entries, with the shipped configuration in use.
const Dialogs::DialogDefinition* LargestShippedDialog() {
    // Set first, because the configuration and dialogs are loaded from beneath this root.
    Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    ShopCatalogue::Registered();  // the pack's shops
    std::vector<std::string> errors;
    std::shared_ptr<Configuration> configuration = ConfigurationLoader::Load("Configuration", &errors);
    // Stricter than a null check: a configuration that loaded but reported errors is refused too,
    // so no timing is taken on partial content.
    if (configuration == nullptr || !errors.empty()) return nullptr;
    Engine::Scene& scene = Engine::SceneManager::CreateScene("Root");
    // The configuration is put in use through a scene component before any dialog is looked up.
    scene.CreateGameObject("Configuration").AddComponent<ConfigurationHolder>().SetGameConfig(configuration);
    const Dialogs::DialogDefinition* largest = nullptr;
    for (const auto& localizer : configuration->GameDefinitions().Dialogs()->Entries()) {
        const Dialogs::DialogDefinition* dialog = Dialogs::DialogDatabase::GetRealDialog(localizer->Id());
        // Ids without a real dialog are skipped. The strict comparison keeps the first of several
        // equally large dialogs, and the result stays null if none is found.
        if (dialog != nullptr && (largest == nullptr || dialog->EntryCount() > largest->EntryCount()))
            largest = dialog;
    }
    return largest;
}

// Finds the dialog once, then runs the complete simulation anew on each pass, so building and
// destroying its result are both timed.
void BM_SimulateEveryPathOfLargestDialog(benchmark::State& _state) {
    Engine::PlatformLog::SetEcho(false);
    const Dialogs::DialogDefinition* dialog = LargestShippedDialog();
    // Without a dialog the benchmark reports an error instead of a misleading time.
    if (dialog == nullptr) {
        _state.SkipWithError("the shipped dialogs did not load");
        return;
    }
    int paths = 0;
    for (auto _ : _state) {
        const Dialogs::AllPathDialogSimulation simulation =
            Dialogs::AllPathDialogSimulation::RunSimulation(*dialog, 17);
        // Overwritten on each pass, so the counter shows the paths of one run, not a total.
        paths = simulation.Count();
        benchmark::DoNotOptimize(paths);
    }
    _state.counters["paths"] = paths;
    // Read before the resets below, since the dialog is a non-owning pointer into the loaded
    // content.
    _state.counters["entries"] = dialog->EntryCount();
    // Undoes the global setup so later benchmarks in the process do not inherit this scene,
    // content root or configuration.
    GameConfig::Reset();
    Engine::SceneManager::Reset();
    Engine::Assets::Reset();
    Engine::ContentPaths::Reset();
    Engine::PlatformLog::SetEcho(true);
}
BENCHMARK(BM_SimulateEveryPathOfLargestDialog)->Unit(benchmark::kMicrosecond);

}  // namespace
