#pragma once

#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <array>

namespace Velmora {
class ExpeditionGround;
}

namespace Velmora::Expedition {

class ExpeditionCentralPOI;

// Draws the expedition's ground in the map frame: the planet's curved face as a mesh of quads,
// lifted by the relief and shaded by its height and slope, a thin atmosphere along the horizon,
// and, while the planet hologram moves onto the ground, the hologram itself. The mesh is worked
// out each frame on fixed arrays, straight into the canvas's vertices.
class ExpeditionGroundSurface : public Engine::ComponentOf<ExpeditionGroundSurface, Engine::Graphic> {
public:
    static constexpr int COLUMNS = 64;
    static constexpr int ROWS = 12;

    Engine::ObjectHandle<ExpeditionGround> ground;
    Engine::ObjectHandle<ExpeditionCentralPOI> hologram;

    ExpeditionGroundSurface() { raycastTarget = false; }
    ExpeditionGroundSurface(const ExpeditionGroundSurface& _other) : ComponentOf(_other) {
        raycastTarget = false;
    }

    void PopulateMesh(std::vector<Engine::RenderVertex>& out, const Engine::Rect& rect,
                      Engine::Color tint) override;
    static void Register();

private:
    struct Corner {
        Engine::Vector2 position;
        Engine::Color color;
    };
    void SurfaceRow(const ExpeditionGround& _ground, float _depth, float _firstAngle, float _angleStep,
                    std::array<Corner, COLUMNS + 1>& _row) const;

    std::array<Corner, COLUMNS + 1> upper{}, lower{};
};

}  // namespace Velmora::Expedition
