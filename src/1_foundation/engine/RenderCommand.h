#pragma once

#include "1_foundation/engine/Image.h"

#include <cstdint>
#include <memory>

namespace Velmora::Engine {

class Graphic;
class Renderer;

// What kind of renderer a command came from (Interface: a canvas graphic); the backends draw
// them all the same way.
enum class RenderKind { Sprite, Line, Trail, Particles, Shape, Text, Interface };

// One renderer's triangles for one camera: a run of the frame's vertices (three per triangle),
// drawn with one texture (none for flat colour). The sort keys are kept for the tests and tools
// that read the draw list.
struct RenderCommand {
    const Renderer* renderer = nullptr;  // valid while the frame is being submitted
    const Graphic* graphic = nullptr;    // a canvas graphic's command: the graphic, likewise
    RenderKind kind = RenderKind::Sprite;
    std::shared_ptr<const Image> texture;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    int sortingLayer = 0;  // the layer's place in the sorting-layer table
    int sortingOrder = 0;
    float distance = 0.0f;       // from the camera along its view
    std::uint64_t sequence = 0;  // the stable tie-break: the order renderers were enabled in
};

}  // namespace Velmora::Engine
