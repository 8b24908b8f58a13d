#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/ConfigurationHolder.h"
#include "1_foundation/definitions/ConfigurationLoader.h"
#include "1_foundation/definitions/DialogEntry.h"
#include "1_foundation/definitions/DialogSubEntry.h"
#include "1_foundation/definitions/MarkupScanner.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "2_rules/exploration/ShopCatalogue.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Velmora::Dialogs::DialogEntry;
using Velmora::Dialogs::DialogSubEntry;
using Velmora::Dialogs::MarkupScanner;

// The shipped configuration in use, as in the game (the marked spans take its colours).
bool ShippedConfigurationInUse() {
    static const bool loaded = [] {
        Velmora::Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        Velmora::ShopCatalogue::Registered();
        std::vector<std::string> errors;
        std::shared_ptr<Velmora::Configuration> configuration =
            Velmora::ConfigurationLoader::Load("Configuration", &errors);
        if (configuration == nullptr) return false;
        Velmora::Engine::Scene& scene = Velmora::Engine::SceneManager::CreateScene("Markup");
        scene.CreateGameObject("Configuration")
            .AddComponent<Velmora::ConfigurationHolder>()
            .SetGameConfig(configuration);
        return true;
    }();
    return loaded;
}

// One dialog text with ten thousand marked spans, as an edited content file may hold.
std::string TextWithSpans(int _count) {
    std::string text;
    for (int i = 0; i < _count; ++i) text += "word <hl>marked</hl> ";
    return text;
}

// Every span of the text, one after another.
void BM_ScanTenThousandSpans(benchmark::State& _state) {
    const std::string text = TextWithSpans(10000);
    for (auto _ : _state) {
        MarkupScanner scanner(text);
        int spans = 0;
        for (auto span = scanner.Next(0); span; span = scanner.Next(span->position + span->length)) ++spans;
        benchmark::DoNotOptimize(spans);
    }
}
BENCHMARK(BM_ScanTenThousandSpans)->Unit(benchmark::kMillisecond);

// A text of distinct tag names none of which closes, one span at its end: each name is looked up
// once, so the scan stays linear in the text (range: the number of names).
void BM_ScanDistinctNamesNeverClosed(benchmark::State& _state) {
    std::string text;
    for (int i = 0; i < _state.range(0); ++i) text += "<n" + std::to_string(i) + ">x";
    text += "<hl>marked</hl>";
    for (auto _ : _state) {
        MarkupScanner scanner(text);
        benchmark::DoNotOptimize(scanner.Next(0));
    }
    _state.SetComplexityN(_state.range(0));
}
BENCHMARK(BM_ScanDistinctNamesNeverClosed)
    ->Arg(15'000)
    ->Arg(30'000)
    ->Arg(60'000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// The entry split into its plain and marked pieces, as the dialog model prepares it.
void BM_PrepareAnEntryOfTenThousandSpans(benchmark::State& _state) {
    Velmora::Engine::PlatformLog::SetEcho(false);
    if (!ShippedConfigurationInUse()) {
        _state.SkipWithError("the shipped configuration did not load");
        return;
    }
    const std::string text = TextWithSpans(10000);
    for (auto _ : _state) {
        DialogEntry entry;
        entry.SetSubEntries({DialogSubEntry(text, &entry)}, {});
        entry.PrepareForRuntime();
        benchmark::DoNotOptimize(entry.SubEntryCount());
    }
    Velmora::Engine::PlatformLog::SetEcho(true);
}
BENCHMARK(BM_PrepareAnEntryOfTenThousandSpans)->Unit(benchmark::kMillisecond);

}  // namespace
