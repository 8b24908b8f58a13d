#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Image.h"
#include "1_foundation/engine/RenderFrame.h"
#include "1_foundation/engine/RenderGeometry.h"

#include <cstdint>
#include <vector>

namespace Velmora::Engine {

class Camera;

// How a camera rendered by hand replaces what its renderers draw, as a replacement shader would:
// - None: as they are;
// - Silhouette: every pixel they cover with an alpha above the cutoff in `color`, the others
//   left clear (the cutoff is the global shader value "_AlphaCutoff" while one is set, as the
//   replacement shaders read it, else `alphaCutoff`);
// - Glow: a halo `glowWidth` pixels wide around those pixels, in `color` fading outwards, the
//   covered pixels themselves left clear (an outline that lets the object show through).
enum class CameraReplacementMode { None, Silhouette, Glow };

struct CameraReplacement {
    CameraReplacementMode mode = CameraReplacementMode::None;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float alphaCutoff = 0.0f;
    int glowWidth = 4;
};

// A camera's picture laid out by hand and not yet drawn, with the one drawn last from it: a
// caller that draws only when the picture changes keeps one per picture. The lists are kept from
// one layout to the next, so steady layouts allocate nothing.
struct HandRenderedLayout {
    HandRenderedLayout() = default;
    HandRenderedLayout(const HandRenderedLayout&) = delete;
    HandRenderedLayout& operator=(const HandRenderedLayout&) = delete;

    RenderFrame frame;  // laid out now
    RenderGeometry geometry{frame};
    RenderFrame drawn;                          // drawn last
    std::vector<std::uint64_t> drawnRevisions;  // its textures' revisions then, command by command
};

// Draws a switched-off camera into its render texture now, outside the frame's pass: the glow,
// rim and contour effects make their off-screen pictures so. The camera clears its texture to its
// background first when its clear flags say so, else the replacement is laid over what the texture
// holds. Canvases are left out unless asked for. Only the pixels the renderers' triangles reach
// (with a glow's width round them) are drawn and laid, and a clear clears only what the earlier
// renders laid since the last one, while nothing else drew into the texture. Buffers are kept from
// one render to the next, so renders of one size allocate nothing.
class HandRenderedCamera {
public:
    // False (nothing drawn) for a camera without a render texture.
    static bool Render(Camera& camera, const CameraReplacement& replacement, bool withCanvases = false);
    // Lays out what the camera would draw into its texture now in `layout.frame`, drawing
    // nothing; false (nothing laid out) for a camera without a render texture.
    static bool Layout(Camera& camera, HandRenderedLayout& layout, bool withCanvases = false);
    // Whether the frame laid out gives the same picture as the one drawn last (the same size,
    // views, textures at the same revisions and triangles).
    static bool SameAsDrawn(const HandRenderedLayout& layout);
    // Draws the frame laid out, which becomes the one drawn last; false for a camera without a
    // render texture or a layout of another size.
    static bool RenderLayout(Camera& camera, const CameraReplacement& replacement,
                             HandRenderedLayout& layout);
};

}  // namespace Velmora::Engine
