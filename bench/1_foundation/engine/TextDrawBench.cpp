/*
 * Builds one frame of text runs through the scene, camera and render pass, catches it instead of
 * showing it, and times two software rasterizers drawing that same kind of frame into an image.
 * Both benchmarks call TextFrame before their timed loop, so layout and glyph work stay out of the
 * measurement. The baseline rasterizer goes from Draw to DrawTriangle to Blend: views clip,
 * triangles are tested pixel by pixel, and colours are composited over what is already there.
 * TextFrame works on engine-wide state, which it resets before returning, so the frame it hands
 * back has to stand on its own.
 */
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/FontLibrary.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/IRenderBackend.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/engine/Transform.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

// The pair for drawing text in software: the frame of 200 HUD-like text runs drawn by today's
// backend, and the same frame drawn by the backend as it was before text was shaped and its
// pictures filtered (each pixel took its nearest texel, every pixel of a triangle's box was
// tested). That earlier backend is kept here only as the baseline.
namespace {

using namespace Velmora::Engine;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The frame the render pass hands over, kept to be drawn again.
class KeptFrame : public IRenderBackend {
public:
    int Width() const override { return kWidth; }
    int Height() const override { return kHeight; }
    // Assigns the whole frame over the previous one, so after several submits only the last
    // remains. The copy is what lets TextFrame tear the scene down and still return the frame.
    void Submit(const RenderFrame& _frame) override { frame = _frame; }
    RenderFrame frame;
};

namespace BeforeShapedText {

// Half-open pixel rectangle: x0 and y0 are inside, x1 and y1 are just past the end. It is empty
// when x0 >= x1 or y0 >= y1.
struct ClipRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
};

// Clamps before scaling so out-of-range colours saturate instead of wrapping, and adds 0.5 so the
// truncating cast rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Overwrites all four channels, alpha included, without blending. There is no bounds check, so the
// caller must pass a clip that already lies within the image.
void Fill(Image& target, const ClipRect& clip, Color c) {
    const std::uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    for (int y = clip.y0; y < clip.y1; ++y) {
        std::uint8_t* row = target.Pixel(0, y);
        for (int x = clip.x0; x < clip.x1; ++x)
            std::copy(px, px + 4, row + static_cast<std::ptrdiff_t>(x) * 4);
    }
}

// Source-over compositing with straight (not premultiplied) alpha. Red at a = 0.5 over opaque
// black gives keep = 0.5 and outA = 1, so red is stored as 128 and alpha as 255.
void Blend(std::uint8_t* dst, float r, float g, float b, float a) {
    if (a <= 0.0f) return;
    // An opaque source hides the destination completely, so the read and the division are skipped.
    if (a >= 1.0f) {
        dst[0] = ToByte(r);
        dst[1] = ToByte(g);
        dst[2] = ToByte(b);
        dst[3] = 255;
        return;
    }
    constexpr float k = 1.0f / 255.0f;
    const float da = static_cast<float>(dst[3]) * k;
    // The share of the destination that still shows through. Dividing by outA below turns the
    // weighted sum back into a straight colour, which matters when the target itself is
    // translucent.
    const float keep = da * (1.0f - a);
    const float outA = a + keep;
    if (outA <= 0.0f) return;
    dst[0] = ToByte((r * a + static_cast<float>(dst[0]) * k * keep) / outA);
    dst[1] = ToByte((g * a + static_cast<float>(dst[1]) * k * keep) / outA);
    dst[2] = ToByte((b * a + static_cast<float>(dst[2]) * k * keep) / outA);
    dst[3] = ToByte(outA);
}

struct Point {
    float x;
    float y;
};

// Cross product giving twice the signed area of a, b, p. For a = (0,0), b = (4,0), p = (0,3) it is
// 4 * 3 - 0 = 12; swapping a and b flips the sign.
float Edge(Point a, Point b, Point p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Tie-break for pixel centres lying exactly on an edge. Two triangles of equal winding walk their
// shared edge in opposite directions, so just one of them owns it; without this a translucent seam
// would be blended twice or left with gaps.
bool OwnsEdge(Point a, Point b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    return dy > 0.0f || (dy == 0.0f && dx < 0.0f);
}

bool Inside(float w, bool owns) {
    return w > 0.0f || (w == 0.0f && owns);
}

// Rasterizes one triangle by testing each pixel centre in its clipped bounding box against the
// three edges. The same edge values, divided by the area, become the weights that interpolate
// colour and texture coordinates.
void DrawTriangle(Image& target, const ClipRect& clip, const RenderVertex* v0, const RenderVertex* v1,
                  const RenderVertex* v2, const Image* texture) {
    const auto h = static_cast<float>(target.height);
    // Vertices measure y upwards from the bottom while image rows run downwards, so y is flipped:
    // with a height of 720, y = 700 lands at 20.
    Point p0{v0->position.x, h - v0->position.y};
    Point p1{v1->position.x, h - v1->position.y};
    Point p2{v2->position.x, h - v2->position.y};
    float area = Edge(p0, p1, p2);
    // Drops degenerate triangles and those with infinite or NaN coordinates before the area is
    // inverted and the corners are cast to int.
    if (!std::isfinite(area) || std::fabs(area) < 1e-8f) return;
    // Brings both windings to a positive area so Inside needs one sign test only. Points and
    // vertices must be swapped together, or colours and uvs would belong to the wrong corners.
    if (area < 0.0f) {
        std::swap(p1, p2);
        std::swap(v1, v2);
        area = -area;
    }
    // Floor and ceil make a half-open box around the triangle: corners from x = 10.2 to 13.5 give
    // 10 to 14, so columns 10 to 13 are tested.
    const int minX = std::max(clip.x0, static_cast<int>(std::floor(std::min({p0.x, p1.x, p2.x}))));
    const int maxX = std::min(clip.x1, static_cast<int>(std::ceil(std::max({p0.x, p1.x, p2.x}))));
    const int minY = std::max(clip.y0, static_cast<int>(std::floor(std::min({p0.y, p1.y, p2.y}))));
    const int maxY = std::min(clip.y1, static_cast<int>(std::ceil(std::max({p0.y, p1.y, p2.y}))));
    if (minX >= maxX || minY >= maxY) return;
    // Each weight comes from the edge opposite its vertex, so own0 describes the edge p1 to p2 and
    // pairs with w0. The three edge values add up to the area.
    const bool own0 = OwnsEdge(p1, p2);
    const bool own1 = OwnsEdge(p2, p0);
    const bool own2 = OwnsEdge(p0, p1);
    const float inv = 1.0f / area;
    const Color c0 = v0->color;
    const Color c1 = v1->color;
    const Color c2 = v2->color;
    const bool flat = c0 == c1 && c1 == c2;
    const int tw = texture != nullptr ? texture->width : 0;
    const int th = texture != nullptr ? texture->height : 0;
    // A missing or zero-sized texture leaves the vertex colour alone.
    const bool textured = tw > 0 && th > 0;
    for (int y = minY; y < maxY; ++y) {
        std::uint8_t* row = target.Pixel(0, y);
        // Pixels are sampled at their centre, hence the half.
        const float py = static_cast<float>(y) + 0.5f;
        for (int x = minX; x < maxX; ++x) {
            const Point p{static_cast<float>(x) + 0.5f, py};
            const float w0 = Edge(p1, p2, p);
            const float w1 = Edge(p2, p0, p);
            const float w2 = Edge(p0, p1, p);
            if (!Inside(w0, own0) || !Inside(w1, own1) || !Inside(w2, own2)) continue;
            const float b0 = w0 * inv;
            const float b1 = w1 * inv;
            const float b2 = w2 * inv;
            float r = c0.r;
            float g = c0.g;
            float b = c0.b;
            float a = c0.a;
            if (!flat) {
                r = c0.r * b0 + c1.r * b1 + c2.r * b2;
                g = c0.g * b0 + c1.g * b1 + c2.g * b2;
                b = c0.b * b0 + c1.b * b1 + c2.b * b2;
                a = c0.a * b0 + c1.a * b1 + c2.a * b2;
            }
            if (textured) {
                const float u = v0->uv.x * b0 + v1->uv.x * b1 + v2->uv.x * b2;
                const float v = v0->uv.y * b0 + v1->uv.y * b1 + v2->uv.y * b2;
                // Nearest texel by truncation. In a texture 64 wide, u = 1.0 gives 64 and is
                // clamped to 63, and coordinates outside 0 to 1 take the border texel.
                const int tx = std::clamp(static_cast<int>(u * static_cast<float>(tw)), 0, tw - 1);
                const int ty = std::clamp(static_cast<int>(v * static_cast<float>(th)), 0, th - 1);
                const std::uint8_t* t = texture->Pixel(tx, ty);
                constexpr float k = 1.0f / 255.0f;
                r *= static_cast<float>(t[0]) * k;
                g *= static_cast<float>(t[1]) * k;
                b *= static_cast<float>(t[2]) * k;
                a *= static_cast<float>(t[3]) * k;
            }
            Blend(row + static_cast<std::ptrdiff_t>(x) * 4, r, g, b, a);
        }
    }
}

// Clears the whole target, then draws views and commands in their stored order, so later ones
// cover earlier ones.
void Draw(Image& target, const RenderFrame& frame) {
    Fill(target, {0, 0, target.width, target.height}, frame.screenClear);
    for (const RenderView& view : frame.views) {
        // Clamping both ends keeps Fill and DrawTriangle within the image: a view at x = -10 with
        // width 50 covers columns 0 to 39.
        const ClipRect clip{std::clamp(view.x, 0, target.width), std::clamp(view.y, 0, target.height),
                            std::clamp(view.x + view.width, 0, target.width),
                            std::clamp(view.y + view.height, 0, target.height)};
        if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) continue;
        if (view.clear) Fill(target, clip, view.background);
        for (std::uint32_t i = 0; i < view.commandCount; ++i) {
            const RenderCommand& command = frame.commands[view.firstCommand + i];
            const Image* texture = command.texture.get();
            // Caps the range at the vertices that exist. The loop below takes whole triples, so a
            // command of 8 vertices draws two triangles and ignores the last two vertices.
            const std::uint32_t end = std::min<std::uint32_t>(
                command.firstVertex + command.vertexCount, static_cast<std::uint32_t>(frame.vertices.size()));
            for (std::uint32_t v = command.firstVertex; v + 3 <= end; v += 3)
                DrawTriangle(target, clip, &frame.vertices[v], &frame.vertices[v + 1], &frame.vertices[v + 2],
                             texture);
        }
    }
}

}  // namespace BeforeShapedText

// 200 HUD-like text runs (numbers, coloured damage, Russian and Japanese labels, an icon) in the
// game's fonts over a cleared 1280 x 720 view, their pictures made once; the frame is kept.
RenderFrame TextFrame() {
    PlatformLog::SetEcho(false);
    TextEngine::Reset();
    FontTable table;
    table.Add({"Default", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0, {"MainJA"}});
    table.Add({"MainJA", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0, {}});
    FontLibrary::SetTable(std::move(table));
    Device::SetScreenSize(kWidth, kHeight);
    Scene& scene = SceneManager::CreateScene("TextBench");
    GameObject& eye = scene.CreateGameObject("Camera");
    eye.transform().SetPosition({0, 0, -10});
    Camera& camera = eye.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 10.0f;
    camera.clearFlags = CameraClearFlags::SolidColor;
    const char* samples[] = {
        "Hull 120/300",   "<color=#FF3C3CFF>-12</color>",        "Корпус <b>85%</b>",
        "敵艦隊が接近中", "Fuel <sprite name=\"Icon_Fuel\"> 14", "<size=80%>x2</size> Scrap",
    };
    // Column is i % 10 and row is i / 10, so run 57 sits at x = -15 + 3.3 * 7 = 8.1 and y = -9 +
    // 0.9 * 5 = -4.5.
    for (int i = 0; i < 200; ++i) {
        GameObject& object = scene.CreateGameObject("Text");
        // A fixed grid of places, ten columns of twenty rows.
        object.transform().SetPosition(
            {-15.0f + 3.3f * static_cast<float>(i % 10), -9.0f + 0.9f * static_cast<float>(i / 10), 0.0f});
        TextRenderer& text = object.AddComponent<TextRenderer>();
        text.pixelsPerUnit = 36.0f;
        text.EditSettings().size = 18.0f;
        // The six samples repeat, but the appended index makes each run's text different.
        text.SetText(samples[i % 6] + std::string(" ") + std::to_string(i));
    }
    KeptFrame kept;
    RenderPass pass(kept);
    // The pass runs twice and KeptFrame overwrites on submit, so the frame returned is the one
    // submitted last.
    pass.Render();
    pass.Render();
    SceneManager::Reset();
    TextEngine::Reset();
    Device::Reset();
    return kept.frame;
}

void BM_SoftwareTextDraw200Runs(benchmark::State& state) {
    // Built before the loop, so only the drawing into a reused target is timed.
    const RenderFrame frame = TextFrame();
    Image target(kWidth, kHeight);
    for (auto _ : state) {
        SoftwareRenderBackend::Draw(target, frame);
        benchmark::DoNotOptimize(target.rgba.data());
    }
    // Reported by both benchmarks, so their timings can be checked to cover equal geometry.
    state.counters["vertices"] = static_cast<double>(frame.vertices.size());
}
BENCHMARK(BM_SoftwareTextDraw200Runs)->Unit(benchmark::kMillisecond);

void BM_SoftwareTextDraw200RunsBeforeShapedText(benchmark::State& state) {
    const RenderFrame frame = TextFrame();
    Image target(kWidth, kHeight);
    for (auto _ : state) {
        BeforeShapedText::Draw(target, frame);
        benchmark::DoNotOptimize(target.rgba.data());
    }
    state.counters["vertices"] = static_cast<double>(frame.vertices.size());
}
BENCHMARK(BM_SoftwareTextDraw200RunsBeforeShapedText)->Unit(benchmark::kMillisecond);

}  // namespace
