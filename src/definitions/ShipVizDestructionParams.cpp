/*
 * Draws each glide value between its own configured limits, without advancing any seeded sequence.
 * A caller that needs the same value twice must keep the first result.
 */
#include "definitions/ShipVizDestructionParams.h"

#include "engine/UnseededRandom.h"

namespace Velmora::Fight {

Engine::Vector3 ShipVizDestructionParams::RandomGlideRotation() const {
    // Each axis has its own draw, so the three angles differ; with the default limits each lies
    // between 0 and 720.
    const float x = Engine::UnseededRandom::Range(minRotationAngle, maxRotationAngle);
    const float y = Engine::UnseededRandom::Range(minRotationAngle, maxRotationAngle);
    const float z = Engine::UnseededRandom::Range(minRotationAngle, maxRotationAngle);
    return Engine::Vector3{x, y, z};
}

float ShipVizDestructionParams::RandomGlideDistance() const {
    return Engine::UnseededRandom::Range(minGlideDistance, maxGlideDistance);
}

float ShipVizDestructionParams::RandomGlideDuration() const {
    return Engine::UnseededRandom::Range(minGlideDuration, maxGlideDuration);
}

// The result can be negative, as the default limits are -10 and 10.
float ShipVizDestructionParams::RandomHeightVariation() const {
    return Engine::UnseededRandom::Range(minHeightVariation, maxHeightVariation);
}

}  // namespace Velmora::Fight
