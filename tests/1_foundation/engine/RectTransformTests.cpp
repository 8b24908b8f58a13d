#include "1_foundation/engine/RectTransform.h"
#include "EngineFixture.h"

#include <gtest/gtest.h>

#include <array>

namespace Velmora::Engine::Testing {
namespace {

class RectTransformTest : public EngineFixture {};

TEST_F(RectTransformTest, StretchedAnchorsTakeTheParentsSpanPlusTheSizeDelta) {
    Scene& scene = SceneManager::CreateScene("Ui");
    GameObject& canvas = scene.CreateGameObject("Canvas");
    auto& parent = canvas.UseTransform<RectTransform>();
    parent.SetSizeDelta({200, 100});
    parent.SetLocalPosition({50, 50, 0});  // pivot in the middle: spans (-50..150, 0..100)

    GameObject& bar = canvas.CreateChild("Bar");
    bar.transform().SetLocalPosition({1, 2, 3});
    auto& rect = bar.UseTransform<RectTransform>();
    EXPECT_EQ(rect.LocalPosition(), (Vector3{1, 2, 3}));  // the swap keeps the placement
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({1, 1});  // along the parent's top edge
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({-20, 10});
    rect.SetAnchoredPosition({0, -5});

    EXPECT_EQ(rect.GetRect(), (Rect{-90, -10, 180, 10}));
    EXPECT_EQ(rect.LocalPosition(), (Vector3{0, 45, 3}));  // the top edge of the parent, 5 below
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{0, -5}));

    std::array<Vector3, 4> corners;
    rect.GetWorldCorners(corners);
    EXPECT_EQ(corners[0], (Vector3{-40, 85, 3}));  // bottom left
    EXPECT_EQ(corners[1], (Vector3{-40, 95, 3}));  // top left
    EXPECT_EQ(corners[2], (Vector3{140, 95, 3}));  // top right
    EXPECT_EQ(corners[3], (Vector3{140, 85, 3}));  // bottom right

    // Without a rect-transform parent only the size delta counts.
    GameObject& loose = scene.CreateGameObject("Loose");
    auto& alone = loose.UseTransform<RectTransform>();
    alone.SetAnchorMin({0, 0});
    alone.SetAnchorMax({1, 1});
    EXPECT_EQ(alone.GetRect(), (Rect{-50, -50, 100, 100}));
}

}  // namespace
}  // namespace Velmora::Engine::Testing
