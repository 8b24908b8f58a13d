// The whole game as the executable runs it, in this process: its start-up to the main menu, a frame
// of the command centre in a system, and the save and the load of a run late in a chapter. Each
// reports the allocations it makes (the shared operator new counter of bench/support).
#include "GameBenchSupport.h"

#include "4_game/gamestate/RunTestSupport.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/DataDirectories.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/InputElements.h"
#include "1_foundation/engine/InputEvent.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/SceneManager.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/save/SaveFileContainer.h"
#include "2_rules/save/SaveWriter.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "7_shell/commandcenter/CommandCenterController.h"
#include "7_shell/commandcenter/cutscenes/CS001Controller.h"
#include "7_shell/frontend/MainMenuControllerBehaviour.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace Velmora::App {
namespace {

using GameBench::FrameCost;
using GameBench::Game;

const std::filesystem::path APP_FIXTURES = VELMORA_APP_FIXTURE_DIR;
const std::filesystem::path LATE_RUN = VELMORA_BENCH_DATA_DIR "/LateRun";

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

// A first start plays the awakening's opening (nearly 90 s) before the menu comes up, unless the
// player skips it: Escape (the "Back" action of the intro's skip button) pressed once the button
// shows and takes input, and let go the next frame. The intro scene loads beside the menu a few
// frames into the start, more or fewer by how fast its assets come in, so a fixed frame would
// press it into nothing. Called before each frame.
class SkipTheOpening {
public:
    void BeforeFrame() {
        if (pressed) {
            if (!released) Push(false);
            released = true;
            return;
        }
        const auto* intro = Engine::SceneManager::FindFirstActive<Cutscenes::CS001Controller>();
        const Engine::Button* skip = intro == nullptr ? nullptr : intro->SkipButton();
        if (skip == nullptr || !skip->IsActiveAndEnabled() || !skip->IsInteractable()) return;
        Push(true);
        pressed = true;
    }

private:
    static void Push(bool _pressed) {
        Engine::InputEvent key;
        key.kind = Engine::InputEvent::Kind::Key;
        key.code = static_cast<int>(Engine::KeyCode::Escape);
        key.pressed = _pressed;
        Engine::Input::Push(key);
    }

    bool pressed = false;
    bool released = false;
};

// The committed data directories are in the development form (plain text); the game reads and
// writes them as a development build does.
struct DevelopmentSaves {
    DevelopmentSaves() { SaveFileContainer::SetDevelopmentFormOverride(true); }
    ~DevelopmentSaves() { SaveFileContainer::Reset(); }
};

// From nothing to a main menu that takes input, on a data directory with the data question
// answered and no profile yet (the tests' "FirstStart": the profile is made and written): the
// components registered, the root scene with the shipped configuration, definitions and language
// pack, the sound mixer, the root flow's start, the awakening's opening skipped by the player and
// the menu's opening. Reported per start: the frames it took at 60 a second, the thread's CPU time
// and the allocations.
void BM_StartToUsableMainMenu(benchmark::State& _state) {
    DevelopmentSaves saves;
    long long allocations = 0;
    double cpu = 0.0;
    int frames = 0;
    long long starts = 0;
    for (auto _ : _state) {
        const long long before = Bench::AllocationCount();
        const double start = GameBench::ThreadSeconds();
        int took = -1;
        {
            Game game(APP_FIXTURES / "FirstStart");
            std::string why;
            if (!game.Start(why)) {
                _state.SkipWithError(why.c_str());
                return;
            }
            SkipTheOpening skip;
            took = game.FramesUntil(MenuUsable(), 1200, false, nullptr, [&skip](int) { skip.BeforeFrame(); });
            cpu += GameBench::ThreadSeconds() - start;
            allocations += Bench::AllocationCount() - before;
            _state.PauseTiming();
        }
        _state.ResumeTiming();
        if (took < 0) {
            _state.SkipWithError("the main menu never took input");
            return;
        }
        frames = took;
        ++starts;
    }
    if (starts == 0) return;
    _state.counters["frames"] = frames;
    _state.counters["cpu ms"] = cpu * 1000.0 / static_cast<double>(starts);
    _state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(starts);
}
BENCHMARK(BM_StartToUsableMainMenu)->Unit(benchmark::kMillisecond)->Iterations(3);

// The command centre waiting in a system, drawn: the tests' "CrewAtNormalSun" (a run waiting at
// a spent sun with three officers on the bridge) continued from the main menu, left 10 s to
// settle, then one frame a measure: the engine's step (the bridge, its crew and lights, the space
// behind the glass, the HUD and the system view), the frame's layout and its drawing by the
// software renderer at 1280 x 720. Reported per frame in CPU milliseconds, with its allocations.
void BM_HubFrameInASystem(benchmark::State& _state) {
    DevelopmentSaves saves;
    Game game(APP_FIXTURES / "CrewAtNormalSun");
    std::string why;
    if (!game.Start(why)) {
        _state.SkipWithError(why.c_str());
        return;
    }
    if (game.FramesUntil(MenuUsable(), 1200) < 0) {
        _state.SkipWithError("the main menu never took input");
        return;
    }
    auto* menu = Engine::SceneManager::FindFirstActive<FrontEnd::MainMenuControllerBehaviour>();
    menu->ContinueGameButtonClick(false);
    const auto inTheHub = [] {
        return GameState::MainScene() == SceneName::Exploration &&
               Engine::SceneManager::FindFirstActive<CommandCenter::CommandCenterController>() != nullptr;
    };
    if (game.FramesUntil(inTheHub, 1200) < 0) {
        _state.SkipWithError("the run did not continue into the command centre");
        return;
    }
    for (int i = 0; i < 600; ++i) game.Frame(false);
    for (int i = 0; i < 30; ++i) game.Frame(true);
    SaveWriter::WaitUntilIdle();
    FrameCost cost;
    for (auto _ : _state) game.Frame(true, &cost);
    _state.counters["update ms"] = cost.PerFrameMs(cost.update);
    _state.counters["build ms"] = cost.PerFrameMs(cost.build);
    _state.counters["submit ms"] = cost.PerFrameMs(cost.submit);
    _state.counters["allocs/frame"] = cost.AllocationsPerFrame();
}
BENCHMARK(BM_HubFrameInASystem)->Unit(benchmark::kMillisecond)->Iterations(120);

// The late run of bench/8_program/app/data/LateRun held by the game over the shipped content, and its two
// documents in the release form in a scratch slot. The fixture is the chapter script's own run as
// its fourth leg (tests/8_program/app/data/ScriptedChapterSectorThree.json) saves it at sector 3's entrance,
// the chapter's last sector: two sectors crossed, two squadrons and two weapons, two officers, 15
// fuel, 211 scrap and 10 commandos.
class LateRun {
public:
    LateRun() : data(LATE_RUN) {
        Engine::PlatformLog::SetEcho(false);
        Engine::DataDirectories::SetOverride(data.path);
        SaveFileContainer::SetDevelopmentFormOverride(true);
        loaded = data.copied && GameState::LoadFromFiles() && GameState::CurrentRunState() != nullptr &&
                 GameState::CurrentRunState()->SectorNumber() == 3;
        SaveFileContainer::SetDevelopmentFormOverride(false);
        if (loaded) loaded = GameState::Save();
        SaveWriter::WaitUntilIdle();
    }
    ~LateRun() {
        SaveWriter::WaitUntilIdle();
        SaveFileContainer::Reset();
    }
    LateRun(const LateRun&) = delete;
    LateRun& operator=(const LateRun&) = delete;

    TestSupport::RunGame game;
    GameBench::DataDirectoryCopy data;
    bool loaded = false;
};

// Saving the late run as the game does after a change: both documents built from the live state,
// written to temporary files, read back, checked and put in place (waited for in the measure).
void BM_SaveLateRun(benchmark::State& _state) {
    LateRun run;
    if (!run.loaded) {
        _state.SkipWithError("the late run fixture did not load");
        return;
    }
    long long allocations = 0;
    long long saves = 0;
    for (auto _ : _state) {
        const long long before = Bench::AllocationCount();
        const bool saved = GameState::Save();
        SaveWriter::WaitUntilIdle();
        allocations += Bench::AllocationCount() - before;
        ++saves;
        if (!saved) {
            _state.SkipWithError("the late run was not saved");
            return;
        }
    }
    _state.counters["allocs/save"] = static_cast<double>(allocations) / static_cast<double>(saves);
}
BENCHMARK(BM_SaveLateRun)->Unit(benchmark::kMillisecond);

// Loading the late run as a continue does: both documents read, checked and promoted, and the
// profile and the run rebuilt over the content (definitions, battleship, sector graph).
void BM_LoadLateRun(benchmark::State& _state) {
    LateRun run;
    if (!run.loaded) {
        _state.SkipWithError("the late run fixture did not load");
        return;
    }
    long long allocations = 0;
    long long loads = 0;
    for (auto _ : _state) {
        const long long before = Bench::AllocationCount();
        const bool loaded = GameState::LoadFromFiles();
        allocations += Bench::AllocationCount() - before;
        ++loads;
        if (!loaded || GameState::CurrentRunState() == nullptr) {
            _state.SkipWithError("the late run did not load again");
            return;
        }
    }
    _state.counters["allocs/load"] = static_cast<double>(allocations) / static_cast<double>(loads);
}
BENCHMARK(BM_LoadLateRun)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Velmora::App
