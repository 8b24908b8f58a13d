#pragma once

namespace Velmora::Rendering {

// Names the fake lights, their consumers and the property-block groups for scene layouts.
void RegisterLightingComponents();

}  // namespace Velmora::Rendering
