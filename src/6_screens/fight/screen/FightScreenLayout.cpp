/*
 * Fits an orthographic camera to the grid: the active cells are measured in world units, the
 * layout's frame is converted to screen pixels, and the two together give the view's size and
 * position. Nothing is cached between calls, so a changed grid, screen or canvas scale shows at
 * the next LateUpdate.
 */
#include "6_screens/fight/screen/FightScreenLayout.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Transform.h"
#include "6_screens/fight/view/HexCellUI.h"
#include "6_screens/fight/view/HexGridUI.h"

#include <algorithm>

namespace Velmora::FightScreen {

bool FightCameraFraming::Frame() {
    Engine::Camera* view = camera.Get();
    const Fight::HexGridUI* cells = grid.Get();
    if (view == nullptr || cells == nullptr) return false;
    float minX = 0.0f, maxX = 0.0f, minY = 0.0f, maxY = 0.0f;
    bool any = false;
    for (const Fight::HexCellUI* cell : cells->CellUIs()) {
        if (cell == nullptr || !cell->gameObject().ActiveInHierarchy()) continue;
        const Engine::Vector3 at = cell->Position();
        // The first active cell seeds the bounds, so their initial zeros never stretch them.
        minX = any ? std::min(minX, at.x) : at.x;
        maxX = any ? std::max(maxX, at.x) : at.x;
        minY = any ? std::min(minY, at.y) : at.y;
        maxY = any ? std::max(maxY, at.y) : at.y;
        any = true;
    }
    const float screenWidth = static_cast<float>(Engine::Device::ScreenWidth());
    const float screenHeight = static_cast<float>(Engine::Device::ScreenHeight());
    if (!any || screenWidth <= 0.0f || screenHeight <= 0.0f) return false;
    minX -= margin;
    maxX += margin;
    minY -= margin;
    maxY += margin;

    // The frame in screen pixels (y up from the bottom), from the layout's units.
    const Engine::Canvas* hud = canvas.Get();
    const float scale =
        hud != nullptr && hud->scaleFactor > 0.0f ? hud->scaleFactor : screenWidth / FightScreenLayout::WIDTH;
    const float left = FightScreenLayout::FRAME_LEFT * scale;
    // Right and top count back from the far screen edges, so extra screen space goes to the frame
    // and not to the HUD's bands.
    const float right = screenWidth - (FightScreenLayout::WIDTH - FightScreenLayout::FRAME_RIGHT) * scale;
    const float bottom = FightScreenLayout::FRAME_BOTTOM * scale;
    const float top = screenHeight - FightScreenLayout::FRAME_TOP * scale;
    // Keeps the divisors below positive; the camera holds its last framing.
    if (right <= left || top <= bottom) return false;

    // World units per pixel: the grid fits the frame both ways.
    const float unitsPerPixel = std::max((maxX - minX) / (right - left), (maxY - minY) / (top - bottom));
    view->orthographicSize = screenHeight * unitsPerPixel * 0.5f;
    const float gridX = (minX + maxX) * 0.5f;
    const float gridY = (minY + maxY) * 0.5f;
    const float frameX = (left + right) * 0.5f;
    const float frameY = (bottom + top) * 0.5f;
    Engine::Transform& place = view->transform();
    const Engine::Vector3 now = place.Position();
    // The camera shifts against the frame's offset: at 1280 x 720 and scale 1 the frame's centre
    // is (648, 332), so the camera stands 8 pixels' worth left of the grid's centre and 28 above
    // it.
    place.SetPosition({gridX - (frameX - screenWidth * 0.5f) * unitsPerPixel,
                       gridY - (frameY - screenHeight * 0.5f) * unitsPerPixel, now.z});
    return true;
}

}  // namespace Velmora::FightScreen
