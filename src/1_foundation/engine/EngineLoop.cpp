/*
 * Drives the game frame by frame. Run repeats Step until a quit or the frame limit, and Step
 * raises the phases' tickers around the scene steps in a fixed order. The quit flag and the
 * shutdown event are shared by the process, while tickers and pause state belong to one loop. Run
 * does not call Shutdown; that is left to its caller.
 */
#include "1_foundation/engine/EngineLoop.h"

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Time.h"

#include <exception>
#include <string>

namespace Velmora::Engine {

namespace {

bool& QuitFlag() {
    static bool quit = false;
    return quit;
}

}  // namespace

Subscription EngineLoop::AddTicker(FramePhase phase, std::function<void()> ticker) {
    // The phase's value is the array index, so a new phase needs a larger phases_ array.
    return phases_[static_cast<std::size_t>(phase)].Subscribe([ticker = std::move(ticker)] {
        try {
            ticker();
        } catch (const std::exception& e) {
            PlatformLog::Write(LogType::Exception, e.what(), "frame ticker");
        } catch (...) {
            PlatformLog::Write(LogType::Exception, "unknown exception", "frame ticker");
        }
    });
}

void EngineLoop::Step() {
    const float delta = clock_.NextDelta();
    Time::BeginFrame(delta, clock_.LastRealDelta());
    phases_[static_cast<std::size_t>(FramePhase::EarlyUpdate)].Raise();
    SceneManager::StepUpdate();
    phases_[static_cast<std::size_t>(FramePhase::PostUpdate)].Raise();
    SceneManager::StepLateUpdate();
    phases_[static_cast<std::size_t>(FramePhase::Render)].Raise();
    phases_[static_cast<std::size_t>(FramePhase::EndOfFrame)].Raise();
    SceneManager::EndFrame();
}

std::int64_t EngineLoop::Run(std::int64_t maxFrames) {
    std::int64_t frames = 0;
    // Quit is checked between frames, so a frame under way is completed; a quit already pending
    // gives 0 frames.
    while (!QuitRequested() && (maxFrames < 0 || frames < maxFrames)) {
        Step();
        ++frames;
    }
    return frames;
}

void EngineLoop::SetApplicationPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    SceneManager::SendApplicationPause(paused);
}

void EngineLoop::Shutdown() {
    if (shutDown_) return;
    // Set before the hooks run, so a hook that calls Shutdown again returns at once.
    shutDown_ = true;
    SceneManager::SendApplicationQuit();
    OnShutdown().Raise();
}

Event<>& EngineLoop::OnShutdown() {
    static Event<> onShutdown;
    return onShutdown;
}

void EngineLoop::RequestQuit() {
    QuitFlag() = true;
}
bool EngineLoop::QuitRequested() {
    return QuitFlag();
}
void EngineLoop::Reset() {
    QuitFlag() = false;
}

}  // namespace Velmora::Engine
