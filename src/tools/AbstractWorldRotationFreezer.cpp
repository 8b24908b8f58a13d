/*
 * Overwrites the transform's rotation with whatever WorldRotation() returns at each Freeze call.
 */
#include "tools/AbstractWorldRotationFreezer.h"

#include "engine/Transform.h"

namespace Velmora::Tools {

void AbstractWorldRotationFreezer::Freeze() { transform().SetRotation(WorldRotation()); }

}  // namespace Velmora::Tools
