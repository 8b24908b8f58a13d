#include "1_foundation/engine/FontLibrary.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/TextEngine.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace Velmora::Engine;

// The fonts of the game's table, set here so that the benchmark runs from any folder.
void UseGameFonts() {
    PlatformLog::SetEcho(false);
    TextEngine::Reset();
    FontTable table;
    table.Add({"Default", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0, {"MainJA"}});
    table.Add({"MainJA", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0, {}});
    FontLibrary::SetTable(std::move(table));
}

// 200 short HUD-like runs: numbers, coloured damage, Russian and Japanese labels, an icon.
std::vector<std::string> ShortRuns() {
    const char* samples[] = {
        "Hull 120/300",   "<color=#FF3C3CFF>-12</color>",        "Корпус <b>85%</b>",
        "敵艦隊が接近中", "Fuel <sprite name=\"Icon_Fuel\"> 14", "<size=80%>x2</size> Scrap",
    };
    std::vector<std::string> runs;
    for (int i = 0; i < 200; ++i) runs.push_back(samples[i % 6] + std::string(" ") + std::to_string(i));
    return runs;
}

void BM_TextLayout200ShortRuns(benchmark::State& state) {
    UseGameFonts();
    const auto runs = ShortRuns();
    TextSettings settings;
    settings.size = 18.0f;
    for (const auto& run : runs) TextEngine::Layout(run, settings);  // faces opened outside the timing
    for (auto _ : state) {
        for (const auto& run : runs) benchmark::DoNotOptimize(TextEngine::Layout(run, settings));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(runs.size()));
    TextEngine::Reset();
}
BENCHMARK(BM_TextLayout200ShortRuns)->Unit(benchmark::kMillisecond);

void BM_TextRender200ShortRuns(benchmark::State& state) {
    UseGameFonts();
    const auto runs = ShortRuns();
    TextSettings settings;
    settings.size = 18.0f;
    for (const auto& run : runs) TextEngine::Render(run, settings);  // glyphs rendered once, then cached
    for (auto _ : state) {
        for (const auto& run : runs) benchmark::DoNotOptimize(TextEngine::Render(run, settings));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(runs.size()));
    TextEngine::Reset();
}
BENCHMARK(BM_TextRender200ShortRuns)->Unit(benchmark::kMillisecond);

// Its pair: the same runs with a number that changes on every render (a counter), so that no run
// is drawn twice and each is shaped anew.
void BM_TextRender200ChangingRuns(benchmark::State& state) {
    UseGameFonts();
    const auto runs = ShortRuns();
    TextSettings settings;
    settings.size = 18.0f;
    for (const auto& run : runs) TextEngine::Render(run, settings);  // faces opened outside the timing
    int counter = 0;
    for (auto _ : state) {
        for (const auto& run : runs)
            benchmark::DoNotOptimize(TextEngine::Render(run + std::to_string(++counter), settings));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(runs.size()));
    TextEngine::Reset();
}
BENCHMARK(BM_TextRender200ChangingRuns)->Unit(benchmark::kMillisecond);

}  // namespace
