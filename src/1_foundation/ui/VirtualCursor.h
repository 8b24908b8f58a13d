#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Vector2.h"

namespace Velmora::Engine {
class RectTransform;
}

namespace Velmora::Tools {

// The pointer a gamepad moves where the UI input module uses a virtual cursor: an object directly
// under its canvas, anchored at the canvas centre, moved by an axis pair. One per process; a
// second one removes itself. Its position reads and writes in screen pixels.
class VirtualCursor : public Engine::ComponentOf<VirtualCursor> {
public:
    VirtualCursor() = default;
    VirtualCursor(const VirtualCursor& other)
        : ComponentOf(other), canvasRelativeMoveSpeed(other.canvasRelativeMoveSpeed) {}
    ~VirtualCursor() override;

    float canvasRelativeMoveSpeed = 400.0f;

    static VirtualCursor* Instance();
    // Whether a cursor object should be active: set from the scene's input module.
    static void SetUseVirtualCursor(bool use);

    Engine::Vector2 HalfCanvasSize() const;
    Engine::Vector2 Position() const;
    void SetPosition(Engine::Vector2 screen);
    // Moves by delta × speed × the frame's unscaled delta, kept inside the canvas.
    void UpdatePositionDelta(Engine::Vector2 delta);
    Engine::RectTransform* ParentCanvasTransform() const;
    // "canvasRelativeMoveSpeed".
    void Read(Engine::FieldReader& fields) override;

protected:
    void Awake() override;

private:
    Engine::RectTransform* RectTransformOf() const;
    mutable Engine::ObjectHandle<Engine::GameObject> parentCanvas_;
};

}  // namespace Velmora::Tools
