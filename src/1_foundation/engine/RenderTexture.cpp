/*
 * Owns the image a camera draws into and raises its revision when the contents change.
 */
#include "1_foundation/engine/RenderTexture.h"

#include <algorithm>

namespace Velmora::Engine {

RenderTexture::RenderTexture(int width, int height) : pixels_(std::make_shared<Image>()) {
    Resize(width, height);
}

void RenderTexture::Resize(int width, int height) {
    // Assigning a fresh Image replaces the revision too, so it is saved first.
    const std::uint64_t revision = pixels_->revision;
    *pixels_ = Image(std::clamp(width, 1, maxSide), std::clamp(height, 1, maxSide));
    pixels_->revision = revision + 1;
}

void RenderTexture::MarkDrawn() {
    ++pixels_->revision;
    ++draws_;
}

}  // namespace Velmora::Engine
