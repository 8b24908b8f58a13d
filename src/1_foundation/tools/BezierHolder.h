#pragma once

#include "1_foundation/tools/Bezier.h"

namespace Velmora::Tools {

// One curve of a path with its measured length.
struct BezierHolder {
    Bezier bezier;
    float bezierLength = 0.0f;
};

}  // namespace Velmora::Tools
