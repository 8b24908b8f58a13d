#pragma once

namespace Velmora::Engine {
class Camera;
class Component;
}  // namespace Velmora::Engine

namespace Velmora::UI {

// Something on screen that a tester's marker can frame in the Beta play mode (panels, shop items,
// officers, weapons, dialog bubbles). It registers with the IdentifierOverlay while enabled.
class IIdentifiableElement {
public:
    virtual ~IIdentifiableElement() = default;

    // Whether it shows content that gets a marker now.
    virtual bool HasIdentifiableElement() const = 0;
    // The component that stands for it on screen (none once gone).
    virtual Engine::Component* AssociatedObject() const = 0;
    // The camera that projects it, or none (then its canvas's camera is used).
    virtual const Engine::Camera* ProjectionCamera() const = 0;
    // The marker's size factor about its centre (1, or 1.05 for a margin).
    virtual float ViewportRectScale() const { return 1.0f; }
};

}  // namespace Velmora::UI
