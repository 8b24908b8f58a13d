#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"

#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace Velmora::Engine {
class GameObject;
class Material;
}  // namespace Velmora::Engine

namespace Velmora::UI {

class ColorBlinkHandle;
class ColorBlinkHandle_many;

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

    // A handle (not started, elapsed 0) by what the object is: a sprite renderer's colour, else a
    // UI graphic's (images included); anything else reports "Unknown thing to blink" and gives none.
    static std::shared_ptr<ColorBlinkHandle> CreateBlinker(Engine::Component& object, Engine::Color start,
                                                           Engine::Color end, float period, float duration);
    // A handle on the main colour of a material shared by renderers.
    static std::shared_ptr<ColorBlinkHandle> CreateBlinker(const std::shared_ptr<Engine::Material>& material,
                                                           Engine::Color start, Engine::Color end,
                                                           float period, float duration);
    // CreateBlinker, then started; none when nothing could be made.
    static std::shared_ptr<ColorBlinkHandle> Blink(Engine::Component& object, Engine::Color start,
                                                   Engine::Color end, float period, float duration);
    // One material handle per object, on the own material of the object's renderer (an object
    // without one adds nothing), blinking together; started.
    static std::shared_ptr<ColorBlinkHandle_many> Blink(std::span<Engine::GameObject* const> meshObjects,
                                                        Engine::Color start, Engine::Color end, float period,
                                                        float duration);

    // Starts the handle's routine here; its first step runs at once.
    Engine::RoutineHandle Run(const std::shared_ptr<ColorBlinkHandle>& handle);

protected:
    void Update() override;

private:
    static Engine::Routine BlinkRoutine(std::weak_ptr<ColorBlinkHandle> handle);
};

}  // namespace Velmora::UI
