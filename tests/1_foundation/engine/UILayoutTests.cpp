#include "UIFixture.h"

#include "1_foundation/engine/CanvasScaler.h"
#include "1_foundation/engine/GridLayoutGroup.h"
#include "1_foundation/engine/HorizontalLayoutGroup.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/LayoutElement.h"
#include "1_foundation/engine/RectTransformUtility.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/SceneGraph.h"
#include "1_foundation/engine/SceneLayoutReader.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string_view>
#include <tuple>
#include <vector>

namespace Velmora::Engine {
namespace {

using Testing::UIFixture;

// The rectangle of an object in its canvas's units: left and top from the canvas's top-left
// corner, and its size.
struct Placed {
    float left, top, width, height;
};

Placed PlacedIn(GameObject& canvas, GameObject& object) {
    auto& root = dynamic_cast<RectTransform&>(canvas.transform());
    auto& rect = dynamic_cast<RectTransform&>(object.transform());
    std::array<Vector3, 4> corners;
    rect.GetWorldCorners(corners);
    const Vector3 topLeft = root.InverseTransformPoint(corners[1]);
    const Vector3 bottomRight = root.InverseTransformPoint(corners[3]);
    const Rect r = root.GetRect();
    return {topLeft.x - r.XMin(), r.YMax() - topLeft.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};
}

void ExpectPlaced(const Placed& p, float left, float top, float width, float height,
                  const std::string& what) {
    EXPECT_NEAR(p.left, left, 0.01f) << what;
    EXPECT_NEAR(p.top, top, 0.01f) << what;
    EXPECT_NEAR(p.width, width, 0.01f) << what;
    EXPECT_NEAR(p.height, height, 0.01f) << what;
}

class UILayoutTest : public UIFixture {};

// A column (padding 10, spacing 5) holding a row of two flexible cells and a fixed 3-column grid
// of icons, on a canvas scaled from a 640 × 360 layout and matching width and height halfway.
// Screens of other shapes give the canvas another size in its own units; the row's cells share
// what width there is by flexibility, the grid keeps its cells.
TEST_F(UILayoutTest, NestedGroupsFollowTheReferenceResolution) {
    struct Case {
        int screenWidth, screenHeight;
        float canvasWidth, canvasHeight;
    };
    // 320×180 is the reference halved: scale 0.5, canvas 640×360. 640×180: scale √(1·0.5), canvas
    // 905.1×254.6.
    for (const Case c : {Case{320, 180, 640.0f, 360.0f}, Case{640, 180, 905.097f, 254.558f}}) {
        Device::SetScreenSize(c.screenWidth, c.screenHeight);
        Scene& scene = NewScene("Layout" + std::to_string(c.screenWidth));
        GameObject& canvas = NewCanvas(scene);
        auto& scaler = canvas.AddComponent<CanvasScaler>();
        scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler.referenceResolution = {640.0f, 360.0f};
        scaler.matchWidthOrHeight = 0.5f;

        GameObject& column = Child(canvas, "Column", {0, 0}, {1, 1}, {0, 0});
        auto& vertical = column.AddComponent<VerticalLayoutGroup>();
        vertical.padding = {10, 10, 10, 10};
        vertical.spacing = 5;
        vertical.childForceExpandHeight = false;

        GameObject& row = Child(column, "Row", {0, 1}, {0, 1}, {0, 0});
        auto& horizontal = row.AddComponent<HorizontalLayoutGroup>();
        horizontal.spacing = 4;
        horizontal.childForceExpandWidth = false;
        auto& rowElement = row.AddComponent<LayoutElement>();
        rowElement.preferredHeight = 40;
        rowElement.flexibleHeight = 0;  // the row's force-expanded cells would make it flexible
        GameObject& a = Child(row, "A", {0, 1}, {0, 1}, {0, 0});
        auto& ae = a.AddComponent<LayoutElement>();
        ae.preferredWidth = 100;
        ae.flexibleWidth = 1;
        GameObject& b = Child(row, "B", {0, 1}, {0, 1}, {0, 0});
        auto& be = b.AddComponent<LayoutElement>();
        be.preferredWidth = 50;
        be.flexibleWidth = 3;
        Child(row, "Badge", {1, 1}, {1, 1}, {20, 20}).AddComponent<LayoutElement>().ignoreLayout = true;

        GameObject& grid = Child(column, "Grid", {0, 1}, {0, 1}, {0, 0});
        auto& cells = grid.AddComponent<GridLayoutGroup>();
        cells.cellSize = {32, 32};
        cells.spacing = {2, 2};
        cells.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        cells.constraintCount = 3;
        std::vector<GameObject*> icons;
        for (int i = 0; i < 5; ++i) icons.push_back(&Box(grid, "Icon" + std::to_string(i), {}, {10, 10}));

        Canvas::UpdateCanvases();
        const std::string at = std::to_string(c.screenWidth) + "x" + std::to_string(c.screenHeight);
        const Rect size = RectOf(canvas).GetRect();
        EXPECT_NEAR(size.width, c.canvasWidth, 0.01f) << at;
        EXPECT_NEAR(size.height, c.canvasHeight, 0.01f) << at;

        const float inner = c.canvasWidth - 20.0f;
        ExpectPlaced(PlacedIn(canvas, row), 10, 10, inner, 40, at + " row");
        const float spare = inner - 150.0f - 4.0f;
        ExpectPlaced(PlacedIn(canvas, a), 10, 10, 100 + spare / 4, 40, at + " A");
        ExpectPlaced(PlacedIn(canvas, b), 10 + 100 + spare / 4 + 4, 10, 50 + spare * 3 / 4, 40, at + " B");
        // The ignored badge keeps the place its anchors give it.
        EXPECT_NEAR(RectOf(*row.FindChild("Badge")).GetRect().width, 20.0f, 0.01f);
        // The grid sits below the row, as wide as the column, its cells from its top-left corner.
        ExpectPlaced(PlacedIn(canvas, grid), 10, 55, inner, 32 * 2 + 2, at + " grid");
        ExpectPlaced(PlacedIn(canvas, *icons[0]), 10, 55, 32, 32, at + " icon0");
        ExpectPlaced(PlacedIn(canvas, *icons[2]), 10 + 68, 55, 32, 32, at + " icon2");
        ExpectPlaced(PlacedIn(canvas, *icons[4]), 10 + 34, 55 + 34, 32, 32, at + " icon4");
        // On screen the canvas fills the window whatever its units.
        std::array<Vector3, 4> corners;
        RectOf(canvas).GetWorldCorners(corners);
        EXPECT_NEAR(corners[2].x, static_cast<float>(c.screenWidth), 0.01f) << at;
        EXPECT_NEAR(corners[2].y, static_cast<float>(c.screenHeight), 0.01f) << at;
        SceneManager::Reset();
        LayoutRebuilder::Reset();
    }
}

TEST_F(UILayoutTest, DeferredRebuildsWaitForTheFrameImmediateOnesDoNot) {
    Scene& scene = NewScene();
    GameObject& canvas = NewCanvas(scene);
    GameObject& row = Child(canvas, "Row", {0, 0}, {1, 1}, {0, 0});
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    GameObject& a = Child(row, "A", {0, 0}, {0, 0}, {10, 10});
    GameObject& b = Child(row, "B", {0, 0}, {0, 0}, {10, 10});
    Canvas::UpdateCanvases();
    EXPECT_NEAR(PlacedIn(canvas, b).left, 160.0f, 0.01f);  // two halves of 320

    group.padding.left = 20;
    group.SetDirty();
    group.SetDirty();
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 1);
    EXPECT_NEAR(PlacedIn(canvas, a).left, 0.0f, 0.01f);  // not yet
    StepFrames(1);
    EXPECT_NEAR(PlacedIn(canvas, a).left, 0.0f, 0.01f);  // still waiting for the render
    SoftwareRenderBackend backend(320, 180);
    RenderPass pass(backend);
    pass.Render();
    EXPECT_NEAR(PlacedIn(canvas, a).left, 20.0f, 0.01f);
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 0);

    group.padding.left = 0;
    b.AddComponent<LayoutElement>().ignoreLayout = true;
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(row));
    ExpectPlaced(PlacedIn(canvas, a), 0, 0, 320, 180, "alone");
}

TEST_F(UILayoutTest, GridCountsFollowTheConstraint) {
    struct Case {
        GridLayoutGroup::Constraint constraint;
        int count;
        int columns, rows;
    };
    Scene& scene = NewScene();
    GameObject& canvas = NewCanvas(scene);
    GameObject& grid = Child(canvas, "Grid", {0, 0}, {0, 0}, {110, 100});
    auto& group = grid.AddComponent<GridLayoutGroup>();
    group.cellSize = {30, 30};
    group.spacing = {10, 10};
    group.constraintCount = 2;
    for (const Case c : {Case{GridLayoutGroup::Constraint::Flexible, 7, 3, 3},
                         Case{GridLayoutGroup::Constraint::FixedColumnCount, 7, 2, 4},
                         Case{GridLayoutGroup::Constraint::FixedRowCount, 7, 4, 2},
                         Case{GridLayoutGroup::Constraint::FixedColumnCount, 1, 1, 1}}) {
        group.constraint = c.constraint;
        int columns = 0;
        int rows = 0;
        group.CellCounts(c.count, columns, rows);
        EXPECT_EQ(std::tie(columns, rows), std::tie(c.columns, c.rows))
            << static_cast<int>(c.constraint) << " " << c.count;
    }
}

// Every rect transform of the scene, parents first.
void CollectRects(GameObject& object, std::vector<RectTransform*>& out) {
    if (auto* rect = dynamic_cast<RectTransform*>(&object.transform())) out.push_back(rect);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectRects(*object.GetChild(i), out);
}

// The canvases' walk skips the branches where nothing changed that a rectangle hangs on. After
// each change below and a walk, following every rectangle of the scene once more, parents first,
// must move none: a rectangle the walk skipped had nothing to follow. The changes are those that
// move what a rectangle hangs on: a screen of another size, anchors, sizes and a pivot in the
// middle of the tree, a branch built elsewhere brought in or copied in, a plain object's transform
// swapped for a rect transform, and an outer canvas switched off, which leaves its nested one the
// root. A stretched box under the panel checks that the walk did follow where it had to.
TEST_F(UILayoutTest, TheLayoutWalkSkipsOnlyBranchesWithNothingToFollow) {
    Scene& scene = NewScene();
    GameObject& canvas = NewCanvas(scene);
    const Vector2 stretch0{0, 0};
    const Vector2 stretch1{1, 1};
    GameObject& panel = Child(canvas, "Panel", stretch0, stretch1, {-20, -20});
    GameObject& inner = Child(panel, "Inner", {0.5f, 0}, {1, 0.5f}, {-4, -4}, {2, 3});
    GameObject& corner = Child(inner, "Corner", stretch1, stretch1, {10, 10}, {-5, -5});
    GameObject& untouched = Child(canvas, "Untouched", {0, 1}, {0, 1}, {30, 30}, {20, -20});
    Child(untouched, "Leaf", stretch0, stretch1, {-2, -2}, {1, 1});
    GameObject& nested = Child(panel, "Nested", stretch0, stretch1, {-10, -10});
    nested.AddComponent<Canvas>();
    Child(nested, "NestedBox", stretch1, stretch1, {8, 8}, {-6, -6});
    GameObject& plain = panel.CreateChild("Plain");
    Child(plain, "UnderPlain", stretch0, stretch1, {4, 4}, {3, 3});
    Canvas::UpdateCanvases(320, 180);

    const struct {
        const char* change;
        int screenWidth, screenHeight;
        std::function<void()> apply;
    } changes[] = {
        {"the screen grows", 400, 200, [] {}},
        {"nothing changes", 400, 200, [] {}},
        {"the panel's anchors change", 400, 200,
         [&] {
             RectOf(panel).SetAnchorMin({0.25f, 0});
         }},
        {"the inner box's size changes", 400, 200,
         [&] {
             RectOf(inner).SetSizeDelta({-30, 12});
         }},
        {"the corner's pivot changes", 400, 200,
         [&] {
             RectOf(corner).SetPivot({0, 1});
         }},
        {"a branch built elsewhere goes under the inner box", 400, 200,
         [&] {
             GameObject& built =
                 Child(scene.CreateGameObject("Elsewhere"), "Built", stretch0, stretch1, {-8, -8});
             Child(built, "BuiltLeaf", stretch1, stretch1, {4, 4}, {-3, -3});
             built.SetParent(&inner, false);
             RectOf(inner).SetSizeDelta({-10, 2});
         }},
        {"a copy of the inner box goes under the panel", 400, 200,
         [&] { SceneGraph::Instantiate(inner, &panel); }},
        {"the plain object's transform becomes a rect transform", 400, 200,
         [&] {
             auto& swapped = plain.UseTransform<RectTransform>();
             swapped.SetAnchorMin(stretch0);
             swapped.SetAnchorMax(stretch1);
         }},
        {"the screen shrinks", 300, 160, [] {}},
        {"the outer canvas is switched off: the nested one is the root now", 300, 160,
         [&] { canvas.GetComponent<Canvas>()->SetEnabled(false); }},
        {"the outer canvas is back", 300, 160, [&] { canvas.GetComponent<Canvas>()->SetEnabled(true); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        const Vector3 cornerBefore = RectOf(corner).LocalPosition();
        c.apply();
        Canvas::UpdateCanvases(c.screenWidth, c.screenHeight);
        std::vector<RectTransform*> rects;
        for (std::size_t i = 0; i < scene.RootCount(); ++i) CollectRects(*scene.GetRoot(i), rects);
        for (RectTransform* rect : rects) {
            const Vector3 before = rect->LocalPosition();
            rect->FollowParent();
            EXPECT_EQ(rect->LocalPosition(), before) << rect->gameObject().Name();
        }
        if (std::string_view(c.change) == "the screen grows") {
            EXPECT_NE(RectOf(corner).LocalPosition(), cornerBefore);
        }
    }
}

TEST_F(UILayoutTest, ScreenPointsMapToRectsThroughTheirCamera) {
    Scene& scene = NewScene();
    GameObject& eye = scene.CreateGameObject("Eye");
    auto& camera = eye.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 9.0f;  // 18 units over 180 pixels
    GameObject& canvas = NewCanvas(scene);
    auto& c = *canvas.GetComponent<Canvas>();
    c.renderMode = CanvasRenderMode::ScreenSpaceCamera;
    c.worldCamera = &camera;
    c.planeDistance = 10.0f;
    GameObject& box = Box(canvas, "Box", {80, 40}, {40, 20});
    Canvas::UpdateCanvases();

    // The canvas fills the view 10 units ahead, one canvas unit per pixel.
    std::array<Vector3, 4> corners;
    RectOf(canvas).GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, -16.0f, 1e-3f);
    EXPECT_NEAR(corners[2].y, 9.0f, 1e-3f);
    EXPECT_NEAR(corners[0].z, 10.0f, 1e-3f);
    Vector2 local;
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(RectOf(box), {90, 45}, &camera, local));
    EXPECT_NEAR(local.x, 10.0f, 1e-2f);
    EXPECT_NEAR(local.y, 5.0f, 1e-2f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(RectOf(box), {99, 49}, &camera));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(RectOf(box), {101, 40}, &camera));
    const Vector2 back = RectTransformUtility::WorldToScreenPoint(&camera, RectOf(box).Position());
    EXPECT_NEAR(back.x, 80.0f, 1e-2f);
    EXPECT_NEAR(back.y, 40.0f, 1e-2f);
}

TEST_F(UILayoutTest, LayoutsGiveObjectsRectTransforms) {
    std::vector<std::string> problems;
    const std::optional<Json> layout = ParseJson(R"({"objects": [
        {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
            {"name": "Panel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -20],
             "pivot": [0, 1], "anchoredPosition": [0, 0], "skew": [1, 1]},
             "components": [{"type": "UIImage", "fields": {"color": [1, 0, 0, 1]}}]}
        ]}]})",
                                                 "Test.json");
    ASSERT_TRUE(layout);
    Scene& scene = NewScene();
    SceneLayoutReader::Build(*layout, scene, "Test.json", problems);
    ASSERT_EQ(problems.size(), 1u) << problems.back();
    EXPECT_NE(problems[0].find("unknown \"rect\" field \"skew\""), std::string::npos) << problems[0];
    Canvas::UpdateCanvases();
    GameObject* panel = scene.GetRoot(0)->FindChild("Panel");
    ASSERT_NE(panel, nullptr);
    const Rect r = RectOf(*panel).GetRect();
    EXPECT_FLOAT_EQ(r.width, 300.0f);
    EXPECT_FLOAT_EQ(r.height, 160.0f);
    EXPECT_FLOAT_EQ(r.y, -160.0f);  // hung from its top-left pivot
}

}  // namespace
}  // namespace Velmora::Engine
