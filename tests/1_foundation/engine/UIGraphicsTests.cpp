#include "UIFixture.h"

#include "1_foundation/engine/CanvasGraphics.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/CanvasScaler.h"
#include "1_foundation/engine/RawImage.h"
#include "1_foundation/engine/RecordingRenderBackend.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/SpriteRenderer.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/UIText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Velmora::Engine {
namespace {

using Testing::UIFixture;

float MeshArea(const std::vector<RenderVertex>& mesh) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 3 <= mesh.size(); i += 3) {
        const Vector2 a = mesh[i].position;
        const Vector2 b = mesh[i + 1].position;
        const Vector2 c = mesh[i + 2].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    return area;
}

TEST(UIImageTest, FilledImagesCoverTheirShareOfTheRect) {
    struct Case {
        UIImage::FillMethod method;
        int origin;
        float amount;
        float share;    // of the rect's area
        float centreX;  // of a horizontal fill's covered part
    };
    const Rect rect{-50, -50, 100, 100};
    // Radial shares are exact at eighths of a turn, where the fan meets the square's corners.
    for (const Case c : {Case{UIImage::FillMethod::Horizontal, 0, 0.3f, 0.3f, -35.0f},
                         Case{UIImage::FillMethod::Horizontal, 1, 0.3f, 0.3f, 35.0f},
                         Case{UIImage::FillMethod::Vertical, 0, 0.5f, 0.5f, 0.0f},
                         Case{UIImage::FillMethod::Radial360, 2, 0.25f, 0.25f, 0.0f},
                         Case{UIImage::FillMethod::Radial360, 2, 0.625f, 0.625f, 0.0f},
                         Case{UIImage::FillMethod::Radial360, 0, 1.0f, 1.0f, 0.0f},
                         Case{UIImage::FillMethod::Horizontal, 0, 0.0f, 0.0f, 0.0f}}) {
        UIImage image;
        image.type = UIImage::Type::Filled;
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillAmount = c.amount;
        std::vector<RenderVertex> mesh;
        image.PopulateMesh(mesh, rect, {1, 1, 1, 1});
        const std::string what = std::to_string(static_cast<int>(c.method)) + "/" + std::to_string(c.origin) +
                                 "/" + std::to_string(c.amount);
        EXPECT_NEAR(MeshArea(mesh), c.share * 10000.0f, 1.0f) << what;
        if (c.method == UIImage::FillMethod::Horizontal && !mesh.empty()) {
            float sumX = 0.0f;
            for (const RenderVertex& v : mesh) sumX += v.position.x;
            EXPECT_NEAR(sumX / static_cast<float>(mesh.size()), c.centreX, 0.01f) << what;
        }
        if (c.method == UIImage::FillMethod::Radial360 && c.amount == 0.25f) {
            // A clockwise quarter from the top covers the top-right quadrant.
            for (const RenderVertex& v : mesh) {
                EXPECT_GE(v.position.x, -0.001f) << what;
                EXPECT_GE(v.position.y, -0.001f) << what;
            }
        }
    }
}

class UIDrawTest : public UIFixture {};

TEST_F(UIDrawTest, TextIsRasterisedAtTheSizeTheCanvasShowsIt) {
    // A layout for 480 × 270 shown on the 320 × 180 screen: the label is rasterised at two thirds
    // of its size, so it keeps its antialiasing instead of being shrunk as a picture.
    Scene& scene = NewScene();
    GameObject& canvas = NewCanvas(scene);
    auto& scaler = canvas.AddComponent<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {480.0f, 270.0f};
    auto& label = Box(canvas, "Label", {240, 135}, {300, 60}).AddComponent<UIText>();
    label.SetText("Fuel 14");
    label.EditSettings().size = 36.0f;
    TextSettings authored = label.Settings();
    authored.width = 300.0f;
    authored.height = 60.0f;
    const Image atAuthoredSize = TextEngine::Render("Fuel 14", authored);
    RecordingRenderBackend backend(320, 180);
    RenderPass pass(backend);
    pass.Render();
    const RenderFrame& frame = backend.LastFrame();
    const RenderCommand* drawn = nullptr;
    for (const RenderCommand& command : frame.commands) {
        if (command.texture && command.kind == RenderKind::Interface) drawn = &command;
    }
    ASSERT_NE(drawn, nullptr);
    EXPECT_NEAR(drawn->texture->width, atAuthoredSize.width * 2 / 3, 1);
    EXPECT_NEAR(drawn->texture->height, atAuthoredSize.height * 2 / 3, 1);
    float left = 1e9f;
    float right = -1e9f;
    for (std::uint32_t i = 0; i < drawn->vertexCount; ++i) {
        left = std::min(left, frame.vertices[drawn->firstVertex + i].position.x);
        right = std::max(right, frame.vertices[drawn->firstVertex + i].position.x);
    }
    EXPECT_NEAR(right - left, static_cast<float>(drawn->texture->width), 0.01f);
}

TEST_F(UIDrawTest, ATextCyclingThroughFewValuesIsRasterisedOncePerValue) {
    // A reload countdown: 1.0, 0.9 ... 0.0, then again. The second round draws the pictures of
    // the first; a new value or new settings are rasterised.
    Scene& scene = NewScene();
    GameObject& canvas = NewCanvas(scene);
    auto& label = Box(canvas, "Timer", {160, 90}, {60, 30}).AddComponent<UIText>();
    RecordingRenderBackend backend(320, 180);
    RenderPass pass(backend);
    const std::vector<std::string> values = {"1.0", "0.9", "0.8", "0.7", "0.6", "0.5",
                                             "0.4", "0.3", "0.2", "0.1", "0.0"};
    std::vector<std::shared_ptr<const Image>> firstRound;
    for (const std::string& value : values) {
        label.SetText(value);
        pass.Render();
        firstRound.push_back(label.MainTexture());
    }
    EXPECT_EQ(label.RenderCount(), static_cast<int>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) {
        label.SetText(values[i]);
        pass.Render();
        EXPECT_EQ(label.MainTexture(), firstRound[i]) << values[i];
    }
    EXPECT_EQ(label.RenderCount(), static_cast<int>(values.size()));
    label.SetText("1.1");
    pass.Render();
    EXPECT_EQ(label.RenderCount(), static_cast<int>(values.size()) + 1);
    label.SetText("1.0");
    label.EditSettings().bold = true;
    pass.Render();
    EXPECT_EQ(label.RenderCount(), static_cast<int>(values.size()) + 2);
    EXPECT_NE(label.MainTexture(), firstRound[0]);
    label.EditSettings().bold = false;
    pass.Render();
    EXPECT_EQ(label.MainTexture(), firstRound[0]);
    EXPECT_EQ(label.RenderCount(), static_cast<int>(values.size()) + 2);
}

TEST_F(UIDrawTest, CanvasesDrawOverTheirCameraAndOverlaysOverEverything) {
    Scene& scene = NewScene();
    GameObject& eye = scene.CreateGameObject("Eye");
    auto& camera = eye.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 9.0f;
    eye.transform().SetPosition({0, 0, -10});
    GameObject& ship = scene.CreateGameObject("Ship");
    auto& sprite = ship.AddComponent<SpriteRenderer>();
    sprite.LoadSprite("sprites/Missing");
    sprite.sortingOrder = 100;  // sorting orders do not lift a renderer over the canvases

    GameObject& hud = NewCanvas(scene, "Hud");
    auto& hudCanvas = *hud.GetComponent<Canvas>();
    hudCanvas.renderMode = CanvasRenderMode::ScreenSpaceCamera;
    hudCanvas.worldCamera = &camera;
    hudCanvas.planeDistance = 5.0f;
    Box(hud, "Gauge", {160, 90}, {20, 20}, {0, 1, 0, 1});
    GameObject& overlay = NewCanvas(scene, "Overlay");
    auto& raw = Box(overlay, "Picture", {10, 10}, {20, 20}).AddComponent<RawImage>();
    raw.texture = std::make_shared<Image>(1, 1);
    raw.raycastTarget = false;

    SoftwareRenderBackend backend(320, 180);
    RenderPass pass(backend);
    pass.Render();
    const RenderFrame& frame = pass.LastFrame();
    ASSERT_EQ(frame.views.size(), 2u);
    const RenderView& world = frame.views[0];
    ASSERT_EQ(world.commandCount, 2u);
    EXPECT_EQ(frame.commands[world.firstCommand].kind, RenderKind::Sprite);
    EXPECT_EQ(frame.commands[world.firstCommand + 1].kind, RenderKind::Interface);
    // The camera canvas lies on the camera's view: the gauge's middle is the screen's middle.
    const RenderVertex& corner = frame.vertices[frame.commands[world.firstCommand + 1].firstVertex];
    EXPECT_NEAR(corner.position.x, 150.0f, 0.01f);
    EXPECT_NEAR(corner.position.y, 80.0f, 0.01f);
    const RenderView& top = frame.views[1];
    EXPECT_FALSE(top.clear);
    ASSERT_EQ(top.commandCount, 2u);  // the image, then the raw image on it
    EXPECT_EQ(frame.commands[top.firstCommand + 1].texture, raw.texture);
    const std::uint8_t* middle = backend.Target().Pixel(160, 90);
    EXPECT_EQ(middle[1], 255);  // the gauge, over the ship's placeholder
    EXPECT_EQ(middle[0], 0);
}

// A component beside the graphics that draws nothing, and an image that is something else first.
class Tag : public ComponentOf<Tag> {};
class Listening {
public:
    virtual ~Listening() = default;
    virtual void Heard() {}
    int heard = 0;
};
class ListeningImage : public Listening, public ComponentOf<ListeningImage, UIImage> {};

// A canvas's walk finds exactly its enabled graphics in the order they draw, whatever other
// components stand beside them, the second walk as the first, and a component whose object holds
// no rect transform in none.
TEST_F(UIDrawTest, TheCanvasWalkFindsEachGraphicAndNothingElse) {
    Scene& scene = NewScene();
    GameObject& canvas = NewCanvas(scene);
    std::vector<const Graphic*> expected;
    for (int i = 0; i < 3; ++i) {
        GameObject& row = Child(canvas, "Row", {0, 0}, {1, 1}, {});
        row.AddComponent<Tag>();
        row.AddComponent<CanvasGroup>();
        expected.push_back(&row.AddComponent<UIImage>());
        row.AddComponent<Tag>();
        expected.push_back(&row.AddComponent<ListeningImage>());
        GameObject& label = Child(row, "Label", {0, 0}, {1, 1}, {});
        label.AddComponent<Tag>();
        expected.push_back(&label.AddComponent<UIText>());
        label.AddComponent<UIImage>().SetEnabled(false);
        row.CreateChild("Plain").AddComponent<UIImage>();  // no rect transform: not on the canvas
    }
    for (int walk = 0; walk < 2; ++walk) {
        SCOPED_TRACE(walk);
        std::vector<CanvasGraphic> found;
        CanvasGraphics::Collect(*canvas.GetComponent<Canvas>(), nullptr, found);
        std::vector<const Graphic*> graphics;
        for (const CanvasGraphic& entry : found) graphics.push_back(entry.graphic);
        EXPECT_EQ(graphics, expected);
    }
}

}  // namespace
}  // namespace Velmora::Engine
