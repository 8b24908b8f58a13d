#pragma once

#include "engine/Component.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Velmora::UI {

class ColorBlinkHandle;

// Hosts the routines of the started blink handles (one per started top handle) and carries out
// the stops queued by handles that were let go.
class ColorBlinker : public Engine::ComponentOf<ColorBlinker> {
public:
    ColorBlinker() = default;
    ColorBlinker(const ColorBlinker& other) : ComponentOf(other) {}
    ~ColorBlinker() override;

    // The blinker; with `find`, a missing one is searched for in the scenes and, failing that,
    // added to the first camera's object (or a new object).
    static ColorBlinker* Get(bool find);
    // Queues a stop, done at the next frame.
    static void QueueStop(std::weak_ptr<ColorBlinkHandle> handle);
    // Queues the restoring of a released handle's target.
    static void QueueRestore(std::function<void()> restore);

    // Drops the queued stops and restores (tests).
    static void Reset();

    // Starts the handle's routine here; its first step runs at once.
    Engine::RoutineHandle Run(const std::shared_ptr<ColorBlinkHandle>& handle);

protected:
    void Update() override;

private:
    static Engine::Routine Blink(std::weak_ptr<ColorBlinkHandle> handle);
};

}  // namespace Velmora::UI
