#pragma once

namespace Velmora::Rendering {

// Names the sprite and material helpers (colour replacement, skins, layered sprites, gradient
// strips, material switches, sorting pins) and the rim generator for scene layouts, and registers
// the rim kernel with the compute facility.
void RegisterSpriteAndMaterialHelpers();

}  // namespace Velmora::Rendering
