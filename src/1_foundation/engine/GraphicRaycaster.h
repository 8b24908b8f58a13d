#pragma once

#include "1_foundation/engine/CanvasGraphics.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/IEventRaycaster.h"

#include <vector>

namespace Velmora::Engine {

class Canvas;

// Casts pointers through the graphics of the canvas on its object (its root canvas's branch):
// a graphic is hit when it is a raycast target, its canvas groups block raycasts, the point is
// inside its rectangle and its masks, and the graphic accepts the point (alpha threshold). Later
// drawn graphics come first. Overlay canvases rank above every camera's, by sorting order.
class GraphicRaycaster : public ComponentOf<GraphicRaycaster>, public IEventRaycaster {
public:
    GraphicRaycaster() = default;
    GraphicRaycaster(const GraphicRaycaster& other) : ComponentOf(other) {}
    ~GraphicRaycaster() override;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    const Camera* EventCamera() const override;
    int SortOrderPriority() const override;
    int RenderOrderPriority() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Canvas* GetCanvas() const;

    std::vector<CanvasGraphic> graphics_;
};

}  // namespace Velmora::Engine
