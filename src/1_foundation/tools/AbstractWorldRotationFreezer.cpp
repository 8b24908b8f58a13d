/*
 * Sets the transform to whatever rotation the derived type returns at that moment.
 */
#include "1_foundation/tools/AbstractWorldRotationFreezer.h"

#include "1_foundation/engine/Transform.h"

namespace Velmora::Tools {

void AbstractWorldRotationFreezer::Freeze() {
    transform().SetRotation(WorldRotation());
}

}  // namespace Velmora::Tools
