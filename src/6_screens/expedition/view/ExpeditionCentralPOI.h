#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Vector3.h"

#include <string>
#include <vector>

namespace Velmora::Expedition {

// The planet hologram at the centre of the officer choice screen: a rotating planet under a
// scanner reticle of three rings, and a radial timer with its percentage. A scan plays a random
// search-and-lock animation of the scan's length (four phases of a quarter each: search, lock,
// search, lock) while the timer counts up to "100%". The screen draws it from the values below.
class ExpeditionCentralPOI : public Engine::ComponentOf<ExpeditionCentralPOI> {
public:
    // One phase of the last scan built: its share of the scan and the length its steps take.
    struct Phase {
        bool searching = false;
        float share = 0.0f;
        float length = 0.0f;
        int steps = 0;
    };

    float reticleXAngleMin = -50.0f;
    float reticleXAngleMax = 50.0f;
    float reticleYAngleMin = -60.0f;
    float reticleYAngleMax = 60.0f;
    float planetRotationSpeed = -0.006f;
    int searchingMovementDegPerSec = 8;

    ExpeditionCentralPOI() = default;
    // A copy has the settings and the resting pose.
    ExpeditionCentralPOI(const ExpeditionCentralPOI& _other);

    Engine::SequenceHandle BuildScanningPlanetSequence(float _scanningDuration);
    // Back to the pose before any scan: timer at 0 with the ready text, outer ring off.
    void Prepare();
    // Reports angle ranges that are inverted, or collapsed on both axes (a search could not move).
    bool CheckSettings() const;

    // --- What the screen draws
    const Engine::Quaternion& ScannerReticleRotation() const { return reticleRotation; }
    float InnerRingScale() const { return innerScale; }
    float InnerRingAngle() const { return innerAngle; }
    bool OuterRingActive() const { return outerActive; }
    float SurfaceRotationSpeed() const { return surfaceRotationSpeed; }
    float TimerFill() const { return timerFill; }
    const std::string& TimerText() const { return timerText; }
    // The reticles' and the timer's alpha, which the move to the ground fades out.
    float HologramAlpha() const { return hologramAlpha; }
    void SetHologramAlpha(float _alpha) { hologramAlpha = _alpha; }
    const std::vector<Phase>& Phases() const { return phases; }

    // The planet's own pose while it moves onto the expedition's ground: its place from the map
    // frame's centre (z its depth, in front at 10), its scale (1: the hologram's radius), its turn
    // in degrees and its colour's alpha.
    static constexpr float PLANET_RADIUS = 46.0f;
    Engine::Vector3 planetLocalPosition{0.0f, 0.0f, 0.0f};
    float planetLocalScale = 1.0f;
    float planetRotation = 0.0f;
    float planetAlpha = 1.0f;

    void Read(Engine::FieldReader& _fields) override;
    static void Register();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Phase BuildSearchingAnimation(Engine::SequenceHandle& _sequence, float _length);
    Phase BuildImmobileScanningSequence(Engine::SequenceHandle& _sequence, float _length);
    void SetTimer(float _fraction);

    Engine::Quaternion reticleRotation = Engine::Quaternion::Identity();
    // The pose the next step of the sequence being built starts from.
    Engine::Quaternion builtRotation = Engine::Quaternion::Identity();
    float builtScale = 1.0f;
    float innerScale = 1.0f;
    float innerAngle = 0.0f;
    bool outerActive = false;
    float surfaceRotationSpeed = 0.0f;
    float timerFill = 0.0f;
    int shownPercent = -1;
    std::string timerText;
    float hologramAlpha = 1.0f;
    std::vector<Phase> phases;
    Engine::SequenceHandle scan;
};

}  // namespace Velmora::Expedition
