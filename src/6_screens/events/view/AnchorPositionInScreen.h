#pragma once

#include "1_foundation/engine/Vector2.h"

namespace Velmora::Dialogs {

// The third of the centred 16:9 area of the screen where a speaking character stands.
enum class AnchorPositionInScreen { Left = 0, Middle = 1, Right = 2 };

// Which height of the canvas a dialog bubble is anchored to.
enum class DialogViewVerticalAnchorReferencial { Bottom = 0, Middle = 1, Top = 2 };

// Where a speaker stands on a canvas: its viewport point, the canvas size, its third and the
// edges of the usable 16:9 area in canvas units.
struct AnchoredPositionInfo {
    Engine::Vector2 anchorViewpointPosition;
    Engine::Vector2 canvasSize;
    AnchorPositionInScreen anchorPositionInScreen = AnchorPositionInScreen::Middle;
    float correctedLeftBorderX = 0.0f;
    float correctedRightBorderX = 0.0f;

    // The speaker at viewport point `_viewport` (0..1 both ways) of a canvas of `_canvas` units.
    static AnchoredPositionInfo For(Engine::Vector2 _viewport, Engine::Vector2 _canvas,
                                    DialogViewVerticalAnchorReferencial _vertical);
};

}  // namespace Velmora::Dialogs
