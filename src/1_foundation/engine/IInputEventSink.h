#pragma once

union SDL_Event;

namespace Velmora::Engine {

// Takes the window's input events (keys, mouse, touches, game controllers) as the window polls
// them; the window keeps its own events (closing, focus, size).
class IInputEventSink {
public:
    virtual ~IInputEventSink() = default;

    virtual void HandleEvent(const SDL_Event& event) = 0;
};

}  // namespace Velmora::Engine
