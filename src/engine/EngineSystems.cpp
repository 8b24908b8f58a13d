/*
 * Connects the engine's subsystems to the frame loop and handles their shared setup and teardown.
 * Install spreads the per-frame work over three phases: input, assets and queued main-thread work
 * early, then routines, state machines, tweens and sound after the update, and end-of-frame
 * routines last. Configure supplies settings that the tickers do not, and ResetAll clears the
 * process-wide state behind them.
 */
#include "engine/EngineSystems.h"

#include "engine/Assets.h"
#include "engine/DataDirectories.h"
#include "engine/Device.h"
#include "engine/HardwareCursor.h"
#include "engine/Input.h"
#include "engine/InputMapper.h"
#include "engine/LayoutRebuilder.h"
#include "engine/MainThreadQueue.h"
#include "engine/Physics.h"
#include "engine/Physics2D.h"
#include "engine/PhysicsRaycaster.h"
#include "engine/PlatformLog.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneManager.h"
#include "engine/SceneManagerFsmService.h"
#include "engine/ShaderGlobals.h"
#include "engine/SoundEngine.h"
#include "engine/StateMachines.h"
#include "engine/StoredSettings.h"
#include "engine/Time.h"
#include "engine/Tweens.h"

#include <memory>

namespace Velmora::Engine {

// The caller owns the returned subscriptions; nothing here keeps a copy, and ResetAll does not
// touch them.
std::vector<Subscription> EngineSystems::Install(EngineLoop& loop) {
    std::vector<Subscription> tickers;
    // Both calls share one ticker, so input is ticked before the mapper however the loop orders
    // its tickers.
    tickers.push_back(loop.AddTicker(FramePhase::EarlyUpdate, [] {
        Input::Tick();
        InputMapper::Tick();
    }));
    tickers.push_back(loop.AddTicker(FramePhase::EarlyUpdate, [] { Assets::Tick(); }));
    tickers.push_back(loop.AddTicker(FramePhase::EarlyUpdate, [] { MainThreadQueue::Drain(); }));
    tickers.push_back(loop.AddTicker(FramePhase::PostUpdate, [] { RoutineScheduler::TickUpdate(); }));
    tickers.push_back(loop.AddTicker(FramePhase::PostUpdate, [] { StateMachines::Tick(); }));
    tickers.push_back(loop.AddTicker(FramePhase::PostUpdate, [] { Tweens::Tick(); }));
    tickers.push_back(
        loop.AddTicker(FramePhase::PostUpdate, [] { SoundEngine::Instance().Update(Time::RealtimeSinceStartup()); }));
    tickers.push_back(loop.AddTicker(FramePhase::EndOfFrame, [] { RoutineScheduler::TickEndOfFrame(); }));
    return tickers;
}

void EngineSystems::Configure() {
    Tweens::SetCapacity(2048, 2048);
    StateMachines::SetSceneService(std::make_shared<SceneManagerFsmService>());
}

void EngineSystems::ResetAll() {
    SceneManager::Reset();
    StateMachines::Reset();
    Tweens::Reset();
    RoutineScheduler::Reset();
    Assets::Reset();
    StoredSettings::Reset();
    DataDirectories::Reset();
    SoundEngine::Reset();
    Physics::Reset();
    Physics2D::Reset();
    Device::Reset();
    Input::Reset();
    InputMapper::Reset();
    HardwareCursor::Reset();
    LayoutRebuilder::Reset();
    MainThreadQueue::Reset();
    // The raycaster is cleared by removing its picker, so one installed earlier does not outlive
    // the reset.
    PhysicsRaycaster::SetPicker(nullptr);
    EngineLoop::Reset();
    Time::Reset();
    ShaderGlobals::Reset();
    PlatformLog::Reset();
}

}  // namespace Velmora::Engine
