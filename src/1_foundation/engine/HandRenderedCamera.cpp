#include "1_foundation/engine/HandRenderedCamera.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/RenderFrame.h"
#include "1_foundation/engine/RenderGeometry.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/RenderTexture.h"
#include "1_foundation/engine/ShaderGlobals.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace Velmora::Engine {

namespace {

struct HandRenderBuffers {
    RenderFrame frame;
    RenderGeometry geometry{frame};
    Image covered;                        // the renderers drawn alone, on clear pixels
    std::vector<std::uint16_t> distance;  // glow: pixels to the nearest covered pixel
};

HandRenderBuffers& Buffers() {
    static HandRenderBuffers buffers;
    return buffers;
}

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Straight-alpha "over" of one colour on a pixel.
void Over(std::uint8_t* dst, Color c, float alpha) {
    if (alpha <= 0.0f) return;
    constexpr float k = 1.0f / 255.0f;
    const float da = static_cast<float>(dst[3]) * k;
    const float keep = da * (1.0f - alpha);
    const float outA = alpha + keep;
    if (outA <= 0.0f) return;
    dst[0] = ToByte((c.r * alpha + static_cast<float>(dst[0]) * k * keep) / outA);
    dst[1] = ToByte((c.g * alpha + static_cast<float>(dst[1]) * k * keep) / outA);
    dst[2] = ToByte((c.b * alpha + static_cast<float>(dst[2]) * k * keep) / outA);
    dst[3] = ToByte(outA);
}

void Clear(Image& image, Color c) {
    const std::uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    for (std::size_t i = 0; i + 4 <= image.rgba.size(); i += 4) std::copy(px, px + 4, &image.rgba[i]);
}

void LaySilhouette(const Image& covered, std::uint8_t cutoff, Color color, Image& target) {
    for (std::size_t i = 0; i + 4 <= covered.rgba.size(); i += 4) {
        if (covered.rgba[i + 3] > cutoff) Over(&target.rgba[i], color, color.a);
    }
}

// Two passes of a chamfer distance (3 along a side, 4 across a corner) give each clear pixel its
// distance to the nearest covered one.
void LayGlow(const Image& covered, std::uint8_t cutoff, Color color, int width, std::vector<std::uint16_t>& d,
             Image& target) {
    const int w = covered.width;
    const int h = covered.height;
    constexpr std::uint16_t far = std::numeric_limits<std::uint16_t>::max() / 2;
    d.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), far);
    const auto at = [w](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (covered.rgba[at(x, y) * 4 + 3] > cutoff) d[at(x, y)] = 0;
        }
    }
    const auto relax = [&](int x, int y, int nx, int ny, std::uint16_t step) {
        if (nx < 0 || ny < 0 || nx >= w || ny >= h) return;
        const std::uint16_t through = static_cast<std::uint16_t>(std::min<int>(far, d[at(nx, ny)] + step));
        if (through < d[at(x, y)]) d[at(x, y)] = through;
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            relax(x, y, x - 1, y, 3);
            relax(x, y, x, y - 1, 3);
            relax(x, y, x - 1, y - 1, 4);
            relax(x, y, x + 1, y - 1, 4);
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        for (int x = w - 1; x >= 0; --x) {
            relax(x, y, x + 1, y, 3);
            relax(x, y, x, y + 1, 3);
            relax(x, y, x + 1, y + 1, 4);
            relax(x, y, x - 1, y + 1, 4);
        }
    }
    const float reach = static_cast<float>(std::max(width, 1)) * 3.0f;
    for (std::size_t i = 0; i < d.size(); ++i) {
        if (d[i] == 0 || static_cast<float>(d[i]) > reach) continue;
        const float fade = 1.0f - (static_cast<float>(d[i]) - 3.0f) / reach;
        Over(&target.rgba[i * 4], color, color.a * std::clamp(fade, 0.0f, 1.0f));
    }
}

}  // namespace

bool HandRenderedCamera::Render(Camera& camera, const CameraReplacement& replacement, bool withCanvases) {
    if (!camera.targetTexture) return false;
    if (replacement.mode == CameraReplacementMode::None) return RenderPass::RenderNow(camera, withCanvases);
    HandRenderBuffers& b = Buffers();
    RenderTexture& texture = *camera.targetTexture;
    b.frame.Clear();
    b.frame.width = texture.Width();
    b.frame.height = texture.Height();
    b.frame.screenClear = {0.0f, 0.0f, 0.0f, 0.0f};
    RenderPass::DrawCamera(camera, b.frame, b.geometry, withCanvases);
    // The renderers alone, over clear pixels: what they cover is all the replacement needs.
    for (RenderView& view : b.frame.views) {
        view.clear = true;
        view.background = {0.0f, 0.0f, 0.0f, 0.0f};
        view.postProcess = nullptr;
        view.camera = nullptr;
    }
    if (b.covered.width != b.frame.width || b.covered.height != b.frame.height)
        b.covered = Image(b.frame.width, b.frame.height);
    SoftwareRenderBackend::Draw(b.covered, b.frame);
    Image& target = texture.Target();
    if (camera.clearFlags == CameraClearFlags::SolidColor) Clear(target, camera.backgroundColor);
    // A replacement shader reads the pass's global cutoff; the replacement's own stands without one.
    const float alphaCutoff =
        ShaderGlobals::Values().GetFloat(ShaderGlobals::ALPHA_CUTOFF).value_or(replacement.alphaCutoff);
    const auto cutoff = static_cast<std::uint8_t>(std::clamp(alphaCutoff, 0.0f, 1.0f) * 255.0f);
    if (replacement.mode == CameraReplacementMode::Silhouette) {
        LaySilhouette(b.covered, cutoff, replacement.color, target);
    } else {
        LayGlow(b.covered, cutoff, replacement.color, replacement.glowWidth, b.distance, target);
    }
    texture.MarkDrawn();
    return true;
}

}  // namespace Velmora::Engine
