/*
 * Pins down the order in which components receive their lifecycle calls. Probes write each call
 * into the fixture's log under their tag, StepFrames runs whole frames, and TakeLog hands over the
 * entries since it was last called, so each expectation covers just the steps in between. The
 * tests go from waking and starting through destruction to tickers, exceptions, pausing and
 * quitting.
 */
#include "EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace Velmora::Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Lifecycle = EngineFixture;

TEST_F(Lifecycle, AwakeAndOnEnableAtOnceThenStartBeforeTheFirstUpdate) {
    Scene& scene = SceneManager::CreateScene("Test");
    GameObject& ship = scene.CreateGameObject("Ship");
    AddProbe(ship, "a");
    EXPECT_THAT(TakeLog(), ElementsAre("a.Awake", "a.OnEnable"));
    StepFrames(1);
    EXPECT_THAT(TakeLog(), ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
    StepFrames(1);
    EXPECT_THAT(TakeLog(), ElementsAre("a.Update", "a.LateUpdate"));
}

TEST_F(Lifecycle, AwakeWaitsForAnInactiveParentAndRunsOnce) {
    Scene& scene = SceneManager::CreateScene("Test");
    GameObject& holder = scene.CreateGameObject("Holder");
    // The holder is switched off before the probe is added, so the probe has no active moment in
    // which it could wake.
    holder.SetActive(false);
    GameObject& child = holder.CreateChild("Child");
    AddProbe(child, "c");
    StepFrames(1);
    EXPECT_THAT(TakeLog(), IsEmpty());
    EXPECT_FALSE(child.ActiveInHierarchy());

    holder.SetActive(true);
    EXPECT_THAT(TakeLog(), ElementsAre("c.Awake", "c.OnEnable"));
    // Off and on again before a frame has run: Awake is not repeated, and the Start still owed
    // comes once, in the next frame.
    holder.SetActive(false);
    holder.SetActive(true);
    StepFrames(1);
    EXPECT_THAT(TakeLog(), ElementsAre("c.OnDisable", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"));
}

TEST_F(Lifecycle, ADisabledComponentWakesButStartsOnlyOnceEnabled) {
    Scene& scene = SceneManager::CreateScene("Test");
    GameObject& ship = scene.CreateGameObject("Ship");
    auto probe = std::make_unique<Probe>(&log, "d");
    // Disabled before it is attached, because adding an enabled component to an active object
    // calls OnEnable at once. Awake depends only on the object being active, so it still runs.
    probe->SetEnabled(false);
    Component* added = ship.AddComponent(std::move(probe));
    StepFrames(1);
    EXPECT_THAT(TakeLog(), ElementsAre("d.Awake"));
    EXPECT_FALSE(added->IsActiveAndEnabled());

    added->SetEnabled(true);
    EXPECT_THAT(TakeLog(), ElementsAre("d.OnEnable"));
    StepFrames(1);
    EXPECT_THAT(TakeLog(), ElementsAre("d.Start", "d.Update", "d.LateUpdate"));
}

TEST_F(Lifecycle, AComponentAddedDuringUpdateStartsOnTheNextFrame) {
    Scene& scene = SceneManager::CreateScene("Test");
    GameObject& ship = scene.CreateGameObject("Ship");
    Probe& spawner = AddProbe(ship, "a");
    StepFrames(1);
    spawner.onUpdate = [this](Probe& self) {
        // Clears itself so that only one "b" is added, not one in each frame.
        self.onUpdate = nullptr;
        AddProbe(self.gameObject(), "b");
    };
    TakeLog();
    StepFrames(1);
    // The new probe wakes in the middle of a's Update but gets neither Update nor LateUpdate in
    // this frame. Its Start comes at the head of the next one, before a's Update.
    EXPECT_THAT(TakeLog(), ElementsAre("a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"));
    StepFrames(1);
    EXPECT_THAT(TakeLog(), ElementsAre("b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrameAndTheObjectIsInertMeanwhile) {
    Scene& scene = SceneManager::CreateScene("Test");
    GameObject& killer = scene.CreateGameObject("Killer");
    GameObject& victim = scene.CreateGameObject("Victim");
    GameObject& child = victim.CreateChild("Child");
    Probe& k = AddProbe(killer, "k");
    AddProbe(victim, "v");
    AddProbe(child, "c");
    StepFrames(1);
    TakeLog();

    // Handles are taken while the objects still live; after the destruction they are the only way
    // to ask about them without touching a dead reference.
    ObjectHandle<GameObject> victimHandle = victim.Handle();
    ObjectHandle<GameObject> childHandle = child.Handle();
    ObjectHandle<Probe> probeHandle = child.GetComponent<Probe>();
    bool attachedDuringFrame = false;
    // -1 also stands for a handle that is already empty, so a count of 1 proves both that the
    // victim is alive at the end of the frame and that its child is still attached.
    int endOfFrameChildren = -1;
    Subscription end = loop.AddTicker(FramePhase::EndOfFrame, [&] {
        endOfFrameChildren = victimHandle ? static_cast<int>(victimHandle->ChildCount()) : -1;
    });
    k.onUpdate = [&](Probe& self) {
        self.onUpdate = nullptr;
        EngineObject::Destroy(victim);
        // Right after Destroy the handle still holds, and the scene still counts both roots,
        // Killer and Victim.
        attachedDuringFrame = victimHandle && scene.RootCount() == 2;
    };
    StepFrames(1);
    EXPECT_TRUE(attachedDuringFrame);
    EXPECT_EQ(endOfFrameChildren, 1);  // still in place for the rest of the frame
    // The victim and its child get no Update, although they were marked during the same pass.
    // OnDisable goes through the whole tree, parent first, before the first OnDestroy.
    EXPECT_THAT(TakeLog(), ElementsAre("k.Update", "k.LateUpdate", "v.OnDisable", "c.OnDisable",
                                       "v.OnDestroy", "c.OnDestroy"));
    EXPECT_FALSE(victimHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(probeHandle);
    EXPECT_EQ(scene.RootCount(), 1u);
}

TEST_F(Lifecycle, DestroyImmediateEmptiesHandlesAtOnce) {
    Scene& scene = SceneManager::CreateScene("Test");
    GameObject& parent = scene.CreateGameObject("Parent");
    GameObject& child = parent.CreateChild("Child");
    Probe& probe = AddProbe(child, "c");
    ObjectHandle<GameObject> childHandle = child.Handle();
    ObjectHandle<Component> probeHandle = &probe;
    TakeLog();

    // `child` and `probe` refer to dead objects from here on, so the checks go through the handles
    // and the parent.
    EngineObject::DestroyImmediate(child);
    EXPECT_THAT(TakeLog(), ElementsAre("c.OnDisable", "c.OnDestroy"));
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(probeHandle);
    EXPECT_EQ(parent.ChildCount(), 0u);
    // A later frame must not deliver the teardown a second time.
    StepFrames(1);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
    Scene& scene = SceneManager::CreateScene("Test");
    GameObject& ship = scene.CreateGameObject("Ship");
    Probe& a = AddProbe(ship, "a");
    AddProbe(ship, "b");
    StepFrames(1);
    TakeLog();
    // Called between frames, so the component is left out of the next frame's passes and torn down
    // at its end, after b's LateUpdate.
    EngineObject::Destroy(a);
    StepFrames(1);
    EXPECT_THAT(TakeLog(), ElementsAre("b.Update", "b.LateUpdate", "a.OnDisable", "a.OnDestroy"));
    // Stops the test if the count is wrong, since the next line reads the first component. The
    // cast holds because only probes were added.
    ASSERT_EQ(ship.ComponentCount(), 1u);
    EXPECT_EQ(static_cast<Probe*>(ship.GetComponentAt(0))->tag, "b");
}

TEST_F(Lifecycle, AnObjectThatNeverWokeGetsNoOnDestroy) {
    Scene& scene = SceneManager::CreateScene("Test");
    GameObject& sleeper = scene.CreateGameObject("Sleeper");
    // Inactive before the probe is added, so Awake never runs, and with it OnDisable and OnDestroy
    // fall away. The object itself still leaves the scene.
    sleeper.SetActive(false);
    AddProbe(sleeper, "s");
    EngineObject::Destroy(sleeper);
    StepFrames(1);
    EXPECT_THAT(TakeLog(), IsEmpty());
    EXPECT_EQ(scene.RootCount(), 0u);
}

TEST_F(Lifecycle, TickersRunInTheirPhasesAroundTheComponentPasses) {
    Scene& scene = SceneManager::CreateScene("Test");
    AddProbe(scene.CreateGameObject("Ship"), "a");
    TakeLog();
    std::vector<Subscription> tickers;
    // The tickers are registered in the reverse of the order they should run in, so only their
    // phases can produce the expected sequence.
    for (auto [phase, name] :
         {std::pair{FramePhase::EndOfFrame, "end"}, std::pair{FramePhase::Render, "render"},
          std::pair{FramePhase::PostUpdate, "post"}, std::pair{FramePhase::EarlyUpdate, "early"}}) {
        tickers.push_back(loop.AddTicker(phase, [this, name] { log.push_back(name); }));
    }
    StepFrames(1);
    EXPECT_THAT(TakeLog(),
                ElementsAre("early", "a.Start", "a.Update", "post", "a.LateUpdate", "render", "end"));
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 60.0f);
}

TEST_F(Lifecycle, AnExceptionIsLoggedAndTheFrameGoesOn) {
    logCapture.Expect("hull breach");
    logCapture.Expect("ticker fault");
    Scene& scene = SceneManager::CreateScene("Test");
    GameObject& ship = scene.CreateGameObject("Ship");
    // Thrown from Update only. The probe stays in play: its own LateUpdate still follows, and so
    // does b's Update.
    AddProbe(ship, "a").onUpdate = [](Probe&) { throw std::runtime_error("hull breach"); };
    AddProbe(ship, "b");
    Subscription ticker =
        loop.AddTicker(FramePhase::PostUpdate, [] { throw std::runtime_error("ticker fault"); });
    StepFrames(1);
    EXPECT_THAT(TakeLog(), ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start",
                                       "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
    // The component's message comes first because the PostUpdate ticker runs after all Updates.
    EXPECT_THAT(messages, ElementsAre("hull breach", "ticker fault"));
}

TEST_F(Lifecycle, PauseAndQuitReachActiveComponentsAndQuitEndsTheRun) {
    Scene& scene = SceneManager::CreateScene("Test");
    GameObject& ship = scene.CreateGameObject("Ship");
    AddProbe(ship, "a").onUpdate = [](Probe&) {
        // Asked for in the third frame, the quit lets that frame count, so Run returns 3 and not
        // the 100 it was allowed.
        if (Time::FrameCount() == 3) EngineLoop::RequestQuit();
    };
    GameObject& off = scene.CreateGameObject("Off");
    off.SetActive(false);
    // Sits on an inactive object, so none of the calls below may reach it.
    AddProbe(off, "off");
    EXPECT_EQ(loop.Run(100), 3);
    TakeLog();
    // Pausing twice reports one Pause, and shutting down twice one Quit: only a change of state
    // reaches the components.
    loop.SetApplicationPaused(true);
    loop.SetApplicationPaused(true);
    loop.SetApplicationPaused(false);
    loop.Shutdown();
    loop.Shutdown();
    EXPECT_THAT(TakeLog(), ElementsAre("a.Pause", "a.Resume", "a.Quit"));
}

}  // namespace
}  // namespace Velmora::Engine::Testing
