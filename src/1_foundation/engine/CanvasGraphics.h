#pragma once

#include "1_foundation/engine/CameraProjection.h"
#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Rect.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/engine/Vector3.h"

#include <vector>

namespace Velmora::Engine {

class Canvas;
class GameObject;
class Graphic;
class RectTransform;

// One graphic of a canvas as the walk found it: its tint after the canvas groups' alpha, the
// screen rectangle the masks above clip it to, and whether the groups let pointers hit it.
struct CanvasGraphic {
    Graphic* graphic = nullptr;
    RectTransform* rect = nullptr;
    Color tint;
    bool clipped = false;
    Rect clip;  // screen pixels, from the bottom-left
    bool blocksRaycasts = true;
    int depth = 0;  // drawing order in the canvas
};

// Walks a root canvas in hierarchy order (what draws later is on top), folding canvas groups and
// rectangular masks down the tree. Shared by drawing and pointer casting, so both see the same.
class CanvasGraphics {
public:
    // The graphics of the active branches below `root`, in drawing order, into `out` (cleared
    // first). Screen positions are worked out through `projection`, or are the world's x and y
    // when it is none (overlays).
    static void Collect(Canvas& root, const CameraProjection* projection, std::vector<CanvasGraphic>& out);
    // A world point to the screen as Collect sees it.
    static Vector2 ToScreen(Vector3 world, const CameraProjection* projection);
    // The screen box around a rect transform's world corners.
    static Rect ScreenRect(const RectTransform& rect, const CameraProjection* projection);
};

}  // namespace Velmora::Engine
