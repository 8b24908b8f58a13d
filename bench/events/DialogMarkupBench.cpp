#include "definitions/DialogEntry.h"
#include "definitions/DialogSubEntry.h"
#include "definitions/MarkupScanner.h"
#include "engine/PlatformLog.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using Velmora::Dialogs::DialogEntry;
using Velmora::Dialogs::DialogSubEntry;
using Velmora::Dialogs::MarkupScanner;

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

// The entry split into its plain and marked pieces, as the dialog model prepares it.
void BM_PrepareAnEntryOfTenThousandSpans(benchmark::State& _state) {
    Velmora::Engine::PlatformLog::SetEcho(false);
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
