#pragma once

#include "1_foundation/engine/UIImage.h"

namespace Velmora::Engine {

// An image of a picture that keeps its proportions: as large as fits in its rect, centred. What
// icons are shown with, so that a card stretching its rect never squashes its unit's picture.
class UIIcon : public ComponentOf<UIIcon, UIImage> {
public:
    void PopulateMesh(std::vector<RenderVertex>& out, const Rect& rect, Color tint) override;
    // The part of `rect` a picture `width` × `height` takes, kept in proportion and centred.
    static Rect Fitted(const Rect& rect, int width, int height);
};

}  // namespace Velmora::Engine
