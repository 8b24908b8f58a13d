#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Vector2.h"

namespace Velmora::Engine {

// Sets its canvas's scale factor each frame: a constant factor, or one that scales a layout
// authored for `referenceResolution` to the screen, matching the width (0), the height (1) or a
// blend between them (`matchWidthOrHeight`, blended in log space so doubling either axis counts
// the same).
class CanvasScaler : public ComponentOf<CanvasScaler> {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;

    // The factor for a screen of that size.
    float ComputeScaleFactor(float screenWidth, float screenHeight) const;

    void Read(FieldReader& fields) override;
};

}  // namespace Velmora::Engine
