/*
 * Checks that transforms which keep their computed world values never return an outdated one. The
 * first test puts a leaf under a middle and a root, changes one of them or another object at a
 * time, and compares the leaf's world position with FreshPosition, which climbs the parents anew
 * on each call. The second does the same for rectangles, with expected values worked out by hand
 * from the parent's size, the anchors, the size delta and the pivot. In both tests the steps build
 * on each other, so their order is part of the expected results.
 */
#include "1_foundation/engine/RectTransform.h"
#include "EngineFixture.h"

#include <gtest/gtest.h>

namespace Velmora::Engine::Testing {
namespace {

class KeptPlacementTest : public EngineFixture {};

// The world placement worked out from scratch, the way the transforms did before keeping it.
Vector3 FreshPosition(const Transform& _t) {
    Vector3 p;
    for (const Transform* t = &_t; t != nullptr; t = t->Parent()) {
        // Each level scales first, then rotates, then moves, and the result becomes a point in the
        // next parent's space. With the leaf at (1, 0, 0) and the root at (5, 0, 0), p is (1, 0,
        // 0) after the leaf, unchanged after the middle, and (6, 0, 0) after the root.
        p = t->LocalRotation() * Vector3::Scale(t->LocalScale(), p) + t->LocalPosition();
    }
    return p;
}

// A kept world value read once, then every change that moves it: the value read after each is
// the one worked out anew.
TEST_F(KeptPlacementTest, WorldPlacementFollowsEveryChangeAboveAndOnTheObject) {
    Scene& scene = SceneManager::CreateScene("Kept");
    GameObject& root = scene.CreateGameObject("Root");
    GameObject& middle = root.CreateChild("Middle");
    GameObject& leaf = middle.CreateChild("Leaf");
    GameObject& elsewhere = scene.CreateGameObject("Elsewhere");
    leaf.transform().SetLocalPosition({1, 0, 0});
    elsewhere.transform().SetLocalPosition({0, 10, 0});
    Transform& t = leaf.transform();

    // The changes add up: each applies to what the earlier ones left. The turn of `elsewhere`, for
    // one, reaches the leaf only because the step before moved the middle under it.
    const struct {
        const char* change;
        void (*apply)(GameObject& root, GameObject& middle, GameObject& leaf, GameObject& elsewhere);
    } changes[] = {
        {"the root moves",
         [](GameObject& r, GameObject&, GameObject&, GameObject&) {
             r.transform().SetLocalPosition({5, 0, 0});
         }},
        {"the middle turns",
         [](GameObject&, GameObject& m, GameObject&, GameObject&) {
             m.transform().SetLocalEulerAngles({0, 0, 90});
         }},
        {"the root grows",
         [](GameObject& r, GameObject&, GameObject&, GameObject&) {
             r.transform().SetLocalScale({2, 2, 2});
         }},
        {"the leaf moves",
         [](GameObject&, GameObject&, GameObject& l, GameObject&) {
             l.transform().SetLocalPosition({0, 3, 0});
         }},
        {"the leaf is placed in the world",
         [](GameObject&, GameObject&, GameObject& l, GameObject&) {
             l.transform().SetPosition({7, 7, 0});
         }},
        {"the middle goes under another parent, keeping its local placement",
         [](GameObject&, GameObject& m, GameObject&, GameObject& e) { m.SetParent(&e, false); }},
        {"the middle's new parent turns",
         [](GameObject&, GameObject&, GameObject&, GameObject& e) {
             e.transform().SetRotation(Quaternion::Euler({0, 0, 45}));
         }},
    };
    // Reading all three values before the change gives the transform something to keep. Without
    // those reads, the values after it would be computed for the first time and a missed update
    // would go unnoticed.
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        (void)t.Position();
        (void)t.Rotation();
        (void)t.LossyScale();  // kept
        c.apply(root, middle, leaf, elsewhere);
        EXPECT_EQ(t.Position(), FreshPosition(t));
        EXPECT_EQ(t.Position(), t.TransformPoint(Vector3::Zero()));
        // The leaf stays under the middle throughout, so the parent is never null here.
        const Transform* parent = t.Parent();
        EXPECT_EQ(t.Rotation(), (parent->Rotation() * t.LocalRotation()).Normalized());
        EXPECT_EQ(t.LossyScale(), Vector3::Scale(parent->LossyScale(), t.LocalScale()));
    }
}

TEST_F(KeptPlacementTest, ARectFollowsItsParentsSizeItsOwnFieldsAndASwappedTransform) {
    Scene& scene = SceneManager::CreateScene("KeptRects");
    GameObject& canvas = scene.CreateGameObject("Canvas");
    auto& parent = canvas.UseTransform<RectTransform>();
    parent.SetSizeDelta({200, 100});
    GameObject& panel = canvas.CreateChild("Panel");
    auto& rect = panel.UseTransform<RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({-20, -20});
    // The anchors span the whole 200 by 100 parent and the delta takes 20 off each side length:
    // 180 by 80. The pivot is in the centre, so the corner is at (-90, -40).
    EXPECT_EQ(rect.GetRect(), (Rect{-90, -40, 180, 80}));

    parent.SetSizeDelta({400, 100});  // only the parent changes
    EXPECT_EQ(rect.GetRect(), (Rect{-190, -40, 380, 80}));
    rect.SetPivot({0, 0});
    EXPECT_EQ(rect.GetRect(), (Rect{0, 0, 380, 80}));
    rect.SetAnchorMax({0.5f, 1});
    // Half of the parent's 400 is 200, less 20 gives 180.
    EXPECT_EQ(rect.GetRect(), (Rect{0, 0, 180, 80}));
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 30);
    // The anchors still span the parent's height of 100, so a height of 30 makes the vertical
    // delta -70, which the next steps rely on.
    EXPECT_EQ(rect.GetRect(), (Rect{0, 0, 180, 30}));

    // A parent that is no longer a rect transform counts as a rectangle of no size.
    GameObject& plain = scene.CreateGameObject("Plain");
    panel.SetParent(&plain, false);
    EXPECT_EQ(rect.GetRect(), (Rect{0, 0, -20, -70}));
    // ...until it becomes one.
    auto& swapped = plain.UseTransform<RectTransform>();
    // The new rect transform starts 100 by 100: 0.5 * 100 - 20 and 100 - 70 both give 30.
    EXPECT_EQ(rect.GetRect(), (Rect{0, 0, 30, 30}));
    swapped.SetSizeDelta({0, 0});
    EXPECT_EQ(rect.GetRect(), (Rect{0, 0, -20, -70}));
}

}  // namespace
}  // namespace Velmora::Engine::Testing
