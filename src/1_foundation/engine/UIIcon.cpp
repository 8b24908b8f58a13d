/*
 * Shrinks the target rect to the sprite's proportions and lets UIImage draw into the result;
 * without a sprite the rect is used whole.
 */
#include "1_foundation/engine/UIIcon.h"

#include <algorithm>

namespace Velmora::Engine {

Rect UIIcon::Fitted(const Rect& rect, int width, int height) {
    if (width <= 0 || height <= 0 || rect.width <= 0.0f || rect.height <= 0.0f) return rect;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // For a 200 × 100 picture in a 100 × 100 rect the aspect is 2, so w is min(100, 200) = 100, h
    // is 50 and y moves by 25.
    const float w = std::min(rect.width, rect.height * aspect);
    const float h = w / aspect;
    return {rect.x + (rect.width - w) * 0.5f, rect.y + (rect.height - h) * 0.5f, w, h};
}

void UIIcon::PopulateMesh(std::vector<RenderVertex>& out, const Rect& rect, Color tint) {
    const std::shared_ptr<const Sprite>& sprite = GetSprite();
    UIImage::PopulateMesh(out, sprite != nullptr ? Fitted(rect, sprite->width, sprite->height) : rect, tint);
}

}  // namespace Velmora::Engine
