#pragma once

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Tools {

// A component that a `GameObjectIdentifier` tells just before it switches its object on or off:
// the object's own, else the first one under children that are switched on, depth first. The
// dialog views use it to join and leave the dialog controller above them.
class IIdentifierActivationListener {
public:
    virtual ~IIdentifierActivationListener() = default;
    virtual void OnIdentifierActivated(Engine::GameObject& _identified) = 0;
    virtual void OnIdentifierDeactivated(Engine::GameObject& _identified) = 0;
};

}  // namespace Velmora::Tools
