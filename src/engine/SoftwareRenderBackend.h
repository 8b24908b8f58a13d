#pragma once

#include "engine/IRenderBackend.h"
#include "engine/Image.h"

#include <filesystem>
#include <string>

namespace Velmora::Engine {

// Draws frames into an image in memory, with no display: how tests, CI and the --screenshot
// option look at the game. Triangles are filled by their pixel centres (shared edges drawn
// once), textures filtered between their four nearest texels (as the window's linear filtering
// does, so enlarged pictures stay smooth; a picture laid texel for pixel is read texel by texel,
// which is what the filter gives there), and everything blended over what is there by its alpha.
class SoftwareRenderBackend final : public IRenderBackend {
public:
    SoftwareRenderBackend(int width, int height);

    int Width() const override { return target_.width; }
    int Height() const override { return target_.height; }
    // A new, black target of that size (sizes below 1 become 1).
    void Resize(int width, int height);
    void Submit(const RenderFrame& frame) override;

    // Draws a frame into an image of the frame's size (what Submit does with the backend's own).
    static void Draw(Image& target, const RenderFrame& frame);

    // The last frame drawn.
    const Image& Target() const { return target_; }
    // Writes the last frame as a PNG file; false with the reason on failure.
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error) const;

private:
    Image target_;
};

}  // namespace Velmora::Engine
