#include "4_game/fight/admirals/ai/EnemyAdmiral.h"
#include "8_program/app/ContentCheckCommand.h"
#include "8_program/app/DiagnosticsWiring.h"
#include "8_program/app/GameComponents.h"
#include "8_program/app/ReplayAim.h"
#include "8_program/app/ReplaySteps.h"
#include "8_program/app/ScreenReport.h"
#include "8_program/app/ShippedFiles.h"
#include "8_program/app/StartupWiring.h"
#include "BuildManifestText.h"

#include "1_foundation/definitions/ConfigurationHolder.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/DataDirectories.h"
#include "1_foundation/engine/DateTime.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/FramePacer.h"
#include "1_foundation/engine/GuidSource.h"
#include "1_foundation/engine/IFrameClock.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/InputMapper.h"
#include "1_foundation/engine/InputRecorder.h"
#include "1_foundation/engine/InputScript.h"
#include "1_foundation/engine/InputScriptPlayer.h"
#include "1_foundation/engine/LaunchOptions.h"
#include "1_foundation/engine/LayoutReport.h"
#include "1_foundation/engine/ManualClock.h"
#include "1_foundation/engine/MixerSoundEngine.h"
#include "1_foundation/engine/RealClock.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SdlInputSource.h"
#include "1_foundation/engine/SdlWindowBackend.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/engine/SoundLog.h"
#include "1_foundation/engine/TextLegibilityReport.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/UnseededRandom.h"
#include "1_foundation/engine/WindowSettings.h"
#include "1_foundation/ui/ActiveInputDevice.h"
#include "2_rules/save/SaveFiles.h"
#include "2_rules/save/SaveWriter.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/FightController.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/root/RootScene.h"
#include "7_shell/frontend/UrlOpener.h"
#include "7_shell/frontend/debug/BuildManifest.h"
#include "7_shell/frontend/debug/DebugShortcuts.h"

#include <SDL.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

using namespace Velmora::Engine;

constexpr std::string_view RootSceneLayout = "scenes/Root";
// Where a replay's calendar clock starts when its script names no moment.
constexpr std::string_view kReplayClockStart = "2027-01-01T09:00:00Z";

// The content folder: --content-dir, else the installed game's, found from the executable's own
// folder (P/bin/velmora reads P/share/velmora; a folder copied whole keeps "content" beside
// "bin"), else the one the build was made from. The working directory plays no part.
std::filesystem::path FindContentDir(const LaunchOptions& options, const char* argv0) {
    if (!options.contentDir.empty()) return options.contentDir;
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0, ec);
    if (!ec) {
        const std::filesystem::path prefix = exe.parent_path().parent_path();
        for (const std::filesystem::path& installed : {prefix / "share" / "velmora", prefix / "content"}) {
            if (std::filesystem::is_directory(installed / "scenes", ec)) return installed;
        }
    }
    return VELMORA_CONTENT_DIR;
}

// Ctrl-C and termination end the game after the current frame, like a quit from the game. The
// handler only sets a flag; the frame turns it into a quit request.
volatile std::sig_atomic_t stopSignalled = 0;
extern "C" void OnStopSignal(int) {
    stopSignalled = 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    std::string error;
    const auto options = LaunchOptions::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "velmora: %s\n%s", error.c_str(), LaunchOptions::Usage().c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", LaunchOptions::Usage().c_str());
        return 0;
    }
    if (options->version) {
        std::printf("velmora %s\n", VELMORA_VERSION);
        return 0;
    }
    // Every path is checked before the first frame, so a run never ends by losing its output.
    if (!options->CheckPaths(error)) {
        std::fprintf(stderr, "velmora: %s\n", error.c_str());
        return 2;
    }
    // A content author's check of a content folder: nothing is played.
    if (options->checkContent) {
        return Velmora::App::ContentCheckCommand::Run(
            options->checkContentDir.empty() ? FindContentDir(*options, argv[0]) : options->checkContentDir);
    }

    // The battleship states build their docks and deployables through the fight side.
    Velmora::Fight::FightSideFactory::Register();
    // The fight scene's enemy is the AI, and its hand-overs go to the root flow.
    Velmora::Fight::AI::EnemyAdmiral::Register();
    Velmora::Fight::FightController::SetRootEventSender(
        [](std::string_view _event) { Velmora::Root::RootScene::TriggerEvent(_event); });

    // A stop asked for while the game starts (loading the root scene and its configuration) ends
    // it after its first frame, as a stop during play does.
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    ContentPaths::SetRoot(FindContentDir(*options, argv[0]));
    if (!options->dataDir.empty()) DataDirectories::SetOverride(options->dataDir);
    // Bug reports stay on this machine, in the data directory; a save error files its own.
    Velmora::Platform::LocalBugReportService bugReports;
    Velmora::App::WireDiagnostics(bugReports);
    // A script to replay is checked before anything starts, so a broken one costs no start-up.
    std::unique_ptr<InputScriptPlayer> scriptPlayer;
    std::unique_ptr<Velmora::App::ReplaySteps> replaySteps;
    DateTime replayClockStart;
    if (!options->replay.empty()) {
        std::vector<std::string> scriptErrors;
        auto script = InputScript::Load(options->replay, scriptErrors);
        if (!script) {
            for (const std::string& e : scriptErrors) std::fprintf(stderr, "velmora: %s\n", e.c_str());
            return 2;
        }
        if (!Velmora::App::ReplaySteps::Validate(*script, options->replay.string(), scriptErrors)) {
            for (const std::string& e : scriptErrors) std::fprintf(stderr, "velmora: %s\n", e.c_str());
            return 2;
        }
        replaySteps = std::make_unique<Velmora::App::ReplaySteps>(script->steps);
        // The dates the saves keep (unlocks, save stamps) follow a calendar clock of the replay's
        // own: from the script's moment, one fixed step a frame.
        replayClockStart = script->clock.value_or(*DateTime::ParseIso(kReplayClockStart));
        DateTime::SetNowOverride(replayClockStart);
        scriptPlayer = std::make_unique<InputScriptPlayer>(std::move(*script));
        scriptPlayer->SetAimer(&Velmora::App::ReplayAim::Aim);
        // A replayed session draws the same cosmetic picks (officers' idle variants, particle
        // jitter) every time it is played, so two plays of one script draw the same frames.
        UnseededRandom::Seed(1);
        // The identifiers units keep in the saves, likewise.
        GuidSource::Seed(1);
    }
    EngineSystems::Configure();
    // The files the game ships with are read first (the input configuration and the font table
    // load for good here): a damaged one keeps the game from starting, before any save is read.
    if (const std::vector<std::string> faults = Velmora::App::ShippedFiles::Check(); !faults.empty()) {
        std::fprintf(stderr, "velmora: a file the game ships with is damaged; the game cannot start\n");
        for (const std::string& fault : faults) std::fprintf(stderr, "velmora:   %s\n", fault.c_str());
        return 1;
    }
    // Hints, focus, the fight's pad commands and lessons follow the device the player last used; it
    // listens first, so whatever a frame's events drive already knows the device they came from.
    const Subscription inputDevice = Velmora::UI::ActiveInputDevice::Install();
    Velmora::App::RegisterGameComponents();
    Velmora::Platform::BuildManifest::SetManifestText(VELMORA_BUILD_MANIFEST);

    // Where frames go: off-screen for a screenshot, a window by default, nowhere when headless.
    const WindowSettings windowSettings;
    std::int64_t frames = options->frames;
    std::unique_ptr<SoftwareRenderBackend> offscreen;
    std::unique_ptr<SdlWindowBackend> window;
    if (!options->screenshot.empty() || !options->shots.empty()) {
        offscreen = std::make_unique<SoftwareRenderBackend>(windowSettings.width, windowSettings.height);
        if (frames < 0) frames = 1;
    } else if (!options->headless) {
        window = std::make_unique<SdlWindowBackend>();
        if (!window->Open(windowSettings, error)) {
            std::fprintf(stderr, "velmora: %s; running headless instead (Ctrl-C ends the game)\n",
                         error.c_str());
            window.reset();
        }
    }
    // With a window, allowed addresses go to the desktop's opener (SDL passes the address as one
    // argument to it, never through a shell); headless, they are only logged.
    if (window) {
        Velmora::FrontEnd::UrlOpener::SetLauncher([](const std::string& _address) {
            if (SDL_OpenURL(_address.c_str()) != 0)
                std::fprintf(stderr, "velmora: cannot open %s: %s\n", _address.c_str(), SDL_GetError());
        });
    }
    // A window's devices feed the game unless a script plays instead.
    std::unique_ptr<SdlInputSource> deviceInput;
    if (window) {
        deviceInput = std::make_unique<SdlInputSource>();
        if (!scriptPlayer) window->SetInputSink(deviceInput.get());
    }
    // Sound goes to the system's audio device with a window, to SDL's dummy device otherwise: a
    // headless run needs no sound card.
    if (!options->soundLog.empty() && !SoundLog::Open(options->soundLog, error)) {
        std::fprintf(stderr, "velmora: %s\n", error.c_str());
        return 2;
    }
    MixerOptions soundOptions;
    soundOptions.dummyDriver = !window;
    // A replay plays the same sounds on the same frames every time, as it draws the same frames.
    soundOptions.repeatable = scriptPlayer != nullptr;
    if (auto mixer = MixerSoundEngine::Open(soundOptions, error)) {
        SoundEngine::SetBackend(std::move(mixer));
    } else {
        std::fprintf(stderr, "velmora: %s; the game plays without sound\n", error.c_str());
    }
    IRenderBackend* backend = window ? static_cast<IRenderBackend*>(window.get()) : offscreen.get();
    // A headless game has the window's size, so a replay plays the same with or without a screenshot
    // (its pointer positions land on the same controls).
    if (backend != nullptr) {
        Device::SetScreenSize(backend->Width(), backend->Height());
    } else {
        Device::SetScreenSize(windowSettings.width, windowSettings.height);
    }
    // The stored frame limit, window size and volumes apply before the first screen.
    Velmora::App::ApplyDeviceOptions(window != nullptr);

    const SceneLoadResult root = SceneManager::LoadScene(RootSceneLayout);
    if (!root.Ok()) {
        // The layout reader has logged the cause, with the file and its position.
        std::fprintf(stderr, "velmora: the root scene \"%s\" did not load\n",
                     std::string(RootSceneLayout).c_str());
        SceneManager::Reset();
        return 1;
    }
    // Nothing of the game works without its configuration and databases: refuse to start rather
    // than judge the player's saves against a configuration that is not there.
    const auto* configurationHolder = SceneManager::FindFirstActive<Velmora::ConfigurationHolder>();
    if (configurationHolder == nullptr || !configurationHolder->StartFaults().empty()) {
        std::fprintf(stderr, "velmora: the game's configuration did not load; the game cannot start\n");
        if (configurationHolder == nullptr)
            std::fprintf(stderr, "velmora:   the root scene has no configuration\n");
        if (configurationHolder != nullptr) {
            for (const std::string& fault : configurationHolder->StartFaults())
                std::fprintf(stderr, "velmora:   %s\n", fault.c_str());
            for (const std::string& loadError : configurationHolder->FirstLoadErrors())
                std::fprintf(stderr, "velmora:   %s\n", loadError.c_str());
        }
        SceneManager::Reset();
        return 1;
    }

    const std::vector<Subscription> gameServices = Velmora::App::StartGameServices();

    // The window runs on the wall clock; headless and off-screen runs on a fixed step.
    ManualClock fixedClock(1.0f / 60.0f);
    RealClock wallClock;
    IFrameClock& clock = window ? static_cast<IFrameClock&>(wallClock) : fixedClock;
    EngineLoop loop(clock);
    FramePacer pacer(60);
    // The window's events are polled first, so the frame's input includes them.
    std::vector<Subscription> tickers;
    if (window) {
        SdlWindowBackend* w = window.get();
        tickers.push_back(loop.AddTicker(FramePhase::EarlyUpdate, [w] { w->PollEvents(); }));
    }
    for (Subscription& ticker : EngineSystems::Install(loop)) tickers.push_back(std::move(ticker));
    if (scriptPlayer) {
        tickers.push_back(Input::AddSource(*scriptPlayer));
        tickers.push_back(loop.AddTicker(FramePhase::EarlyUpdate, [&scriptPlayer, replayClockStart] {
            DateTime::SetNowOverride(
                replayClockStart.AddTicks(scriptPlayer->Frame() * DateTime::ticksPerSecond / 60));
        }));
        // A replay saves the same documents however fast its frames go: the saves handed to the
        // writer during a frame are written by its end. (A save still waiting for the writer gives
        // way to a newer one, so on fast frames a backup, "_previous", would skip a save.)
        tickers.push_back(
            loop.AddTicker(FramePhase::EndOfFrame, [] { Velmora::SaveWriter::WaitUntilIdle(); }));
        // Nor does what waits on a save (the game menu's save and quit) go on at another frame
        // when the writer's thread is slow to run.
        Velmora::SaveFiles::SetWaitsForWrites(true);
    }
    // The script's steps are checked once their frame is over, and its wait polled; the first that
    // does not match (or an entry aimed at an object not there) ends the replay, so the last frame
    // drawn is the one that went wrong.
    if (replaySteps) {
        tickers.push_back(loop.AddTicker(FramePhase::EndOfFrame, [&replaySteps, &scriptPlayer] {
            std::vector<std::string> report;
            std::vector<std::string> held;
            const bool matched =
                replaySteps->CheckFrame(scriptPlayer->Frame() - 1, *scriptPlayer, report, held);
            for (const std::string& line : held) std::printf("%s\n", line.c_str());
            if (matched) return;
            for (const std::string& line : report) std::fprintf(stderr, "%s\n", line.c_str());
            EngineLoop::RequestQuit();
        }));
    }
    InputRecorder recorder;
    if (!options->record.empty()) recorder.Start();
    tickers.push_back(loop.AddTicker(FramePhase::EarlyUpdate, [] {
        if (stopSignalled != 0) EngineLoop::RequestQuit();
    }));
    tickers.push_back(Device::OnQuitRequested().Subscribe([] { EngineLoop::RequestQuit(); }));
    std::optional<RenderPass> pass;
    if (backend != nullptr) {
        pass.emplace(*backend);
        // Off-screen only the last frame is kept, so only that one is drawn (after the loop).
        if (window) tickers.push_back(pass->Install(loop));
        // A bug report's screenshot: the window's last frame drawn again in memory, or off-screen
        // the scene drawn now. A headless game takes none.
        SoftwareRenderBackend* target = offscreen.get();
        RenderPass* drawn = &*pass;
        bugReports.SetFrameSource([target, drawn, backend]() -> std::optional<Image> {
            if (target != nullptr) {
                drawn->Render();
                return target->Target();
            }
            Image frame(backend->Width(), backend->Height());
            SoftwareRenderBackend::Draw(frame, drawn->LastFrame());
            return frame;
        });
    }
    // Draws the scene now off-screen to `png`, measures its texts to `textReport` and checks its
    // layout to `layoutReport` (each when not empty) while the scenes that drew it are still loaded.
    // False when a file cannot be written.
    const auto writeFrame = [&pass, &offscreen](const std::string& what, const std::filesystem::path& png,
                                                const std::filesystem::path& textReport,
                                                const std::filesystem::path& layoutReport) {
        std::string writeError;
        pass->Render();
        bool written = true;
        if (offscreen->SaveScreenshot(png, writeError)) {
            std::printf("velmora: wrote %s to %s\n", what.c_str(), png.string().c_str());
        } else {
            std::fprintf(stderr, "velmora: %s\n", writeError.c_str());
            written = false;
        }
        if (!textReport.empty()) {
            const TextLegibilityReport texts = CheckTextLegibility(pass->LastFrame(), offscreen->Target());
            std::ofstream report(textReport, std::ios::trunc);
            report << texts.ToJson().dump(2) << "\n";
            if (report) {
                std::printf(
                    "velmora: measured %d texts of the frame, %zu short of the art direction, in %s\n",
                    texts.runsChecked, texts.findings.size(), textReport.string().c_str());
            } else {
                std::fprintf(stderr, "velmora: cannot write the text report %s\n",
                             textReport.string().c_str());
                written = false;
            }
        }
        if (!layoutReport.empty()) {
            const LayoutReport layout = CheckLayout(pass->LastFrame());
            std::ofstream report(layoutReport, std::ios::trunc);
            report << layout.ToJson().dump(2) << "\n";
            if (report) {
                std::printf("velmora: checked the layout of %d elements of the frame, %zu faults, in %s\n",
                            layout.elementsChecked, layout.findings.size(), layoutReport.string().c_str());
            } else {
                std::fprintf(stderr, "velmora: cannot write the layout report %s\n",
                             layoutReport.string().c_str());
                written = false;
            }
        }
        return written;
    };
    // Frames drawn on the way, each once its frame is over, so one replay takes all its pictures.
    std::size_t nextShot = 0;
    bool shotsWritten = true;
    if (!options->shots.empty()) {
        tickers.push_back(loop.AddTicker(FramePhase::EndOfFrame, [&] {
            while (nextShot < options->shots.size() && options->shots[nextShot].frame <= Time::FrameCount()) {
                const LaunchOptions::Shot& shot = options->shots[nextShot++];
                if (shot.frame != Time::FrameCount()) continue;
                shotsWritten = writeFrame("frame " + std::to_string(shot.frame), shot.file,
                                          LaunchOptions::TextReportOf(shot.file),
                                          LaunchOptions::LayoutReportOf(shot.file)) &&
                               shotsWritten;
            }
        }));
    }
    // A game that runs until it quits keeps to its frame rate; a fixed number of frames (tests,
    // screenshots) runs as fast as it can.
    if (!window && frames < 0)
        tickers.push_back(loop.AddTicker(FramePhase::EndOfFrame, [&pacer] { pacer.Wait(); }));
    if (window) {
        SdlWindowBackend* w = window.get();
        tickers.push_back(loop.AddTicker(FramePhase::EndOfFrame, [w] { w->WaitForNextFrame(); }));
        tickers.push_back(w->OnMinimizedChanged().Subscribe(
            [&loop](bool minimized) { loop.SetApplicationPaused(minimized); }));
    }
    loop.Run(frames);
    // A run of a set number of frames (tests, screenshots) says where it ended: on which screen,
    // and at which frame when the game quit before its frames ran out.
    if (frames >= 0) {
        std::printf("velmora: frame %lld, %s\n", static_cast<long long>(Time::FrameCount()),
                    Velmora::App::DescribeScreen().c_str());
        if (const std::string fight = Velmora::App::DescribeFight(); !fight.empty())
            std::printf("velmora: %s\n", fight.c_str());
    }

    SoundLog::Close();
    // A save still waiting for its delay is written before the game goes.
    if (Velmora::GameState::DelayedSaveTween().IsActive()) Velmora::GameState::DelayedSaveTween().Complete();

    int status = 0;
    if (replaySteps) {
        const std::vector<std::string> unreached =
            replaySteps->Unreached(scriptPlayer->Frame() - 1, *scriptPlayer);
        for (const std::string& line : unreached) std::fprintf(stderr, "%s\n", line.c_str());
        if (replaySteps->Failed() || !unreached.empty()) status = 3;
    }
    if (!Velmora::Root::RootScene::StartupFailure().empty()) {
        std::fprintf(stderr, "velmora: %s\n", Velmora::Root::RootScene::StartupFailure().c_str());
        status = 1;
    }
    // A shot whose frame the game never reached (it quit before) is not drawn: say so.
    for (std::size_t i = nextShot; i < options->shots.size(); ++i) {
        std::fprintf(stderr, "velmora: frame %lld was not reached; %s is not drawn\n",
                     static_cast<long long>(options->shots[i].frame),
                     options->shots[i].file.string().c_str());
        shotsWritten = false;
    }
    if (!shotsWritten && status == 0) status = 1;
    if (offscreen && !options->screenshot.empty() &&
        !writeFrame("the last frame", options->screenshot, options->textReport, options->layoutReport))
        status = 1;
    if (recorder.Recording()) {
        recorder.Stop();
        if (recorder.Script().Save(options->record, error)) {
            std::printf("velmora: wrote the session's input to %s\n", options->record.string().c_str());
        } else {
            std::fprintf(stderr, "velmora: cannot write the input script %s: %s\n",
                         options->record.string().c_str(), error.c_str());
            status = 1;
        }
    }
    loop.Shutdown();
    tickers.clear();
    Velmora::App::UnwireDiagnostics(bugReports);
    pass.reset();
    // A fight still up at the end goes now, while the pools its grid and units use are alive.
    Velmora::Fight::Battlefield::Clear();
    Velmora::GameState::Reset();
    Velmora::Root::RootScene::Reset();
    Velmora::Platform::DebugShortcuts::ResetStatics();
    EngineSystems::ResetAll();
    if (window) window->SetInputSink(nullptr);
    deviceInput.reset();
    if (window) window->Close();
    return status;
}
