#pragma once

#include "1_foundation/engine/Image.h"

#include <memory>

namespace Velmora::Engine {

// An off-screen picture a camera draws into instead of the screen (Camera::targetTexture). The
// render pass draws it in software each frame, before the screen, so its pixels are always in
// main memory to read back, on every backend; renderers can draw with it as a texture (a
// material's "_MainTex"). Sides are kept within 1..maxSide pixels.
class RenderTexture {
public:
    static constexpr int maxSide = 4096;

    RenderTexture(int width, int height);

    int Width() const { return pixels_->width; }
    int Height() const { return pixels_->height; }
    // A new size; the pixels start transparent. The image object stays the same.
    void Resize(int width, int height);

    // The pixels last drawn. The same image for the texture's whole life; its revision grows
    // with each drawing and resize.
    const Image& Pixels() const { return *pixels_; }
    std::shared_ptr<const Image> Texture() const { return pixels_; }
    // For the render pass: the image to draw into.
    Image& Target() { return *pixels_; }
    // How many frames have been drawn into it.
    int DrawCount() const { return draws_; }
    void MarkDrawn();

private:
    std::shared_ptr<Image> pixels_;
    int draws_ = 0;
};

}  // namespace Velmora::Engine
