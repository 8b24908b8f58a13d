#include "engine/ContentPaths.h"
#include "engine/DataDirectories.h"
#include "engine/EngineLoop.h"
#include "engine/EngineSystems.h"
#include "engine/LaunchOptions.h"
#include "engine/ManualClock.h"
#include "engine/PlatformLog.h"
#include "engine/SceneManager.h"
#include "tools/LogSpy.h"
#include "tools/ToolsComponents.h"

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

using namespace Velmora::Engine;

constexpr std::string_view RootSceneLayout = "scenes/Root";

// The content folder: --content-dir, else a "content" folder beside the folder of the executable
// (an installed game), else the one the build was made from.
std::filesystem::path FindContentDir(const LaunchOptions& options, const char* argv0) {
    if (!options.contentDir.empty()) return options.contentDir;
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0, ec);
    if (!ec) {
        const std::filesystem::path beside = exe.parent_path().parent_path() / "content";
        if (std::filesystem::is_directory(beside, ec)) return beside;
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
    if (options->version) {
        std::printf("velmora %s\n", VELMORA_VERSION);
        return 0;
    }

    ContentPaths::SetRoot(FindContentDir(*options, argv[0]));
    if (!options->dataDir.empty()) DataDirectories::SetOverride(options->dataDir);
    EngineSystems::Configure();
    Velmora::Tools::RegisterToolsComponents();
    std::int64_t frames = options->frames;
    if (!options->headless && frames < 0) {
        // Until the game has a window there is nothing to look at: show that the game starts,
        // step one frame and end, rather than spin unseen.
        PlatformLog::Write(LogType::Log, "velmora: there is no window yet; starting headless for one frame");
        frames = 1;
    }

    const SceneLoadResult root = SceneManager::LoadScene(RootSceneLayout);
    if (!root.Ok()) {
        // The layout reader has logged the cause, with the file and its position.
        std::fprintf(stderr, "velmora: the root scene \"%s\" did not load\n",
                     std::string(RootSceneLayout).c_str());
        SceneManager::Reset();
        return 1;
    }

    // The log spy keeps the history of errors for bug reports from the first scene on.
    Velmora::Log::LogSpy::Init();

    ManualClock clock(1.0f / 60.0f);
    EngineLoop loop(clock);
    const std::vector<Subscription> systems = EngineSystems::Install(loop);
    const Subscription stopCheck = loop.AddTicker(FramePhase::EarlyUpdate, [] {
        if (stopSignalled != 0) EngineLoop::RequestQuit();
    });
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    loop.Run(frames);
    loop.Shutdown();
    EngineSystems::ResetAll();
    return 0;
}
