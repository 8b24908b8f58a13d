#pragma once

#include "1_foundation/engine/Vector3.h"

#include <string>
#include <vector>

namespace Velmora::Fight {

// How a destroyed ship of a squadron glides, spins, fades and explodes. A record of its own in
// "fight/ShipVizDestruction", read once; the random values use the cosmetic (unseeded) source and
// are drawn anew on each read.
class ShipVizDestructionParams {
public:
    static constexpr const char* RESOURCE_PATH = "fight/ShipVizDestruction";

    // The shipped record. A missing or faulty one is reported and the defaults below stand in.
    static const ShipVizDestructionParams& Get();
    static void Reset();
    // Reads a record. A text that is no object, an unknown or ill-typed field, a bound above its
    // partner or a negative time is reported, each with the file and field, and the whole record
    // falls back to the defaults rather than mixing read and default values.
    static ShipVizDestructionParams FromText(const std::string& _text, const std::string& _fileName);
    // What is wrong with the values: a minimum above its maximum, a negative time or a probability
    // outside 0 to 1; empty for sound values.
    std::vector<std::string> Problems() const;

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
