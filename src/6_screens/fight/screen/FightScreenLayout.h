#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"

namespace Velmora::Engine {
class Camera;
class Canvas;
}  // namespace Velmora::Engine
namespace Velmora::Fight {
class HexGridUI;
}

namespace Velmora::FightScreen {

// Where the fight screen's parts go, in the HUD's 1280 x 720 layout units: the player's HUD column
// on the left (its docks and the hangar that opens beside them), the enemy's on the right, the
// fight widgets and the speed buttons along the top, the pause banner at the bottom, and the grid
// in the space they leave.
struct FightScreenLayout {
    static constexpr float WIDTH = 1280.0f;
    static constexpr float HEIGHT = 720.0f;
    static constexpr float PLAYER_COLUMN = 336.0f;
    static constexpr float ENEMY_COLUMN = 320.0f;
    static constexpr float TOP_BAND = 88.0f;
    static constexpr float SPEED_BAND = 48.0f;
    static constexpr float BOTTOM_BAND = 80.0f;
    // The game menu's button rests in the screen's top right corner: the enemy's column starts
    // under it, so a boss's row of hull bars, wider than the room left of the button, runs free.
    static constexpr float ENEMY_TOP_CLEARANCE = 48.0f;
    // The grid's frame: between the columns, under the top bands, over the bottom band.
    static constexpr float FRAME_LEFT = PLAYER_COLUMN;
    static constexpr float FRAME_RIGHT = WIDTH - ENEMY_COLUMN;
    static constexpr float FRAME_TOP = TOP_BAND + SPEED_BAND;
    static constexpr float FRAME_BOTTOM = BOTTOM_BAND;
    // The frame's centre line, on which the speed buttons and the pause banner sit.
    static constexpr float FRAME_CENTRE_X = (FRAME_LEFT + FRAME_RIGHT) * 0.5f;
    // The pad's hint row over the pause banner: its bottom edge and its top edge, from the
    // screen's bottom. A card that follows a unit keeps above it.
    static constexpr float PAD_HINTS_BOTTOM = 88.0f;
    static constexpr float PAD_HINTS_TOP = PAD_HINTS_BOTTOM + 30.0f;
};

// Points the fight's camera so that the grid fills the frame the HUD leaves, whatever the size of
// the screen: the grid's cells are measured after each change of the grid (its cell count), and the
// camera's size and position follow the screen and the canvas's scale.
class FightCameraFraming : public Engine::ComponentOf<FightCameraFraming> {
public:
    Engine::ObjectHandle<Engine::Camera> camera;
    Engine::ObjectHandle<Fight::HexGridUI> grid;
    Engine::ObjectHandle<Engine::Canvas> canvas;
    // Space kept free around the grid's outer cells, in world units.
    float margin = 0.6f;

    // Frames the grid now; false when there is no grid to frame yet.
    bool Frame();

protected:
    void LateUpdate() override { Frame(); }
};

}  // namespace Velmora::FightScreen
