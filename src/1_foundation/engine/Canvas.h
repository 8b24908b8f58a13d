#pragma once

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/CameraProjection.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Rect.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/engine/Vector3.h"

#include <cstddef>
#include <span>
#include <string>

namespace Velmora::Engine {

class RectTransform;

// How a canvas reaches the screen.
enum class CanvasRenderMode : std::int32_t {
    ScreenSpaceOverlay = 0,  // over everything, in screen pixels, after every camera
    ScreenSpaceCamera = 1,   // filling its camera's view at `planeDistance` in front of it
    WorldSpace = 2           // a rectangle in the world, drawn by every camera showing its layer
};

// The root of a screen of UI: the graphics below it draw in hierarchy order (later on top).
// Root canvases of a camera, and the overlays, draw in order of sorting layer, then
// `sortingOrder`, then enabling order. Before each frame is drawn the root canvases are placed
// (overlays sized to the screen divided by their scale factor, which a CanvasScaler sets; camera
// canvases in front of their camera) and pending layout rebuilds run. A screen-space camera canvas
// without a camera behaves as an overlay. Nested canvases draw as part of their root.
class Canvas : public ComponentOf<Canvas> {
public:
    Canvas() = default;
    // A copy takes the settings; it is listed when it is enabled.
    Canvas(const Canvas& other);
    ~Canvas() override;

    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    ObjectHandle<Camera> worldCamera;
    float planeDistance = 100.0f;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    float scaleFactor = 1.0f;

    bool IsRootCanvas() const;
    // The topmost canvas at or above this one.
    Canvas* RootCanvas();
    RectTransform* GetRectTransform() const;
    // Whether the root draws over the screen without a camera.
    bool IsOverlay();
    // The camera the root is seen through: none for overlays; for world canvases their camera,
    // else the main camera.
    const Camera* EventCamera();
    // Where a world point of this canvas lands on the screen, in pixels from the bottom-left.
    Vector2 WorldToScreen(Vector3 world);
    // The point of the canvas plane through `planePoint` (normal `planeNormal`) under a screen
    // point; false when the view ray misses it.
    bool ScreenToWorld(Vector2 screen, Vector3 planePoint, Vector3 planeNormal, Vector3& world);

    // Canvases active and enabled, in enabling order.
    static std::span<Canvas* const> AllCanvases();
    // Scalers, placement of the root canvases and pending layout rebuilds, for a screen of that
    // many pixels. The render pass calls it before drawing; the event system before casting.
    static void UpdateCanvases(int screenWidth, int screenHeight);
    // The same over the current screen size.
    static void UpdateCanvases();

    // The order canvases were enabled in, the stable tie-break of sorting.
    std::uint64_t Sequence() const { return sequence_; }

    void Read(FieldReader& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Place(int screenWidth, int screenHeight);
    // The rect transforms below a root follow their parents' rectangles, where those may have
    // changed (the layout marks of Transform).
    void FollowLayout();
    void Unlist();

    std::uint64_t sequence_ = 0;
    std::ptrdiff_t slot_ = -1;
    // The root's rectangle when its branch was last followed, and the canvas list's version then.
    Rect followedRect_;
    std::uint64_t followedAt_ = 0;
};

}  // namespace Velmora::Engine
