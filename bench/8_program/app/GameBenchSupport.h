#pragma once

#include "AllocationCounter.h"
#include "FrameTiming.h"

#include "4_game/fight/admirals/ai/EnemyAdmiral.h"
#include "8_program/app/DiagnosticsWiring.h"
#include "8_program/app/GameComponents.h"
#include "8_program/app/StartupWiring.h"

#include "1_foundation/definitions/ConfigurationHolder.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/DataDirectories.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/FsmActionRegistry.h"
#include "1_foundation/engine/InputMapper.h"
#include "1_foundation/engine/ManualClock.h"
#include "1_foundation/engine/MixerSoundEngine.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/engine/StoredSettings.h"
#include "4_game/diagnostics/LocalBugReportService.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/FightController.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/root/RootScene.h"
#include "7_shell/frontend/debug/DebugShortcuts.h"

#include <unistd.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Velmora::App::GameBench {

// A copy of a committed data directory (profile, run, settings) in a scratch folder, gone with it.
class DataDirectoryCopy {
public:
    explicit DataDirectoryCopy(const std::filesystem::path& _fixture) {
        static int made = 0;
        path = std::filesystem::temp_directory_path() /
               ("velmora-bench-game-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
        std::error_code error;
        std::filesystem::remove_all(path, error);
        std::filesystem::create_directories(path, error);
        if (!_fixture.empty())
            std::filesystem::copy(_fixture, path, std::filesystem::copy_options::recursive, error);
        copied = !error;
    }
    ~DataDirectoryCopy() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    DataDirectoryCopy(const DataDirectoryCopy&) = delete;
    DataDirectoryCopy& operator=(const DataDirectoryCopy&) = delete;

    std::filesystem::path path;
    bool copied = false;
};

// The game as the executable starts it headless on a fixed step of 1/60 s, in this process: the
// shipped content and language packs, the sound mixer on SDL's dummy device, the saves and
// settings of a copy of `_fixture`, every component registered, the root scene loaded with its
// configuration, the game's services started, and a 1280 x 720 software renderer for the frames.
// Each Frame() is the engine's step, then the frame laid out and drawn when asked for.
class Game {
public:
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;

    explicit Game(const std::filesystem::path& _fixture) : data(_fixture) {
        Engine::PlatformLog::SetEcho(false);
        Fight::FightSideFactory::Register();
        Fight::AI::EnemyAdmiral::Register();
        Fight::FightController::SetRootEventSender(
            [](std::string_view _event) { Root::RootScene::TriggerEvent(_event); });
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        Engine::DataDirectories::SetOverride(data.path);
        // The settings are read from the fixture's folder, as a launch reads them: a store left in
        // memory by an earlier benchmark (read from another folder, without the data question's
        // answer) would put the consent question on screen and hold the menu back.
        Engine::StoredSettings::Reset();
        WireDiagnostics(bugReports);
        Engine::EngineSystems::Configure();
        Engine::InputMapper::Load();
        RegisterGameComponents();
        Engine::MixerOptions options;
        options.dummyDriver = true;
        std::string error;
        if (auto mixer = Engine::MixerSoundEngine::Open(options, error))
            Engine::SoundEngine::SetBackend(std::move(mixer));
        Engine::Device::SetScreenSize(WIDTH, HEIGHT);
        ApplyDeviceOptions(false);
    }
    ~Game() {
        loop.Shutdown();
        tickers.clear();
        services.clear();
        UnwireDiagnostics(bugReports);
        Fight::Battlefield::Clear();
        GameState::Reset();
        Root::RootScene::Reset();
        Platform::DebugShortcuts::ResetStatics();
        Engine::EngineSystems::ResetAll();
        // The next start registers the game's graph actions again, as a fresh process would.
        Engine::FsmActionRegistry::Reset();
        Engine::DataDirectories::Reset();
        Engine::ContentPaths::Reset();
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Loads the root scene and starts the services; false, with the reason, when the game would
    // refuse to start.
    bool Start(std::string& _why) {
        if (!data.copied) {
            _why = "the data directory fixture could not be copied";
            return false;
        }
        if (!Engine::SceneManager::LoadScene("scenes/Root").Ok()) {
            _why = "the root scene did not load";
            return false;
        }
        const auto* holder = Engine::SceneManager::FindFirstActive<ConfigurationHolder>();
        if (holder == nullptr || !holder->StartFaults().empty()) {
            _why = "the game's configuration did not load";
            return false;
        }
        services = StartGameServices();
        tickers = Engine::EngineSystems::Install(loop);
        return true;
    }

    // One frame, drawn into the software renderer when `_draw`, its costs added to `_cost` when
    // given.
    void Frame(bool _draw, FrameCost* _cost = nullptr) {
        const long long allocations = Bench::AllocationCount();
        const double start = ThreadSeconds();
        loop.Step();
        const double stepped = ThreadSeconds();
        backend.submitSeconds = 0.0;
        if (_draw) pass.Render();
        const double drawn = ThreadSeconds();
        if (_cost == nullptr) return;
        _cost->update += stepped - start;
        _cost->build += drawn - stepped - backend.submitSeconds;
        _cost->submit += backend.submitSeconds;
        _cost->allocations += Bench::AllocationCount() - allocations;
        ++_cost->frames;
    }

    // Frames until `_done` holds, at most `_limit`; the frames it took, or -1 when it never held.
    // `_beforeFrame`, when given, is called with each frame's number (from 1) before it is stepped,
    // for the input a player gives then.
    int FramesUntil(const std::function<bool()>& _done, int _limit, bool _draw = false,
                    FrameCost* _cost = nullptr, const std::function<void(int)>& _beforeFrame = {}) {
        for (int frame = 1; frame <= _limit; ++frame) {
            if (_beforeFrame) _beforeFrame(frame);
            Frame(_draw, _cost);
            if (_done()) return frame;
        }
        return -1;
    }

    // The engine's loop, for the tickers a replayed session adds as the executable does.
    Engine::EngineLoop& Loop() { return loop; }

private:
    DataDirectoryCopy data;
    Platform::LocalBugReportService bugReports;
    Engine::ManualClock clock{1.0f / 60.0f};
    Engine::EngineLoop loop{clock};
    std::vector<Engine::Subscription> tickers;
    std::vector<Engine::Subscription> services;

public:
    TimedBackend backend{WIDTH, HEIGHT};
    Engine::RenderPass pass{backend};
};

}  // namespace Velmora::App::GameBench
