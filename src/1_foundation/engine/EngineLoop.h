#pragma once

#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/IFrameClock.h"
#include "1_foundation/engine/Subscription.h"

#include <array>
#include <cstdint>
#include <functional>

namespace Velmora::Engine {

// Where a ticker runs within a frame (see EngineLoop::Step).
enum class FramePhase { EarlyUpdate, PostUpdate, Render, EndOfFrame };

// Steps frames. One frame: Time::BeginFrame with the clock's delta → EarlyUpdate tickers → scene
// step (pending scene loads advance, Start, Update) → PostUpdate tickers → LateUpdate → Render
// tickers → EndOfFrame tickers → objects destroyed during the frame are freed. Systems join a
// phase as tickers, in the order they are added, so the loop needs to know none of them. An
// exception thrown by a ticker or a component is logged and the frame goes on.
class EngineLoop {
public:
    explicit EngineLoop(IFrameClock& clock) : clock_(clock) {}
    EngineLoop(const EngineLoop&) = delete;
    EngineLoop& operator=(const EngineLoop&) = delete;

    // The ticker runs every frame in its phase until the subscription ends.
    [[nodiscard]] Subscription AddTicker(FramePhase phase, std::function<void()> ticker);

    void Step();
    // Steps until a quit is requested or, when `maxFrames` is not negative, that many frames have
    // run. Returns the number of frames stepped.
    std::int64_t Run(std::int64_t maxFrames = -1);

    // The application went to the background (true) or came back: OnApplicationPause on every
    // active component, once per change.
    void SetApplicationPaused(bool paused);
    bool ApplicationPaused() const { return paused_; }
    // OnApplicationQuit on every active component, once, then OnShutdown; call before unloading
    // the scenes.
    void Shutdown();
    // Raised by Shutdown after the components' quit hooks: systems with work in flight (a save
    // being written) finish it here, before the game ends.
    static Event<>& OnShutdown();

    // Asks the game to end after the current frame. Process-wide, so any component may ask.
    static void RequestQuit();
    static bool QuitRequested();
    static void Reset();

private:
    IFrameClock& clock_;
    std::array<Event<>, 4> phases_;
    bool paused_ = false;
    bool shutDown_ = false;
};

}  // namespace Velmora::Engine
