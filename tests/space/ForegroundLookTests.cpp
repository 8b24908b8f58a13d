/*
 * Checks that placing a foreground prop picks one of its weighted looks on the placed object and
 * leaves the template untouched. The fixture builds a small space scene by hand, adds the
 * controller and steps one frame; the test then makes a template in a second scene and hands it to
 * the controller. Weights that leave a single possible look make the result certain without a
 * fixed seed.
 */
#include "engine/EngineFixture.h"

#include "space/GameObjectContentRandomizer.h"
#include "space/StellarSystemController.h"

#include "definitions/StellarObjectAmbianceDefinition.h"
#include "engine/Camera.h"
#include "engine/ContentPaths.h"
#include "engine/EngineSystems.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Tweens.h"
#include "rendering/CameraHelpers.h"
#include "ui/PostProcessingController.h"

#include <gtest/gtest.h>

#include <vector>

namespace Velmora::Space {
namespace {

// The star system placing a foreground prop draws the prop's look as it places it.
class ForegroundLookTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        Engine::Tweens::Reset();
        systems = Engine::EngineSystems::Install(loop);
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Space");
        Engine::GameObject& root = scene.CreateGameObject("SpaceScene");
        Engine::GameObject& camera = root.CreateChild("SpaceCamera");
        camera.AddComponent<Engine::Camera>().orthographic = false;
        camera.AddComponent<Rendering::PerspectiveCameraFieldMaintainer>();
        camera.AddComponent<UI::PostProcessingController>();
        // The holders are created before the controller is added, so they are all present when it
        // first runs. Keep the names as they are if the controller is to find them.
        Engine::GameObject& content = root.CreateChild("POIContentHolder");
        content.CreateChild("MiddleGroundHolder");
        content.CreateChild("MiddleGroundHolder2");
        content.CreateChild("BattleshipHolder");
        content.CreateChild("PlanetHolder").CreateChild("Planet");
        root.CreateChild("Sun");
        root.CreateChild("SunCameraAnchor");
        controller = &root.AddComponent<StellarSystemController>();
        // The controller keeps a plain pointer to a fixture member, which outlives it because
        // TearDown removes the scene first. It is set before the first frame, so the controller
        // has it from its first step.
        controller->planetTestDefinition = &planetLook;
        StepFrames(1);
    }
    void TearDown() override {
        Engine::SceneManager::Reset();
        systems.clear();
        Engine::Tweens::Reset();
        EngineFixture::TearDown();
    }

    std::vector<Engine::Subscription> systems;
    StellarObjectAmbianceDefinition planetLook;
    // Belongs to the scene's root object, so it is no longer valid once TearDown has reset
    // SceneManager.
    StellarSystemController* controller = nullptr;
};

TEST_F(ForegroundLookTest, PlacingAPropDrawsItsLook) {
    Engine::Scene& templates = Engine::SceneManager::CreateScene("Templates");
    Engine::GameObject& ship = templates.CreateGameObject("Civilian ship");
    ship.SetActive(false);
    Engine::GameObject& liveries = ship.CreateChild("Liveries");
    auto& looks = liveries.AddComponent<GameObjectContentRandomizer>();
    for (const char* name : {"Blue", "Green", "Amber"}) {
        liveries.CreateChild(name);
        // Names, children and weights must stay in the same order, since a weight belongs to the
        // look at its own index.
        looks.objectsToDisplay.push_back(name);
    }
    // The weights add up to 3 and Amber holds all of it, a share of 3 / 3 = 1, while Blue and
    // Green at 0 can never be drawn.
    looks.weights = {0.0f, 0.0f, 3.0f};

    controller->UseAsForegroundObject(&ship, true);
    Engine::GameObject* placed = controller->ForegroundObject();
    ASSERT_NE(placed, nullptr);
    // Searched for on the placed object rather than reusing `looks`, which is the template's own
    // component.
    auto* drawn = placed->GetComponentInChildren<GameObjectContentRandomizer>(true);
    ASSERT_NE(drawn, nullptr);
    ASSERT_NE(drawn->DisplayedObject(), nullptr);
    EXPECT_EQ(drawn->DisplayedObject()->Name(), "Amber");
    // A randomizer here and none on the template, checked next, shows that the draw ran on a
    // separate copy.
    EXPECT_NE(drawn->Randomizer(), nullptr);
    EXPECT_EQ(looks.Randomizer(), nullptr);  // the template keeps its looks undrawn
}

}  // namespace
}  // namespace Velmora::Space
