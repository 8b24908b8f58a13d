#pragma once

#include "1_foundation/ui/IIdentifiableElement.h"

#include "1_foundation/engine/Rect.h"

#include <optional>

namespace Velmora::Engine {
class Camera;
class RectTransform;
class Renderer;
}  // namespace Velmora::Engine

namespace Velmora::UI {

// Where an identifiable element lies on screen, in viewport coordinates (0..1 from the
// bottom-left), and whether its marker may show.
class IdentifiableElementExtensions {
public:
    // The world camera of the element's canvas, or none.
    static const Engine::Camera* ExGetCameraFromCanvas(const IIdentifiableElement& element);
    // The element's rectangle, clipped by the rect mask above it; none when it has no camera (an
    // overlay canvas is measured in screen pixels instead), no renderer or is fully clipped.
    static std::optional<Engine::Rect> ExGetViewportRect(const IIdentifiableElement& element,
                                                         const Engine::Camera* defaultCamera, float scale);
    static bool ShouldBeDisplayed(const IIdentifiableElement& element);
    // `camera` none: the rectangle is an overlay's, in screen pixels.
    static Engine::Rect GetRectTransformViewportRect(const Engine::RectTransform& rect,
                                                     const Engine::Camera* camera, float scale);
    static Engine::Rect GetRendererViewportRect(const Engine::Renderer& renderer,
                                                const Engine::Camera& camera, float scale);
};

}  // namespace Velmora::UI
