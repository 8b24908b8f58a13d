/*
 * Builds small scenes through the fixture and checks the object tree: parenting, activation,
 * sibling order, component lookup, copying and unloading. Most tests attach probes that write
 * their lifecycle calls to a shared log. TakeLog returns and empties that log, so a bare TakeLog()
 * after the setup discards the setup's calls and the next one shows just the step under test.
 * Engine messages gather in a separate list, messages, and a test that provokes an error first
 * announces its text to logCapture.
 */
#include "EngineFixture.h"

#include "1_foundation/engine/RectTransform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmora::Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Compares axis by axis with a small tolerance, because values that pass through rotations and
// inverse scales pick up rounding error. A failure is reported at these lines, not at the
// caller's, so the test name is the guide to which check failed.
void ExpectNearGraph(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Lists the direct children in sibling order, so one ElementsAre check covers both the count and
// the order.
std::vector<std::string> ChildNames(const GameObject& parent) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) names.push_back(parent.GetChild(i)->Name());
    return names;
}

// A component that cannot be copied (it has no Clone).
class Plain : public Component {};

// A transform of another kind, as the presentation layer adds.
class PanelTransform : public Transform {
public:
    using Transform::Transform;
    float width = 0.0f;
};

using SceneGraphTest = EngineFixture;

// The parent is moved, turned and scaled, so keeping the world placement forces a change in the
// item's local values; a plain parent would let a wrong conversion pass unnoticed.
TEST_F(SceneGraphTest, SetParentKeepsWorldPlacementOrLocalValues) {
    Scene& scene = SceneManager::CreateScene("Test");
    GameObject& parent = scene.CreateGameObject("Parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject& item = scene.CreateGameObject("Item");
    item.transform().SetLocalPosition({1, 2, 3});
    item.transform().SetLocalRotation(Quaternion::Euler(0, 30, 0));

    item.SetParent(&parent, true);
    EXPECT_EQ(item.Parent(), &parent);
    ExpectNearGraph(item.transform().Position(), {1, 2, 3});
    ExpectNearGraph(item.transform().EulerAngles(), {0, 30, 0});
    ExpectNearGraph(item.transform().LossyScale(), {1, 1, 1});
    // World scale 1 under a parent of scale 2 needs a local scale of 1 / 2 = 0.5.
    ExpectNearGraph(item.transform().LocalScale(), {0.5f, 0.5f, 0.5f});

    item.SetParent(nullptr, false);  // local values kept: the world placement now equals them
    EXPECT_EQ(item.Parent(), nullptr);
    // A detached object becomes a root of its scene again, so Parent and Item are counted.
    EXPECT_EQ(scene.RootCount(), 2u);
    ExpectNearGraph(item.transform().Position(), item.transform().LocalPosition());
    ExpectNearGraph(item.transform().LocalScale(), {0.5f, 0.5f, 0.5f});
}

// Both refused calls must leave the tree as it was: A stays a root and B stays its child. The
// second half moves a live object between scenes and under an inactive parent.
TEST_F(SceneGraphTest, SetParentRefusesCyclesAndMovesActivationAndScene) {
    // The count of 2 covers the two refusals below: putting A under its own child, then under
    // itself.
    logCapture.Expect("cannot be put under itself or one of its children", 2);
    Scene& first = SceneManager::CreateScene("First");
    Scene& second = SceneManager::CreateScene("Second");
    GameObject& a = first.CreateGameObject("A");
    GameObject& b = a.CreateChild("B");
    a.SetParent(&b);
    a.SetParent(&a);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_EQ(messages.size(), 2u);

    AddProbe(b, "b");
    GameObject& off = second.CreateGameObject("Off");
    off.SetActive(false);
    // B is active, so its probe woke when it was added; those calls are dropped here.
    TakeLog();
    // B stays switched on itself, but its new parent is off, so its probe is disabled. The scene
    // follows the parent: B leaves First for Second.
    b.SetParent(&off);
    EXPECT_EQ(b.GetScene(), &second);
    EXPECT_THAT(TakeLog(), ElementsAre("b.OnDisable"));
    // Detaching makes B a root of the scene it is in now, not of the one it was created in. The
    // probe gets OnEnable alone, since Awake does not run a second time.
    b.SetParent(nullptr);
    EXPECT_EQ(b.GetScene(), &second);
    EXPECT_THAT(TakeLog(), ElementsAre("b.OnEnable"));
}

// The placement is set before the transform is exchanged, so the new one has to carry it over:
// parent (1, 0, 0) plus local (0, 2, 0) gives (1, 2, 0). The object's transform() must then return
// the new instance.
TEST_F(SceneGraphTest, ADerivedTransformTakesOverTheLocalPlacement) {
    Scene& scene = SceneManager::CreateScene("Test");
    GameObject& parent = scene.CreateGameObject("Parent");
    parent.transform().SetLocalPosition({1, 0, 0});
    GameObject& panel = parent.CreateChild("Panel");
    panel.transform().SetLocalPosition({0, 2, 0});
    PanelTransform& rect = panel.UseTransform<PanelTransform>();
    EXPECT_EQ(&panel.transform(), &rect);
    ExpectNearGraph(rect.Position(), {1, 2, 0});
}

TEST_F(SceneGraphTest, SiblingIndexReadsAndMovesAmongChildrenAndRoots) {
    Scene& scene = SceneManager::CreateScene("Test");
    GameObject& parent = scene.CreateGameObject("Parent");
    for (const char* name : {"a", "b", "c", "d"}) parent.CreateChild(name);
    GameObject& c = *parent.FindChild("c");
    EXPECT_EQ(c.SiblingIndex(), 2u);
    c.SetSiblingIndex(0);
    EXPECT_THAT(ChildNames(parent), ElementsAre("c", "a", "b", "d"));
    // An index past the end is clamped to the last place, so 99 among four children means 3.
    c.SetSiblingIndex(99);
    EXPECT_THAT(ChildNames(parent), ElementsAre("a", "b", "d", "c"));
    // The index is the place the object ends up in, counted with it already taken out: without a
    // the list is b, d, c, and inserting at 2 gives b, d, a, c.
    parent.FindChild("a")->SetSiblingIndex(2);
    EXPECT_THAT(ChildNames(parent), ElementsAre("b", "d", "a", "c"));

    GameObject& other = scene.CreateGameObject("Other");
    // Roots are ordered in the same way as children, within their scene. Moving Other to the front
    // pushes Parent from 0 to 1.
    other.SetSiblingIndex(0);
    EXPECT_EQ(scene.GetRoot(0), &other);
    EXPECT_EQ(parent.SiblingIndex(), 1u);
    std::vector<GameObject*> roots;
    scene.GetRootGameObjects(roots);
    EXPECT_THAT(roots, ElementsAre(&other, &parent));
}

// Deep is switched on itself but sits under the inactive Hidden, so a search that looked only at
// an object's own flag would wrongly find its probe. Hidden is created before Shown, so including
// inactive objects also changes which probe comes first.
TEST_F(SceneGraphTest, LookupsFindComponentsOnActiveObjectsUnlessAsked) {
    Scene& scene = SceneManager::CreateScene("Test");
    GameObject& root = scene.CreateGameObject("Root");
    GameObject& hidden = root.CreateChild("Hidden");
    GameObject& deep = hidden.CreateChild("Deep");
    GameObject& shown = root.CreateChild("Shown");
    hidden.SetActive(false);
    Probe& deepProbe = AddProbe(deep, "deep");
    Probe& shownProbe = AddProbe(shown, "shown");
    Plain& plain = root.AddComponent<Plain>();
    Plain& hiddenPlain = hidden.AddComponent<Plain>();

    EXPECT_EQ(root.GetComponent<Plain>(), &plain);
    // GetComponent looks at the object alone; the probes further down do not count.
    EXPECT_EQ(root.GetComponent<Probe>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), &shownProbe);
    EXPECT_EQ(root.GetComponentInChildren<Probe>(true), &deepProbe);
    std::vector<Probe*> all;
    root.GetComponentsInChildren(all, true);
    EXPECT_THAT(all, ElementsAre(&deepProbe, &shownProbe));
    std::vector<Probe*> active;
    root.GetComponentsInChildren(active);
    EXPECT_THAT(active, ElementsAre(&shownProbe));
    // Shown has no Plain of its own, so the search climbs to Root.
    EXPECT_EQ(shown.GetComponentInParent<Plain>(), &plain);
    EXPECT_EQ(deep.GetComponentInParent<Plain>(), &plain);  // skips the inactive holder
    EXPECT_EQ(deep.GetComponentInParent<Plain>(true), &hiddenPlain);

    Scene& later = SceneManager::CreateScene("Later");
    Probe& laterProbe = AddProbe(later.CreateGameObject("Late"), "late");
    // The search crosses the loaded scenes, starting with the one created first. Deep's probe is
    // passed over as inactive; once Shown is off too, the first scene has no active probe left and
    // the one in Later is found.
    EXPECT_EQ(SceneManager::FindFirstActive<Probe>(), &shownProbe);
    shown.SetActive(false);
    EXPECT_EQ(SceneManager::FindFirstActive<Probe>(), &laterProbe);
    EXPECT_EQ(SceneManager::FindFirstActive<Plain>(), &plain);
}

TEST_F(SceneGraphTest, InstantiateDeepCopiesTheTreeAndTheCopyWakes) {
    Scene& scene = SceneManager::CreateScene("Test");
    GameObject& templ = scene.CreateGameObject("Turret");
    templ.SetLayer(5);
    templ.transform().SetLocalPosition({1, 2, 3});
    Probe& head = AddProbe(templ, "head");
    head.speed = 7;
    GameObject& barrel = templ.CreateChild("Barrel");
    barrel.transform().SetLocalPosition({0, 0, 4});
    AddProbe(barrel, "barrel");
    GameObject& mount = scene.CreateGameObject("Mount");
    mount.transform().SetLocalPosition({100, 0, 0});
    // The template's own probes woke while it was built; clearing them leaves just the copy's
    // calls below.
    TakeLog();

    GameObject& copy = EngineObject::Instantiate(templ, &mount);
    // Each object's components wake and are enabled before those of its child, so the copied root
    // comes before the copied barrel.
    EXPECT_THAT(TakeLog(), ElementsAre("head.Awake", "head.OnEnable", "barrel.Awake", "barrel.OnEnable"));
    // Only the root of the copy gets the suffix; the child below keeps its plain name.
    EXPECT_EQ(copy.Name(), "Turret(Clone)");
    EXPECT_EQ(copy.Parent(), &mount);
    EXPECT_EQ(copy.Layer(), 5);
    // With a parent given, the template's local placement is kept beneath it: (100, 0, 0) + (1, 2,
    // 3) = (101, 2, 3). The barrel adds its own (0, 0, 4) and ends at (101, 2, 7).
    ExpectNearGraph(copy.transform().Position(), {101, 2, 3});
    ASSERT_EQ(copy.ChildCount(), 1u);
    GameObject& barrelCopy = *copy.GetChild(0);
    EXPECT_EQ(barrelCopy.Name(), "Barrel");
    ExpectNearGraph(barrelCopy.transform().Position(), {101, 2, 7});
    Probe* headCopy = copy.GetComponent<Probe>();
    ASSERT_NE(headCopy, nullptr);
    EXPECT_NE(headCopy, &head);
    // A cloned component must belong to the object it was copied onto; a leftover link to the
    // template would make the copy act on the wrong object.
    EXPECT_EQ(&headCopy->gameObject(), &copy);
    EXPECT_EQ(headCopy->speed, 7);
    // Changing the copy must not reach the template, which shows that the field is held
    // separately.
    headCopy->speed = 1;
    EXPECT_EQ(head.speed, 7);
    EXPECT_EQ(&barrelCopy.GetComponent<Probe>()->gameObject(), &barrelCopy);

    // No parent: the copy goes to the template's scene at the template's world placement.
    GameObject& loose = EngineObject::Instantiate(barrel);
    EXPECT_EQ(loose.Parent(), nullptr);
    EXPECT_EQ(loose.GetScene(), &scene);
    // The barrel's local position is (0, 0, 4), but its world position is (1, 2, 3) + (0, 0, 4) =
    // (1, 2, 7), and the loose copy takes the latter.
    ExpectNearGraph(loose.transform().Position(), {1, 2, 7});
}

TEST_F(SceneGraphTest, CopiesOfAnInactiveTemplateDoNotWake) {
    Scene& scene = SceneManager::CreateScene("Test");
    GameObject& templ = scene.CreateGameObject("Template");
    templ.SetActive(false);
    AddProbe(templ, "t");
    GameObject& holder = scene.CreateGameObject("Holder");
    holder.SetActive(false);
    GameObject& held = holder.CreateChild("Held");  // active itself, under an inactive holder
    AddProbe(held, "h");

    GameObject& copy = EngineObject::Instantiate(templ);
    // A frame is run as well, so a wake that was merely delayed would also show up. The log has
    // not been emptied before this, so it proves too that adding probes to inactive objects wakes
    // nothing.
    StepFrames(1);
    EXPECT_THAT(TakeLog(), IsEmpty());
    EXPECT_FALSE(copy.ActiveSelf());
    // The copy took over the template's switched-off state, and its first activation runs the
    // Awake that was held back.
    copy.SetActive(true);
    EXPECT_THAT(TakeLog(), ElementsAre("t.Awake", "t.OnEnable"));

    // A template kept under an inactive holder is itself active: its copy in the open wakes.
    EngineObject::Instantiate(held, nullptr);
    EXPECT_THAT(TakeLog(), ElementsAre("h.Awake", "h.OnEnable"));
}

TEST_F(SceneGraphTest, ACopiedUiElementKeepsItsRectangle) {
    Scene& scene = SceneManager::CreateScene("Test");
    GameObject& templ = scene.CreateGameObject("Entry");
    RectTransform& rect = templ.UseTransform<RectTransform>();
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({-16, 40});
    rect.SetAnchoredPosition({8, -48});
    GameObject& list = scene.CreateGameObject("List");
    list.UseTransform<RectTransform>().SetSizeDelta({300, 400});

    GameObject& copy = EngineObject::Instantiate(templ, &list);
    // The cast proves that the copy has the same kind of transform, not a plain one with the
    // position alone. It must succeed before the fields can be read, hence the ASSERT.
    auto* copyRect = dynamic_cast<RectTransform*>(&copy.transform());
    ASSERT_NE(copyRect, nullptr);
    EXPECT_EQ(copyRect->AnchorMin().y, 1.0f);
    EXPECT_EQ(copyRect->AnchorMax().x, 1.0f);
    EXPECT_EQ(copyRect->Pivot().x, 0.0f);
    EXPECT_EQ(copyRect->SizeDelta().x, -16.0f);
    EXPECT_EQ(copyRect->AnchoredPosition().y, -48.0f);
}

TEST_F(SceneGraphTest, AComponentWithoutCloneIsLeftOutOfTheCopyWithAWarning) {
    Scene& scene = SceneManager::CreateScene("Test");
    GameObject& templ = scene.CreateGameObject("Template");
    templ.AddComponent<Plain>();
    AddProbe(templ, "p");
    GameObject& copy = EngineObject::Instantiate(templ);
    // Just the probe is counted: Plain was dropped, and the transform is not part of
    // ComponentCount.
    EXPECT_EQ(copy.ComponentCount(), 1u);
    EXPECT_NE(copy.GetComponent<Probe>(), nullptr);
    ASSERT_EQ(messages.size(), 1u);
    // The message has to name the object, so that the component left out can be traced to its
    // template.
    EXPECT_NE(messages[0].find("\"Template\""), std::string::npos) << messages[0];
}

// Unloading has two stages. The scene leaves the loaded list and the searches at once, while its
// objects stay alive until the frame ends, so code still running in that frame can hold references
// to them.
TEST_F(SceneGraphTest, UnloadingASceneDestroysItsObjectsAtTheEndOfTheFrame) {
    Scene& scene = SceneManager::CreateScene("Doomed");
    Scene& keeper = SceneManager::CreateScene("Keeper");
    GameObject& ship = scene.CreateGameObject("Ship");
    AddProbe(ship, "s");
    ObjectHandle<GameObject> shipHandle = ship.Handle();
    ObjectHandle<Scene> sceneHandle = scene.Handle();
    TakeLog();

    EXPECT_TRUE(SceneManager::UnloadScene("Doomed"));
    // The scene object still exists here, so passing it is valid, but a second unload of the same
    // scene is turned down.
    EXPECT_FALSE(SceneManager::UnloadScene(scene));
    EXPECT_THAT(SceneManager::LoadedScenes(), ElementsAre(&keeper));
    EXPECT_EQ(SceneManager::FindFirstActive<Probe>(), nullptr);
    EXPECT_TRUE(shipHandle);
    // After this step the references scene and ship must not be used; the handles can still be
    // asked, and they report that their objects are gone.
    StepFrames(1);
    EXPECT_THAT(TakeLog(), ElementsAre("s.OnDisable", "s.OnDestroy"));
    EXPECT_FALSE(shipHandle);
    EXPECT_FALSE(sceneHandle);
    EXPECT_FALSE(SceneManager::UnloadScene("Doomed"));
}

// Switches another object on from its own OnEnable, so one activation runs inside another.
class Switcher : public ComponentOf<Switcher> {
public:
    GameObject* target = nullptr;

protected:
    void OnEnable() override {
        // The target may be unset, in which case enabling this component does nothing further.
        if (target != nullptr) target->SetActive(true);
    }
};

TEST_F(SceneGraphTest, AnActivationInsideAnotherFinishesBothSubtrees) {
    Scene& scene = SceneManager::CreateScene("Test");
    GameObject& target = scene.CreateGameObject("Target");
    target.SetActive(false);
    for (const char* tag : {"t1", "t2", "t3"}) AddProbe(target, tag);
    GameObject& outer = scene.CreateGameObject("Outer");
    outer.SetActive(false);
    // Outer is off, so adding the component does not run OnEnable yet, and there is time to set
    // the target first. On an active object OnEnable would already have run with a null target.
    outer.AddComponent<Switcher>().target = &target;
    AddProbe(outer, "o1");
    AddProbe(outer.CreateChild("Child"), "o2");
    TakeLog();

    outer.SetActive(true);
    // The Switcher is the first component on Outer, so the target's three probes wake inside its
    // OnEnable. Only then does the outer pass go on to o1 and the child's o2; none may be lost or
    // woken twice.
    EXPECT_THAT(TakeLog(), ElementsAre("t1.Awake", "t1.OnEnable", "t2.Awake", "t2.OnEnable", "t3.Awake",
                                       "t3.OnEnable", "o1.Awake", "o1.OnEnable", "o2.Awake", "o2.OnEnable"));
    outer.SetActive(false);
    outer.SetActive(true);  // the target is on already: only the outer subtree comes back
    EXPECT_THAT(TakeLog(), ElementsAre("o1.OnDisable", "o2.OnDisable", "o1.OnEnable", "o2.OnEnable"));
}

}  // namespace
}  // namespace Velmora::Engine::Testing
