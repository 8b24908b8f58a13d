#pragma once

#include "1_foundation/engine/Image.h"

#include <memory>

namespace Velmora::Engine {
class Component;
}

namespace Velmora::Rendering {

// What the rim generator lights: a rim-lit component, whose object it draws as a silhouette and
// which takes the direction map the kernel makes from those silhouettes (into "_RimLightTex").
class IRimLightsTarget {
public:
    virtual ~IRimLightsTarget() = default;
    // The component itself; its object is the one moved onto the isolation layer.
    virtual Engine::Component& RimComponent() = 0;
    virtual void SetRimLightTexture(const std::shared_ptr<const Engine::Image>& _texture) = 0;
};

}  // namespace Velmora::Rendering
