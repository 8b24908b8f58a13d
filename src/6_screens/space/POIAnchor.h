#pragma once

#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/Vector3.h"

namespace Velmora::Space {

// Where the space camera stands to show a point of interest (or the sun, anchor 0) and how it is
// turned, in the space scene's frame (y up, z forward, the sun at the origin).
struct POIAnchor {
    Engine::Vector3 position;
    Engine::Quaternion orientation;
};

}  // namespace Velmora::Space
