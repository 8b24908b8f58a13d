#pragma once

#include "1_foundation/ui/ColorBlinkHandle.h"

#include <memory>
#include <vector>

namespace Velmora::Engine {
class Graphic;
class SpriteRenderer;
}  // namespace Velmora::Engine

namespace Velmora::UI {

// Blinks child handles in phase: its elapsed time is theirs (recursively), while each keeps its
// own colours and period. Only the top handle of a tree runs a routine.
class ColorBlinkHandle_many : public ColorBlinkHandle {
public:
    ColorBlinkHandle_many() : ColorBlinkHandle({0, 0, 0, 1}, {0, 0, 0, 1}, 1.0f, -1.0f, 0.0f) {}
    ~ColorBlinkHandle_many() override { ReleaseRunning(); }

    std::string Describe() const override;
    void SetElapsed(float value) override;
    // Every child writes its own current colour.
    void Set(Engine::Color color) override;

    void addHandle(std::shared_ptr<ColorBlinkHandle> handle);
    void removeHandle(const std::shared_ptr<ColorBlinkHandle>& handle);
    bool isEmpty() const { return ml_handles.empty(); }
    std::size_t GetHandleCount() const { return ml_handles.size(); }
    const std::shared_ptr<ColorBlinkHandle>& GetHandle(std::size_t index) const { return ml_handles[index]; }
    // A child for a graphic or a sprite renderer, with these settings and the group's time.
    std::shared_ptr<ColorBlinkHandle> addObjectToBlink(Engine::Graphic& graphic, Engine::Color start,
                                                       Engine::Color end, float period, float duration);
    std::shared_ptr<ColorBlinkHandle> addObjectToBlink(Engine::SpriteRenderer& renderer, Engine::Color start,
                                                       Engine::Color end, float period, float duration);

    std::function<void()> MakeRestore() const override;

private:
    std::vector<std::shared_ptr<ColorBlinkHandle>> ml_handles;
};

}  // namespace Velmora::UI
