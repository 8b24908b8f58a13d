#include "1_foundation/engine/SoftwareRenderBackend.h"

#include "1_foundation/engine/CameraPostPass.h"
#include "1_foundation/engine/PngFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace Velmora::Engine {

namespace {

struct ClipRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;  // exclusive
    int y1 = 0;
};

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void Fill(Image& target, const ClipRect& clip, Color c) {
    if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) return;
    const std::uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    // The first row pixel by pixel, the others copied from it.
    std::uint8_t* first = target.Pixel(clip.x0, clip.y0);
    for (int x = clip.x0; x < clip.x1; ++x)
        std::copy(px, px + 4, first + static_cast<std::ptrdiff_t>(x - clip.x0) * 4);
    const auto bytes = static_cast<std::size_t>(clip.x1 - clip.x0) * 4;
    for (int y = clip.y0 + 1; y < clip.y1; ++y) std::memcpy(target.Pixel(clip.x0, y), first, bytes);
}

// Straight-alpha "over": the source pixel laid on the destination by its alpha.
void Blend(std::uint8_t* dst, float r, float g, float b, float a) {
    if (a <= 0.0f) return;
    if (a >= 1.0f) {
        dst[0] = ToByte(r);
        dst[1] = ToByte(g);
        dst[2] = ToByte(b);
        dst[3] = 255;
        return;
    }
    constexpr float k = 1.0f / 255.0f;
    const float da = static_cast<float>(dst[3]) * k;
    const float keep = da * (1.0f - a);
    const float outA = a + keep;
    if (outA <= 0.0f) return;
    if (outA == 1.0f) {
        // Over an opaque pixel the sum is most often exactly one: dividing by it changes nothing.
        dst[0] = ToByte(r * a + static_cast<float>(dst[0]) * k * keep);
        dst[1] = ToByte(g * a + static_cast<float>(dst[1]) * k * keep);
        dst[2] = ToByte(b * a + static_cast<float>(dst[2]) * k * keep);
        dst[3] = 255;
        return;
    }
    dst[0] = ToByte((r * a + static_cast<float>(dst[0]) * k * keep) / outA);
    dst[1] = ToByte((g * a + static_cast<float>(dst[1]) * k * keep) / outA);
    dst[2] = ToByte((b * a + static_cast<float>(dst[2]) * k * keep) / outA);
    dst[3] = ToByte(outA);
}

// The texture at (u, v), filtered between the four nearest texels (their centres at half
// texels, the edges clamped), as a GPU's linear filter does; colours are weighted by their
// alpha, so a transparent texel adds no colour of its own. Out: straight RGBA, 0..1.
void SampleBilinear(const Image& texture, float u, float v, float out[4]) {
    const int tw = texture.width;
    const int th = texture.height;
    // Far outside (or not a number) reads as the nearest edge.
    const auto place = [](float f, int size) {
        return f > -1.0f ? std::min(f, static_cast<float>(size)) : -1.0f;
    };
    const float fx = place(u * static_cast<float>(tw) - 0.5f, tw);
    const float fy = place(v * static_cast<float>(th) - 0.5f, th);
    // Placed between -1 and the size, so truncation floors whatever is not negative, and the rest
    // floors to -1.
    const auto floorPlaced = [](float f) {
        return f >= 0.0f ? static_cast<float>(static_cast<int>(f)) : -1.0f;
    };
    const float flx = floorPlaced(fx);
    const float fly = floorPlaced(fy);
    const float ax = fx - flx;
    const float ay = fy - fly;
    const int x0 = std::clamp(static_cast<int>(flx), 0, tw - 1);
    const int y0 = std::clamp(static_cast<int>(fly), 0, th - 1);
    const int x1 = std::clamp(static_cast<int>(flx) + 1, 0, tw - 1);
    const int y1 = std::clamp(static_cast<int>(fly) + 1, 0, th - 1);
    const std::uint8_t* texels[4] = {texture.Pixel(x0, y0), texture.Pixel(x1, y0), texture.Pixel(x0, y1),
                                     texture.Pixel(x1, y1)};
    // Where all four are transparent (most of a text's picture) nothing is drawn.
    if ((texels[0][3] | texels[1][3] | texels[2][3] | texels[3][3]) == 0) {
        out[0] = out[1] = out[2] = out[3] = 0.0f;
        return;
    }
    const float weights[4] = {(1.0f - ax) * (1.0f - ay), ax * (1.0f - ay), (1.0f - ax) * ay, ax * ay};
    float premultiplied[3] = {0.0f, 0.0f, 0.0f};
    float alpha = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const float wa = weights[i] * static_cast<float>(texels[i][3]);
        premultiplied[0] += wa * static_cast<float>(texels[i][0]);
        premultiplied[1] += wa * static_cast<float>(texels[i][1]);
        premultiplied[2] += wa * static_cast<float>(texels[i][2]);
        alpha += wa;
    }
    constexpr float k = 1.0f / 255.0f;
    if (alpha <= 0.0f) {
        out[0] = out[1] = out[2] = out[3] = 0.0f;
        return;
    }
    out[0] = premultiplied[0] / alpha * k;
    out[1] = premultiplied[1] / alpha * k;
    out[2] = premultiplied[2] / alpha * k;
    out[3] = alpha * k;
}

// Blend's results for one translucent colour laid over opaque pixels, channel by channel: over
// an opaque pixel each channel's result depends on that channel alone.
struct OverOpaqueTable {
    Color color;
    std::array<std::array<std::uint8_t, 256>, 3> channels;
    std::uint8_t alpha = 255;
};

// A colour drawn only in triangles too small to pay for its table alone, and the pixels of
// their boxes so far.
struct OverOpaqueDemand {
    Color color;
    int area = 0;
};

// The tables of the last few colours drawn, kept from triangle to triangle and frame to frame:
// the many small triangles of one colour (the cells of a grid, the slices of a disc) share one.
struct OverOpaqueTables {
    static constexpr std::size_t kCount = 32;
    std::array<OverOpaqueTable, kCount> tables;
    std::size_t used = 0;
    std::size_t next = 0;
    // The small triangles' colours still without a table.
    static constexpr std::size_t kDemandCount = 32;
    std::array<OverOpaqueDemand, kDemandCount> demand;
    std::size_t demandUsed = 0;
    std::size_t demandNext = 0;
};

// A table is made for a colour once its triangles' boxes add up to this many pixels (in one
// triangle or over many small ones): making one costs about as much as blending a few hundred.
constexpr int kOverOpaqueTableArea = 512;

// Whether the small triangles of `color` have now asked for enough pixels to pay for a table.
bool AddDemand(OverOpaqueTables& cache, Color color, int area) {
    for (std::size_t i = 0; i < cache.demandUsed; ++i) {
        OverOpaqueDemand& entry = cache.demand[i];
        if (entry.color != color) continue;
        entry.area += area;
        if (entry.area < kOverOpaqueTableArea) return false;
        entry.area = 0;
        return true;
    }
    OverOpaqueDemand& entry = cache.demand[cache.demandNext];
    cache.demandNext = (cache.demandNext + 1) % OverOpaqueTables::kDemandCount;
    cache.demandUsed = std::min(cache.demandUsed + 1, OverOpaqueTables::kDemandCount);
    entry = {color, area};
    return false;
}

// The table for `color` (alpha strictly between 0 and 1), made when missing once the triangles
// of that colour have covered enough pixels; nothing otherwise.
const OverOpaqueTable* OverOpaqueFor(Color color, int area) {
    thread_local OverOpaqueTables cache;
    for (std::size_t i = 0; i < cache.used; ++i) {
        if (cache.tables[i].color == color) return &cache.tables[i];
    }
    if (area < kOverOpaqueTableArea && !AddDemand(cache, color, area)) return nullptr;
    OverOpaqueTable& table = cache.tables[cache.next];
    cache.next = (cache.next + 1) % OverOpaqueTables::kCount;
    cache.used = std::min(cache.used + 1, OverOpaqueTables::kCount);
    table.color = color;
    const float channels[3] = {color.r, color.g, color.b};
    for (std::size_t c = 0; c < 3; ++c) {
        for (int value = 0; value < 256; ++value) {
            std::uint8_t px[4] = {0, 0, 0, 255};
            px[c] = static_cast<std::uint8_t>(value);
            Blend(px, channels[0], channels[1], channels[2], color.a);
            table.channels[c][static_cast<std::size_t>(value)] = px[c];
            table.alpha = px[3];
        }
    }
    return &table;
}

struct Point {
    float x;
    float y;
};

float Edge(Point a, Point b, Point p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Pixel centres exactly on an edge belong to one of the two triangles sharing it: the rule
// holds for an edge one way round and fails the other way, so a shared edge is drawn once.
bool OwnsEdge(Point a, Point b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    return dy > 0.0f || (dy == 0.0f && dx < 0.0f);
}

// Whether the triangle lays its texture texel for pixel, shifted by whole texels: each corner's
// texture coordinate is that corner's place plus the same shift (in texels, y from the top row).
// The shift found is what a pixel's column and row add to make the texel's.
bool TexelForPixel(const Image& texture, float height, const RenderVertex& a, const RenderVertex& b,
                   const RenderVertex& c, int& shiftX, int& shiftY) {
    // Far below what shows in an 8-bit channel once filtered.
    constexpr float kTolerance = 1.0e-3f;
    const auto whole = [](float f) { return std::fabs(f - std::round(f)) <= kTolerance; };
    const auto tw = static_cast<float>(texture.width);
    const auto th = static_cast<float>(texture.height);
    const RenderVertex* corners[3] = {&a, &b, &c};
    float sx = 0.0f;
    float sy = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float x = corners[i]->position.x;
        const float y = height - corners[i]->position.y;
        const float dx = corners[i]->uv.x * tw - x;
        const float dy = corners[i]->uv.y * th - y;
        if (!whole(dx) || !whole(dy)) return false;
        if (i == 0) {
            sx = std::round(dx);
            sy = std::round(dy);
        } else if (std::round(dx) != sx || std::round(dy) != sy) {
            return false;
        }
    }
    // Whole numbers far beyond any picture are not worth the conversion.
    if (std::fabs(sx) > 1.0e6f || std::fabs(sy) > 1.0e6f) return false;
    shiftX = static_cast<int>(sx);
    shiftY = static_cast<int>(sy);
    return true;
}

// How far beyond an edge's computed crossing a row's search starts, in pixels, before the
// allowance for rounding.
constexpr float kSpanMargin = 0.25f;

// Triangles whose box holds at most this many pixels are tested at every pixel of the box.
constexpr int kTestEveryPixelArea = 24;

// A triangle too thin (or not finite) to draw: the sign of its area cannot be trusted.
bool Degenerate(float area) {
    return !std::isfinite(area) || std::fabs(area) < 1e-8f;
}

// Whether the triangle draws nothing at all, whatever the clip: degenerate, or with no corner
// above zero alpha (colours between them stay at or below zero). DrawTriangle's own tests.
bool DrawsNothing(const RenderVertex& v0, const RenderVertex& v1, const RenderVertex& v2, float h) {
    if (v0.color.a <= 0.0f && v1.color.a <= 0.0f && v2.color.a <= 0.0f) return true;
    const Point p0{v0.position.x, h - v0.position.y};
    const Point p1{v1.position.x, h - v1.position.y};
    const Point p2{v2.position.x, h - v2.position.y};
    return Degenerate(Edge(p0, p1, p2));
}

bool Inside(float w, bool owns) {
    return w > 0.0f || (w == 0.0f && owns);
}

void DrawTriangle(Image& target, const ClipRect& clip, const RenderVertex* v0, const RenderVertex* v1,
                  const RenderVertex* v2, const Image* texture) {
    const auto h = static_cast<float>(target.height);
    Point p0{v0->position.x, h - v0->position.y};
    Point p1{v1->position.x, h - v1->position.y};
    Point p2{v2->position.x, h - v2->position.y};
    // Wholly beside the clip: the box below would come out empty.
    const auto left = static_cast<float>(clip.x0);
    const auto right = static_cast<float>(clip.x1);
    const auto top = static_cast<float>(clip.y0);
    const auto bottom = static_cast<float>(clip.y1);
    if ((p0.x < left && p1.x < left && p2.x < left) || (p0.x >= right && p1.x >= right && p2.x >= right) ||
        (p0.y < top && p1.y < top && p2.y < top) || (p0.y >= bottom && p1.y >= bottom && p2.y >= bottom)) {
        return;
    }
    float area = Edge(p0, p1, p2);
    if (Degenerate(area)) return;
    if (area < 0.0f) {
        std::swap(p1, p2);
        std::swap(v1, v2);
        area = -area;
    }
    const int minX = std::max(clip.x0, static_cast<int>(std::floor(std::min({p0.x, p1.x, p2.x}))));
    const int maxX = std::min(clip.x1, static_cast<int>(std::ceil(std::max({p0.x, p1.x, p2.x}))));
    const int minY = std::max(clip.y0, static_cast<int>(std::floor(std::min({p0.y, p1.y, p2.y}))));
    const int maxY = std::min(clip.y1, static_cast<int>(std::ceil(std::max({p0.y, p1.y, p2.y}))));
    if (minX >= maxX || minY >= maxY) return;
    const bool own0 = OwnsEdge(p1, p2);
    const bool own1 = OwnsEdge(p2, p0);
    const bool own2 = OwnsEdge(p0, p1);
    const float inv = 1.0f / area;
    const Color c0 = v0->color;
    const Color c1 = v1->color;
    const Color c2 = v2->color;
    const bool flat = c0 == c1 && c1 == c2;
    // Colours between non-positive alphas stay non-positive: such a triangle draws nothing.
    if (c0.a <= 0.0f && c1.a <= 0.0f && c2.a <= 0.0f) return;
    const bool textured = texture != nullptr && !texture->Empty();
    // A picture drawn texel for pixel (upright text at its own size, on whole pixels): every pixel
    // centre falls on a texel's centre, where the filter gives that texel alone, so the texel is
    // read directly instead of filtered.
    int texelShiftX = 0;
    int texelShiftY = 0;
    const bool texelForPixel =
        textured && flat && TexelForPixel(*texture, h, *v0, *v1, *v2, texelShiftX, texelShiftY);
    // One colour and no texture: an opaque one is copied, and a translucent one laid over opaque
    // pixels (the common case) is looked up from tables of Blend's results, made for triangles
    // big enough to pay for them.
    const bool solid = flat && !textured;
    const bool opaque = solid && c0.a >= 1.0f;
    const std::uint8_t solidBytes[4] = {ToByte(c0.r), ToByte(c0.g), ToByte(c0.b), 255};
    const OverOpaqueTable* overOpaque = nullptr;
    if (solid && !opaque) overOpaque = OverOpaqueFor(c0, (maxX - minX) * (maxY - minY));
    // Each edge's test at a pixel centre p is Edge(a, b, p) = dx (p.y - a.y) - dy (p.x - a.x), the
    // first product the same along a row: it is worked out once a row, and the rest exactly as
    // Edge does, so every test gives Edge's own value.
    struct EdgeTest {
        float ax = 0.0f;
        float ay = 0.0f;
        float dx = 0.0f;
        float dy = 0.0f;
        bool owns = false;
        float rowTerm = 0.0f;  // dx (p.y - a.y) on the present row
        float At(float px) const { return rowTerm - dy * (px - ax); }
    };
    const Point ends[3][2] = {{p1, p2}, {p2, p0}, {p0, p1}};
    EdgeTest tests[3];
    for (int e = 0; e < 3; ++e) {
        const Point a = ends[e][0];
        tests[e] = {a.x, a.y, ends[e][1].x - a.x, ends[e][1].y - a.y, e == 0 ? own0 : e == 1 ? own1 : own2,
                    0.0f};
    }
    // Draws the pixels x0 to x1 (excluded) of row y, all inside the triangle.
    const auto shade = [&](int y, int x0, int x1) {
        std::uint8_t* row = target.Pixel(0, y);
        if (solid) {
            std::uint8_t* d = row + static_cast<std::ptrdiff_t>(x0) * 4;
            std::uint8_t* const end = row + static_cast<std::ptrdiff_t>(x1) * 4;
            if (opaque) {
                for (; d != end; d += 4) std::copy(solidBytes, solidBytes + 4, d);
            } else {
                for (; d != end; d += 4) {
                    if (overOpaque != nullptr && d[3] == 255) {
                        d[0] = overOpaque->channels[0][d[0]];
                        d[1] = overOpaque->channels[1][d[1]];
                        d[2] = overOpaque->channels[2][d[2]];
                        d[3] = overOpaque->alpha;
                    } else {
                        Blend(d, c0.r, c0.g, c0.b, c0.a);
                    }
                }
            }
            return;
        }
        if (texelForPixel) {
            constexpr float k = 1.0f / 255.0f;
            const int ty = std::clamp(y + texelShiftY, 0, texture->height - 1);
            const std::uint8_t* texels = texture->Pixel(0, ty);
            const int lastTexel = texture->width - 1;
            for (int x = x0; x < x1; ++x) {
                const std::uint8_t* t =
                    texels + static_cast<std::ptrdiff_t>(std::clamp(x + texelShiftX, 0, lastTexel)) * 4;
                if (t[3] == 0) continue;
                Blend(row + static_cast<std::ptrdiff_t>(x) * 4, c0.r * (static_cast<float>(t[0]) * k),
                      c0.g * (static_cast<float>(t[1]) * k), c0.b * (static_cast<float>(t[2]) * k),
                      c0.a * (static_cast<float>(t[3]) * k));
            }
            return;
        }
        for (int x = x0; x < x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float w0 = tests[0].At(px);
            const float w1 = tests[1].At(px);
            const float w2 = tests[2].At(px);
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
                float t[4];
                SampleBilinear(*texture, u, v, t);
                r *= t[0];
                g *= t[1];
                b *= t[2];
                a *= t[3];
            }
            Blend(row + static_cast<std::ptrdiff_t>(x) * 4, r, g, b, a);
        }
    };
    const auto inside = [&tests](int x) {
        const float px = static_cast<float>(x) + 0.5f;
        return Inside(tests[0].At(px), tests[0].owns) && Inside(tests[1].At(px), tests[1].owns) &&
               Inside(tests[2].At(px), tests[2].owns);
    };
    // A small box (most of an outline's fringe: slivers a pixel or two wide) is cheaper tested
    // pixel by pixel than searched row by row from the edges' crossings: the same tests decide.
    if ((maxX - minX) * (maxY - minY) <= kTestEveryPixelArea) {
        for (int y = minY; y < maxY; ++y) {
            const float py = static_cast<float>(y) + 0.5f;
            for (EdgeTest& t : tests) t.rowTerm = t.dx * (py - t.ay);
            int x0 = minX;
            while (x0 < maxX && !inside(x0)) ++x0;
            if (x0 == maxX) continue;
            int x1 = x0 + 1;
            while (x1 < maxX && inside(x1)) ++x1;
            shade(y, x0, x1);
        }
        return;
    }
    // Where each edge crosses a row is a line in y: only a span of the box, from the three
    // crossings with a margin on each side, is searched for the pixels inside (the tests decide).
    // The margin covers the rounding of the crossings and of the tests, which grows as an edge
    // lies flatter and further from the origin, with room to spare: a run of inside pixels always
    // meets the span, and is followed past its ends where it reaches them.
    struct Crossing {
        bool bounds = false;  // the edge is not horizontal and its line is usable
        bool left = false;    // the edge bounds the span on the left (else on the right)
        float x0 = 0.0f;      // the crossing at the box's first row
        float perRow = 0.0f;  // how far it moves from row to row
        float margin = 0.0f;
    };
    Crossing crossings[3];
    {
        const float rightEnd = std::fabs(static_cast<float>(maxX));
        const float firstRow = static_cast<float>(minY) + 0.5f;
        const float lastRow = static_cast<float>(maxY) - 0.5f;
        for (int e = 0; e < 3; ++e) {
            const Point a = ends[e][0];
            const float dx = ends[e][1].x - a.x;
            const float dy = ends[e][1].y - a.y;
            if (dy == 0.0f) continue;
            const float perRow = dx / dy;
            const float rows = std::max(std::fabs(firstRow - a.y), std::fabs(lastRow - a.y));
            const float margin =
                kSpanMargin +
                1e-5f * (std::fabs(dx) * rows + std::fabs(dy) * (std::fabs(a.x) + rightEnd)) / std::fabs(dy) +
                1e-5f * std::fabs(perRow) * rows;
            const float x0 = a.x + (firstRow - a.y) * perRow - 0.5f;
            if (!std::isfinite(x0) || !std::isfinite(perRow) || !std::isfinite(margin)) continue;
            crossings[e] = {true, dy < 0.0f, x0, perRow, margin};
        }
    }
    for (int y = minY; y < maxY; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        const float rowsDown = static_cast<float>(y - minY);
        float spanLeft = static_cast<float>(minX);
        float spanRight = static_cast<float>(maxX);
        for (const Crossing& c : crossings) {
            if (!c.bounds) continue;
            const float cross = c.x0 + rowsDown * c.perRow;  // the column whose centre the edge crosses
            if (c.left)
                spanLeft = std::max(spanLeft, cross - c.margin);
            else
                spanRight = std::min(spanRight, cross + 1.0f + c.margin);
        }
        if (!(spanLeft < spanRight)) continue;
        const int first = std::max(minX, static_cast<int>(std::floor(spanLeft)));
        const int last = std::min(maxX, static_cast<int>(std::ceil(spanRight)));
        if (first >= last) continue;
        for (EdgeTest& t : tests) t.rowTerm = t.dx * (py - t.ay);
        // Along a row each edge's value only grows or only shrinks with x (as computed, rounding
        // included), so the pixels inside all three edges are one run: its ends are found by
        // testing from either side, and the pixels between are inside without a test. A run
        // reaching an end of the span is followed past it.
        int x0 = first;
        while (x0 < last && !inside(x0)) ++x0;
        if (x0 == last) continue;
        int x1 = last;
        while (x1 - 1 > x0 && !inside(x1 - 1)) --x1;
        // Past the span's ends only where the run reaches them: anywhere else the pixel beyond
        // the run's end has been tested already.
        if (x0 == first) {
            while (x0 > minX && inside(x0 - 1)) --x0;
        }
        if (x1 == last) {
            while (x1 < maxX && inside(x1)) ++x1;
        }
        shade(y, x0, x1);
    }
}

// A kept command's triangles are boxed in runs of this many, so that a small region redrawn walks
// only the runs that reach it.
constexpr std::uint32_t kTrianglesAPart = 16;

bool MeetsClip(const SoftwareRenderBackendBox& box, const ClipRect& clip) {
    return box.x0 < clip.x1 && clip.x0 < box.x1 && box.y0 < clip.y1 && clip.y0 < box.y1;
}

// The frame's pixels inside `region` drawn again from the screen's clear up, leaving the rest of the
// target as it is. `parts(command)` gives, for a command, the boxes of its runs of kTrianglesAPart
// triangles (the runs whose box misses the region draw nothing there and are left out), or
// nothing to draw the whole command; it is not asked for commands `skip` names. A camera's post
// passes run only when the region is the whole target.
template <class Skip, class Parts>
void DrawRegion(Image& target, const RenderFrame& frame, const ClipRect& region, Skip&& skip, Parts&& parts) {
    const bool whole =
        region.x0 <= 0 && region.y0 <= 0 && region.x1 >= target.width && region.y1 >= target.height;
    // Where the first camera clears the whole screen, the screen's own clear would be painted over.
    const bool firstClearsAll = !frame.views.empty() && frame.views.front().clear &&
                                frame.views.front().x <= 0 && frame.views.front().y <= 0 &&
                                frame.views.front().x + frame.views.front().width >= target.width &&
                                frame.views.front().y + frame.views.front().height >= target.height;
    if (!firstClearsAll) Fill(target, region, frame.screenClear);
    for (const RenderView& view : frame.views) {
        const ClipRect clip{std::clamp(view.x, region.x0, region.x1),
                            std::clamp(view.y, region.y0, region.y1),
                            std::clamp(view.x + view.width, region.x0, region.x1),
                            std::clamp(view.y + view.height, region.y0, region.y1)};
        if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) continue;
        if (view.clear) Fill(target, clip, view.background);
        for (std::uint32_t i = 0; i < view.commandCount; ++i) {
            if (skip(view.firstCommand + i)) continue;
            const RenderCommand& command = frame.commands[view.firstCommand + i];
            const Image* texture = command.texture.get();
            const std::uint32_t end = std::min<std::uint32_t>(
                command.firstVertex + command.vertexCount, static_cast<std::uint32_t>(frame.vertices.size()));
            const SoftwareRenderBackendBox* boxes = parts(view.firstCommand + i);
            for (std::uint32_t v = command.firstVertex, part = 0; v + 3 <= end; ++part) {
                const std::uint32_t partEnd = std::min(end, v + 3 * kTrianglesAPart);
                if (boxes != nullptr && !MeetsClip(boxes[part], clip)) {
                    v = partEnd;
                    continue;
                }
                for (; v + 3 <= partEnd; v += 3) {
                    DrawTriangle(target, clip, &frame.vertices[v], &frame.vertices[v + 1],
                                 &frame.vertices[v + 2], texture);
                }
            }
        }
        if (whole) {
            CameraPostPasses::Run(view.camera, target,
                                  RectInt{clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0});
        }
    }
}

}  // namespace

SoftwareRenderBackend::SoftwareRenderBackend(int width, int height) {
    dirty_.reserve(64);  // as many as are redrawn apart
    Resize(width, height);
}

void SoftwareRenderBackend::Resize(int width, int height) {
    target_ = Image(std::max(width, 1), std::max(height, 1));
    kept_ = false;
}

void SoftwareRenderBackend::Submit(const RenderFrame& frame) {
    const bool changesKnown = DrawChanges(frame);
    if (!changesKnown || drawAll_) Draw(target_, frame);
    Keep(frame, changesKnown);
}

namespace {

// The pixels the triangles of these vertices may touch, a pixel to spare on every side, within
// the target. Triangles that draw nothing are left out (a shape shrunk to a point, an invisible
// ring), and so are the vertices after the last whole triangle, which are never drawn.
SoftwareRenderBackendBox VertexBox(const RenderVertex* vertices, std::size_t count, int width, int height) {
    const auto h = static_cast<float>(height);
    float x0 = std::numeric_limits<float>::infinity();
    float y0 = x0;
    float x1 = -x0;
    float y1 = -x0;
    for (std::size_t i = 0; i + 3 <= count; i += 3) {
        const RenderVertex* corners = vertices + i;
        if (DrawsNothing(corners[0], corners[1], corners[2], h)) continue;
        for (int c = 0; c < 3; ++c) {
            // A drawn triangle's corners are finite: its area is.
            const float x = corners[c].position.x;
            const float y = h - corners[c].position.y;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (!(x0 <= x1 && y0 <= y1)) return {};
    // Placed just around the target before the conversion, so no number is too big for an int.
    const auto place = [](float f, int size) {
        return std::clamp(f, -2.0f, static_cast<float>(size) + 2.0f);
    };
    SoftwareRenderBackendBox box{static_cast<int>(std::floor(place(x0, width))) - 1,
                                 static_cast<int>(std::floor(place(y0, height))) - 1,
                                 static_cast<int>(std::ceil(place(x1, width))) + 1,
                                 static_cast<int>(std::ceil(place(y1, height))) + 1};
    box.x0 = std::max(box.x0, 0);
    box.y0 = std::max(box.y0, 0);
    box.x1 = std::min(box.x1, width);
    box.y1 = std::min(box.y1, height);
    return box;
}

bool IsEmpty(const SoftwareRenderBackendBox& b) {
    return b.x0 >= b.x1 || b.y0 >= b.y1;
}

bool Meets(const SoftwareRenderBackendBox& a, const SoftwareRenderBackendBox& b, int gap) {
    return a.x0 < b.x1 + gap && b.x0 < a.x1 + gap && a.y0 < b.y1 + gap && b.y0 < a.y1 + gap;
}

SoftwareRenderBackendBox Union(const SoftwareRenderBackendBox& a, const SoftwareRenderBackendBox& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

long long Area(const SoftwareRenderBackendBox& b) {
    return IsEmpty(b) ? 0 : static_cast<long long>(b.x1 - b.x0) * static_cast<long long>(b.y1 - b.y0);
}

// The vertices a command draws from, within the frame's.
std::size_t VertexEnd(const std::vector<RenderVertex>& vertices, std::uint32_t first, std::uint32_t count) {
    return std::min<std::size_t>(static_cast<std::size_t>(first) + count, vertices.size());
}

// Boxes closer than this are redrawn as one: a box's commands are walked once for it.
constexpr int kDirtyGap = 4;
// At most this many boxes are redrawn apart; more are merged into the ones they grow the least.
constexpr std::size_t kDirtyBoxes = 64;

}  // namespace

const SoftwareRenderBackend::Box& SoftwareRenderBackend::BoxOf(std::size_t command) {
    KeptCommand& kept = keptCommands_[command];
    if (!kept.boxKnown) {
        const std::size_t first = std::min<std::size_t>(kept.firstVertex, keptVertices_.size());
        const std::size_t end = VertexEnd(keptVertices_, kept.firstVertex, kept.vertexCount);
        kept.box = {};
        Box* parts = keptParts_.data() + kept.firstPart;
        for (std::size_t v = first, part = 0; v + 3 <= end; v += 3 * kTrianglesAPart, ++part) {
            const std::size_t count = std::min<std::size_t>(end - v, 3 * kTrianglesAPart);
            parts[part] = VertexBox(keptVertices_.data() + v, count, target_.width, target_.height);
            if (IsEmpty(parts[part])) continue;
            kept.box = IsEmpty(kept.box) ? parts[part] : Union(kept.box, parts[part]);
        }
        kept.boxKnown = true;
    }
    return kept.box;
}

void SoftwareRenderBackend::AddDirty(Box box) {
    if (IsEmpty(box)) return;
    // Merged with every box it meets, and with what the merged box then meets.
    for (std::size_t i = 0; i < dirty_.size();) {
        if (Meets(dirty_[i], box, kDirtyGap)) {
            box = Union(dirty_[i], box);
            dirty_[i] = dirty_.back();
            dirty_.pop_back();
            i = 0;
        } else {
            ++i;
        }
    }
    if (dirty_.size() < kDirtyBoxes) {
        dirty_.push_back(box);
        return;
    }
    std::size_t best = 0;
    long long bestGrowth = -1;
    for (std::size_t i = 0; i < dirty_.size(); ++i) {
        const long long growth = Area(Union(dirty_[i], box)) - Area(dirty_[i]);
        if (bestGrowth < 0 || growth < bestGrowth) {
            bestGrowth = growth;
            best = i;
        }
    }
    const Box merged = Union(dirty_[best], box);
    dirty_[best] = dirty_.back();
    dirty_.pop_back();
    AddDirty(merged);
}

void SoftwareRenderBackend::KeepTexture(KeptCommand& kept, const std::shared_ptr<const Image>& texture) {
    kept.texture = texture;
    kept.revision = texture != nullptr ? texture->revision : 0;
    kept.width = texture != nullptr ? texture->width : 0;
    kept.height = texture != nullptr ? texture->height : 0;
}

bool SoftwareRenderBackend::SameTexture(const Image* texture, const KeptCommand& kept) {
    const Image* was = kept.texture.get();
    if (texture == was) {
        return texture == nullptr || (texture->revision == kept.revision && texture->width == kept.width &&
                                      texture->height == kept.height);
    }
    // Another picture (text laid out again, say) draws the same where its texels are the same.
    return texture != nullptr && was != nullptr && texture->width == was->width &&
           texture->height == was->height && texture->rgba == was->rgba;
}

bool SoftwareRenderBackend::DrawChanges(const RenderFrame& frame) {
    drawAll_ = true;
    sameLayout_ = false;
    if (!kept_ || frame.views.size() != keptViews_.size() || frame.commands.size() != keptCommands_.size() ||
        !(frame.screenClear == keptScreenClear_)) {
        return false;
    }
    for (std::size_t i = 0; i < frame.views.size(); ++i) {
        const RenderView& view = frame.views[i];
        const RenderView& was = keptViews_[i];
        if (view.x != was.x || view.y != was.y || view.width != was.width || view.height != was.height ||
            view.clear != was.clear || !(view.background == was.background) ||
            view.firstCommand != was.firstCommand || view.commandCount != was.commandCount) {
            return false;
        }
        if (view.camera != nullptr && CameraPostPasses::Count(*view.camera) > 0) return false;
    }
    const std::size_t count = frame.commands.size();
    changed_.assign(count, 0);
    frameBoxes_.resize(count);
    dirty_.clear();
    sameLayout_ = frame.vertices.size() == keptVertices_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const RenderCommand& command = frame.commands[i];
        KeptCommand& kept = keptCommands_[i];
        if (command.firstVertex != kept.firstVertex || command.vertexCount != kept.vertexCount)
            sameLayout_ = false;
        const std::size_t first = std::min<std::size_t>(command.firstVertex, frame.vertices.size());
        const std::size_t end = VertexEnd(frame.vertices, command.firstVertex, command.vertexCount);
        const std::size_t keptFirst = std::min<std::size_t>(kept.firstVertex, keptVertices_.size());
        const std::size_t keptEnd = VertexEnd(keptVertices_, kept.firstVertex, kept.vertexCount);
        const bool sameVertices = end - first == keptEnd - keptFirst &&
                                  std::memcmp(frame.vertices.data() + first, keptVertices_.data() + keptFirst,
                                              (end - first) * sizeof(RenderVertex)) == 0;
        if (sameVertices && SameTexture(command.texture.get(), kept)) {
            // A picture made again with the same texels is held instead of the old one.
            KeepTexture(kept, command.texture);
            continue;
        }
        changed_[i] = 1;
        frameBoxes_[i] = VertexBox(frame.vertices.data() + first, end - first, target_.width, target_.height);
        AddDirty(BoxOf(i));
        AddDirty(frameBoxes_[i]);
    }
    long long area = 0;
    for (const Box& box : dirty_) area += Area(box);
    // Much of the screen changed: drawn whole, which walks the commands once.
    drawAll_ = area * 2 > static_cast<long long>(target_.width) * target_.height;
    if (drawAll_) return true;
    for (const Box& box : dirty_) {
        const auto misses = [this, &box](std::uint32_t command) {
            const Box& drawn = changed_[command] != 0 ? frameBoxes_[command] : BoxOf(command);
            return !Meets(drawn, box, 0);
        };
        // A changed command is drawn whole; a kept one by the runs of its triangles.
        const auto parts = [this](std::uint32_t command) -> const Box* {
            return changed_[command] != 0 ? nullptr : keptParts_.data() + keptCommands_[command].firstPart;
        };
        DrawRegion(target_, frame, ClipRect{box.x0, box.y0, box.x1, box.y1}, misses, parts);
    }
    return true;
}

void SoftwareRenderBackend::Keep(const RenderFrame& frame, bool changesKnown) {
    for (const RenderView& view : frame.views) {
        // A post pass reads what the camera drew around each pixel: such frames are drawn whole.
        if (view.camera != nullptr && CameraPostPasses::Count(*view.camera) > 0) {
            kept_ = false;
            return;
        }
    }
    if (changesKnown && sameLayout_) {
        for (std::size_t i = 0; i < frame.commands.size(); ++i) {
            if (changed_[i] == 0) continue;
            const RenderCommand& command = frame.commands[i];
            KeptCommand& kept = keptCommands_[i];
            const std::size_t first = std::min<std::size_t>(command.firstVertex, frame.vertices.size());
            const std::size_t end = VertexEnd(frame.vertices, command.firstVertex, command.vertexCount);
            std::copy(frame.vertices.begin() + static_cast<std::ptrdiff_t>(first),
                      frame.vertices.begin() + static_cast<std::ptrdiff_t>(end),
                      keptVertices_.begin() + static_cast<std::ptrdiff_t>(first));
            KeepTexture(kept, command.texture);
            // Its runs' boxes are worked out again from the kept vertices when next needed.
            kept.boxKnown = false;
        }
    } else {
        keptVertices_.assign(frame.vertices.begin(), frame.vertices.end());
        keptCommands_.resize(frame.commands.size());
        std::size_t parts = 0;
        for (std::size_t i = 0; i < frame.commands.size(); ++i) {
            const RenderCommand& command = frame.commands[i];
            KeptCommand& kept = keptCommands_[i];
            KeepTexture(kept, command.texture);
            kept.firstVertex = command.firstVertex;
            kept.vertexCount = command.vertexCount;
            kept.firstPart = parts;
            kept.boxKnown = false;
            const std::size_t first = std::min<std::size_t>(command.firstVertex, frame.vertices.size());
            const std::size_t triangles =
                (VertexEnd(frame.vertices, command.firstVertex, command.vertexCount) - first) / 3;
            parts += (triangles + kTrianglesAPart - 1) / kTrianglesAPart;
        }
        keptParts_.resize(parts);
    }
    keptViews_.assign(frame.views.begin(), frame.views.end());
    keptScreenClear_ = frame.screenClear;
    kept_ = true;
}

void SoftwareRenderBackend::Draw(Image& target, const RenderFrame& frame) {
    DrawRegion(
        target, frame, ClipRect{0, 0, target.width, target.height}, [](std::uint32_t) { return false; },
        [](std::uint32_t) -> const SoftwareRenderBackendBox* { return nullptr; });
}

void SoftwareRenderBackend::Draw(Image& target, const RenderFrame& frame,
                                 const SoftwareRenderBackendBox& region) {
    const ClipRect clip{std::clamp(region.x0, 0, target.width), std::clamp(region.y0, 0, target.height),
                        std::clamp(region.x1, 0, target.width), std::clamp(region.y1, 0, target.height)};
    if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) return;
    DrawRegion(
        target, frame, clip, [](std::uint32_t) { return false; },
        [](std::uint32_t) -> const SoftwareRenderBackendBox* { return nullptr; });
}

bool SoftwareRenderBackend::SaveScreenshot(const std::filesystem::path& file, std::string& error) const {
    return PngFile::Write(target_, file, error);
}

}  // namespace Velmora::Engine
