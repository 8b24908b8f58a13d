// Random play over many seeds, the executable as a player starts it: each session is seeded input
// (RandomPlay) on a fresh profile or on a saved run. Besides its time, each reports the assertion,
// error and exception lines the session logged ("faults", each printed once on stderr with its
// seed, so a seed that trips something can be kept as a test), whether the executable ended by
// itself ("crashed" otherwise) and whether its saves load again ("unloadable").
#include "8_program/app/ExecutableRun.h"
#include "8_program/app/RandomPlay.h"

#include "1_foundation/engine/FilesTestSupport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace Velmora::App {
namespace {

using Testing::RandomPlay;
using Testing::RunRequest;
using Testing::RunResult;
using Testing::RunVelmora;
using Testing::UnexplainedFaults;

constexpr int kFrames = 6000;
constexpr const char* kFixtures[] = {"FirstStart", "WithRun", "AtKaus", "AtAnAmbush"};

// range(0): the seed; range(1): the fixture's index in kFixtures.
void BM_RandomPlaySession(benchmark::State& _state) {
    const auto seed = static_cast<std::uint32_t>(_state.range(0));
    const char* fixture = kFixtures[_state.range(1)];
    double faults = 0.0;
    double crashed = 0.0;
    double unloadable = 0.0;
    for (auto _ : _state) {
        _state.PauseTiming();
        Engine::Testing::ScratchDir folder;
        const std::filesystem::path data = folder.Path() / "data";
        std::filesystem::copy(std::filesystem::path(VELMORA_APP_FIXTURE_DIR) / fixture, data,
                              std::filesystem::copy_options::recursive);
        const std::filesystem::path script = folder.Path() / "script.json";
        RandomPlay::Script(seed, kFrames).Save(script);
        _state.ResumeTiming();
        RunRequest session;
        session.args = {"--headless", "--frames",   std::to_string(kFrames), "--replay", script.string(),
                        "--data-dir", data.string()};
        const RunResult run = RunVelmora(session, folder.Path());
        _state.PauseTiming();
        if (run.exitCode != 0) crashed += 1.0;
        for (const std::string& line : UnexplainedFaults(run)) {
            faults += 1.0;
            std::fprintf(stderr, "seed %u on %s: %s\n", seed, fixture, line.c_str());
        }
        RunRequest reload;
        reload.args = {"--headless", "--frames", "200", "--data-dir", data.string()};
        const RunResult again = RunVelmora(reload, folder.Path());
        if (again.err.find("LoadSaveStateError") != std::string::npos ||
            again.err.find("LoadRunStateError") != std::string::npos)
            unloadable += 1.0;
        _state.ResumeTiming();
    }
    _state.counters["faults"] = faults;
    _state.counters["crashed"] = crashed;
    _state.counters["unloadable"] = unloadable;
}
BENCHMARK(BM_RandomPlaySession)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 24, 1), {0, 1, 2, 3}})
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
}  // namespace Velmora::App
