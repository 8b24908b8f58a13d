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
#include <cstring>
#include <limits>
#include <vector>

namespace Velmora::Engine {

namespace {

using Box = SoftwareRenderBackendBox;

// What a texture may hold past its last clear: the box the replacements laid since, while nothing
// else drew into it (its draw count and image revision are still the ones left here).
struct LaidBox {
    const RenderTexture* texture = nullptr;
    int drawCount = -1;
    std::uint64_t revision = 0;
    Color cleared{0.0f, 0.0f, 0.0f, 0.0f};
    Box box;
};

struct HandRenderBuffers {
    RenderFrame frame;
    RenderGeometry geometry{frame};
    Image covered;                        // the renderers drawn alone, on clear pixels (in `box`)
    std::vector<std::uint16_t> distance;  // glow: pixels to the nearest covered pixel
    std::vector<LaidBox> laid;            // one per texture drawn by hand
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

bool Empty(const Box& box) {
    return box.x0 >= box.x1 || box.y0 >= box.y1;
}

Box Union(const Box& a, const Box& b) {
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

void Clear(Image& image, Color c, const Box& box) {
    const std::uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    const bool oneByte = px[0] == px[1] && px[1] == px[2] && px[2] == px[3];
    const std::size_t rowBytes = static_cast<std::size_t>(std::max(box.x1 - box.x0, 0)) * 4;
    for (int y = box.y0; y < box.y1; ++y) {
        std::uint8_t* row = &image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                                         static_cast<std::size_t>(box.x0)) *
                                        4];
        if (oneByte) {
            std::memset(row, px[0], rowBytes);
            continue;
        }
        for (std::uint8_t* end = row + rowBytes; row < end; row += 4) std::memcpy(row, px, 4);
    }
}

// The pixels the frame's triangles can reach, `pad` more on each side, within the target.
Box Reach(const RenderFrame& frame, int pad) {
    if (frame.vertices.empty()) return {};
    if (!std::isfinite(frame.vertices.front().position.x) ||
        !std::isfinite(frame.vertices.front().position.y))
        return {0, 0, frame.width, frame.height};
    float minX = frame.vertices.front().position.x;
    float maxX = minX;
    float minY = frame.vertices.front().position.y;
    float maxY = minY;
    for (const RenderVertex& v : frame.vertices) {
        if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y))
            return {0, 0, frame.width, frame.height};
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    // Positions count from the bottom row, pixels from the top one.
    const float margin = static_cast<float>(pad);
    const auto lower = [margin](float v) {
        return static_cast<int>(std::clamp(std::floor(v) - margin, -1.0f, 1.0e6f));
    };
    const auto upper = [margin](float v) {
        return static_cast<int>(std::clamp(std::ceil(v) + margin, -1.0f, 1.0e6f));
    };
    const float h = static_cast<float>(frame.height);
    Box box{lower(minX), lower(h - maxY), upper(maxX), upper(h - minY)};
    box.x0 = std::clamp(box.x0, 0, frame.width);
    box.x1 = std::clamp(box.x1, 0, frame.width);
    box.y0 = std::clamp(box.y0, 0, frame.height);
    box.y1 = std::clamp(box.y1, 0, frame.height);
    if (Empty(box)) return {};
    return box;
}

void LaySilhouette(const Image& covered, std::uint8_t cutoff, Color color, const Box& box, Image& target) {
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(covered.width) +
                                   static_cast<std::size_t>(x)) *
                                  4;
            if (covered.rgba[i + 3] > cutoff) Over(&target.rgba[i], color, color.a);
        }
    }
}

// Two passes of a chamfer distance (3 along a side, 4 across a corner) give each clear pixel its
// distance to the nearest covered one. Only `box` is swept: it holds every covered pixel and the
// glow's width round them, and a distance the glow shows runs over no pixel outside it. The
// distances keep a border of far pixels round the box, so no step checks the box's edges.
void LayGlow(const Image& covered, std::uint8_t cutoff, Color color, int width, const Box& box,
             std::vector<std::uint16_t>& d, Image& target) {
    const int w = box.x1 - box.x0;
    const int h = box.y1 - box.y0;
    const std::size_t stride = static_cast<std::size_t>(w) + 2;
    constexpr int far = std::numeric_limits<std::uint16_t>::max() / 2;
    d.assign(stride * (static_cast<std::size_t>(h) + 2), static_cast<std::uint16_t>(far));
    const auto pixel = [&](int x, int y) {
        return (static_cast<std::size_t>(y + box.y0) * static_cast<std::size_t>(covered.width) +
                static_cast<std::size_t>(x + box.x0)) *
               4;
    };
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* alpha = &covered.rgba[pixel(0, y) + 3];
        std::uint16_t* row = &d[(static_cast<std::size_t>(y) + 1) * stride + 1];
        for (int x = 0; x < w; ++x) {
            if (alpha[static_cast<std::size_t>(x) * 4] > cutoff) row[x] = 0;
        }
    }
    const auto relax = [](std::uint16_t* at, std::ptrdiff_t side, std::ptrdiff_t up) {
        int v = *at;
        v = std::min(v, at[side] + 3);
        v = std::min(v, at[up] + 3);
        v = std::min(v, at[up + side] + 4);
        v = std::min(v, at[up - side] + 4);
        *at = static_cast<std::uint16_t>(v);
    };
    const auto s = static_cast<std::ptrdiff_t>(stride);
    for (int y = 1; y <= h; ++y) {
        std::uint16_t* row = &d[static_cast<std::size_t>(y) * stride];
        for (int x = 1; x <= w; ++x) relax(row + x, -1, -s);
    }
    for (int y = h; y >= 1; --y) {
        std::uint16_t* row = &d[static_cast<std::size_t>(y) * stride];
        for (int x = w; x >= 1; --x) relax(row + x, 1, s);
    }
    const float reach = static_cast<float>(std::max(width, 1)) * 3.0f;
    for (int y = 0; y < h; ++y) {
        const std::uint16_t* row = &d[(static_cast<std::size_t>(y) + 1) * stride + 1];
        for (int x = 0; x < w; ++x) {
            const std::uint16_t distance = row[x];
            if (distance == 0 || static_cast<float>(distance) > reach) continue;
            const float fade = 1.0f - (static_cast<float>(distance) - 3.0f) / reach;
            Over(&target.rgba[pixel(x, y)], color, color.a * std::clamp(fade, 0.0f, 1.0f));
        }
    }
}

LaidBox& LaidOn(HandRenderBuffers& b, const RenderTexture& texture) {
    for (LaidBox& laid : b.laid) {
        if (laid.texture == &texture) return laid;
    }
    // A handful of effects draw by hand; the oldest record gives way past that.
    constexpr std::size_t room = 8;
    if (b.laid.size() >= room) b.laid.erase(b.laid.begin());
    LaidBox fresh;
    fresh.texture = &texture;
    b.laid.push_back(fresh);
    return b.laid.back();
}

void Build(HandRenderBuffers& b, Camera& camera, const RenderTexture& texture, bool withCanvases) {
    b.frame.Clear();
    b.frame.width = texture.Width();
    b.frame.height = texture.Height();
    b.frame.screenClear = {0.0f, 0.0f, 0.0f, 0.0f};
    RenderPass::DrawCamera(camera, b.frame, b.geometry, withCanvases);
}

// Draws `frame`, laid out for the camera's texture, through a replacement that is not None.
void Lay(HandRenderBuffers& b, Camera& camera, const CameraReplacement& replacement, RenderFrame& frame) {
    RenderTexture& texture = *camera.targetTexture;
    // The renderers alone, over clear pixels: what they cover is all the replacement needs.
    for (RenderView& view : frame.views) {
        view.clear = true;
        view.background = {0.0f, 0.0f, 0.0f, 0.0f};
        view.postProcess = nullptr;
        view.camera = nullptr;
    }
    if (b.covered.width != frame.width || b.covered.height != frame.height)
        b.covered = Image(frame.width, frame.height);
    // Only the pixels the triangles reach, with the glow's width round them (and one more for the
    // edges' smoothing), are drawn and laid.
    const int pad =
        (replacement.mode == CameraReplacementMode::Glow ? std::max(replacement.glowWidth, 1) : 0) + 2;
    const Box box = Reach(frame, pad);
    if (!Empty(box)) SoftwareRenderBackend::Draw(b.covered, frame, box);
    Image& target = texture.Target();
    LaidBox& laid = LaidOn(b, texture);
    const bool known = laid.drawCount == texture.DrawCount() && laid.revision == target.revision;
    const Box whole{0, 0, target.width, target.height};
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        // What the replacements laid since the last clear of the same colour is all that needs it.
        const Color c = camera.backgroundColor;
        const bool sameClear =
            laid.cleared.r == c.r && laid.cleared.g == c.g && laid.cleared.b == c.b && laid.cleared.a == c.a;
        Clear(target, c, known && sameClear ? laid.box : whole);
        laid.cleared = c;
        laid.box = box;
    } else {
        laid.box = known ? Union(laid.box, box) : whole;
    }
    // A replacement shader reads the pass's global cutoff; the replacement's own stands without one.
    const float alphaCutoff =
        ShaderGlobals::Values().GetFloat(ShaderGlobals::ALPHA_CUTOFF).value_or(replacement.alphaCutoff);
    const auto cutoff = static_cast<std::uint8_t>(std::clamp(alphaCutoff, 0.0f, 1.0f) * 255.0f);
    if (!Empty(box)) {
        if (replacement.mode == CameraReplacementMode::Silhouette) {
            LaySilhouette(b.covered, cutoff, replacement.color, box, target);
        } else {
            LayGlow(b.covered, cutoff, replacement.color, replacement.glowWidth, box, b.distance, target);
        }
    }
    texture.MarkDrawn();
    laid.drawCount = texture.DrawCount();
    laid.revision = target.revision;
}

}  // namespace

bool HandRenderedCamera::Render(Camera& camera, const CameraReplacement& replacement, bool withCanvases) {
    if (!camera.targetTexture) return false;
    if (replacement.mode == CameraReplacementMode::None) return RenderPass::RenderNow(camera, withCanvases);
    HandRenderBuffers& b = Buffers();
    Build(b, camera, *camera.targetTexture, withCanvases);
    Lay(b, camera, replacement, b.frame);
    return true;
}

bool HandRenderedCamera::Layout(Camera& camera, HandRenderedLayout& layout, bool withCanvases) {
    if (!camera.targetTexture) return false;
    const RenderTexture& texture = *camera.targetTexture;
    layout.frame.Clear();
    layout.frame.width = texture.Width();
    layout.frame.height = texture.Height();
    layout.frame.screenClear = {0.0f, 0.0f, 0.0f, 0.0f};
    RenderPass::DrawCamera(camera, layout.frame, layout.geometry, withCanvases);
    return true;
}

bool HandRenderedCamera::SameAsDrawn(const HandRenderedLayout& layout) {
    const RenderFrame& a = layout.frame;
    const RenderFrame& b = layout.drawn;
    if (a.width != b.width || a.height != b.height || a.views.size() != b.views.size() ||
        a.commands.size() != b.commands.size() || a.vertices.size() != b.vertices.size())
        return false;
    for (std::size_t i = 0; i < a.views.size(); ++i) {
        const RenderView& va = a.views[i];
        const RenderView& vb = b.views[i];
        if (va.x != vb.x || va.y != vb.y || va.width != vb.width || va.height != vb.height ||
            va.firstCommand != vb.firstCommand || va.commandCount != vb.commandCount)
            return false;
    }
    // The drawn frame holds its textures, so an equal pointer is the same image.
    for (std::size_t i = 0; i < a.commands.size(); ++i) {
        const RenderCommand& ca = a.commands[i];
        const RenderCommand& cb = b.commands[i];
        if (ca.texture != cb.texture || ca.firstVertex != cb.firstVertex ||
            ca.vertexCount != cb.vertexCount ||
            (ca.texture && ca.texture->revision != layout.drawnRevisions[i]))
            return false;
    }
    static_assert(sizeof(RenderVertex) == 8 * sizeof(float), "vertices compare as plain floats");
    return a.vertices.empty() ||
           std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(RenderVertex)) == 0;
}

bool HandRenderedCamera::RenderLayout(Camera& camera, const CameraReplacement& replacement,
                                      HandRenderedLayout& layout) {
    if (!camera.targetTexture) return false;
    RenderTexture& texture = *camera.targetTexture;
    if (layout.frame.width != texture.Width() || layout.frame.height != texture.Height()) return false;
    std::swap(layout.frame.views, layout.drawn.views);
    std::swap(layout.frame.commands, layout.drawn.commands);
    std::swap(layout.frame.vertices, layout.drawn.vertices);
    layout.drawn.width = layout.frame.width;
    layout.drawn.height = layout.frame.height;
    layout.drawn.screenClear = layout.frame.screenClear;
    layout.drawnRevisions.clear();
    for (const RenderCommand& command : layout.drawn.commands)
        layout.drawnRevisions.push_back(command.texture ? command.texture->revision : 0u);
    if (replacement.mode == CameraReplacementMode::None) {
        SoftwareRenderBackend::Draw(texture.Target(), layout.drawn);
        texture.MarkDrawn();
        return true;
    }
    Lay(Buffers(), camera, replacement, layout.drawn);
    return true;
}

}  // namespace Velmora::Engine
