#include "7_shell/commandcenter/HubTestSupport.h"

#include "1_foundation/definitions/BattleshipCosmeticsDefinition.h"
#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/DialogDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/engine/AnimationComponents.h"
#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/RenderFrame.h"
#include "1_foundation/engine/RenderGeometry.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/UIComponents.h"
#include "1_foundation/ui/PostProcessingController.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "5_kit/behaviours/SceneBehaviours.h"
#include "5_kit/rendering/CameraHelpers.h"
#include "6_screens/battleship/BattleshipTopViz.h"
#include "6_screens/battleship/BattleshipTopVizRig.h"
#include "6_screens/battleship/DyingExplosionController.h"
#include "6_screens/battleship/FinalDeathExplosion.h"
#include "6_screens/battleship/RunningDialogProbe.h"
#include "6_screens/space/IStellarSystem.h"
#include "6_screens/space/SpaceSceneProps.h"
#include "6_screens/space/StellarSystemController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <optional>

namespace Velmora::CommandCenter {
namespace {

// The space scene's parts the controller finds by name, over a new run of the shipped content:
// its props come from the shipped templates.
class SpacePropsHubTest : public Testing::HubRunFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        StartRun();
        Engine::AnimationComponents::Register();
        Space::StellarSystemController::Register();
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Space");
        Engine::GameObject& root = scene.CreateGameObject("SpaceScene");
        root.transform().SetPosition({0.0f, 100000.0f, 0.0f});
        Engine::GameObject& camera = root.CreateChild("SpaceCamera");
        camera.AddComponent<Engine::Camera>().orthographic = false;
        camera.AddComponent<Rendering::PerspectiveCameraFieldMaintainer>();
        camera.AddComponent<UI::PostProcessingController>();
        Engine::GameObject& content = root.CreateChild("POIContentHolder");
        content.CreateChild("MiddleGroundHolder");
        content.CreateChild("MiddleGroundHolder2");
        content.CreateChild("BattleshipHolder");
        content.CreateChild("PlanetHolder").CreateChild("Planet");
        root.CreateChild("Sun");
        root.CreateChild("SunCameraAnchor").transform().SetLocalPosition({0.0f, 60.0f, -1100.0f});
        root.CreateChild("SunFolderOpening").transform().SetLocalPosition({0.0f, 0.0f, -600.0f});
        root.CreateChild("IntoSunFolder").transform().SetLocalPosition({0.0f, 0.0f, -40.0f});
        controller = &root.AddComponent<Space::StellarSystemController>();
        StepFrames(2);
    }
    void TearDown() override {
        Fight::RunningDialogProbe::Reset();
        EndRun();
        EngineFixture::TearDown();
    }
    // How many of the space camera's draws come from `_object` or its children.
    int DrawsUnder(const Engine::GameObject& _object) {
        Engine::RenderFrame frame;
        frame.width = 1280;
        frame.height = 720;
        Engine::RenderGeometry geometry(frame);
        Engine::Camera* camera = controller->SystemCamera();
        if (camera == nullptr) return 0;
        Engine::RenderPass::DrawCamera(*camera, frame, geometry);
        int count = 0;
        for (const Engine::RenderCommand& command : frame.commands) {
            if (command.graphic == nullptr) continue;
            const Engine::GameObject& owner = command.graphic->gameObject();
            if (&owner == &_object || owner.IsChildOf(_object)) ++count;
        }
        return count;
    }
    template <class Until>
    std::optional<double> StepUntil(Until&& _until, float _seconds) {
        const double start = Engine::Time::TimeSinceStart();
        while (Engine::Time::TimeSinceStart() - start < _seconds) {
            StepFrames(1, 0.02f);
            if (_until()) return Engine::Time::TimeSinceStart() - start;
        }
        return std::nullopt;
    }

    Space::StellarSystemController* controller = nullptr;
};

// The folder and the shuttle come from their templates; "folderOpen" powers the folder up (slowly,
// the profile's first) and goes on at its end, with no assertion.
TEST_F(SpacePropsHubTest, TheFolderFromItsTemplatePowersUpAndTheDialogGoesOnAtItsEnd) {
    Space::FolderViz* folder = controller->Folder();
    ASSERT_NE(folder, nullptr);
    EXPECT_FALSE(folder->gameObject().ActiveSelf());
    ASSERT_NE(controller->Shuttle(), nullptr);
    EXPECT_FALSE(controller->Shuttle()->gameObject().ActiveSelf());
    EXPECT_EQ(folder->gameObject().Layer(), Space::StellarSystemController::SPACE_LAYER);
    int done = 0;
    controller->FolderOpen([&] { ++done; });
    EXPECT_TRUE(folder->gameObject().ActiveSelf());
    EXPECT_EQ(done, 0);
    const auto opened = StepUntil([&] { return done > 0; }, 5.0f);
    ASSERT_TRUE(opened.has_value());
    EXPECT_NEAR(*opened, 3.0, 0.1);
    EXPECT_TRUE(game.Profile().HasSeenFolderAnimation());
}

// A foreground battleship shows as a top view its dialog can destroy: the wreck goes at the blow,
// the dialog goes on at the main blow, the blast clears itself.
TEST_F(SpacePropsHubTest, AForegroundBattleshipBlowsUpForTheDialog) {
    bool shown = false;
    controller->FadeInObject("fg", "foreground-battleship-pirate", [&] { shown = true; });
    StepFrames(2);
    ASSERT_TRUE(shown);
    Fight::BattleshipTopViz* viz = controller->BattleshipVisual();
    ASSERT_NE(viz, nullptr);
    Engine::GameObject* wreck = &viz->gameObject();
    bool done = false;
    controller->DestroyBattleship([&] { done = true; });
    Engine::GameObject* holder = controller->POIBattleshipHolder();
    Fight::FinalDeathExplosion* blast = holder->GetComponentInChildren<Fight::FinalDeathExplosion>(true);
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->gameObject().Layer(), Space::StellarSystemController::SPACE_LAYER);
    const auto gone = StepUntil([&] { return !wreck->ActiveSelf(); }, 2.0f);
    ASSERT_TRUE(gone.has_value());
    EXPECT_NEAR(*gone, 0.6, 0.05);
    EXPECT_FALSE(done);
    const auto blown = StepUntil([&] { return done; }, 2.0f);
    ASSERT_TRUE(blown.has_value());
    StepFrames(80, 0.02f);
    EXPECT_EQ(holder->GetComponentInChildren<Fight::FinalDeathExplosion>(true), nullptr);
}

// At a victory the fight hands the defeated enemy's own rig to the star system: moved out of the
// fight's interface, not copied nor damaged again, on the space layer and drawn by the space
// camera at a foreground ship's size. Acknowledged during the boss's dialog, the wreck breaks there
// module by module with its death animation, and the dialog's final blast plays beside it.
TEST_F(SpacePropsHubTest, AWonFightsEnemyRigBreaksAndBlowsUpInFrontOfThePoint) {
    // The fight's rig and its blast are interface images.
    Engine::UIComponents::Register();
    Fight::FightSideFactory::Register();
    const auto* cosmetics = GameConfig::GetDefinition<Fight::BattleshipCosmeticsDefinition>(
        DatabaseType::BattleshipCosmetics, "church-flagship");
    ASSERT_NE(cosmetics, nullptr);
    ASSERT_NE(cosmetics->ShipPrefabDefinition(), nullptr);
    Engine::GameObject* source = cosmetics->ShipPrefabDefinition()->GetPrefabSync();
    ASSERT_NE(source, nullptr);
    // The rig as the fight builds it, under an anchor of the fight's interface canvas.
    Engine::Scene& fightScene = Engine::SceneManager::CreateScene("Fight");
    Engine::GameObject& fightCanvas = fightScene.CreateGameObject("FightCanvas");
    fightCanvas.UseTransform<Engine::RectTransform>();
    fightCanvas.AddComponent<Engine::Canvas>();
    Engine::GameObject& anchor = fightCanvas.CreateChild("EnemyTopViewAnchor");
    anchor.UseTransform<Engine::RectTransform>();
    anchor.transform().SetLocalScale({0.6f, 0.6f, 1.0f});
    Engine::GameObject& rigObject = Engine::EngineObject::Instantiate(*source, &anchor);
    rigObject.SetActive(true);
    auto* rig = rigObject.GetComponentInChildren<Fight::BattleshipTopVizRig>(true);
    ASSERT_NE(rig, nullptr);
    GameState::CurrentRunState()->SetBattleShip("player-empire", {});
    ASSERT_NE(RunState::PlayerBattleship(), nullptr);
    rig->Init(*RunState::PlayerBattleship(), *cosmetics);
    Fight::BattleshipTopViz* viz = rig->TopViz();
    ASSERT_NE(viz, nullptr);
    viz->DestroyNextModules(1, false);  // a hull bar lost during the fight
    StepFrames(1);
    ASSERT_EQ(viz->BrokenModulesCount(), 1);

    // The camera's first move to the point ends (its content swap would empty the holder).
    StepFrames(300, 0.02f);
    // The holder as the command centre's scene has it: on the space layer, before the camera.
    Engine::GameObject* holder = controller->POIBattleshipHolder();
    ASSERT_NE(holder, nullptr);
    holder->SetLayer(Space::StellarSystemController::SPACE_LAYER);
    holder->transform().SetLocalPosition({60.0f, -60.0f, 240.0f});
    Space::IStellarSystem& system = *controller;
    system.HideFrontObject();
    system.UseAsForegroundObject(*rig);
    EXPECT_TRUE(holder->ActiveSelf());
    EXPECT_EQ(controller->ForegroundObject(), &rigObject) << "the rig itself, not a copy";
    EXPECT_EQ(controller->BattleshipVisual(), viz);
    EXPECT_TRUE(rigObject.IsChildOf(*holder));
    EXPECT_EQ(anchor.ChildCount(), 0u) << "gone from the fight's interface";
    EXPECT_EQ(viz->BrokenModulesCount(), 1) << "no damage added";
    ASSERT_GT(rigObject.ChildCount(), 0u);
    EXPECT_EQ(rigObject.GetChild(0)->Layer(), Space::StellarSystemController::SPACE_LAYER);
    const Engine::Vector3 scale = rigObject.transform().LossyScale();
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&rigObject.transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_NEAR(rect->SizeDelta().x * scale.x, Space::StellarSystemController::FOREGROUND_BATTLESHIP_LENGTH,
                0.01f)
        << "a foreground ship's length";
    EXPECT_GT(DrawsUnder(rigObject), 0) << "the space camera draws it";
    // Behind the glass the ship sways idly about its place, a few degrees at most.
    Engine::GameObject* rigCanvas = rigObject.Parent();
    ASSERT_NE(rigCanvas, nullptr);
    ASSERT_NE(rigCanvas->GetComponent<InfoPanels::BattleShipIdleState>(), nullptr);
    float widest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        StepFrames(1, 0.02f);
        widest = std::max(widest, Engine::Quaternion::Angle(rigCanvas->transform().LocalRotation(),
                                                            Engine::Quaternion::Identity()));
    }
    EXPECT_GT(widest, 1.0f);
    EXPECT_LT(widest, 6.0f);

    // The victory acknowledged while the boss's dialog runs.
    auto dialog = std::make_shared<Dialogs::DialogDefinition>();
    const std::vector<Tools::Tag> tags{Tools::Tag("boss")};
    dialog->GenericDefinition::Init("boss-dialog", std::span<const Tools::Tag>(tags));
    Fight::RunningDialogProbe::Set([dialog] { return dialog.get(); });
    rig->Die();
    ASSERT_NE(viz->Animator(), nullptr);
    EXPECT_TRUE(viz->Animator()->Enabled()) << "the death animation plays behind the glass";
    StepUntil([&] { return viz->IntactModulesCount() == 0; }, 12.0f);
    EXPECT_EQ(viz->IntactModulesCount(), 0);
    auto* sounds = rigObject.GetComponent<Fight::DyingExplosionController>();
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(sounds->Explosions(), 3) << "the death animation's blasts";

    bool done = false;
    controller->DestroyBattleship([&] { done = true; });
    Fight::FinalDeathExplosion* blast = holder->GetComponentInChildren<Fight::FinalDeathExplosion>(true);
    ASSERT_NE(blast, nullptr);
    EXPECT_FALSE(blast->gameObject().IsChildOf(rigObject)) << "the blast outlives the wreck";
    StepFrames(1, 0.02f);
    EXPECT_GT(DrawsUnder(blast->gameObject()), 0) << "the blast is drawn behind the glass";
    const auto gone = StepUntil([&] { return !rigObject.ActiveSelf(); }, 2.0f);
    ASSERT_TRUE(gone.has_value());
    const auto blown = StepUntil([&] { return done; }, 2.0f);
    ASSERT_TRUE(blown.has_value());
    StepFrames(80, 0.02f);
    EXPECT_EQ(holder->GetComponentInChildren<Fight::FinalDeathExplosion>(true), nullptr);

    // The next point's content replaces the wreck.
    controller->UseAsForegroundObject(nullptr, true);
    StepFrames(1);
    EXPECT_EQ(holder->ChildCount(), 0u);
    EXPECT_EQ(controller->BattleshipVisual(), nullptr);
}

}  // namespace
}  // namespace Velmora::CommandCenter
