#pragma once

#include "1_foundation/engine/IRenderBackend.h"
#include "1_foundation/engine/Image.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Engine {

// A pixel box of a target, x1 and y1 excluded; empty when x0 >= x1 or y0 >= y1.
struct SoftwareRenderBackendBox {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
};

// Draws frames into an image in memory, with no display: how tests, CI and the --screenshot
// option look at the game. Triangles are filled by their pixel centres (shared edges drawn
// once), textures filtered between their four nearest texels (as the window's linear filtering
// does, so enlarged pictures stay smooth; a picture laid texel for pixel is read texel by texel,
// which is what the filter gives there), and everything blended over what is there by its alpha.
// Submit keeps the frame it drew: the next frame redraws only the boxes of the commands that
// differ from it (where they were and where they are), the rest of the picture left as it is,
// since every pixel outside them is laid from the same triangles as before.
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
    // The same, but only the pixels of `region` are laid (cleared and drawn); the others are left
    // as they are.
    static void Draw(Image& target, const RenderFrame& frame, const SoftwareRenderBackendBox& region);

    // The last frame drawn.
    const Image& Target() const { return target_; }
    // Writes the last frame as a PNG file; false with the reason on failure.
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error) const;

private:
    using Box = SoftwareRenderBackendBox;
    // What a kept command drew with, and the boxes its triangles lie in (worked out when first
    // needed): all of them, and each run of a few.
    struct KeptCommand {
        std::shared_ptr<const Image> texture;  // held, so that no other picture takes its address
        std::uint64_t revision = 0;            // the picture's revision and size when drawn
        int width = 0;
        int height = 0;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        Box box;
        std::size_t firstPart = 0;  // where the boxes of its runs of triangles start in keptParts_
        bool boxKnown = false;      // box and runs' boxes worked out
    };
    // Finds the commands that differ from the kept frame and redraws their boxes; false where the
    // frame cannot be compared (no frame kept, other views, a camera's post passes). drawAll_ tells
    // when so much changed that the whole frame is better drawn again.
    bool DrawChanges(const RenderFrame& frame);
    // Keeps the frame just drawn; `changesKnown` when DrawChanges marked what differs.
    void Keep(const RenderFrame& frame, bool changesKnown);
    // The box of a kept command's vertices.
    const Box& BoxOf(std::size_t command);
    // Holds a command's picture, with its revision and size as drawn.
    static void KeepTexture(KeptCommand& kept, const std::shared_ptr<const Image>& texture);
    // Whether a command's picture draws as the kept command's did.
    static bool SameTexture(const Image* texture, const KeptCommand& kept);
    // Adds a box to redraw, merged with those near it.
    void AddDirty(Box box);

    Image target_;
    bool kept_ = false;
    Color keptScreenClear_;
    std::vector<RenderView> keptViews_;
    std::vector<KeptCommand> keptCommands_;
    std::vector<RenderVertex> keptVertices_;
    std::vector<Box> keptParts_;
    std::vector<std::uint8_t> changed_;  // by command of the frame being drawn
    std::vector<Box> frameBoxes_;        // the boxes of its changed commands
    std::vector<Box> dirty_;
    bool drawAll_ = true;
    bool sameLayout_ = false;  // its commands take the kept ones' vertex places
};

}  // namespace Velmora::Engine
