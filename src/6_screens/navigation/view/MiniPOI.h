#pragma once

#include "1_foundation/engine/Component.h"

#include <vector>

namespace Velmora::Tools {
class SeededRandomizer;
}

namespace Velmora::Navigation {

class POI;

// A point-of-interest mark that circles on one of several orbits around its system: a planet or a
// station mark on the orbit its index picks, turning at a seeded speed from a seeded angle.
class MiniPOI : public Engine::ComponentOf<MiniPOI> {
public:
    MiniPOI() = default;
    MiniPOI(const MiniPOI& _other);

    int orbitCount = 3;
    float maxRadialSpeed = 6.0f;

    void Init(const POI& _poi, int _radiusIndex, Tools::SeededRandomizer& _seededRandomizer);
    float RadialSpeed() const { return radialSpeed; }
    int CurrentEllipse() const { return currentEllipse; }
    bool OrbitShown(int _index) const;
    bool PlanetMarkShown(int _index) const;
    bool StationMarkShown(int _index) const;
    float OrbitAngle() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void Build();

    std::vector<Engine::GameObject*> ellipsesPOI;
    float radialSpeed = 1.0f;
    int currentEllipse = 0;
};

}  // namespace Velmora::Navigation
