/*
 * Checks vector drawings that are read from JSON, bound to animated elements and turned into
 * meshes. The first test runs the key parser alone over a table of names. The fixture then reads
 * one drawing into a canvas and puts a controller on the same object; a test adds elements by key,
 * calls Bind and steps them by hand. The reading test feeds bad JSON and looks at the problems
 * list. The sketch test instead installs the engine systems and lets one frame run, then inspects
 * the style and the mesh that result.
 */
#include "1_foundation/engine/EngineFixture.h"
#include "5_kit/rendering/lineworks/LWCanvas.h"
#include "5_kit/rendering/lineworks/LineWorksAnimatedElement.h"
#include "5_kit/rendering/lineworks/LineWorksAnimationController.h"
#include "5_kit/rendering/lineworks/TestLineAnim.h"

#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Velmora::Rendering::LineWorks {
namespace {

TEST(LineWorksKeyTest, OnlyABlankAHashAndEightLowerCaseDigitsMakeAKey) {
    struct KeyCase {
        const char* name;
        std::optional<std::string> key;
    };
    // Each row differs from a valid name in one respect. The last one has the right length but
    // ends in g, which is not a hexadecimal digit.
    const KeyCase cases[] = {
        {"Frame #0a1b2c3d", "0a1b2c3d"},    {"Left corner #deadbeef", "deadbeef"},
        {"Frame\t#01234567", "01234567"},    // any one blank
        {"Frame #0A1B2C3D", std::nullopt},   // upper-case digits
        {"Frame#0a1b2c3d", std::nullopt},    // no blank before the hash
        {"Frame #0a1b2c3", std::nullopt},    // seven digits
        {"Frame #0a1b2c3d9", std::nullopt},  // nine
        {" #0a1b2c3d", std::nullopt},        // nothing before the blank
        {"Frame #0a1b2c3g", std::nullopt},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(LineWorksAnimationController::KeyOfName(c.name), c.key) << c.name;
}

// A drawing: a painted shape, a group without paint holding a painted shape, and a stroke-only group.
constexpr std::string_view kDrawing = R"({
  "name": "root", "graphics": [
    { "name": "Frame #00000001", "styles": [ { "kind": "paint", "color": [1, 1, 1] } ],
      "polygon": [[0, 0], [0, 10], [10, 10], [10, 0]] },
    { "name": "Corners #00000002", "styles": [ { "kind": "stroke", "width": 2 } ], "graphics": [
      { "name": "Corner #00000003", "styles": [ { "kind": "paint" } ], "circle": { "center": [5, 5], "radius": 2 } } ] },
    { "name": "Badge #00000004", "styles": [ { "kind": "paint" } ], "graphics": [] } ] })";

// Canvas and controller share one object, and the elements a test asks for become children of it.
class LineWorksTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = &Engine::SceneManager::CreateScene("Drawing");
        Engine::GameObject& object = scene->CreateGameObject("Canvas");
        canvas = &object.AddComponent<LWCanvas>();
        std::vector<std::string> problems;
        // The tests address shapes by index, such as graphics[1].graphics[0], so the drawing has
        // to be read without a single problem first.
        canvas->root = LWCanvas::ReadGraphic(*Engine::ParseJson(kDrawing, "drawing.json"), "root", problems);
        EXPECT_TRUE(problems.empty());
        controller = &object.AddComponent<LineWorksAnimationController>();
        // This is the template that binding copies for each painted shape. It must be set before
        // Bind.
        controller->material = std::make_shared<Engine::Material>("LineWorks");
    }
    // Only creates the element and gives it a key. Nothing is bound here, so a test creates all
    // its elements first and then calls Bind once.
    LineWorksAnimatedElement& Element(const std::string& _key) {
        Engine::GameObject& child = canvas->gameObject().CreateChild("Element " + _key);
        auto& element = child.AddComponent<LineWorksAnimatedElement>();
        element.key = _key;
        return element;
    }

    // Non-owning pointers, filled by SetUp.
    Engine::Scene* scene = nullptr;
    LWCanvas* canvas = nullptr;
    LineWorksAnimationController* controller = nullptr;
};

// The steps below build on each other: write counts and the dirty flag carry over from one block
// to the next.
TEST_F(LineWorksTest, ElementsBindToPaintedShapesEachWithItsOwnMaterialAndWriteOnlyChanges) {
    LineWorksAnimatedElement& frame = Element("00000001");
    LineWorksAnimatedElement& duplicate = Element("00000001");
    LineWorksAnimatedElement& corners = Element("00000002");
    LineWorksAnimatedElement& corner = Element("00000003");
    LineWorksAnimatedElement& badge = Element("00000004");
    controller->Bind();

    // The first element of a key wins; the duplicate binds nothing.
    EXPECT_EQ(frame.Graphic(), &canvas->root.graphics[0]);
    EXPECT_EQ(duplicate.Graphic(), nullptr);
    // A group without paint is not bound, its painted child is; a painted group is.
    EXPECT_EQ(corners.Graphic(), nullptr);
    EXPECT_EQ(corner.Graphic(), &canvas->root.graphics[1].graphics[0]);
    EXPECT_EQ(badge.Graphic(), &canvas->root.graphics[2]);

    // Each painted shape owns a copy of the template; the canvas takes the template.
    ASSERT_NE(frame.Material(), nullptr);
    EXPECT_NE(frame.Material(), controller->material);
    EXPECT_NE(frame.Material(), corner.Material());
    EXPECT_EQ(controller->CanvasMaterial(), controller->material);
    const LWStyle& paint = canvas->root.graphics[0].styles[0];
    // The style and the element hold the same material object, so a property the element writes
    // later is seen when the style is drawn.
    EXPECT_EQ(paint.material, frame.Material());
    EXPECT_EQ(paint.textureMode, LWTextureMode::Stretch);
    EXPECT_TRUE(paint.dirty);
    // Binding left the style dirty, and the rebuild clears that flag.
    canvas->RebuildDirtyStyles();
    EXPECT_FALSE(canvas->root.graphics[0].styles[0].dirty);

    // The phase is written when it changes, and only then.
    frame.Step();
    // The first step writes although the phase was never assigned, so the count starts at 1 and
    // not at 0.
    EXPECT_EQ(frame.PhaseWrites(), 1);
    frame.Step();
    EXPECT_EQ(frame.PhaseWrites(), 1);
    frame.uvAnimationPhase = {0.25f, 0.5f};
    frame.Step();
    EXPECT_EQ(frame.PhaseWrites(), 2);
    // The phase travels as a colour: x goes into red and y into green, so {0.25, 0.5} is read back
    // as r 0.25 and g 0.5.
    const auto written = frame.Material()->properties.GetColor(LineWorksAnimatedElement::MATERIAL_PROPERTY);
    ASSERT_TRUE(written);
    EXPECT_FLOAT_EQ(written->r, 0.25f);
    EXPECT_FLOAT_EQ(written->g, 0.5f);
    // The corner has not stepped, so its material lacks the property. A material shared with the
    // frame would show the frame's phase here.
    EXPECT_EQ(corner.Material()->properties.GetColor(LineWorksAnimatedElement::MATERIAL_PROPERTY),
              std::nullopt);

    // An element no painted shape took switches itself off.
    corners.Step();
    EXPECT_FALSE(corners.Enabled());

    // The vertex colour tints the whole drawing.
    controller->SetVertexColor({1.0f, 0.0f, 0.0f, 1.0f});
    std::vector<Engine::RenderVertex> mesh;
    // The colour passed in is white, so the green of 0 comes from the red vertex colour set on the
    // controller.
    canvas->PopulateMesh(mesh, Engine::Rect{0, 0, 20, 20}, {1, 1, 1, 1});
    ASSERT_FALSE(mesh.empty());
    EXPECT_FLOAT_EQ(mesh.front().color.g, 0.0f);
    EXPECT_FLOAT_EQ(mesh.front().color.r, 1.0f);
}

TEST(LineWorksReadTest, MalformedGraphicsAreReportedAndSkipped) {
    std::vector<std::string> problems;
    const auto json = Engine::ParseJson(R"({ "name": "root", "graphics": [
        { "name": "Thin", "polygon": [[0, 0], [1, 1]] },
        { "name": "Ring", "circle": { "radius": 3 } },
        { "name": "Odd", "styles": [ { "kind": "glow" } ], "polygon": [[0, 0], [0, 1], [1, 1]] } ] })",
                                        "bad.json");
    // All three graphics stay in the tree. What is wrong with each goes into the problems list,
    // one entry per graphic and in document order.
    const LWGraphic root = LWCanvas::ReadGraphic(*json, "root", problems);
    EXPECT_EQ(root.graphics.size(), 3u);
    ASSERT_EQ(problems.size(), 3u);
    // The path starts with the "root" passed in by the caller, followed by the graphic's own name
    // "root" and then the child's name.
    EXPECT_NE(problems[0].find("root/root/Thin: a polygon needs three points"), std::string::npos)
        << problems[0];
    EXPECT_NE(problems[1].find("a circle needs a center"), std::string::npos) << problems[1];
    EXPECT_NE(problems[2].find("unknown style kind \"glow\""), std::string::npos) << problems[2];
}

// The line sketch strokes a bare circle white, 0.2 wide, fading out at the end of its outline, and
// cuts it into 20 segments.
TEST_F(LineWorksTest, TheLineSketchStrokesItsDrawingWhiteFadingOutAtItsEnd) {
    Engine::GameObject& object = scene->CreateGameObject("Sketch");
    auto& sketch = object.AddComponent<LWCanvas>();
    std::vector<std::string> problems;
    sketch.root = LWCanvas::ReadGraphic(
        *Engine::ParseJson(
            R"({ "name": "root", "graphics": [ { "name": "Ring", "circle": { "center": [5, 5], "radius": 4 } } ] })",
            "sketch.json"),
        "root", problems);
    object.AddComponent<TestLineAnim>();
    // The subscriptions stay in a local until the test ends, so they are still held while the
    // frame steps.
    const std::vector<Engine::Subscription> systems = Engine::EngineSystems::Install(loop);
    StepFrames(1);
    // Neither the segment count nor a stroke is set by the test or its JSON; both are there after
    // one frame.
    EXPECT_EQ(sketch.segmentation, 20);
    const LWStyle* stroke = sketch.root.FirstStyle(LWStyle::Kind::Stroke);
    ASSERT_NE(stroke, nullptr);
    EXPECT_FLOAT_EQ(stroke->width, 0.2f);
    EXPECT_FLOAT_EQ(stroke->ColorAt(0.5f).a, 1.0f);
    // The fade fits a straight line from alpha 1 at 0.99 to alpha 0 at 1.0, which gives 0.5 at
    // 0.995.
    EXPECT_NEAR(stroke->ColorAt(0.995f).a, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(stroke->ColorAt(1.0f).a, 0.0f);

    std::vector<Engine::RenderVertex> mesh;
    sketch.PopulateMesh(mesh, Engine::Rect{0, 0, 10, 10}, {1, 1, 1, 1});
    // A quad is two triangles of three vertices, so 20 segments give 120 vertices. A fill would
    // add more.
    ASSERT_EQ(mesh.size(), 20u * 6u) << "one quad per segment, no fill";
    EXPECT_FLOAT_EQ(mesh.front().color.a, 1.0f);
    // Index 120 - 5 = 115 is the second vertex of the last quad, which spans 114 to 119. It lies
    // at the end of the outline, where alpha is 0.
    EXPECT_FLOAT_EQ(mesh[mesh.size() - 5].color.a, 0.0f) << "the last segment ends transparent";
}

}  // namespace
}  // namespace Velmora::Rendering::LineWorks
