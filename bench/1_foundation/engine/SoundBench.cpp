#include <benchmark/benchmark.h>

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Files.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/MixerSoundEngine.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/SoundEngine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Velmora::Engine;

// A busy frame: 200 links posted at once through the game's own table on SDL's dummy device, then
// the frame's update. Cooldowns, voice limits and the mixer's channels decide which of them sound.
void BM_SoundPost200LinksInOneFrame(benchmark::State& state) {
    PlatformLog::SetEcho(false);
    ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    MixerOptions options;
    options.dummyDriver = true;
    std::string error;
    std::unique_ptr<MixerSoundEngine> mixer = MixerSoundEngine::Open(options, error);
    if (!mixer) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<std::uint32_t> links;
    const auto text = Files::ReadAllText(ContentPaths::Resolve("Wwise/WwiseEventLinks"));
    const auto table = text ? ParseJson(*text, "WwiseEventLinks.json") : std::nullopt;
    if (table) {
        for (const Json& row : (*table)["descriptors"])
            links.push_back(SoundEngine::IdFromName(row.value("wwiseEvent", "")));
    }
    if (links.empty()) {
        state.SkipWithError("no links in the content");
        return;
    }
    double now = 0.0;
    std::size_t next = 0;
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i) {
            benchmark::DoNotOptimize(mixer->PostEvent(links[next], 1));
            next = (next + 7) % links.size();
        }
        mixer->Update(now += 1.0 / 60.0);
    }
    mixer.reset();
    ContentPaths::Reset();
}
BENCHMARK(BM_SoundPost200LinksInOneFrame)->Unit(benchmark::kMicrosecond);

// The frame of a music change: the game's bridge music asked for, then the fight's, each time a
// track not yet decoded (it decodes on a worker, so the frame only pays for starting it). The
// decode is waited for outside the measure.
void BM_SoundMusicChangeFrame(benchmark::State& state) {
    PlatformLog::SetEcho(false);
    ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    MixerOptions options;
    options.dummyDriver = true;
    std::string error;
    std::unique_ptr<MixerSoundEngine> mixer = MixerSoundEngine::Open(options, error);
    if (!mixer) {
        state.SkipWithError(error.c_str());
        return;
    }
    const char* states[] = {"CommandCenterMusicNormal", "FightRegular"};
    double now = 0.0;
    int next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mixer->PostEvent(states[next], 1));
        mixer->Update(now += 1.0 / 60.0);
        state.PauseTiming();
        mixer->FinishDecoding();
        // The previous track fades out and is let go, so the next change decodes afresh.
        mixer->Update(now += 10.0);
        next = 1 - next;
        state.ResumeTiming();
    }
    mixer.reset();
    ContentPaths::Reset();
}
// A fixed count: the untimed decode is most of each iteration, so the library's own estimate,
// which only sees the timed part, would run it for many minutes.
BENCHMARK(BM_SoundMusicChangeFrame)->Unit(benchmark::kMicrosecond)->Iterations(40);

}  // namespace
