/*
 * Builds a focus outline from four thin images anchored to the sides of one rectangle, so that Fit
 * only has to move and resize that rectangle for the edges to follow.
 */
#include "5_kit/widgets/FocusFrame.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"

namespace Velmora::Widgets {

Engine::GameObject& FocusFrame::Create(Engine::GameObject& _parent, std::string _name,
                                       Engine::Vector2 _size) {
    Engine::GameObject& frame = WidgetKit::Centred(_parent, std::move(_name), _size);
    const float out = MARGIN + THICKNESS;
    // Four edges, each anchored to its side of the frame's rectangle and standing outside it.
    struct Edge {
        const char* name;
        Engine::Vector2 anchorMin;
        Engine::Vector2 anchorMax;
        Engine::Vector2 size;
        Engine::Vector2 position;
        Engine::Vector2 pivot;
    };
    // With MARGIN 3 and THICKNESS 2, `out` is 5: Top and Bottom are 10 px wider than the rectangle
    // and cover the corners, while Left and Right are 6 px taller than it and fit between them
    // without overlap.
    const Edge edges[] = {
        {"Top", {0, 1}, {1, 1}, {2.0f * out, THICKNESS}, {0, MARGIN}, {0.5f, 0}},
        {"Bottom", {0, 0}, {1, 0}, {2.0f * out, THICKNESS}, {0, -MARGIN}, {0.5f, 1}},
        {"Left", {0, 0}, {0, 1}, {THICKNESS, 2.0f * MARGIN}, {-MARGIN, 0}, {1, 0.5f}},
        {"Right", {1, 0}, {1, 1}, {THICKNESS, 2.0f * MARGIN}, {MARGIN, 0}, {0, 0.5f}},
    };
    for (const Edge& edge : edges)
        WidgetKit::Image(WidgetKit::Rect(frame, edge.name, edge.anchorMin, edge.anchorMax, edge.size,
                                         edge.position, edge.pivot),
                         Palette::ACCENT);
    return frame;
}

void FocusFrame::Fit(Engine::GameObject& _frame, Engine::Vector2 _centre, Engine::Vector2 _size) {
    Engine::RectTransform& rect = WidgetKit::RectOf(_frame);
    // Create anchors the frame to a single point, so the size delta is its whole size.
    rect.SetSizeDelta(_size);
    rect.SetAnchoredPosition(_centre);
}

}  // namespace Velmora::Widgets
