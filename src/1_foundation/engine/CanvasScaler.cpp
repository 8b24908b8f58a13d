/*
 * Works out a canvas's scale factor from the screen size and reads the settings that steer it from
 * a layout.
 */
#include "1_foundation/engine/CanvasScaler.h"

#include "1_foundation/engine/FieldReader.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Engine {

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    // A zero or negative side has no usable ratio or logarithm, hence the neutral factor.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenWidth <= 0.0f ||
        screenHeight <= 0.0f) {
        return 1.0f;
    }
    const float logWidth = std::log2(screenWidth / referenceResolution.x);
    const float logHeight = std::log2(screenHeight / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // For a reference of 800 by 600 on a 1600 by 600 screen the logs are 1 and 0; a match of 0.5
    // blends them to 0.5, so the factor is about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void CanvasScaler::Read(FieldReader& fields) {
    int mode = 0;
    if (fields.Read("uiScaleMode", mode))
        uiScaleMode = mode == 1 ? ScaleMode::ScaleWithScreenSize : ScaleMode::ConstantPixelSize;
    fields.Read("scaleFactor", scaleFactor);
    fields.Read("referenceResolution", referenceResolution);
    fields.Read("matchWidthOrHeight", matchWidthOrHeight);
}

}  // namespace Velmora::Engine
