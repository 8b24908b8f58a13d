/*
 * Tells whether two 3D vectors lie close together, axis by axis.
 */
#include "1_foundation/tools/VectorExtensions.h"

#include <cmath>

namespace Velmora::Tools {

bool VectorExtensions::EEqualsWithEpsilon(Engine::Vector3 a, Engine::Vector3 b, float epsilon) {
    // With an epsilon of zero even equal vectors do not match.
    return std::fabs(a.x - b.x) < epsilon && std::fabs(a.y - b.y) < epsilon && std::fabs(a.z - b.z) < epsilon;
}

}  // namespace Velmora::Tools
