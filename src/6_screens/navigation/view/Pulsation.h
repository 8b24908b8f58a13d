#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"

namespace Velmora::Engine {
class TrailRenderer;
class VectorShapeRenderer;
}  // namespace Velmora::Engine

namespace Velmora::Navigation {

class NavigationSystemLinkViz;
class NavigationSystemViz;

// The pulse that runs along a link while a turn's alert propagation plays: a bright dot with a
// fading trail in the colour of the alert the link carries, from the more alarmed end to the other.
class Pulsation : public Engine::ComponentOf<Pulsation> {
public:
    Pulsation() = default;
    Pulsation(const Pulsation& _other);

    void SetLink(NavigationSystemLinkViz* _link);
    void UpdateSystems();
    void UpdatePulsationOrientation();
    void UpdateColors();
    bool WillNotPropagate() const;
    NavigationSystemViz* FromSystem() const;
    NavigationSystemViz* ToSystem() const;
    bool PulseShown() const;
    Engine::TrailRenderer* TrailRenderer() const { return trailRenderer; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Engine::ObjectHandle<NavigationSystemLinkViz> link;
    Engine::VectorShapeRenderer* pulsation = nullptr;
    Engine::TrailRenderer* trailRenderer = nullptr;
    Engine::ObjectHandle<NavigationSystemViz> fromSystem;
    Engine::ObjectHandle<NavigationSystemViz> toSystem;
};

}  // namespace Velmora::Navigation
