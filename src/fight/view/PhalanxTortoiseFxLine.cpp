/*
 * Records the line's animation triggers and copies its animated values into its material
 * properties in LateUpdate.
 */
#include "fight/view/PhalanxTortoiseFxLine.h"

namespace Velmora::Fight {

PhalanxTortoiseFxLine::PhalanxTortoiseFxLine() { color.a = 0.0f; }

void PhalanxTortoiseFxLine::SetTrigger(std::string_view _trigger) {
    lastTrigger = std::string(_trigger);
    // Counts repeats too, so the same trigger fired twice can be told from once.
    ++triggerCount;
}

void PhalanxTortoiseFxLine::LateUpdate() {
    materialPropertyBlock.forcedColor = color;
    materialPropertyBlock.texOffset = texOffset;
    if (!textureOverride.empty()) materialPropertyBlock.mainTex = textureOverride;
}

}  // namespace Velmora::Fight
