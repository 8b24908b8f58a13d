/*
 * Exercises the helper functions for transforms, hierarchies, layers, components, animators and UI
 * navigation against small scenes built in memory. The fixture makes one scene on first use, and
 * tests add named objects to it, call a helper and compare names, numbers or captured messages.
 * Several helpers exist in a deferred and an immediate form, so some checks need a stepped frame
 * before the result shows while others read it straight away. Two empty marker components stand in
 * for real ones wherever a helper selects by component type.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "1_foundation/engine/AnimatorController.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/EngineFixture.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/SpriteRenderer.h"
#include "1_foundation/tools/AnimatorExtensions.h"
#include "1_foundation/tools/GameObjectExtensions.h"
#include "1_foundation/tools/HierarchyTools.h"
#include "1_foundation/tools/Pair.h"
#include "1_foundation/tools/RectTransformExtensions.h"
#include "1_foundation/tools/SceneExtensions.h"
#include "1_foundation/tools/TextAnchorExtensions.h"
#include "1_foundation/tools/TransformExtensions.h"
#include "1_foundation/ui/SelectableExtensions.h"

#include <string>
#include <vector>

namespace Velmora::Tools {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Testing::Probe;
using ::testing::ElementsAre;

// Marker components for the searches by kind.
class Marker : public Engine::ComponentOf<Marker> {
public:
    int number = 0;
};
class OtherMarker : public Engine::ComponentOf<OtherMarker> {};

// Tests share no objects: the scene pointer belongs to the fixture instance, and the test
// framework makes a new instance for each test.
class SceneHelpersTest : public Engine::Testing::EngineFixture {
protected:
    GameObject& Make(std::string name) { return Scene().CreateGameObject(std::move(name)); }
    // The scene is created on the first call, so a test that never asks for one pays nothing, and
    // repeated calls to Make put their roots side by side in the same scene.
    Engine::Scene& Scene() {
        if (scene == nullptr) scene = &Engine::SceneManager::CreateScene("Helpers");
        return *scene;
    }
    // Names are copied in sibling order, so one comparison checks both which children are left and
    // how they are ordered.
    static std::vector<std::string> ChildNames(const GameObject& parent) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < parent.ChildCount(); ++i) names.push_back(parent.GetChild(i)->Name());
        return names;
    }

    Engine::Scene* scene = nullptr;
};

TEST(TextAnchorExtensionsTest, AnchorsMapToTheUnitSquareWithYUp) {
    // Anchors run row by row from the top left: x is (anchor % 3) / 2 and y is 1 - (anchor / 3) /
    // 2. Anchor 5 is row 1, column 2, which gives {1, 0.5}.
    const Vector2 expected[] = {{0, 1},    {0.5f, 1}, {1, 1},    {0, 0.5f}, {0.5f, 0.5f},
                                {1, 0.5f}, {0, 0},    {0.5f, 0}, {1, 0}};
    for (int anchor = 0; anchor < 9; ++anchor)
        EXPECT_EQ(TextAnchorExtensions::ToViewportPos(static_cast<Engine::TextAnchor>(anchor)),
                  expected[anchor])
            << anchor;
    // Values just outside 0 to 8 on either side fall back to {1, 1}, the same result as anchor 2.
    EXPECT_EQ(TextAnchorExtensions::ToViewportPos(static_cast<Engine::TextAnchor>(9)), (Vector2{1, 1}));
    EXPECT_EQ(TextAnchorExtensions::ToViewportPos(static_cast<Engine::TextAnchor>(-1)), (Vector2{1, 1}));
    const Pair<Vector3, int> pair(Vector3{1, 2, 3}, 4);
    EXPECT_EQ(pair.first, (Vector3{1, 2, 3}));
    EXPECT_EQ(pair.second, 4);
}

TEST_F(SceneHelpersTest, WorldRectBoundsTheTurnedCornersInXAndY) {
    GameObject& panel = Make("Panel");
    auto& rect = panel.UseTransform<Engine::RectTransform>();
    rect.SetSizeDelta({4, 2});
    // With the pivot at the lower left corner, the position is the rectangle's minimum, so the
    // unturned result is simply {10, 20, 4, 2}. The z of 5 plays no part.
    rect.SetPivot({0, 0});
    rect.SetPosition({10, 20, 5});
    EXPECT_EQ(RectTransformExtensions::EGetWorldRectXY(rect), (Engine::Rect{10, 20, 4, 2}));

    // A quarter turn about z swaps width and height; the corners then lie left of the pivot.
    rect.SetLocalEulerAngles({0, 0, 90});
    // Relative to the pivot, the corners (4, 0), (0, 2) and (4, 2) turn into (0, 4), (-2, 0) and
    // (-2, 4). That spans x from 8 to 10 and y from 20 to 24. The rotation goes through
    // floating-point trigonometry, hence the tolerance.
    const Engine::Rect turned = RectTransformExtensions::EGetWorldRectXY(rect);
    EXPECT_NEAR(turned.x, 8.0f, 1e-4f);
    EXPECT_NEAR(turned.y, 20.0f, 1e-4f);
    EXPECT_NEAR(turned.width, 2.0f, 1e-4f);
    EXPECT_NEAR(turned.height, 4.0f, 1e-4f);
}

TEST_F(SceneHelpersTest, PathsJoinNamesBelowTheAncestorOrFromTheRoot) {
    GameObject& root = Make("root");
    GameObject& a = root.CreateChild("a");
    GameObject& b = a.CreateChild("b");
    GameObject& leaf = b.CreateChild("leaf");
    GameObject& stranger = Make("stranger");

    // The ancestor's own name is left out, while the object's own name is kept.
    EXPECT_EQ(TransformExtensions::EFullPathTo(&leaf.transform(), &root.transform()), "a/b/leaf");
    EXPECT_EQ(TransformExtensions::EFullPathTo(&leaf.transform(), &a.transform()), "b/leaf");
    EXPECT_EQ(TransformExtensions::EFullPathTo(&leaf.transform()), "root/a/b/leaf");
    // An ancestor that is not above the object is never met on the way up, so the path runs from
    // the root as if none had been given.
    EXPECT_EQ(TransformExtensions::EFullPathTo(&leaf.transform(), &stranger.transform()), "root/a/b/leaf");
    // An object that is its own ancestor has nothing below it to name, and a null start gives an
    // empty path as well.
    EXPECT_EQ(TransformExtensions::EFullPathTo(&leaf.transform(), &leaf.transform()), "");
    EXPECT_EQ(TransformExtensions::EFullPathTo(nullptr, &root.transform()), "");
    EXPECT_EQ(HierarchyTools::GetAbsoluteObjectName(leaf), "root/a/b/leaf");
    EXPECT_EQ(HierarchyTools::GetAbsoluteObjectName(root), "root");
}

TEST_F(SceneHelpersTest, DestroyChildrenGoesFromTheLastDownToTheStartIndex) {
    GameObject& list = Make("List");
    for (const char* name : {"c0", "c1", "c2", "c3"}) list.CreateChild(name);

    // Deferred: the children stay until the end of the frame; verbose logs them last first.
    TransformExtensions::EDestroyChildren(list.transform(), 2, true);
    // Start index 2 marks c3 and then c2. Both still count as children here, so code that loops
    // over children in the same frame has to check IsBeingDestroyed.
    EXPECT_EQ(list.ChildCount(), 4u);
    EXPECT_TRUE(list.GetChild(3)->IsBeingDestroyed());
    EXPECT_FALSE(list.GetChild(1)->IsBeingDestroyed());
    EXPECT_THAT(messages, ElementsAre("c3", "c2"));
    StepFrames(1);
    EXPECT_THAT(ChildNames(list), ElementsAre("c0", "c1"));

    // The third argument means immediate here, whereas in EDestroyChildren above it switches on
    // logging. The children are gone without a frame in between.
    HierarchyTools::DestroyChildren(list.transform(), 0, true);
    EXPECT_EQ(list.ChildCount(), 0u);

    // A start index past the end destroys nothing.
    list.CreateChild("kept");
    HierarchyTools::DestroyChildren(list.transform(), 5, true);
    EXPECT_EQ(list.ChildCount(), 1u);
}

TEST_F(SceneHelpersTest, DestroyChildrenByPredicateOrKindSearchesTheRestWhenRecursive) {
    GameObject& tree = Make("Tree");
    GameObject& keep = tree.CreateChild("keep");
    keep.CreateChild("drop-deep");
    keep.CreateChild("keep-deep").AddComponent<OtherMarker>();
    tree.CreateChild("drop-top");

    // The predicate looks at the name alone, so the marker on keep-deep has no influence on it.
    const HierarchyTools::ObjectPredicate dropNamed = [](GameObject& o) {
        return o.Name().starts_with("drop");
    };
    // The last argument selects recursion. Without it, keep fails the predicate and its children
    // are not looked at, so drop-deep survives.
    HierarchyTools::DestroyChildren(tree.transform(), dropNamed, 0, true, false, false);
    EXPECT_THAT(ChildNames(tree), ElementsAre("keep"));
    EXPECT_THAT(ChildNames(keep), ElementsAre("drop-deep", "keep-deep"));  // not recursive
    // Now the search goes on into keep, which stays itself but loses drop-deep.
    HierarchyTools::DestroyChildren(tree.transform(), dropNamed, 0, true, false, true);
    EXPECT_THAT(ChildNames(keep), ElementsAre("keep-deep"));

    // By kind: only children carrying the kind go, and the predicate receives the component.
    GameObject& pool = Make("Pool");
    pool.CreateChild("plain");
    pool.CreateChild("one").AddComponent<Marker>().number = 1;
    pool.CreateChild("two").AddComponent<Marker>().number = 2;
    // The plain child has no Marker to hand to the predicate, so it is passed over, and of the two
    // carriers only number 2 matches.
    HierarchyTools::DestroyChildren<Marker>(
        pool.transform(), [](Marker& m) { return m.number == 2; }, 0, true);
    EXPECT_THAT(ChildNames(pool), ElementsAre("plain", "one"));
    // Without a predicate, carrying the kind is enough.
    HierarchyTools::DestroyChildren<Marker>(pool.transform(), 0, true);
    EXPECT_THAT(ChildNames(pool), ElementsAre("plain"));
}

TEST_F(SceneHelpersTest, BoundingBoxJoinsTheRenderersOfTheWholeSubtree) {
    GameObject& fleet = Make("Fleet");
    GameObject& wing = fleet.CreateChild("Wing");
    GameObject& ship = wing.CreateChild("Ship");
    // A subtree without renderers gives no box at all, not an empty box at the origin, so callers
    // must test the result before using it.
    EXPECT_FALSE(TransformExtensions::EBoundingBoxWithChildren(fleet.transform()).has_value());

    auto& hull = ship.AddComponent<Engine::SpriteRenderer>();
    hull.SetSprite(Engine::Sprite::Placeholder("Hull", 100, 100));
    // A size of 2 by 1 centred on x = 10 covers x from 9 to 11 and y from -0.5 to 0.5.
    hull.size = {2, 1};
    ship.transform().SetPosition({10, 0, 0});
    const auto shipOnly = TransformExtensions::EBoundingBoxWithChildren(fleet.transform());
    ASSERT_TRUE(shipOnly.has_value());
    // The minimum of 9 shows that the fleet's own position at the origin is not pulled into the
    // box; renderers alone count, even two levels down.
    EXPECT_EQ(shipOnly->Min(), (Vector3{9, -0.5f, 0}));
    EXPECT_EQ(shipOnly->Max(), (Vector3{11, 0.5f, 0}));

    // A renderer on the starting object itself is included. The union runs from the flag's left
    // edge at -0.5 to the ship's right edge at 11.
    auto& flag = fleet.AddComponent<Engine::SpriteRenderer>();
    flag.SetSprite(Engine::Sprite::Placeholder("Flag", 100, 100));  // 1 × 1 at the origin
    const auto both = TransformExtensions::EBoundingBoxWithChildren(fleet.transform());
    ASSERT_TRUE(both.has_value());
    EXPECT_EQ(both->Min(), (Vector3{-0.5f, -0.5f, 0}));
    EXPECT_EQ(both->Max(), (Vector3{11, 0.5f, 0}));
}

TEST_F(SceneHelpersTest, SetActiveIfNeededFiresNothingForANoOp) {
    GameObject& object = Make("Object");
    AddProbe(object, "p");
    // The first frame lets the probe's start-up callbacks happen, and taking the log discards
    // them, so what follows is caused by the calls under test.
    StepFrames(1);
    TakeLog();
    GameObjectExtensions::ESetActiveIfNeeded(object, true);
    EXPECT_TRUE(TakeLog().empty());
    GameObjectExtensions::ESetActiveIfNeeded(object, false);
    EXPECT_THAT(TakeLog(), ElementsAre("p.OnDisable"));
    // The second request to switch off finds the object inactive already and must not fire
    // OnDisable again.
    GameObjectExtensions::ESetActiveIfNeeded(object, false);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(SceneHelpersTest, LayersCascadeAndRememberWhatTheyReplaced) {
    GameObject& ship = Make("Ship");
    GameObject& trail = ship.CreateChild("Trail");
    GameObject& spark = trail.CreateChild("Spark");
    GameObject& outline = ship.CreateChild("Outline");
    GameObject& hidden = outline.CreateChild("Hidden");
    // Five different layers make it possible to tell from any value which object it came from.
    ship.SetLayer(1);
    trail.SetLayer(2);
    spark.SetLayer(3);
    outline.SetLayer(4);
    hidden.SetLayer(5);

    GameObjectExtensions::LayerMap previous;
    // Without cascading, the ship alone changes and the map records its old layer 1.
    GameObjectExtensions::ESetLayer(ship, 9, false, &previous);
    EXPECT_EQ(ship.Layer(), 9);
    EXPECT_EQ(trail.Layer(), 2);
    // The map is passed in again without clearing, so the ship's entry becomes 9 and the original
    // 1 is lost. Clear the map between moves if the first layer has to be restored.
    GameObjectExtensions::ESetLayer(ship, 10, true, &previous);
    EXPECT_EQ(previous.Find(&ship), 9);  // overwritten by the second change
    EXPECT_EQ(previous.Find(&hidden), 5);
    EXPECT_EQ(hidden.Layer(), 10);
    // The map holds object pointers, so the restore works as long as those objects still exist. It
    // puts the ship back on 9 and the others on 2 to 5.
    for (auto& [object, layer] : previous) object->SetLayer(layer);

    // A listed object is skipped with its sub-tree; an object with the kind keeps only its own layer.
    trail.AddComponent<Marker>();
    GameObject* ignored[] = {&outline};
    previous.clear();
    // The two exclusions differ in reach: outline is listed, so hidden below it stays on 5, while
    // trail is spared by its Marker and spark below it still moves to 31.
    GameObjectExtensions::ESetLayerBut<Marker>(ship, 31, true, ignored, &previous);
    EXPECT_EQ(ship.Layer(), 31);
    EXPECT_EQ(trail.Layer(), 2);
    EXPECT_EQ(spark.Layer(), 31);
    EXPECT_EQ(outline.Layer(), 4);
    EXPECT_EQ(hidden.Layer(), 5);
    // Objects that were spared get no entry, so a later restore would not touch them.
    EXPECT_EQ(previous.size(), 2u);  // ship and spark
    EXPECT_FALSE(previous.contains(&trail));
    // Cleared, the map keeps its room for the next move.
    const std::size_t room = previous.capacity();
    previous.clear();
    EXPECT_EQ(previous.capacity(), room);

    spark.AddComponent<OtherMarker>();
    // Spark goes back to 3 so that a wrong change to 7 would show.
    spark.SetLayer(3);
    // Carrying either kind is enough to be spared. No list is given this time, so outline and
    // hidden move along with the ship.
    GameObjectExtensions::ESetLayerBut<Marker, OtherMarker>(ship, 7, true);
    EXPECT_EQ(ship.Layer(), 7);
    EXPECT_EQ(trail.Layer(), 2);
    EXPECT_EQ(spark.Layer(), 3);
    EXPECT_EQ(hidden.Layer(), 7);
}

TEST_F(SceneHelpersTest, SingleAndDuplicatedComponents) {
    GameObject& object = Make("Object");
    // The first call adds the component and the second returns the same one, which the address
    // comparison and the count of 1 confirm.
    Marker& added = GameObjectExtensions::EAddSingleComponent<Marker>(object);
    EXPECT_EQ(&GameObjectExtensions::EAddSingleComponent<Marker>(object), &added);
    EXPECT_EQ(object.ComponentCount(), 1u);

    // Plain AddComponent does not look for an existing one, so the object now carries three
    // markers.
    object.AddComponent<Marker>().number = 2;
    object.AddComponent<Marker>().number = 3;
    added.number = 1;
    GameObject& child = object.CreateChild("Child");
    child.AddComponent<Marker>();
    child.AddComponent<Marker>();

    GameObjectExtensions::ECleanupDuplicatedComponents<Marker>(object);
    // The frame gives removals that wait for its end the time to take effect before the count.
    StepFrames(1);
    std::vector<Marker*> left;
    object.GetComponents(left);
    ASSERT_EQ(left.size(), 1u);
    // The survivor is the marker that was added first, so references to it stay good after the
    // cleanup.
    EXPECT_EQ(left[0]->number, 1);
    // GetComponents appends to the vector: the one marker already in it plus the child's two make
    // 3.
    child.GetComponents(left);
    EXPECT_EQ(left.size(), 3u);  // the child was not touched without cascading

    GameObjectExtensions::ECleanupDuplicatedComponents<Marker>(object, true);
    StepFrames(1);
    // Cleared because of that appending; otherwise the earlier entries would be counted again.
    left.clear();
    child.GetComponents(left);
    EXPECT_EQ(left.size(), 1u);
}

TEST_F(SceneHelpersTest, SceneComponentsComeRootByRootDepthFirst) {
    // Numbers follow the expected visiting order: a root, then its children in sibling order, then
    // the next root.
    GameObject& first = Make("First");
    first.AddComponent<Marker>().number = 1;
    GameObject& off = first.CreateChild("Off");
    off.AddComponent<Marker>().number = 2;
    off.SetActive(false);
    first.CreateChild("On").AddComponent<Marker>().number = 3;
    Make("Second").AddComponent<Marker>().number = 4;

    auto numbers = [](const std::vector<Marker*>& found) {
        std::vector<int> out;
        for (const Marker* m : found) out.push_back(m->number);
        return out;
    };
    // The flag decides whether inactive objects are included. Leaving out Off drops number 2
    // without disturbing the order of the rest.
    EXPECT_THAT(numbers(SceneExtensions::GetComponents<Marker>(Scene(), false)), ElementsAre(1, 3, 4));
    EXPECT_THAT(numbers(SceneExtensions::GetComponents<Marker>(Scene(), true)), ElementsAre(1, 2, 3, 4));
}

TEST_F(SceneHelpersTest, AnimatorParameterQueries) {
    // The Wave state names a clip by a path under the content root, so old assets are dropped and
    // the root is set before the graph is built.
    Engine::Assets::Reset();
    Engine::ContentPaths::SetRoot(VELMORA_TEST_DATA_DIR);
    const auto json = Engine::ParseJson(R"({
      "parameters": [ { "name": "speed", "type": "float" }, { "name": "count", "type": "int" },
                      { "name": "open", "type": "bool" }, { "name": "fire", "type": "trigger" } ],
      "layers": [ { "defaultState": "Wave", "states": [ { "name": "Wave", "clip": "animations/Wave" },
                                                         { "name": "Still" } ] } ] })",
                                        "graph.json");
    ASSERT_TRUE(json.has_value());
    std::string error;
    // Building can fail, in which case the result is empty and the reason in error is printed by
    // the assertion.
    auto graph = Engine::AnimatorController::FromJson(*json, "graph.json", &error);
    ASSERT_TRUE(graph.has_value()) << error;
    auto& animator = Make("Rig").AddComponent<Engine::Animator>();
    // The graph is moved into a shared constant controller, so the local optional must not be read
    // after this line.
    animator.SetController(std::make_shared<const Engine::AnimatorController>(std::move(*graph)));

    struct Row {
        const char* name;
        bool any, isFloat, isInt, isBool, isTrigger;
    };
    // Each parameter answers to its own type and to the general query, and an unknown name answers
    // false everywhere instead of raising an error.
    for (const Row& r :
         {Row{"speed", true, true, false, false, false}, Row{"count", true, false, true, false, false},
          Row{"open", true, false, false, true, false}, Row{"fire", true, false, false, false, true},
          Row{"none", false, false, false, false, false}}) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(AnimatorExtensions::EHasParameter(animator, r.name), r.any);
        EXPECT_EQ(AnimatorExtensions::EHasFloatParameter(animator, r.name), r.isFloat);
        EXPECT_EQ(AnimatorExtensions::EHasIntParameter(animator, r.name), r.isInt);
        EXPECT_EQ(AnimatorExtensions::EHasBoolParameter(animator, r.name), r.isBool);
        EXPECT_EQ(AnimatorExtensions::EHasTriggerParameter(animator, r.name), r.isTrigger);
    }
    // The name matches, but count has no default in the JSON, so its defaultInt is not above 0 and
    // the predicate turns it down.
    EXPECT_FALSE(AnimatorExtensions::EHasParameterWithPredicate(
        animator, "count", [](const Engine::AnimatorParameter& p) { return p.defaultInt > 0; }));

    // Declaring a trigger is not enough; it has to be set and not yet consumed. No frame runs
    // between the calls, so nothing can use it up.
    EXPECT_FALSE(AnimatorExtensions::EHasActiveTrigger(animator, "fire"));
    animator.SetTrigger("fire");
    EXPECT_TRUE(AnimatorExtensions::EHasActiveTrigger(animator, "fire"));
    animator.SetBool("open", true);
    EXPECT_FALSE(AnimatorExtensions::EHasActiveTrigger(animator, "open"));  // set, but no trigger

    // The text comes from the clip and not from the state: Still is playing afterwards but has no
    // clip, so the result is empty.
    EXPECT_EQ(AnimatorExtensions::EGetCurrentAnimNames(animator), "Wave");
    animator.Play("Still");
    EXPECT_EQ(AnimatorExtensions::EGetCurrentAnimNames(animator), "");
}

TEST_F(SceneHelpersTest, NavigationLinksAreExplicitAndMirrored) {
    // The message is registered up front because the call with None at the end logs it.
    logCapture.Expect("Unimplemented for Cardinal Direction None");
    auto& a = Make("A").AddComponent<Engine::Selectable>();
    auto& b = Make("B").AddComponent<Engine::Selectable>();
    auto& c = Make("C").AddComponent<Engine::Selectable>();
    using Mode = Engine::Navigation::Mode;

    // One call writes both ends: right from a to b and left from b to a, and both objects switch
    // to explicit mode.
    SelectableExtensions::ESetNavigation(a, CardinalDirection::Right, &b);
    EXPECT_EQ(a.GetNavigation().mode, Mode::Explicit);
    EXPECT_EQ(b.GetNavigation().mode, Mode::Explicit);
    EXPECT_EQ(a.GetNavigation().selectOnRight.Get(), &b);
    EXPECT_EQ(b.GetNavigation().selectOnLeft.Get(), &a);

    // The final false turns mirroring off, so c keeps its automatic mode and has no link back up.
    SelectableExtensions::ESetNavigation(a, CardinalDirection::Down, &c, false);
    EXPECT_EQ(a.GetNavigation().selectOnDown.Get(), &c);
    EXPECT_EQ(a.GetNavigation().selectOnRight.Get(), &b);  // other links kept
    EXPECT_EQ(c.GetNavigation().mode, Mode::Automatic);
    EXPECT_EQ(c.GetNavigation().selectOnUp.Get(), nullptr);

    // A null target clears the link in that direction. Mirroring is left on here, and with no
    // partner there is nothing to mirror.
    SelectableExtensions::ESetNavigation(a, CardinalDirection::Down, nullptr);
    EXPECT_EQ(a.GetNavigation().selectOnDown.Get(), nullptr);

    // Earlier messages are dropped so that ElementsAre can demand exactly one.
    messages.clear();
    SelectableExtensions::ESetNavigation(a, CardinalDirection::None, &c, false);
    EXPECT_THAT(messages, ElementsAre(::testing::HasSubstr("Unimplemented for Cardinal Direction None")));
    // A direction of None is reported and leaves the existing links as they were.
    EXPECT_EQ(a.GetNavigation().selectOnRight.Get(), &b);
}

}  // namespace
}  // namespace Velmora::Tools
