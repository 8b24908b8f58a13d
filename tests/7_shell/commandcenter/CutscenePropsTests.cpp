#include "1_foundation/engine/EngineFixture.h"

#include "7_shell/commandcenter/cutscenes/CryoPodBlinkingLights.h"
#include "7_shell/commandcenter/cutscenes/CutsceneProps.h"
#include "7_shell/commandcenter/cutscenes/HoloVersionNumber.h"
#include "7_shell/commandcenter/cutscenes/HoloVersionNumberFont.h"
#include "7_shell/commandcenter/cutscenes/HorizontalScaleToFill.h"
#include "7_shell/commandcenter/cutscenes/PropIntensity.h"
#include "7_shell/commandcenter/cutscenes/RigAnimationEventHandler.h"
#include "7_shell/commandcenter/cutscenes/RuriravBreedingMachine.h"
#include "7_shell/commandcenter/cutscenes/RuriravBreedingPod.h"
#include "7_shell/commandcenter/cutscenes/RuriravBreedingTower.h"

#include "1_foundation/engine/AnimationComponents.h"
#include "1_foundation/engine/ChildLookup.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/RenderComponents.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SkeletalAnimation.h"
#include "1_foundation/engine/SpriteRenderer.h"
#include "2_rules/events/DialogController.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/gamestate/GameState.h"
#include "5_kit/rendering/CameraHelpers.h"
#include "5_kit/rendering/FakeLight.h"
#include "5_kit/rendering/SpriteColorReplacement.h"
#include "6_screens/events/view/UIShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Cutscenes {
namespace {

using Engine::GameObject;

// The props of tests/7_shell/commandcenter/data/cutscenes/CutsceneProps.json, loaded with the test data as
// content: a tower of five pods (the first always on), a machine of three pods, two groups of
// cryo lights, the holographic counter, a backdrop and the awakening's rig.
class CutscenePropsTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        systems = Engine::EngineSystems::Install(loop);
        Engine::ContentPaths::SetRoot(VELMORA_TEST_DATA_DIR);
        Engine::RenderComponents::Register();
        Engine::AnimationComponents::Register();
        CutsceneProps::Register();
        Rendering::RegisterCameraHelpers();
    }
    void TearDown() override {
        Engine::SceneManager::Reset();
        GameState::Reset();
        Engine::Device::Reset();
        systems.clear();
        EngineFixture::TearDown();
    }
    void LoadProps() {
        // The awakening's rig ends its short sequence in every test; only its own test gives it a
        // dialog controller.
        logCapture.Allow("No dialog controller to start");
        const Engine::SceneLoadResult loaded = Engine::SceneManager::LoadScene("cutscenes/CutsceneProps");
        ASSERT_TRUE(loaded.Ok()) << loaded.error;
        scene = Engine::SceneManager::GetSceneByName("CutsceneProps");
        ASSERT_NE(scene, nullptr);
    }
    GameObject& Root(const char* _name) {
        for (std::size_t i = 0; i < scene->RootCount(); ++i)
            if (scene->GetRoot(i)->Name() == _name) return *scene->GetRoot(i);
        ADD_FAILURE() << "no root object " << _name;
        return *scene->GetRoot(0);
    }
    static GameObject& Part(GameObject& _root, const char* _path) {
        GameObject* part = Engine::FindByChildPath(_root, _path);
        EXPECT_NE(part, nullptr) << _path;
        return *part;
    }
    static std::string SpriteOf(GameObject& _object) {
        const auto* renderer = _object.GetComponent<Engine::SpriteRenderer>();
        return renderer != nullptr && renderer->GetSprite() ? renderer->GetSprite()->name : std::string();
    }
    // A lamp's fake light, or a glow's colour replacement.
    static float IntensityOf(GameObject& _object) {
        if (const auto* light = _object.GetComponent<Rendering::FakeLight>()) return light->intensity;
        return _object.GetComponent<Rendering::SpriteColorReplacement>()->Intensity();
    }

    Engine::Scene* scene = nullptr;
    std::vector<Engine::Subscription> systems;
};

// A tower whose crystals are off one time in ten switches off about a tenth of two hundred pods;
// pods that are always on never go off.
TEST_F(CutscenePropsTest, ATowerAtATenthTurnsAboutOnePodInTenOff) {
    LoadProps();
    GameObject& tower = Root("Tower");
    GameObject& sample = Part(tower, "Pod 1");
    GameObject& always = Part(tower, "Pod 0");
    StepFrames(1);
    for (int i = 0; i < 200; ++i) {
        Engine::EngineObject::Instantiate(sample, &tower);
        Engine::EngineObject::Instantiate(always, &tower);
    }
    StepFrames(1);
    int off = 0;
    int alwaysOff = 0;
    for (std::size_t i = 5; i < tower.ChildCount(); ++i) {
        const auto* pod = tower.GetChild(i)->GetComponent<RuriravBreedingPod>();
        if (pod->alwaysOn) {
            alwaysOff += pod->IsOn() ? 0 : 1;
        } else {
            off += pod->IsOn() ? 0 : 1;
        }
    }
    EXPECT_GE(off, 10);
    EXPECT_LE(off, 32);
    EXPECT_EQ(alwaysOff, 0);
}

// How old a pod looks goes up the tower from the start value; the topmost pod ages past 1 and
// shows the last screen, and a tower too short to spread the ages reports it and keeps them all at
// the start value.
TEST_F(CutscenePropsTest, PodsAgeUpTheTowerAndTheirScreensStayWithinTheList) {
    struct AgingCase {
        int towerChildren;
        float start;
        int podIndex;
        float aging;
        int ageGroup;
        int screen;  // of five screen sprites
    };
    const std::vector<AgingCase> cases = {
        {5, 0.0f, 0, 0.25f, 1, 1}, {5, 0.0f, 2, 0.75f, 3, 3}, {5, 0.0f, 3, 1.0f, 3, 4},
        {5, 0.0f, 4, 1.25f, 3, 4}, {3, 0.5f, 0, 0.75f, 3, 3}, {2, 0.0f, 1, 2.0f, 3, 4},
        {1, 0.3f, 0, 0.3f, 1, 1},  {1, 0.0f, 0, 0.0f, 0, 0},
    };
    Engine::Scene& own = Engine::SceneManager::CreateScene("Towers");
    for (const AgingCase& row : cases) {
        SCOPED_TRACE(testing::Message()
                     << row.towerChildren << " pods from " << row.start << ", pod " << row.podIndex);
        GameObject& holder = own.CreateGameObject("Tower");
        auto& tower = holder.AddComponent<RuriravBreedingTower>();
        tower.agingStartValue = row.start;
        for (int i = 0; i < row.towerChildren; ++i) holder.CreateChild("Pod " + std::to_string(i));
        if (row.towerChildren < 2) logCapture.Expect("needs at least two pods", 1);
        const float aging = tower.AgingValueAt(row.podIndex);
        logCapture.Verify();
        EXPECT_FLOAT_EQ(aging, row.aging);
        EXPECT_EQ(RuriravBreedingPod::AgeGroup(aging), row.ageGroup);
        EXPECT_EQ(RuriravBreedingPod::ScreenIndexFor(aging, 5), row.screen);
    }
}

// A pod that is on lights its crystal and light map, shows a body of its age and the screen of its
// age; one that is off shows the dark crystal, no body and the first screen.
TEST_F(CutscenePropsTest, APodShowsItsStateOnItsParts) {
    LoadProps();
    GameObject& tower = Root("Tower");
    tower.GetComponent<RuriravBreedingTower>()->offCrystalsRatio = 1.0f;  // every pod but the first is off
    StepFrames(1);
    GameObject& on = Part(tower, "Pod 2");
    on.GetComponent<RuriravBreedingPod>();
    GameObject& first = Part(tower, "Pod 0");
    const auto* firstPod = first.GetComponent<RuriravBreedingPod>();
    ASSERT_TRUE(firstPod->IsOn());
    EXPECT_FLOAT_EQ(firstPod->Aging(), 0.25f);
    EXPECT_EQ(SpriteOf(Part(first, "Crystal")), "sprites/cutscenes/crystal-on");
    EXPECT_TRUE(Part(first, "LightMap").ActiveSelf());
    EXPECT_TRUE(Part(first, "Body").ActiveSelf());
    EXPECT_EQ(SpriteOf(Part(first, "Body")), "sprites/cutscenes/child-1");
    EXPECT_EQ(SpriteOf(Part(first, "Screen")), "sprites/cutscenes/screen-1");

    const auto* offPod = on.GetComponent<RuriravBreedingPod>();
    EXPECT_FALSE(offPod->IsOn());
    EXPECT_EQ(SpriteOf(Part(on, "Crystal")), "sprites/cutscenes/crystal-out");
    EXPECT_FALSE(Part(on, "LightMap").ActiveSelf());
    EXPECT_FALSE(Part(on, "Body").ActiveSelf());
    EXPECT_EQ(SpriteOf(Part(on, "Screen")), "sprites/cutscenes/screen-0");
}

// A body floats 2 s away from its rest height and 2 s back, then turns the other way with a new
// amplitude between half and all of the maximum.
TEST_F(CutscenePropsTest, ABodyFloatsInFourSecondSwingsThatAlternate) {
    LoadProps();
    GameObject& pod = Part(Root("Tower"), "Pod 0");
    auto& state = *pod.GetComponent<RuriravBreedingPod>();
    GameObject& body = Part(pod, "Body");
    StepFrames(1, 0.0f);
    const float rest = state.bodyOriginalLocalYPosition;
    EXPECT_FLOAT_EQ(rest, 0.5f);
    std::vector<bool> directions;
    for (int swing = 0; swing < 3; ++swing) {
        SCOPED_TRACE(swing);
        directions.push_back(state.bodyMovementIsUp);
        const float amplitude = state.bodyMovementAmplitude;
        EXPECT_GE(amplitude, 0.5f * state.movementMaxAmplitude);
        EXPECT_LE(amplitude, state.movementMaxAmplitude);
        StepFrames(16, 0.125f);  // two seconds: the far end of the swing
        const float far = body.transform().LocalPosition().y - rest;
        EXPECT_NEAR(std::abs(far), amplitude, 1e-4f);
        EXPECT_EQ(far > 0.0f, directions.back());
        StepFrames(15, 0.125f);  // almost back
        EXPECT_NEAR(body.transform().LocalPosition().y, rest, 0.15f * amplitude);
        StepFrames(1, 0.125f);  // the swing ends and the next one starts
    }
    EXPECT_NE(directions[0], directions[1]);
    EXPECT_NE(directions[1], directions[2]);
}

// A machine's colour replacements glow while their pod is on, dimmed by the machine's darkening,
// and the machine darkens its pods' screens and crystals and its own sprite.
TEST_F(CutscenePropsTest, AMachineGlowsForItsPodsThatAreOn) {
    LoadProps();
    GameObject& machine = Root("Machine");
    StepFrames(2);
    EXPECT_FLOAT_EQ(IntensityOf(Part(machine, "Glows/Left")), 0.75f);
    EXPECT_FLOAT_EQ(IntensityOf(Part(machine, "Glows/Right")), 0.75f);
    const bool centerOn = Part(machine, "Center").GetComponent<RuriravBreedingPod>()->IsOn();
    EXPECT_FLOAT_EQ(IntensityOf(Part(machine, "Glows/Center")), centerOn ? 0.75f : 0.0f);
    EXPECT_FLOAT_EQ(machine.GetComponent<Engine::SpriteRenderer>()->color.r, 0.75f);
    const auto* screen = Part(machine, "Left/Screen").GetComponent<Engine::SpriteRenderer>();
    EXPECT_FLOAT_EQ(screen->color.g, 0.75f);
    EXPECT_FLOAT_EQ(screen->color.a, 1.0f);

    Part(machine, "Right").GetComponent<RuriravBreedingPod>()->Darken(3.0f);  // clamped to 1
    EXPECT_FLOAT_EQ(Part(machine, "Right/Crystal").GetComponent<Engine::SpriteRenderer>()->color.b, 0.0f);
}

// Two groups of cryo lights wait different random times within their start offset, then breathe:
// each light at its own intensity times the phase and the multiplier, each colour replacement at
// the phase times the multiplier, the phase peaking halfway through the duration.
TEST_F(CutscenePropsTest, CryoLightsStartAtRandomMomentsAndBreathe) {
    LoadProps();
    GameObject& groupA = Root("Cryo Lights A");
    const auto& a = *groupA.GetComponent<CryoPodBlinkingLights>();
    const auto& b = *Root("Cryo Lights B").GetComponent<CryoPodBlinkingLights>();
    StepFrames(1, 0.0f);
    EXPECT_NE(a.StartDelay(), b.StartDelay());
    for (float delay : {a.StartDelay(), b.StartDelay()}) {
        EXPECT_GE(delay, 0.0f);
        EXPECT_LE(delay, 5.0f);
    }
    EXPECT_FLOAT_EQ(IntensityOf(Part(groupA, "Lamp")), 0.0f);  // dark while waiting
    StepFrames(static_cast<int>(std::ceil(a.StartDelay() / 0.05f)) + 1, 0.05f);
    ASSERT_TRUE(a.Blinking());
    StepFrames(20, 0.05f);  // half the duration after the start of the blinking
    EXPECT_NEAR(a.phase, 1.0f, 0.02f);
    StepFrames(7, 0.05f);
    EXPECT_GT(a.phase, 0.0f);
    EXPECT_LT(a.phase, 1.0f);
    EXPECT_FLOAT_EQ(IntensityOf(Part(groupA, "Lamp")), 2.0f * a.phase * 1.5f);
    EXPECT_FLOAT_EQ(IntensityOf(Part(groupA, "Glow")), a.phase * 1.5f);
}

// With five launches and no offset the counter reads its prefix and then 1143; it draws once, as
// soon as a profile exists, and then switches itself off.
TEST_F(CutscenePropsTest, TheCounterReadsTheLaunchCountFromStartVersion) {
    LoadProps();
    GameObject& counter = Root("Counter");
    StepFrames(2);
    EXPECT_EQ(counter.ChildCount(), 0u);
    EXPECT_TRUE(counter.GetComponent<HoloVersionNumber>()->Enabled());

    logCapture.Allow(
        "Unable to find ConfigurationHolder");  // a bare profile, without the game's configuration
    auto profile = std::make_shared<SaveState>();
    profile->SetLaunchCount(5);
    GameState::SetCurrentSaveState(profile);
    StepFrames(1);
    const std::vector<std::string> expected = {"prefix-r", "prefix-dash", "digit-1",
                                               "digit-1",  "digit-4",     "digit-3"};
    ASSERT_EQ(counter.ChildCount(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        GameObject& character = *counter.GetChild(k);
        EXPECT_EQ(SpriteOf(character), "sprites/cutscenes/" + expected[k]);
        EXPECT_FLOAT_EQ(character.transform().LocalPosition().x, 0.25f * static_cast<float>(k));
        EXPECT_EQ(character.GetComponent<Engine::SpriteRenderer>()->sortingOrder, 3);
    }
    EXPECT_FALSE(counter.GetComponent<HoloVersionNumber>()->Enabled());

    // Drawing again replaces the characters; a negative number leaves none.
    const auto& font = *counter.GetComponent<HoloVersionNumber>()->font;
    font.BuildVersionText(counter.transform(), 7);
    EXPECT_EQ(counter.ChildCount(), 3u);
    font.BuildVersionText(counter.transform(), -1);
    EXPECT_EQ(counter.ChildCount(), 0u);
}

// A stroke font draws the counter in vector segments, one canvas graphic per character, the prefix
// first: "n-1143" lights 3, 1, 2, 2, 4 and 5 segments, each cell one character width further on.
TEST_F(CutscenePropsTest, AStrokeFontDrawsTheCounterInSegments) {
    LoadProps();
    const auto font = HoloVersionNumberFont::Load("cutscenes/HoloStrokeFont");
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->strokes);
    GameObject& counter = Root("Counter");
    font->BuildVersionText(counter.transform(), 1143);
    const std::vector<std::size_t> segments = {3, 1, 2, 2, 4, 5};
    ASSERT_EQ(counter.ChildCount(), segments.size());
    for (std::size_t k = 0; k < segments.size(); ++k) {
        SCOPED_TRACE(k);
        GameObject& character = *counter.GetChild(k);
        const auto* shape = character.GetComponent<Dialogs::UIShape>();
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(character.GetComponent<Engine::SpriteRenderer>(), nullptr);
        EXPECT_EQ(shape->Polygons().size(), segments[k]);
        for (const auto& stroke : shape->Polygons()) {
            EXPECT_FLOAT_EQ(stroke.color.a, 0.9f);
            for (const Engine::Vector2 point : stroke.points) {
                // Inside its cell of 16 x 24, the last fifth of the width left between characters.
                EXPECT_GE(point.x, 0.0f);
                EXPECT_LE(point.x, 16.0f * 0.8f);
                EXPECT_GE(point.y, 0.0f);
                EXPECT_LE(point.y, 24.0f);
            }
        }
        const auto& rect = static_cast<const Engine::RectTransform&>(character.transform());
        EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 16.0f * static_cast<float>(k));
    }
    font->BuildVersionText(counter.transform(), 7);
    EXPECT_EQ(counter.ChildCount(), 3u) << "drawing again replaces the characters";
}

TEST_F(CutscenePropsTest, AMalformedCounterFontIsReported) {
    logCapture.Expect("digits should hold ten sprites");
    EXPECT_EQ(HoloVersionNumberFont::Load("cutscenes/AwakeningRig"), nullptr);
    logCapture.Expect("Missing asset \"cutscenes/NoSuchFont\"").Expect("could not be read");
    EXPECT_EQ(HoloVersionNumberFont::Load("cutscenes/NoSuchFont"), nullptr);
    logCapture.Expect("strokes.prefix holds 'N', which the stroke font cannot draw");
    EXPECT_EQ(HoloVersionNumberFont::Load("cutscenes/HoloStrokeFontBadPrefix"), nullptr);
}

// A backdrop drawn for 16:9 keeps its width on narrower screens and widens on wider ones.
TEST_F(CutscenePropsTest, TheBackdropWidensOnlyOnScreensWiderThanSixteenByNine) {
    struct ScreenCase {
        int width;
        int height;
        float widening;
    };
    for (const ScreenCase& row :
         std::vector<ScreenCase>{{1024, 768, 1.0f}, {1280, 720, 1.0f}, {2000, 1000, 2.0f / 1.7777778f}}) {
        SCOPED_TRACE(testing::Message() << row.width << "x" << row.height);
        Engine::SceneManager::Reset();
        Engine::Device::SetScreenSize(row.width, row.height);
        LoadProps();
        StepFrames(1);
        EXPECT_NEAR(Root("Backdrop").transform().LocalScale().x, row.widening, 1e-5f);
        EXPECT_FLOAT_EQ(Root("Backdrop").transform().LocalScale().y, 1.0f);
    }
}

// The awakening plays its animations in order, then starts its dialog once; a skip jumps to the
// last animation and starts the dialog at once.
TEST_F(CutscenePropsTest, TheRigPlaysItsSequenceThenStartsTheDialog) {
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "played");
        Engine::SceneManager::Reset();
        LoadProps();
        GameObject& awakening = Root("Awakening");
        auto& handler = *awakening.GetComponent<RigAnimationEventHandler>();
        GameObject& dialogHolder = scene->CreateGameObject("Dialog");
        auto& dialog = dialogHolder.AddComponent<Dialogs::DialogController>();
        handler.dialogueController = &dialog;
        std::vector<std::string> started;
        auto handOver = dialog.OnDialogStartedOrResumed.Subscribe(
            [&](const std::function<void()>&) { started.push_back(dialog.CurrentDialogId()); });
        int starts = 0;
        int completions = 0;
        auto onStart = handler.onStart.Subscribe([&] { ++starts; });
        auto onComplete = handler.onAnimationComplete.Subscribe([&] { ++completions; });
        auto* rig = handler.Animation();
        ASSERT_NE(rig, nullptr);

        StepFrames(1, 0.1f);
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(rig->AnimationState().GetCurrent(0)->AnimationName(), "WakeUp");
        if (skip) {
            handler.SkipToComplete();
            EXPECT_EQ(rig->AnimationState().GetCurrent(0)->AnimationName(), "StandUp");
        } else {
            StepFrames(6, 0.1f);
            EXPECT_EQ(rig->AnimationState().GetCurrent(0)->AnimationName(), "StandUp");
            EXPECT_EQ(completions, 0);
            StepFrames(11, 0.1f);
        }
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(started, std::vector<std::string>{"introduction_localizer"});
        handler.SkipToComplete();
        StepFrames(15, 0.1f);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(started.size(), 1u);
    }
}

// The intro jumps to its dialog before the timeline shows the figure: the dialog the intro set
// through the awakening sequence starts at once, and the figure, once shown, holds its last
// animation without playing the sequence (nor telling the dialog) again.
TEST_F(CutscenePropsTest, ARigSkippedBeforeItWakesTellsTheIntrosDialogOnce) {
    LoadProps();
    GameObject& awakening = Root("Awakening");
    awakening.SetActive(false);
    auto& handler = *awakening.GetComponent<RigAnimationEventHandler>();
    GameObject& dialogHolder = scene->CreateGameObject("Dialog");
    auto& dialog = dialogHolder.AddComponent<Dialogs::DialogController>();
    handler.dialogueController = &dialog;
    std::vector<std::string> started;
    auto handOver = dialog.OnDialogStartedOrResumed.Subscribe(
        [&](const std::function<void()>&) { started.push_back(dialog.CurrentDialogId()); });
    IAwakeningSequence& sequence = handler;
    sequence.SetDialogueId("dididod-tells-the-truth_localizer");
    sequence.SkipToComplete();
    EXPECT_EQ(started, std::vector<std::string>{"dididod-tells-the-truth_localizer"});
    awakening.SetActive(true);
    StepFrames(20, 0.1f);
    EXPECT_EQ(handler.Animation()->AnimationState().GetCurrent(0)->AnimationName(), "StandUp");
    EXPECT_EQ(started.size(), 1u);
}

}  // namespace
}  // namespace Velmora::Cutscenes
