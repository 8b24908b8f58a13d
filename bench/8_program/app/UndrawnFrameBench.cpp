// Frames of a late run that are stepped and not drawn, as headless runs (the tests, replays) step
// most of theirs: the command centre waiting at the chapter's last sector, and a fight there.
// Reported per frame in CPU milliseconds of the engine's step, with its allocations.
#include "GameBenchSupport.h"

#include "8_program/app/ReplayAim.h"
#include "8_program/app/ReplaySteps.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/engine/GuidSource.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/InputScript.h"
#include "1_foundation/engine/InputScriptPlayer.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/UnseededRandom.h"
#include "2_rules/save/SaveFileContainer.h"
#include "2_rules/save/SaveWriter.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/gamestate/GameState.h"
#include "7_shell/commandcenter/CommandCenterController.h"
#include "7_shell/frontend/MainMenuControllerBehaviour.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::App {
namespace {

using GameBench::FrameCost;
using GameBench::Game;

const std::filesystem::path APP_FIXTURES = VELMORA_APP_FIXTURE_DIR;
const std::filesystem::path LATE_RUN = VELMORA_BENCH_DATA_DIR "/LateRun";

// The committed data directories are in the development form (plain text).
struct DevelopmentSaves {
    DevelopmentSaves() { SaveFileContainer::SetDevelopmentFormOverride(true); }
    ~DevelopmentSaves() { SaveFileContainer::Reset(); }
};

// The main menu takes input once the blocker of its opening has come and gone.
class MenuUsable {
public:
    bool operator()() {
        const auto* menu = Engine::SceneManager::FindFirstActive<FrontEnd::MainMenuControllerBehaviour>();
        if (menu == nullptr) return false;
        if (menu->ClickBlockerOn()) blocked = true;
        return blocked && !menu->ClickBlockerOn();
    }

private:
    bool blocked = false;
};

bool InTheHub() {
    return GameState::MainScene() == SceneName::Exploration &&
           Engine::SceneManager::FindFirstActive<CommandCenter::CommandCenterController>() != nullptr;
}

void Report(benchmark::State& _state, const FrameCost& _cost) {
    _state.counters["update ms"] = _cost.PerFrameMs(_cost.update);
    _state.counters["allocs/frame"] = _cost.AllocationsPerFrame();
}

// The late run of bench/8_program/app/data/LateRun (the chapter script's run at sector 3's
// entrance, its officers on the bridge) continued from the main menu and left 10 s to settle in
// the command centre, then one undrawn frame a measure: the bridge, its crew and lights, the space
// behind the glass, the HUD, the system view, and the pointer cast through the canvases.
void BM_UndrawnLateRunHubFrame(benchmark::State& _state) {
    DevelopmentSaves saves;
    Game game(LATE_RUN);
    std::string why;
    if (!game.Start(why)) {
        _state.SkipWithError(why.c_str());
        return;
    }
    if (game.FramesUntil(MenuUsable(), 1200) < 0) {
        _state.SkipWithError("the main menu never took input");
        return;
    }
    Engine::SceneManager::FindFirstActive<FrontEnd::MainMenuControllerBehaviour>()->ContinueGameButtonClick(
        false);
    if (game.FramesUntil(InTheHub, 1200) < 0) {
        _state.SkipWithError("the late run did not continue into the command centre");
        return;
    }
    for (int i = 0; i < 600; ++i) game.Frame(false);
    SaveWriter::WaitUntilIdle();
    FrameCost cost;
    for (auto _ : _state) game.Frame(false, &cost);
    Report(_state, cost);
}
BENCHMARK(BM_UndrawnLateRunHubFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

// The chapter script's sixth leg (tests/8_program/app/data/ScriptedChapterBlockade.json) replayed
// from its fixture "AtKaus" as the executable replays it (the script's input and waits, its fixed
// cosmetic draws, the saves written by the end of their frame) until the mercenary blockade's
// fight runs, then one undrawn frame of that fight a measure while the script plays on: the
// battlefield, both battleships and their HUDs, the squadrons and the weapons' fire, the enemy
// admiral, and the pointer cast through the canvases and the battlefield.
void BM_UndrawnLateRunFightFrame(benchmark::State& _state) {
    DevelopmentSaves saves;
    std::vector<std::string> errors;
    const std::filesystem::path scriptFile = APP_FIXTURES / "ScriptedChapterBlockade.json";
    std::optional<Engine::InputScript> script = Engine::InputScript::Load(scriptFile, errors);
    if (!script || !ReplaySteps::Validate(*script, scriptFile.string(), errors)) {
        _state.SkipWithError("the blockade script did not load");
        return;
    }
    ReplaySteps steps(script->steps);
    Engine::InputScriptPlayer player(std::move(*script));
    player.SetAimer(&ReplayAim::Aim);
    Engine::UnseededRandom::Seed(1);
    Engine::GuidSource::Seed(1);
    Game game(APP_FIXTURES / "AtKaus");
    std::string why;
    if (!game.Start(why)) {
        _state.SkipWithError(why.c_str());
        return;
    }
    const Engine::Subscription input = Engine::Input::AddSource(player);
    const Engine::Subscription written =
        game.Loop().AddTicker(Engine::FramePhase::EndOfFrame, [] { SaveWriter::WaitUntilIdle(); });
    bool failed = false;
    const Engine::Subscription checks =
        game.Loop().AddTicker(Engine::FramePhase::EndOfFrame, [&steps, &player, &failed] {
            std::vector<std::string> report;
            std::vector<std::string> held;
            if (!steps.CheckFrame(player.Frame() - 1, player, report, held)) failed = true;
        });
    const auto fightRuns = [&failed] {
        return failed || (GameState::MainScene() == SceneName::Fight && Fight::Battlefield::HasInstance() &&
                          !Fight::Battlefield::IsPaused());
    };
    if (game.FramesUntil(fightRuns, 12000) < 0 || failed) {
        _state.SkipWithError("the replay did not reach the blockade's fight");
        return;
    }
    // Into the fight, the squadrons out and the weapons firing.
    for (int i = 0; i < 300 && !failed; ++i) game.Frame(false);
    FrameCost cost;
    for (auto _ : _state) game.Frame(false, &cost);
    if (failed || GameState::MainScene() != SceneName::Fight) {
        _state.SkipWithError("the replay left the fight while it was measured");
        return;
    }
    Report(_state, cost);
}
BENCHMARK(BM_UndrawnLateRunFightFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
}  // namespace Velmora::App
