#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Image.h"

#include <cstdint>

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
    // A digest of what the camera would draw into its texture now (its triangles, their colours and
    // textures, the texture's size), drawing nothing: two equal digests give the same picture.
    // 0 for a camera without a render texture.
    static std::uint64_t Fingerprint(Camera& camera, bool withCanvases = false);
};

}  // namespace Velmora::Engine
