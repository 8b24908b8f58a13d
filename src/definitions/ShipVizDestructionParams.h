#pragma once

#include "engine/Vector3.h"

#include <string>

namespace Velmora::Fight {

// How a destroyed ship of a squadron glides, spins, fades and explodes. A data asset of its own;
// the random values use the cosmetic (unseeded) source and are drawn anew on each read.
class ShipVizDestructionParams {
public:
    const std::string& DestructionPrefab() const { return destructionPrefab; }
    const std::string& DestructionPrefabId() const { return destructionPrefabId; }
    float DelayBeforeFade() const { return delayBeforeFade; }
    float ExplosionDuration() const { return explosionDuration; }
    float DestructionObjectsProbability() const { return destructionObjectsProbability; }

    // x, y and z drawn in that order between the rotation angles.
    Engine::Vector3 RandomGlideRotation() const;
    float RandomGlideDistance() const;
    float RandomGlideDuration() const;
    float RandomHeightVariation() const;

    template <class V>
    void Visit(V& _v) {
        _v("destructionPrefab", destructionPrefab);
        _v("destructionPrefabId", destructionPrefabId);
        _v("minRotationAngle", minRotationAngle);
        _v("maxRotationAngle", maxRotationAngle);
        _v("minGlideDuration", minGlideDuration);
        _v("maxGlideDuration", maxGlideDuration);
        _v("minGlideDistance", minGlideDistance);
        _v("maxGlideDistance", maxGlideDistance);
        _v("minHeightVariation", minHeightVariation);
        _v("maxHeightVariation", maxHeightVariation);
        _v("delayBeforeFade", delayBeforeFade);
        _v("explosionDuration", explosionDuration);
        _v("destructionObjectsProbability", destructionObjectsProbability);
    }

private:
    // The debris template, as a resource path, when given directly.
    std::string destructionPrefab;
    std::string destructionPrefabId;
    float minRotationAngle = 0.0f;
    float maxRotationAngle = 720.0f;
    float minGlideDuration = 1.5f;
    float maxGlideDuration = 3.0f;
    float minGlideDistance = 1.0f;
    float maxGlideDistance = 2.0f;
    float minHeightVariation = -10.0f;
    float maxHeightVariation = 10.0f;
    float delayBeforeFade = 1.0f;
    float explosionDuration = 0.35f;
    float destructionObjectsProbability = 0.5f;
};

}  // namespace Velmora::Fight
