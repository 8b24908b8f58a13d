/*
 * Checks how the bridge's lights follow the sun, the darkened glass and the broken state. The
 * fixture builds a space scene with a sun and a camera, a light rig under a controller, and one
 * figure handed over through a small roster. Tests move the sun or set the controller's values,
 * have it refresh or apply an ambiance, and read the lights and the figure's rim. Colour blends
 * and the alarm run on tweens, so they need stepped frames, whereas a refresh takes effect at
 * once. Shared engine state is reset around each test, since tweens, shaders and time scale
 * outlive a scene.
 */
#include "1_foundation/engine/EngineFixture.h"

#include "1_foundation/definitions/SunAmbianceDefinition.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/ChildLookup.h"
#include "1_foundation/engine/ComputeShader.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SkeletalAnimation.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "5_kit/rendering/DiffuseLights.h"
#include "5_kit/rendering/FakeLight.h"
#include "5_kit/rendering/RimDirectionMapKernel.h"
#include "5_kit/rendering/RimGenerator.h"
#include "5_kit/rendering/RimLights.h"
#include "6_screens/space/StellarAmbianceManager.h"
#include "6_screens/space/StellarObjectViz.h"
#include "7_shell/commandcenter/CommandCenterLightsController.h"
#include "7_shell/commandcenter/CommandCenterView.h"
#include "7_shell/commandcenter/ILitCharacters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora::Space {
namespace {

// One figure on the bridge: a skeleton object with its diffuse and rim lights.
SunAmbianceDefinition SunOfHalo(float _r, float _g, float _b) {
    // Goes through the JSON reader, as a content record would, with just the fields these tests
    // need. Alpha is fixed at 1, so the colours can be compared whole.
    SunAmbianceDefinition sun;
    const Engine::Json json = {{"id", "sun"},
                               {"tags", Engine::Json::array()},
                               {"sunHaloColor", {{"r", _r}, {"g", _g}, {"b", _b}, {"a", 1}}}};
    Engine::JsonRecord::FromJson(json, sun);
    return sun;
}

// Lets a test fill the list of figures by hand. It does not own them, and the index is not
// checked, so it must stay below the count. Changing the list tells nobody; a test raises the
// removal event itself.
class OneFigureRoster : public ILitCharacters {
public:
    std::vector<Engine::GameObject*> figures;
    std::size_t LitCharacterCount() const override { return figures.size(); }
    Engine::GameObject* LitCharacterAt(std::size_t _index) const override { return figures[_index]; }
};

class BridgeLightsTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Tweens::Reset();
        // The returned subscriptions tie the engine's systems to the loop, and are kept until
        // TearDown clears them.
        systems = Engine::EngineSystems::Install(loop);
        Engine::Device::SetScreenSize(1280, 720);
        scene = &Engine::SceneManager::CreateScene("Bridge");
        // The space camera sees 17.78 x 10 units around the origin.
        Engine::GameObject& cameraObject = scene->CreateGameObject("SpaceCamera");
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->orthographic = true;
        // This is half the visible height: 5 gives 10 units, and the 1280 by 720 screen makes the
        // width 10 * 16 / 9 = 17.78.
        camera->orthographicSize = 5.0f;
        camera->transform().SetPosition({0, 0, -10});
        Engine::GameObject& space = scene->CreateGameObject("Space");
        // Kept inactive while it is put together, so the manager becomes active with its sun child
        // already there.
        space.SetActive(false);
        space.CreateChild("Sun").AddComponent<StellarObjectViz>().isSun = true;
        manager = &space.AddComponent<StellarAmbianceManager>();
        space.SetActive(true);

        Engine::GameObject& bridge = scene->CreateGameObject("BridgeLights");
        // The same order matters more here: the lights, the manager, the camera and the rim
        // generator are all in place before the controller is switched on.
        bridge.SetActive(false);
        Engine::GameObject& lights = bridge.CreateChild("Lights");
        for (const char* name : {"SunRimLight", "SunDiffuseLight", "InteriorLight", "InteriorLightForWall",
                                 "RightPodScreenLight", "WallInDiffuseLight", "CentralPodLight"})
            lights.CreateChild(name).AddComponent<Rendering::FakeLight>();
        // This light sits one level deeper than the others, so its path needs the extra name in
        // between.
        lights.CreateChild("OtherPodLights").CreateChild("LeftPod").AddComponent<Rendering::FakeLight>();
        controller = &bridge.AddComponent<CommandCenterLightsController>();
        controller->ambianceManager = Engine::ObjectHandle<StellarAmbianceManager>(manager);
        controller->spaceReferenceCamera = Engine::ObjectHandle<Engine::Camera>(camera);
        // The floor of the rim's strength: with no sun on screen the rim keeps 0.3 of its light,
        // and the covered share scales the other 0.7.
        controller->minRimIntensityMultiplier = 0.3f;
        Rendering::RimDirectionMapKernel::Register();
        rimGenerator = &scene->CreateGameObject("BridgeRimGenerator").AddComponent<Rendering::RimGenerator>();
        controller->charactersRimGenerator = Engine::ObjectHandle<Rendering::RimGenerator>(rimGenerator);
        bridge.SetActive(true);

        Engine::GameObject& figure = scene->CreateGameObject("Figure");
        // The lights sit on a child of the figure, while the roster hands over the parent, so the
        // controller has to search below it.
        Engine::GameObject& rig = figure.CreateChild("Rig");
        rig.AddComponent<Engine::SkeletalAnimation>();
        rig.AddComponent<Rendering::DiffuseLights>();
        rig.AddComponent<Engine::VectorShapeRenderer>();
        rim = &rig.AddComponent<Rendering::RimLights>();
        roster.figures.push_back(&figure);
        controller->SetCharacters(&roster);
        sun = SunOfHalo(1.0f, 0.5f, 0.25f);
        // With true the colours are set at once, which lets tests read them without stepping a
        // frame; false starts a blend over time.
        controller->ApplyStellarLightAmbiance(nullptr, &sun, true);
    }
    void TearDown() override {
        Engine::SceneManager::Reset();
        Rendering::RimGenerator::ResetShared();
        Engine::ComputeShaders::Reset();
        systems.clear();
        Engine::Tweens::Reset();
        // The alarm test stops time, and the scale is global, so without this a later test would
        // start paused.
        Engine::Time::SetTimeScale(1.0f);
        EngineFixture::TearDown();
    }
    Rendering::FakeLight& Light(const char* _name) {
        // Names are paths below the holder, so a nested light can be reached with a slash in the
        // name.
        return *Engine::FindByChildPath(controller->gameObject(), std::string("Lights/") + _name)
                    ->GetComponent<Rendering::FakeLight>();
    }
    // The sun's body as a box of `_size` at `_at`.
    void PlaceSun(Engine::Vector3 _at, Engine::Vector3 _size) {
        // Moves and scales the drawn body, not the sun's object, since it is the body's extent on
        // the screen that the tests vary.
        Engine::VectorShapeRenderer* body = manager->Sun()->StellarObjectRenderer();
        body->transform().SetPosition(_at);
        body->transform().SetLocalScale(_size);
    }

    std::vector<Engine::Subscription> systems;
    Engine::Scene* scene = nullptr;
    Engine::Camera* camera = nullptr;
    StellarAmbianceManager* manager = nullptr;
    CommandCenterLightsController* controller = nullptr;
    Rendering::RimLights* rim = nullptr;
    Rendering::RimGenerator* rimGenerator = nullptr;
    // The controller is given the addresses of the roster and the sun, so both are members and
    // outlive the scene, which TearDown resets first.
    OneFigureRoster roster;
    SunAmbianceDefinition sun;
};

TEST_F(BridgeLightsTest, SunCoverageAndGlassDarkeningSetTheMultipliers) {
    // The field k is how strongly the sun fills the view. In these cases it is twice the covered
    // share of the screen: a quarter gives 0.5 and a half gives 1.
    struct CoverageCase {
        const char* what;
        Engine::Vector3 sunAt;
        Engine::Vector3 sunSize;
        float darkening;
        float k;
    };
    // The camera's full width. In the third case a sun this wide is centred on the right edge at
    // 8.89, so it spans 0 to 17.78 and half the screen is covered.
    const float w = 160.0f / 9.0f;
    const CoverageCase cases[] = {
        {"a quarter of the screen", {0, 0, 0}, {w * 0.5f, 5.0f, 1.0f}, 0.0f, 0.5f},
        {"the sun off screen", {100, 0, 0}, {1, 1, 1}, 0.0f, 0.0f},
        {"half of a full-screen sun off its right edge", {w * 0.5f, 0, 0}, {w, 10.0f, 1.0f}, 0.0f, 1.0f},
        {"a dark glass over a quarter-screen sun", {0, 0, 0}, {w * 0.5f, 5.0f, 1.0f}, 1.0f, 0.5f},
    };
    for (const CoverageCase& c : cases) {
        SCOPED_TRACE(c.what);
        PlaceSun(c.sunAt, c.sunSize);
        controller->darkeningRatio = c.darkening;
        // The new position and ratio have no effect on the lights until this call, as no frames
        // are stepped here.
        controller->RefreshLights();
        const float light = 1.0f - c.darkening;
        EXPECT_NEAR(Light("InteriorLight").IntensityMultiplier(), 1.0f - c.k, 1e-4f);
        EXPECT_NEAR(Light("InteriorLightForWall").IntensityMultiplier(), 1.0f - c.k, 1e-4f);
        EXPECT_FLOAT_EQ(Light("SunDiffuseLight").IntensityMultiplier(), light);
        EXPECT_FLOAT_EQ(Light("WallInDiffuseLight").IntensityMultiplier(), light);
        EXPECT_FLOAT_EQ(Light("CentralPodLight").IntensityMultiplier(), c.darkening);
        // Traced through the cases: a quarter gives 0.3 + 0.7 * 0.5 = 0.65, no sun gives 0.3, a
        // half gives 1, and the dark glass gives 0 whatever the coverage.
        EXPECT_NEAR(rim->rimIntensityMultiplier, light * (0.3f + 0.7f * c.k), 1e-4f);
    }
}

TEST_F(BridgeLightsTest, TheFiguresGetTheBridgeLightsAndTheSunColours) {
    Rendering::DiffuseLights* diffuse = roster.figures[0]->GetComponentInChildren<Rendering::DiffuseLights>();
    std::vector<std::string> listed;
    for (const auto& handle : diffuse->ListedLights()) listed.push_back(handle->gameObject().Name());
    // The comparison covers the order as well as the names, so the wall lights being absent is
    // part of the rule.
    EXPECT_EQ(listed, (std::vector<std::string>{"InteriorLight", "RightPodScreenLight", "SunDiffuseLight",
                                                "CentralPodLight"}));
    ASSERT_EQ(rim->ListedLights().size(), 1u);
    EXPECT_EQ(controller->CharactersRims().size(), 1u);
    // The figure's rim is drawn by the bridge's rim generator until the figure leaves.
    EXPECT_EQ(rimGenerator->RimLightsObjectCount(), 1u);
    EXPECT_EQ(Light("SunDiffuseLight").color, (Engine::Color{1.0f, 0.5f, 0.25f, 1.0f}));
    // The figure is still in the roster's list at this point, so the release must come from the
    // event and not from a changed count.
    roster.OnLitCharacterRemoved.Raise(roster.figures[0]);
    EXPECT_EQ(rimGenerator->RimLightsObjectCount(), 0u);
    EXPECT_TRUE(controller->CharactersRims().empty());

    // A second blend starts from the colours reached by the first.
    sun = SunOfHalo(0.0f, 0.0f, 1.0f);
    controller->ApplyStellarLightAmbiance(nullptr, &sun, false);
    // About one second at 60 frames per second, which lands inside the blend, so its colour is
    // neither end.
    StepFrames(60);
    const Engine::Color halfway = Light("SunDiffuseLight").color;
    EXPECT_GT(halfway.b, 0.0f);
    EXPECT_LT(halfway.b, 1.0f);
    const SunAmbianceDefinition white = SunOfHalo(1.0f, 1.0f, 1.0f);
    controller->ApplyStellarLightAmbiance(nullptr, &white, false);
    StepFrames(1);
    // One frame into the second blend the colour has hardly moved. A blend that began again from
    // the first sun's colour or jumped to white would miss this narrow range.
    EXPECT_NEAR(Light("SunDiffuseLight").color.b, halfway.b, 0.05f);
    StepFrames(130);
    EXPECT_EQ(Light("SunDiffuseLight").color, (Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
}

TEST_F(BridgeLightsTest, TheBrokenBridgePulsesOneAlarmOnUnscaledTime) {
    // Counted before the alarm, so sequences already running do not matter and just the added one
    // is checked.
    const int before = Engine::Tweens::LiveSequenceCount();
    controller->ApplyBrokenLight(nullptr);
    controller->ApplyBrokenLight(nullptr);
    EXPECT_EQ(Engine::Tweens::LiveSequenceCount(), before + 1) << "a second call replaces the alarm";
    EXPECT_TRUE(controller->Broken());
    EXPECT_EQ(controller->darkeningRatio, 1.0f);
    EXPECT_EQ(Light("CentralPodLight").color, (Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(Light("InteriorLight").intensity, 0.0f);
    EXPECT_EQ(Engine::FindByChildPath(controller->gameObject(), "Lights/OtherPodLights/LeftPod")
                  ->GetComponent<Rendering::FakeLight>()
                  ->intensity,
              0.0f);

    // With game time stopped, a tween on scaled time would stay at its start; the intensity rising
    // near 1 shows the alarm uses unscaled time.
    Engine::Time::SetTimeScale(0.0f);
    StepFrames(23);  // ~0.38 s into the rise, the game paused
    EXPECT_NEAR(Light("CentralPodLight").intensity, 1.0f, 0.1f);
    // On a whole bridge the pod light's multiplier equals the darkening ratio, so 0 would put the
    // light out. While broken, the refresh must leave it at 1.
    controller->darkeningRatio = 0.0f;
    controller->RefreshLights();
    EXPECT_EQ(Light("CentralPodLight").IntensityMultiplier(), 1.0f)
        << "the alarm keeps the pod light's multiplier";
}

// The command centre turns the lights held under "Lights" off and on again through its view; the
// controller that holds them keeps running either way.
TEST_F(BridgeLightsTest, TheCommandCentreTurnsTheBridgeLightsOffAndOn) {
    Engine::GameObject* holder = Engine::FindByChildPath(controller->gameObject(), "Lights");
    ASSERT_NE(holder, nullptr);
    // Called on the class, with no view object in this scene, so the switch has to reach the
    // controller without one.
    CommandCenter::CommandCenterView::ChangeLightSettings(false);
    EXPECT_FALSE(holder->ActiveSelf());
    EXPECT_FALSE(controller->LightsActive());
    EXPECT_TRUE(controller->gameObject().ActiveSelf());
    CommandCenter::CommandCenterView::ChangeLightSettings(true);
    EXPECT_TRUE(holder->ActiveSelf());
    EXPECT_TRUE(controller->LightsActive());
}

// Without a "Lights" holder the controller's own object stands for it: turning the lights off
// leaves it running.
TEST_F(BridgeLightsTest, LightsWithoutTheirHolderAreLeftAlone) {
    // Made active from the start with no child lights and no references set, so the call must also
    // cope with a controller that has nothing to switch.
    Engine::GameObject& bare = scene->CreateGameObject("BareLights");
    auto& lights = bare.AddComponent<CommandCenterLightsController>();
    lights.SetLightsActive(false);
    EXPECT_TRUE(bare.ActiveSelf());
}

}  // namespace
}  // namespace Velmora::Space
