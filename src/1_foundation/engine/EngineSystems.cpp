/*
 * Wires the engine's process-wide systems into a frame loop, applies their start-up settings and
 * clears their static state. Install registers captureless callbacks by frame phase, and the order
 * within a phase decides which system works on another's results in the same frame. Configure
 * stands apart: neither Install nor ResetAll applies its settings.
 */
#include "1_foundation/engine/EngineSystems.h"

#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/DataDirectories.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/HardwareCursor.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/InputMapper.h"
#include "1_foundation/engine/LayoutRebuilder.h"
#include "1_foundation/engine/MainThreadQueue.h"
#include "1_foundation/engine/Physics.h"
#include "1_foundation/engine/Physics2D.h"
#include "1_foundation/engine/PhysicsRaycaster.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RoutineScheduler.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SceneManagerFsmService.h"
#include "1_foundation/engine/ShaderGlobals.h"
#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/engine/StateMachines.h"
#include "1_foundation/engine/StoredSettings.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Tweens.h"

#include <memory>

namespace Velmora::Engine {

std::vector<Subscription> EngineSystems::Install(EngineLoop& loop) {
    std::vector<Subscription> tickers;
    // Both calls share one ticker so that the mapped actions are worked out from device state read
    // in the same frame; swapped, they would lag a frame behind.
    tickers.push_back(loop.AddTicker(FramePhase::EarlyUpdate, [] {
        Input::Tick();
        InputMapper::Tick();
    }));
    tickers.push_back(loop.AddTicker(FramePhase::EarlyUpdate, [] { Assets::Tick(); }));
    tickers.push_back(loop.AddTicker(FramePhase::EarlyUpdate, [] { MainThreadQueue::Drain(); }));
    tickers.push_back(loop.AddTicker(FramePhase::PostUpdate, [] { RoutineScheduler::TickUpdate(); }));
    tickers.push_back(loop.AddTicker(FramePhase::PostUpdate, [] { StateMachines::Tick(); }));
    tickers.push_back(loop.AddTicker(FramePhase::PostUpdate, [] { Tweens::Tick(); }));
    // The instance is looked up on each tick instead of captured, so a SoundEngine::Reset between
    // frames leaves no stale reference here.
    tickers.push_back(loop.AddTicker(FramePhase::PostUpdate,
                                     [] { SoundEngine::Instance().Update(Time::RealtimeSinceStartup()); }));
    tickers.push_back(loop.AddTicker(FramePhase::EndOfFrame, [] { RoutineScheduler::TickEndOfFrame(); }));
    return tickers;
}

void EngineSystems::Configure() {
    Tweens::SetCapacity(2048, 2048);
    StateMachines::SetSceneService(std::make_shared<SceneManagerFsmService>());
}

// Scenes are reset first, while the routines, tweens, assets and input that their objects may
// still reach are in place.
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
    // The picker is set from outside, so clearing it drops one that an earlier test installed.
    PhysicsRaycaster::SetPicker(nullptr);
    EngineLoop::Reset();
    Time::Reset();
    ShaderGlobals::Reset();
    PlatformLog::Reset();
}

}  // namespace Velmora::Engine
