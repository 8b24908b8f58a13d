#include "RenderFixture.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/PngFile.h"
#include "1_foundation/engine/RenderGeometry.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <random>

namespace Velmora::Engine::Testing {
namespace {

using Rgba = std::array<int, 4>;

Rgba PixelAt(const Image& image, int x, int y) {
    const std::uint8_t* p = image.Pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
}

// A frame of one full-target view with the given vertices as one command.
RenderFrame OneCommand(int w, int h, std::vector<RenderVertex> vertices,
                       std::shared_ptr<const Image> texture = {}) {
    RenderFrame frame;
    frame.width = w;
    frame.height = h;
    RenderView view;
    view.width = w;
    view.height = h;
    view.background = {0.0f, 0.0f, 0.0f, 1.0f};
    view.commandCount = 1;
    frame.views.push_back(view);
    RenderCommand command;
    command.texture = std::move(texture);
    command.vertexCount = static_cast<std::uint32_t>(vertices.size());
    frame.commands.push_back(command);
    frame.vertices = std::move(vertices);
    return frame;
}

std::vector<RenderVertex> Quad(float x0, float y0, float x1, float y1, Color c) {
    const RenderVertex a{{x0, y0}, {0, 1}, c}, b{{x1, y0}, {1, 1}, c}, d{{x1, y1}, {1, 0}, c},
        e{{x0, y1}, {0, 0}, c};
    return {a, b, d, a, d, e};
}

TEST(SoftwareRenderBackend, SharedEdgesAreDrawnOnce) {
    // Half-transparent white over black: a pixel drawn twice would come out brighter.
    SoftwareRenderBackend backend(16, 16);
    backend.Submit(OneCommand(16, 16, Quad(2, 2, 14, 14, {1, 1, 1, 0.5f})));
    const Image& img = backend.Target();
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool inside = x >= 2 && x < 14 && y >= 2 && y < 14;
            ASSERT_EQ(PixelAt(img, x, y), (inside ? Rgba{128, 128, 128, 255} : Rgba{0, 0, 0, 255}))
                << x << "," << y;
        }
    }
}

// Many small triangles of one translucent colour (a grid's cells) come out the same over the same
// opaque pixels, whether they are drawn before the colour has its table of blends or after.
TEST(SoftwareRenderBackend, SmallTranslucentTrianglesBlendAlikeBeforeAndAfterTheirColoursTable) {
    constexpr int SIZE = 64;
    std::vector<RenderVertex> vertices;
    // Opaque stripes of sixteen colours, four pixels wide, under every row alike.
    for (int stripe = 0; stripe < 16; ++stripe) {
        const float f = static_cast<float>(stripe) / 15.0f;
        const auto quad = Quad(static_cast<float>(stripe * 4), 0, static_cast<float>(stripe * 4 + 4), SIZE,
                               {f, 1.0f - f, 0.5f * f + 0.25f, 1.0f});
        vertices.insert(vertices.end(), quad.begin(), quad.end());
    }
    // 64 cells of 8 by 8 pixels, in one colour no earlier test drew.
    const Color cell{0.2f, 0.6f, 0.9f, 0.35f};
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            const auto quad = Quad(static_cast<float>(column * 8), static_cast<float>(row * 8),
                                   static_cast<float>(column * 8 + 8), static_cast<float>(row * 8 + 8), cell);
            vertices.insert(vertices.end(), quad.begin(), quad.end());
        }
    }
    SoftwareRenderBackend backend(SIZE, SIZE);
    backend.Submit(OneCommand(SIZE, SIZE, vertices));
    const Image& img = backend.Target();
    for (int x = 0; x < SIZE; ++x) {
        const Rgba first = PixelAt(img, x, 0);
        EXPECT_NE(first, (Rgba{0, 0, 0, 255})) << x;
        for (int y = 1; y < SIZE; ++y) ASSERT_EQ(PixelAt(img, x, y), first) << x << "," << y;
    }
}

// Whether the centre of pixel (x, y) lies inside the triangle by the backend's rule, every
// pixel tested on its own: inside all three edges, a centre exactly on an edge belonging to the
// triangle that owns that edge (screen y runs up, as the backend lays it out).
bool CoverageByTestingEachPixel(const std::array<Vector2, 3>& corners, int h, int x, int y) {
    struct P {
        float x;
        float y;
    };
    P p[3];
    for (int i = 0; i < 3; ++i)
        p[i] = {corners[static_cast<std::size_t>(i)].x,
                static_cast<float>(h) - corners[static_cast<std::size_t>(i)].y};
    const auto edge = [](P a, P b, P q) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x); };
    if (edge(p[0], p[1], p[2]) < 0.0f) std::swap(p[1], p[2]);
    const auto owns = [](P a, P b) { return b.y - a.y > 0.0f || (b.y - a.y == 0.0f && b.x - a.x < 0.0f); };
    const P q{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
    const P edges[3][2] = {{p[1], p[2]}, {p[2], p[0]}, {p[0], p[1]}};
    for (const auto& e : edges) {
        const float w = edge(e[0], e[1], q);
        if (!(w > 0.0f || (w == 0.0f && owns(e[0], e[1])))) return false;
    }
    return true;
}

// Thin slivers at every slant (the fringes of lines and outlines), broad triangles, triangles
// with corners on pixel centres and triangles within a few pixels (tested at every pixel of their
// box) cover exactly the pixels whose centres they hold, however the rows are searched.
TEST(SoftwareRenderBackend, TrianglesCoverExactlyThePixelCentresInsideThem) {
    constexpr int SIZE = 48;
    std::mt19937 draws(54);
    std::uniform_real_distribution<float> place(-4.0f, SIZE + 4.0f);
    std::uniform_real_distribution<float> width(0.05f, 1.5f);
    std::uniform_real_distribution<float> near(0.0f, 4.5f);
    int covered = 0;
    for (int i = 0; i < 900; ++i) {
        std::array<Vector2, 3> corners;
        if (i >= 600) {
            const Vector2 a{place(draws), place(draws)};
            for (Vector2& corner : corners) corner = {a.x + near(draws), a.y + near(draws)};
            if (i % 2 == 0) {
                for (Vector2& corner : corners)
                    corner = {std::round(corner.x) + 0.5f, std::round(corner.y) + 0.5f};
            }
        } else if (i % 3 == 0) {
            for (Vector2& corner : corners) corner = {place(draws), place(draws)};
        } else {
            // A sliver: two corners far apart, the third a fraction of a pixel off their line.
            const Vector2 a{place(draws), place(draws)};
            const Vector2 b{place(draws), place(draws)};
            const float length = std::max(1e-3f, std::hypot(b.x - a.x, b.y - a.y));
            const float offset = width(draws);
            const Vector2 c{b.x - (b.y - a.y) / length * offset, b.y + (b.x - a.x) / length * offset};
            corners = {a, b, c};
            if (i % 3 == 2) {
                for (Vector2& corner : corners)
                    corner = {std::round(corner.x) + 0.5f, std::round(corner.y) + 0.5f};
            }
        }
        const Color half{1.0f, 1.0f, 1.0f, 0.5f};
        std::vector<RenderVertex> vertices;
        for (const Vector2& corner : corners) vertices.push_back({{corner.x, corner.y}, {0.5f, 0.5f}, half});
        SoftwareRenderBackend backend(SIZE, SIZE);
        backend.Submit(OneCommand(SIZE, SIZE, vertices));
        const Image& img = backend.Target();
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) {
                const bool expected = CoverageByTestingEachPixel(corners, SIZE, x, y);
                covered += expected ? 1 : 0;
                ASSERT_EQ(PixelAt(img, x, y)[0] != 0, expected)
                    << "triangle " << i << " at " << x << "," << y;
            }
        }
    }
    EXPECT_GT(covered, 1000);
}

TEST(SoftwareRenderBackend, TexturesAreSampledTheRightWayUpAndTinted) {
    std::string error;
    const auto corners =
        PngFile::Read(std::string(VELMORA_TEST_DATA_DIR) + "/render/sprites/Corners.png", error);
    ASSERT_TRUE(corners) << error;
    SoftwareRenderBackend backend(4, 4);
    backend.Submit(OneCommand(4, 4, Quad(0, 0, 4, 4, {1, 1, 1, 1}), std::make_shared<const Image>(*corners)));
    const Image& img = backend.Target();
    // Screen y grows upwards, image rows downwards: the texture's top row is the top of the screen.
    EXPECT_EQ(PixelAt(img, 0, 0), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(img, 3, 0), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(PixelAt(img, 0, 3), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(PixelAt(img, 3, 3), (Rgba{255, 255, 255, 255}));
    backend.Submit(
        OneCommand(4, 4, Quad(0, 0, 4, 4, {0.5f, 1, 1, 1}), std::make_shared<const Image>(*corners)));
    EXPECT_EQ(PixelAt(backend.Target(), 3, 3), (Rgba{128, 255, 255, 255}));
}

TEST(SoftwareRenderBackend, PicturesLaidTexelForPixelMatchTheirFilteredDraw) {
    // A picture of random translucent texels drawn at its own size on whole pixels (its texels
    // read directly) and the same drawn a fifth of a thousandth of a texel off (filtered): the two
    // frames agree within rounding, tinted and over a coloured ground, at both windings.
    constexpr int SIZE = 16;
    std::mt19937 random(7);
    Image picture(SIZE, SIZE);
    for (std::uint8_t& byte : picture.rgba) byte = static_cast<std::uint8_t>(random() % 256);
    for (int i = 0; i < SIZE; ++i) picture.Pixel(i, i)[3] = 0;
    const auto texture = std::make_shared<const Image>(picture);
    const Color tint{0.8f, 0.6f, 1.0f, 0.7f};
    for (const bool reversed : {false, true}) {
        const auto draw = [&](float nudge) {
            std::vector<RenderVertex> quad = Quad(3, 2, 3 + SIZE, 2 + SIZE, tint);
            for (RenderVertex& v : quad) v.uv = v.uv + Vector2{nudge / SIZE, nudge / SIZE};
            if (reversed) std::swap(quad[1], quad[2]);
            RenderFrame frame = OneCommand(24, 24, quad, texture);
            frame.views[0].background = {0.2f, 0.4f, 0.1f, 1.0f};
            Image target(24, 24);
            SoftwareRenderBackend::Draw(target, frame);
            return target;
        };
        const Image direct = draw(0.0f);
        const Image filtered = draw(2.0e-3f);
        int drawn = 0;
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
                const Rgba a = PixelAt(direct, x, y);
                const Rgba b = PixelAt(filtered, x, y);
                for (int c = 0; c < 4; ++c) ASSERT_NEAR(a[c], b[c], 1) << x << "," << y << " channel " << c;
                if (a != Rgba{51, 102, 26, 255}) ++drawn;
            }
        }
        EXPECT_GT(drawn, SIZE * SIZE / 2) << reversed;
    }
}

TEST(SoftwareRenderBackend, EnlargedTexturesAreFilteredWithoutAFringe) {
    // A hard edge between opaque white and transparent texels, enlarged 1.5 times on black: each
    // row of the picture is the same, give or take rounding (no dotted fringe along the edge), the edge fades
    // over more than one step, and it stays white as it fades (the transparent texels add no black).
    Image edge(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 2; ++x) std::fill_n(edge.Pixel(x, y), 4, std::uint8_t{255});
    }
    SoftwareRenderBackend backend(8, 8);
    backend.Submit(OneCommand(8, 8, Quad(1, 1, 7, 7, {1, 1, 1, 1}), std::make_shared<const Image>(edge)));
    const Image& img = backend.Target();
    int between = 0;
    for (int x = 1; x < 7; ++x) {
        const Rgba first = PixelAt(img, x, 1);
        for (int y = 2; y < 7; ++y) ASSERT_NEAR(PixelAt(img, x, y)[0], first[0], 1) << x << "," << y;
        if (x > 1) {
            EXPECT_LE(first[0], PixelAt(img, x - 1, 1)[0]) << x;
        }
        if (first[0] > 0 && first[0] < 255) ++between;
    }
    EXPECT_GE(between, 1);
    // Laid over a transparent target the faded pixels keep the white of the edge.
    Image clear(8, 8);
    RenderFrame frame = OneCommand(8, 8, Quad(1, 1, 7, 7, {1, 1, 1, 1}), std::make_shared<const Image>(edge));
    frame.screenClear = {0, 0, 0, 0};
    frame.views[0].background = {0, 0, 0, 0};
    SoftwareRenderBackend::Draw(clear, frame);
    for (int x = 1; x < 7; ++x) {
        const Rgba p = PixelAt(clear, x, 3);
        if (p[3] > 0) {
            EXPECT_EQ(p[0], 255) << x;
        }
    }
}

TEST(SoftwareRenderBackend, ViewsClearAndClipTheirOwnRectangle) {
    SoftwareRenderBackend backend(8, 8);
    RenderFrame frame = OneCommand(8, 8, Quad(-100, -100, 100, 100, {1, 0, 0, 1}));
    frame.screenClear = {0, 0, 1, 1};
    frame.views[0] = {nullptr, 0, 4, 0, 4, 8, true, {0, 1, 0, 1}, nullptr, 0, 0};  // right half, no command
    RenderView overlay{nullptr, 1, 0, 2, 2, 2, false, {}, nullptr, 0, 1};
    frame.views.push_back(overlay);
    backend.Submit(frame);
    const Image& img = backend.Target();
    EXPECT_EQ(PixelAt(img, 0, 0), (Rgba{0, 0, 255, 255}));  // no view: the screen's clear colour
    EXPECT_EQ(PixelAt(img, 6, 6), (Rgba{0, 255, 0, 255}));  // cleared by its view
    EXPECT_EQ(PixelAt(img, 1, 3), (Rgba{255, 0, 0, 255}));  // the overlay draws inside its rectangle only
    EXPECT_EQ(PixelAt(img, 2, 3), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(PixelAt(img, 1, 4), (Rgba{0, 0, 255, 255}));
}

// A backend that keeps its last frame redraws only what changed; each frame of a seeded
// sequence comes out byte for byte as drawn whole: shapes that move, recolour, shrink to a point
// or come and go, overlaps of translucent ones, a picture redrawn in place or replaced, a second
// view over the first, a view that moves, and frames with more or fewer commands.
TEST(SoftwareRenderBackend, KeptFramesRedrawOnlyWhatChangedAndMatchTheWholeDraw) {
    constexpr int W = 96;
    constexpr int H = 64;
    constexpr int SHAPES = 40;
    std::mt19937 random(143);
    std::uniform_real_distribution<float> place(-8.0f, static_cast<float>(W) + 8.0f);
    std::uniform_real_distribution<float> size(0.3f, 14.0f);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    struct Shape {
        Vector2 at;
        Vector2 extent;
        Color color;
        bool textured = false;
        bool gradient = false;
    };
    std::vector<Shape> shapes(SHAPES);
    for (Shape& shape : shapes) {
        shape = {{place(random), place(random)},
                 {size(random), size(random)},
                 {unit(random), unit(random), unit(random), unit(random) < 0.3f ? 1.0f : unit(random)},
                 unit(random) < 0.2f,
                 unit(random) < 0.3f};
    }
    auto picture = std::make_shared<Image>(8, 8);
    for (std::uint8_t& byte : picture->rgba) byte = static_cast<std::uint8_t>(random() % 256);
    SoftwareRenderBackend backend(W, H);
    for (int frameIndex = 0; frameIndex < 60; ++frameIndex) {
        // A few shapes change each frame, now and then many.
        const int changes = frameIndex % 17 == 16 ? SHAPES : 3;
        for (int c = 0; c < changes; ++c) {
            Shape& shape = shapes[random() % SHAPES];
            switch (random() % 5) {
                case 0:
                    shape.at = shape.at + Vector2{unit(random) * 3.0f - 1.5f, unit(random) * 3.0f - 1.5f};
                    break;
                case 1:
                    shape.color.a = unit(random) < 0.2f ? 0.0f : unit(random);
                    break;
                case 2:
                    shape.extent =
                        unit(random) < 0.3f ? Vector2{0.0f, 0.0f} : Vector2{size(random), size(random)};
                    break;
                case 3:
                    shape.color.r = unit(random);
                    break;
                default:
                    shape.gradient = !shape.gradient;
                    break;
            }
        }
        if (frameIndex % 7 == 3) {
            picture->rgba[random() % picture->rgba.size()] = static_cast<std::uint8_t>(random() % 256);
            ++picture->revision;
        }
        if (frameIndex == 30) {
            auto replaced = std::make_shared<Image>(*picture);
            std::reverse(replaced->rgba.begin(), replaced->rgba.end());
            picture = replaced;
        }
        RenderFrame frame;
        frame.width = W;
        frame.height = H;
        frame.screenClear = {0.1f, 0.0f, 0.2f, 1.0f};
        RenderView world;
        world.width = W;
        world.height = H;
        world.background = {0.05f, 0.1f, 0.15f, 1.0f};
        RenderView overlay;
        overlay.x = frameIndex < 45 ? 10 : 14;
        overlay.y = 6;
        overlay.width = 50;
        overlay.height = 40;
        overlay.clear = false;
        // Some frames leave out the last shapes, so the command lists differ in length.
        const int drawn = frameIndex % 11 == 5 ? SHAPES - 4 : SHAPES;
        for (int i = 0; i < drawn; ++i) {
            const Shape& shape = shapes[static_cast<std::size_t>(i)];
            std::vector<RenderVertex> quad = Quad(shape.at.x, shape.at.y, shape.at.x + shape.extent.x,
                                                  shape.at.y + shape.extent.y, shape.color);
            if (shape.gradient) {
                for (std::size_t v = 0; v < quad.size(); v += 3) quad[v].color.a = 0.0f;
            }
            RenderCommand command;
            if (shape.textured) command.texture = picture;
            command.firstVertex = static_cast<std::uint32_t>(frame.vertices.size());
            command.vertexCount = static_cast<std::uint32_t>(quad.size());
            frame.vertices.insert(frame.vertices.end(), quad.begin(), quad.end());
            frame.commands.push_back(command);
        }
        // The overlay's own veil over all it covers, so that moving the overlay shows.
        const std::vector<RenderVertex> veil =
            Quad(-1.0f, -1.0f, W + 1.0f, H + 1.0f, {0.9f, 0.8f, 0.1f, 0.3f});
        RenderCommand veiled;
        veiled.firstVertex = static_cast<std::uint32_t>(frame.vertices.size());
        veiled.vertexCount = static_cast<std::uint32_t>(veil.size());
        frame.vertices.insert(frame.vertices.end(), veil.begin(), veil.end());
        frame.commands.push_back(veiled);
        world.commandCount = static_cast<std::uint32_t>(frame.commands.size()) - 9;
        overlay.firstCommand = world.commandCount;
        overlay.commandCount = 9;
        frame.views = {world, overlay};
        backend.Submit(frame);
        Image whole(W, H);
        SoftwareRenderBackend::Draw(whole, frame);
        ASSERT_EQ(backend.Target().rgba, whole.rgba) << "frame " << frameIndex;
    }
}

TEST(SoftwareRenderBackend, ScreenshotsRoundTripThroughPng) {
    SoftwareRenderBackend backend(5, 3);
    backend.Submit(OneCommand(5, 3, Quad(0, 0, 2, 3, {0.2f, 0.4f, 0.6f, 1})));
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "velmora-software-shot.png";
    std::string error;
    ASSERT_TRUE(backend.SaveScreenshot(file, error)) << error;
    const auto back = PngFile::Read(file, error);
    std::filesystem::remove(file);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->width, 5);
    EXPECT_EQ(back->height, 3);
    EXPECT_EQ(back->rgba, backend.Target().rgba);

    EXPECT_FALSE(backend.SaveScreenshot("/nonexistent-folder/shot.png", error));
    EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos);
    EXPECT_FALSE(PngFile::Write(Image{}, file, error));
    EXPECT_EQ(error, "cannot write \"" + file.string() + "\": the image is empty");
}

class SpriteTest : public RenderFixture {};

TEST_F(SpriteTest, LoadsPngsAndStandsInForMissingOrBrokenFiles) {
    logCapture.Expect("render/sprites/Broken.png\": Error reading the PNG file");
    logCapture.Expect("Invalid sprite path \"../outside\"");
    const auto ship = Sprite::Load("sprites/Ship");
    ASSERT_TRUE(ship);
    EXPECT_FALSE(ship->placeholder);
    EXPECT_EQ(ship->width, 32);
    EXPECT_NEAR(ship->WorldSize().x, 0.32f, 1e-6f);
    EXPECT_TRUE(messages.empty());

    struct Case {
        const char* path;
        Vector2 size;
        int width;
        int height;
        bool logs;
    };
    const Case cases[] = {
        {"sprites/NotDrawnYet", {2.0f, 0.5f}, 200, 50, false}, {"sprites/NotDrawnYet", {}, 100, 100, false},
        {"sprites/Broken", {0.3f, 0.3f}, 30, 30, true},        {"../outside", {}, 100, 100, true},
        {"sprites/Huge", {100.0f, 0.001f}, 1024, 1, false},
    };
    for (const Case& c : cases) {
        messages.clear();
        const auto sprite = Sprite::Load(c.path, c.size);
        ASSERT_TRUE(sprite) << c.path;
        EXPECT_TRUE(sprite->placeholder) << c.path;
        EXPECT_EQ(sprite->width, c.width) << c.path;
        EXPECT_EQ(sprite->height, c.height) << c.path;
        ASSERT_TRUE(sprite->texture);
        EXPECT_EQ(sprite->texture->width, c.width);
        EXPECT_EQ(messages.empty(), !c.logs) << c.path;
    }
    // Placeholders differ by name, so two missing sprites side by side can be told apart.
    EXPECT_NE(Sprite::Placeholder("a", 8, 8)->texture->rgba, Sprite::Placeholder("b", 8, 8)->texture->rgba);

    // Both diagonals show across the checker, in its light and dark squares alike: each row
    // inside the border has a pixel of neither checker colour left of the middle and another right.
    const auto cross = Sprite::Placeholder("sprites/Station", 64, 48);
    const Image& image = *cross->texture;
    const Rgba light = PixelAt(image, 14, 3);  // squares of 6 pixels: (2, 0) is light, (3, 0) dark
    const Rgba dark = PixelAt(image, 20, 3);
    ASSERT_NE(light, dark);
    for (int y = 2; y < 46; ++y) {
        bool left = false;
        bool right = false;
        for (int x = 2; x < 62; ++x) {
            const Rgba p = PixelAt(image, x, y);
            if (p == light || p == dark) continue;
            (x < 32 ? left : right) = true;
        }
        EXPECT_TRUE(left && right) << "row " << y;
    }
}

TEST_F(SpriteTest, SpriteRendererDrawsItsSpriteFlippedAndSized) {
    Scene& scene = NewScene();
    Camera& camera = At(scene.CreateGameObject("Camera"), {0, 0, -10}).AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 2.0f;  // 4 × 4 units over 4 × 4 pixels: 1 pixel a unit
    Device::SetScreenSize(4, 4);
    SoftwareRenderBackend backend(4, 4);
    RenderPass pass(backend);
    SpriteRenderer& r = scene.CreateGameObject("Corners").AddComponent<SpriteRenderer>();
    r.size = {4, 4};
    r.LoadSprite("sprites/Corners");
    r.flipX = true;
    pass.Render();
    EXPECT_EQ(PixelAt(backend.Target(), 0, 0), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(PixelAt(backend.Target(), 3, 3), (Rgba{0, 0, 255, 255}));
    r.flipX = false;
    r.flipY = true;
    pass.Render();
    EXPECT_EQ(PixelAt(backend.Target(), 0, 0), (Rgba{0, 0, 255, 255}));
}

}  // namespace
}  // namespace Velmora::Engine::Testing
