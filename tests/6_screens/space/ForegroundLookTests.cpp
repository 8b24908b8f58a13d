/*
 * Builds the smallest space scene a StellarSystemController can start in, hands it an inactive
 * ship template whose randomizer has three looks, and checks which look the placed ship shows. The
 * fixture wires camera, holders and sun first, then adds the controller and steps one frame, so a
 * test starts from a running controller. The check compares two randomizers: the one inside the
 * placed object, which must have drawn, and the one in the template, which must not.
 */
#include "1_foundation/engine/EngineFixture.h"

#include "6_screens/space/GameObjectContentRandomizer.h"
#include "6_screens/space/StellarSystemController.h"

#include "1_foundation/definitions/StellarObjectAmbianceDefinition.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/ui/PostProcessingController.h"
#include "5_kit/rendering/CameraHelpers.h"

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
        // The controller finds these nodes by name, so renaming one here breaks the setup and not
        // just a label.
        Engine::GameObject& content = root.CreateChild("POIContentHolder");
        content.CreateChild("MiddleGroundHolder");
        content.CreateChild("MiddleGroundHolder2");
        content.CreateChild("BattleshipHolder");
        content.CreateChild("PlanetHolder").CreateChild("Planet");
        root.CreateChild("Sun");
        root.CreateChild("SunCameraAnchor");
        controller = &root.AddComponent<StellarSystemController>();
        // There is no run to supply a planet look, so the controller points at the fixture's own
        // definition, which has to outlive it.
        controller->planetTestDefinition = &planetLook;
        StepFrames(1);
    }
    // The scene goes while the engine subscriptions and planetLook still exist; the subscriptions
    // are dropped after it.
    void TearDown() override {
        Engine::SceneManager::Reset();
        systems.clear();
        Engine::Tweens::Reset();
        EngineFixture::TearDown();
    }

    std::vector<Engine::Subscription> systems;
    StellarObjectAmbianceDefinition planetLook;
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
        looks.objectsToDisplay.push_back(name);
    }
    // Weights pair with looks by index. Only index 2 weighs anything, so the draw must give
    // "Amber" for every seed and the test needs none of its own.
    looks.weights = {0.0f, 0.0f, 3.0f};

    controller->UseAsForegroundObject(&ship, true);
    Engine::GameObject* placed = controller->ForegroundObject();
    ASSERT_NE(placed, nullptr);
    // The randomizer sits on the "Liveries" child and not on the ship itself, hence the search
    // through children.
    auto* drawn = placed->GetComponentInChildren<GameObjectContentRandomizer>(true);
    ASSERT_NE(drawn, nullptr);
    ASSERT_NE(drawn->DisplayedObject(), nullptr);
    EXPECT_EQ(drawn->DisplayedObject()->Name(), "Amber");
    EXPECT_NE(drawn->Randomizer(), nullptr);
    EXPECT_EQ(looks.Randomizer(), nullptr);  // the template keeps its looks undrawn
}

}  // namespace
}  // namespace Velmora::Space
