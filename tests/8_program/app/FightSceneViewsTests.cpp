/*
 * Plays a generated fight from the loading of its scene to its running state, and checks that the
 * screen built around it follows the rules of the game underneath. The path is the same in each
 * test: raise the run's fight event, load the scene, take the controller and its views, then step
 * frames until the state machine reports "Fight". The battlefield, the controller and the run are
 * reached through shared static accessors, so a test reads the same objects that the screen shows.
 * Input goes in through clicks and pointer moves where the player's hand is under test, and
 * through direct model calls where only the starting situation matters. Results are read from the
 * model, the widgets or a software-rendered picture.
 */
#include "1_foundation/engine/EngineFixture.h"
#include "4_game/gamestate/RunTestSupport.h"
#include "8_program/app/FightSceneFixture.h"

#include "6_screens/fight/screen/FightSceneViews.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/AnimationComponents.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/InputMapper.h"
#include "1_foundation/engine/InputScript.h"
#include "1_foundation/engine/InputScriptPlayer.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/PngFile.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/RenderComponents.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/ScreenshotCompare.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/engine/StandaloneInputModule.h"
#include "1_foundation/engine/StateMachine.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/StateMachines.h"
#include "1_foundation/engine/TextLegibility.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIComponents.h"
#include "1_foundation/tools/StellarSystemCamera.h"
#include "1_foundation/ui/EventSystemTools.h"
#include "1_foundation/ui/MouseFeedback.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HcoSquadronFactory.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/Weapon.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/FightDescriptor.h"
#include "2_rules/playerstatus/IBattleshipStateForFight.h"
#include "4_game/fight/admirals/player/IHexCellUI.h"
#include "4_game/fight/admirals/player/PlayerController.h"
#include "4_game/fight/admirals/player/Raycaster.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/DeployableSquadron.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"
#include "4_game/fight/flow/FightBuilder.h"
#include "4_game/fight/flow/FightController.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "4_game/fight/flow/IBattleshipTopViz.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/battleship/BattleshipTopViz.h"
#include "6_screens/battleship/BattleshipTopVizRig.h"
#include "6_screens/battleship/BattleshipWeaponsDoorController.h"
#include "6_screens/fight/hud/BattleshipStateUI.h"
#include "6_screens/fight/hud/DeployableCandidateUI.h"
#include "6_screens/fight/hud/DeployableCandidatesPanelUI.h"
#include "6_screens/fight/hud/DockUI.h"
#include "6_screens/fight/hud/DockUIGroup.h"
#include "6_screens/fight/hud/HudOrders.h"
#include "6_screens/fight/hud/RoomUI.h"
#include "6_screens/fight/view/BattlefieldUI.h"
#include "6_screens/fight/view/BossSuperPowerViz.h"
#include "6_screens/fight/view/EnvironmentViz.h"
#include "6_screens/fight/view/HexCellUI.h"
#include "6_screens/fight/view/HexGabaritUI.h"
#include "6_screens/fight/view/HexGridUI.h"
#include "6_screens/fight/view/SquadronReinforcementViz.h"
#include "6_screens/fight/view/WeaponViz.h"
#include "6_screens/infopanels/AuxiliarySystemsListUI.h"
#include "6_screens/infopanels/SquadronInfoUI.h"
#include "6_screens/infopanels/UnitInfoPopupUI.h"
#include "7_shell/commandcenter/CommandCenterInfoPanels.h"

#include <filesystem>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::App {
namespace {

using Testing::FightSceneViewsTest;

// Deploys a squadron by mouse clicks alone, so the whole chain is covered: dock button, hangar
// panel, card, the order to the player's controller, and the dock's own state.
TEST_F(FightSceneViewsTest,
       AGeneratedFightIsPlayedWithTheHudAndAChosenCardDeploysThroughThePlayersController) {
    // The event comes before the load because raising it makes Fight the main scene, which the
    // next assertion confirms.
    GameState::CurrentRunState()->OnFightGenerated.Raise("");
    ASSERT_EQ(GameState::MainScene(), SceneName::Fight);
    ASSERT_TRUE(Engine::SceneManager::LoadScene("scenes/Fight").Ok());

    Fight::FightController* controller = Fight::FightController::Instance();
    ASSERT_NE(controller, nullptr);
    // The views sit on the controller's own game object, so finding the controller is enough to
    // reach them.
    const FightScreen::FightSceneViews* wiring =
        controller->gameObject().GetComponent<FightScreen::FightSceneViews>();
    ASSERT_NE(wiring, nullptr) << "the fight scene gets its views as it loads";
    // Pointers are compared: the builder must work with the very hub that the views expose, as an
    // equal copy would leave the fight talking to widgets that are not on the screen.
    EXPECT_EQ(controller->Builder().GetViews().battlefieldUI, wiring->Hub());
    Engine::StateMachine* machine =
        controller->gameObject().GetComponent<Engine::StateMachineComponent>()->Machine();
    // The wait ends as soon as the state is reached. The limit of 600 frames turns a fight that
    // never starts into a failed assertion instead of an endless loop.
    for (int i = 0; i < 600 && machine->ActiveStateName() != "Fight"; ++i) StepFrames(1);
    ASSERT_EQ(machine->ActiveStateName(), "Fight");
    EXPECT_EQ(&Fight::HudOrders::Admiral(), wiring->Player())
        << "the HUD's orders go to the player's controller";

    // A left click on an empty squadron dock opens the hangar; a click on its first card deploys.
    Fight::BattleshipStateUI& hud = *wiring->Hud();
    Fight::DockUI& dockUI = *hud.SquadronsDockUIGroup().DockUIs()[0];
    // The dock has to be empty at first, otherwise the later check that it holds a deployable
    // would pass without any card being chosen.
    ASSERT_EQ(dockUI.GetDock()->CurrentDeployable(), nullptr);
    Click(CenterOf(dockUI.gameObject()));
    StepFrames(40);  // the hangar slides open before its cards take clicks
    Fight::DeployableCandidatesPanelUI& hangar = hud.SquadronCandidatesPanelUI();
    ASSERT_TRUE(hangar.ShownOrShowing()) << "the squadron hangar opens";
    // The panel remembers which dock opened it. This ties the card clicked next to the dock whose
    // state is read afterwards.
    EXPECT_EQ(hangar.AttachedDockUI(), &dockUI);
    ASSERT_FALSE(hangar.Cards().empty());
    Click(CenterOf(hangar.Cards()[0]->gameObject()));
    StepFrames(6);
    // Six frames after the click the dock is expected to be still deploying, not yet deployed, so
    // stepping many more frames before this check could break it.
    EXPECT_EQ(dockUI.GetDock()->State(), Fight::DockState::deploying)
        << "choosing the card deploys the squadron";
    EXPECT_NE(dockUI.GetDock()->CurrentDeployable(), nullptr);
    EXPECT_FALSE(hangar.ShownOrShowing());

    // The frame shows the battlefield through the fight's camera: its backdrop with the grid over it.
    Engine::RenderComponents::Register();
    // The picture has the size of the screen the HUD is laid out on, so nothing is scaled or cut
    // off before the pixels are counted.
    Engine::SoftwareRenderBackend backend(1280, 720);
    Engine::RenderPass pass(backend);
    pass.Render();
    const Engine::Image& image = backend.Target();
    // Counts the pixels that have the backdrop's colour, as a measure of how much of it stays
    // visible.
    int backdrop = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.Pixel(x, y);
            // Each channel may be off by one to allow for rounding: (12, 15, 32) counts, while
            // (13, 16, 32) does not, as its red differs by 2. The bytes are promoted to int before
            // the subtraction, so a red of 10 gives -1 and not a wrapped 255.
            if (std::abs(p[0] - 11) <= 1 && std::abs(p[1] - 16) <= 1 && std::abs(p[2] - 32) <= 1) ++backdrop;
        }
    }
    // For 1280 x 720 this is 921600 pixels, so the backdrop must cover more than 92160 and fewer
    // than 829440 of them. The upper bound multiplies before it divides, because 9 / 10 alone is
    // zero in integers.
    const int all = image.width * image.height;
    EXPECT_GT(backdrop, all / 10) << "the fight's camera draws its backdrop";
    EXPECT_LT(backdrop, all * 9 / 10) << "the grid and the HUD are drawn over it";
}

// Follows one weapon order from start to end: the area is hidden, appears on the pointed cell,
// moves with the pointer, and goes away once the target is clicked.
TEST_F(FightSceneViewsTest, TheWeaponAreaFollowsThePointerWhileThePlayerPicksAWeaponTarget) {
    GameState::CurrentRunState()->OnFightGenerated.Raise("");
    ASSERT_TRUE(Engine::SceneManager::LoadScene("scenes/Fight").Ok());
    Fight::FightController* controller = Fight::FightController::Instance();
    ASSERT_NE(controller, nullptr);
    const FightScreen::FightSceneViews& wiring =
        *controller->gameObject().GetComponent<FightScreen::FightSceneViews>();
    Engine::StateMachine* machine =
        controller->gameObject().GetComponent<Engine::StateMachineComponent>()->Machine();
    for (int i = 0; i < 600 && machine->ActiveStateName() != "Fight"; ++i) StepFrames(1);
    ASSERT_EQ(machine->ActiveStateName(), "Fight");
    ASSERT_NE(wiring.WeaponArea(), nullptr);
    ASSERT_NE(wiring.DeployArea(), nullptr);
    // This is a reference to the live widget, so each later check reads its state at that moment.
    const Fight::HexGabaritUI& area = *wiring.WeaponArea();
    EXPECT_TRUE(area.Hidden());

    // A laser on the first weapon dock, ready to fire.
    Fight::Battlefield& battlefield = *Fight::Battlefield::Instance();
    PlayerStatus::BattleshipState& ours = battlefield.PlayerBattleship()->BattleshipState();
    // The new weapon is expected at the end of the list, which is why back() fetches it on the
    // next line. Adding another weapon between the two would pick the wrong one.
    ours.AddBattleshipWeaponState("laser-mk1", -1);
    auto weapon = std::dynamic_pointer_cast<Fight::DeployableWeapon>(ours.DeployableWeapons()->back());
    auto dock = std::dynamic_pointer_cast<Fight::Dock>(ours.WeaponDocks()[0]);
    ASSERT_NE(weapon, nullptr);
    // The dock is ordered directly instead of through the hangar, since only the targeting is
    // under test here. The charge is then given at once to spare the frames of loading, and
    // CanAct() confirms the result before the dock is clicked.
    dock->StartDeploying(weapon, true, true);
    weapon->InstantCharge(1.0f);
    StepFrames(2);
    ASSERT_TRUE(dock->CanAct());
    // The button is found by the dock it shows, not by its position, so the test does not depend
    // on the buttons having the same order as the docks. It stays null when no button shows the
    // dock, which the assertion after the loop catches.
    Fight::DockUI* dockUI = nullptr;
    for (Fight::DockUI* button : wiring.Hud()->WeaponDockUIGroup().DockUIs()) {
        if (button->GetDock() == dock.get()) dockUI = button;
    }
    ASSERT_NE(dockUI, nullptr);

    // The pointer rests on the enemy's battleship, the player clicks the weapon's dock and comes back
    // to the battlefield: the impact area is laid where the pointer is and moves with it.
    auto* theirs = dynamic_cast<Fight::BattleshipStateForFight*>(battlefield.EnemyBattleship().get());
    ASSERT_NE(theirs, nullptr);
    const auto& parts = theirs->BattleshipParts();
    // Two parts are needed because the area must be seen on one cell and then on another; with a
    // single position a frozen area would pass.
    ASSERT_GE(parts.size(), 2u);
    const Fight::HexCell& first = *parts[0]->MainCell();
    const Fight::HexCell& second = *parts[1]->MainCell();
    // Turns a cell into the screen point where its widget is drawn, by way of the fight's camera.
    // The point is worked out anew at each call, and the depth is dropped because the pointer has
    // only x and y.
    const auto screenOf = [&](const Fight::HexCell& _cell) {
        const Engine::Vector3 at =
            wiring.SpaceCamera()->WorldToScreenPoint(wiring.Grid()->GetCellUIFromCell(&_cell)->Position());
        return Engine::Vector2{at.x, at.y};
    };
    Point(screenOf(first));
    StepFrames(3);
    Click(CenterOf(dockUI->gameObject()));
    StepFrames(3);
    // The state is asserted before the area is looked at, so a failure tells whether the click on
    // the dock was missed or the area failed to follow the state.
    ASSERT_EQ(wiring.Player()->State(), Fight::PlayerControllerState::WeaponTargetSelecting);
    ASSERT_FALSE(area.Hidden()) << "the impact area shows while the target is picked";
    // No pointer move is made between the click on the dock and this check, so the area has to
    // take the cell that was pointed at before the click.
    EXPECT_EQ(area.CenterCoords(), first.Coords());
    // Not being hidden does not prove that anything is drawn, so the cell widgets in use are
    // counted as well.
    EXPECT_GT(area.ActiveWidgetCount(), 0);
    EXPECT_TRUE(wiring.WeaponDestinationArea()->Hidden()) << "a laser teleports nothing";
    Point(screenOf(second));
    StepFrames(3);
    EXPECT_EQ(area.CenterCoords(), second.Coords()) << "the area follows the pointer";
    EXPECT_GT(area.ActiveWidgetCount(), 0);

    // The click on the cell gives the order and takes the area away.
    Click(screenOf(second));
    // A few frames pass first so that the click is handled before the state and the area are read.
    StepFrames(3);
    // Only leaving the target selection is required; which state the controller goes to next is
    // left open.
    EXPECT_NE(wiring.Player()->State(), Fight::PlayerControllerState::WeaponTargetSelecting);
    EXPECT_TRUE(area.Hidden());
    // The area must also give up its widgets, so that none stays lit over the grid after the
    // order.
    EXPECT_EQ(area.ActiveWidgetCount(), 0);
}

// The enemy's battleship state moves with the fight's time only through its HUD: without it the
// enemy's rooms never cool down. The fight's own widgets are handed to the fight set-up with it,
// and the battlefield's floating texts and notifications have their place, facing the fight's camera.
TEST_F(FightSceneViewsTest, TheEnemysStateAdvancesAndTheFightWidgetsAndTextsReachARunningFight) {
    GameState::CurrentRunState()->OnFightGenerated.Raise("");
    ASSERT_TRUE(Engine::SceneManager::LoadScene("scenes/Fight").Ok());
    Fight::FightController* controller = Fight::FightController::Instance();
    ASSERT_NE(controller, nullptr);
    const FightScreen::FightSceneViews* wiring =
        controller->gameObject().GetComponent<FightScreen::FightSceneViews>();
    ASSERT_NE(wiring, nullptr);
    // The views handed to the builder are compared by address with those the scene exposes. Each
    // of the three visual effects is first checked for null, because two null pointers would be
    // equal and hide a widget that was never created.
    const Fight::FightBuilder::Views& given = controller->Builder().GetViews();
    EXPECT_EQ(given.enemyBattleshipStateUI, wiring->EnemyHud());
    EXPECT_NE(given.environmentViz, nullptr);
    EXPECT_EQ(given.environmentViz, wiring->Environment());
    EXPECT_NE(given.bossSuperPowerViz, nullptr);
    EXPECT_EQ(given.bossSuperPowerViz, wiring->BossSuperPower());
    EXPECT_NE(given.squadronReinforcementViz, nullptr);
    EXPECT_EQ(given.squadronReinforcementViz, wiring->Reinforcement());

    Engine::StateMachine* machine =
        controller->gameObject().GetComponent<Engine::StateMachineComponent>()->Machine();
    for (int i = 0; i < 600 && machine->ActiveStateName() != "Fight"; ++i) StepFrames(1);
    ASSERT_EQ(machine->ActiveStateName(), "Fight");
    ASSERT_TRUE(Fight::Battlefield::HasInstance());
    const auto& enemy = Fight::Battlefield::Instance()->EnemyBattleship();
    ASSERT_NE(enemy, nullptr);
    PlayerStatus::BattleshipState& enemyState = enemy->BattleshipState();
    // Identity matters here: a HUD bound to another state object would advance that one and leave
    // the enemy's untouched.
    EXPECT_EQ(wiring->EnemyHud()->BattleshipState().get(), &enemyState)
        << "the enemy's HUD follows the enemy";
    // Guards against both HUDs being bound to one side, in which case the enemy's HUD would merely
    // repeat the player's.
    EXPECT_NE(wiring->EnemyHud()->BattleshipState().get(), wiring->Hud()->BattleshipState().get());

    const PlayerStatus::BattleshipRoom room = PlayerStatus::BattleshipRoom::Weapons;
    // A room that can hold no heat could not cool down either, so the check further on would have
    // nothing to measure.
    ASSERT_GT(enemyState.GetRoomMaxHeat(room), 0.0f);
    enemyState.AddRoomHeat(room, enemyState.GetRoomMaxHeat(room));
    // The heat is read back after the addition instead of being assumed equal to the maximum, so
    // the comparison starts from what the state really holds.
    const float heated = enemyState.GetRoomHeat(room);
    // Cooling depends on the fight's time, so the speed is set before the frames are stepped.
    Fight::Battlefield::SetNormalSpeed();
    StepFrames(30);
    // Only a drop is required, not an amount, so the cooling rate can be tuned without breaking
    // the test.
    EXPECT_LT(enemyState.GetRoomHeat(room), heated) << "the enemy's rooms cool down as the fight runs";

    EXPECT_EQ(Tools::StellarSystemCamera::Current(), wiring->SpaceCamera());
    // Both hooks are callables, so they are checked for being set before the next lines call them.
    // What they return is a separate check, as a hook may be set and still give null.
    ASSERT_TRUE(wiring->Hub()->feedback.temporaryUIElement && wiring->Hub()->feedback.notificationContainer);
    EXPECT_NE(wiring->Hub()->feedback.temporaryUIElement(), nullptr) << "floating texts have their layer";
    EXPECT_NE(wiring->Hub()->feedback.notificationContainer(), nullptr) << "notifications have their stack";
}

// Covers the link between the rules and the picture: the weapon's shot is released through its
// visual in the top view, so a weapon without a turret there would be deployed and ordered but
// never seen to fire.
TEST_F(FightSceneViewsTest, ThePlayersDeployedBattleshipWeaponFiresThroughItsVisualInTheTopView) {
    GameState::CurrentRunState()->OnFightGenerated.Raise("");
    ASSERT_TRUE(Engine::SceneManager::LoadScene("scenes/Fight").Ok());
    Fight::FightController* controller = Fight::FightController::Instance();
    ASSERT_NE(controller, nullptr);
    Engine::StateMachine* machine =
        controller->gameObject().GetComponent<Engine::StateMachineComponent>()->Machine();
    for (int i = 0; i < 600 && machine->ActiveStateName() != "Fight"; ++i) StepFrames(1);
    ASSERT_EQ(machine->ActiveStateName(), "Fight");

    // Both sides' top views come from their shipped templates, with a door for every weapon dock.
    for (Fight::IBattleshipTopViz* viz :
         {controller->Builder().PlayerBattleshipTopViz(), controller->Builder().EnemyBattleshipTopViz()}) {
        // The builder hands out only the interface. The cast proves that the real template rig
        // stands behind it, not some simpler stand-by implementation of the same interface.
        auto* rig = dynamic_cast<Fight::BattleshipTopVizRig*>(viz);
        ASSERT_NE(rig, nullptr) << "the top view is built from its template";
        ASSERT_NE(rig->TopViz(), nullptr);
        EXPECT_GT(rig->TopViz()->ModulesCount(), 0);
    }
    auto& player = *Fight::Battlefield::Instance()->PlayerBattleship();
    // The cast result is dereferenced without a check because the loop above has already asserted
    // it, and its TopViz(), for this same object.
    Fight::BattleshipTopViz& topViz =
        *dynamic_cast<Fight::BattleshipTopVizRig*>(controller->Builder().PlayerBattleshipTopViz())->TopViz();
    const auto& docks = player.BattleshipState().WeaponDocks();
    ASSERT_FALSE(docks.empty());
    // A template may have spare slots, so more slots than docks are accepted. Fewer would leave a
    // dock without a door for its weapon.
    EXPECT_GE(topViz.TotalNumberOfWeaponSlots(), static_cast<int>(docks.size()));

    // A weapon from the hangar, deployed on the first dock and ordered to fire at the enemy's side,
    // releases its shot from its turret.
    const auto dock = std::dynamic_pointer_cast<Fight::Dock>(docks[0]);
    ASSERT_NE(dock, nullptr);
    // The dock may already carry a weapon when the fight starts, and then that one is used.
    // Otherwise the hangar's first candidate is deployed by the same order the HUD gives.
    if (dock->CurrentDeployable() == nullptr) {
        ASSERT_NE(dock->Candidates(), nullptr);
        ASSERT_FALSE(dock->Candidates()->empty());
        ASSERT_TRUE(Fight::HudOrders::DeployOnDock(dock, dock->Candidates()->front()));
    }
    // The weapon is taken from the dock after the branch, so the rest of the test is the same
    // whether it was there from the start or has just been deployed.
    auto* weapon = dynamic_cast<Fight::DeployableWeapon*>(dock->CurrentDeployable());
    ASSERT_NE(weapon, nullptr);
    // The visual is looked up by the address of the weapon, so it must have been attached to this
    // very object and not to another weapon of the same kind.
    EXPECT_NE(Fight::WeaponViz::FindForWeapon(&weapon->GetWeapon()), nullptr)
        << "the weapon's door holds its visual";
    // The counter is declared before the subscription, so it is destroyed after it, and the
    // handler that holds it by reference does not outlive it. Subscribing ahead of the order to
    // fire means the first shot cannot be missed.
    int shots = 0;
    Engine::Subscription fired = weapon->GetWeapon().OnProjectileCreated.Subscribe(
        [&shots](Fight::Weapon&, const std::shared_ptr<Fight::Projectile>&) { ++shots; });
    Fight::Battlefield::SetNormalSpeed();
    // Deployment and loading both take fight time, so they are waited for one after the other
    // before the order is given.
    for (int i = 0; i < 600 && dock->State() != Fight::DockState::deployed; ++i) StepFrames(1);
    ASSERT_EQ(dock->State(), Fight::DockState::deployed);
    for (int i = 0; i < 600 && !weapon->GetWeapon().IsReadyToFire(); ++i) StepFrames(1);
    Fight::HexCell* cell = Fight::Battlefield::Instance()->GetDeployCell(PlayerStatus::Team::enemy);
    ASSERT_NE(cell, nullptr);
    weapon->StartFiringAt(*cell);
    // The shot need not leave in the frame of the order, so frames are stepped until the first one
    // is counted.
    for (int i = 0; i < 600 && shots == 0; ++i) StepFrames(1);
    EXPECT_GT(shots, 0) << "the deployed weapon fires through its visual";
}

// Each side's HUD gets an officer area of its own from the fight set-up; hovering a seated officer
// during the fight lays its ability's area over the battlefield.
TEST_F(FightSceneViewsTest, HoveringASeatedOfficerDuringTheFightShowsItsAbilitysArea) {
    // A proximity-defence officer seated in the hull room's support dock of the run's battleship.
    std::string error;
    // The officer is defined here instead of being taken from the game's data, so changes to the
    // shipped officers cannot alter what this test sees. A parse error is reported through the
    // string in the assertion below.
    const auto json = Engine::ParseJson(
        R"({"id": "test-officer-guard", "officerAbillity": 10, "lifeMax": 4})", "officer", &error);
    ASSERT_TRUE(json.has_value()) << error;
    auto definition = std::make_shared<Fight::OfficerDefinition>();
    ASSERT_TRUE(Engine::JsonRecord::FromJson(*json, *definition));
    const std::shared_ptr<PlayerStatus::BattleshipState> ours = RunState::PlayerBattleship();
    ASSERT_NE(ours, nullptr);
    // The battleship is given the shared definition before an officer state is made from it.
    ours->KeepGeneratedDefinition(definition);
    // The officer is seated at index 0, so the room needs at least one support dock. One is added
    // only when there is none, which leaves a battleship that already has docks as it is.
    if (ours->GetSupportDocksCountOfRoom(PlayerStatus::BattleshipRoom::Hull) == 0)
        ours->AddSupportDock(PlayerStatus::BattleshipRoom::Hull);
    // The officer joins the run's battleship before the fight is generated, so it is already
    // aboard when the scene builds its docks and HUD from that battleship.
    ours->AddOfficerState(*definition, false, 0, Fight::DockType::supportHull);

    GameState::CurrentRunState()->OnFightGenerated.Raise("");
    ASSERT_TRUE(Engine::SceneManager::LoadScene("scenes/Fight").Ok());
    Fight::FightController* controller = Fight::FightController::Instance();
    ASSERT_NE(controller, nullptr);
    const FightScreen::FightSceneViews& wiring =
        *controller->gameObject().GetComponent<FightScreen::FightSceneViews>();
    ASSERT_NE(wiring.OfficerArea(), nullptr);
    ASSERT_NE(wiring.EnemyOfficerArea(), nullptr);
    // With one area shared by both sides, hovering a player's officer would also show the enemy's
    // area, which is checked further on.
    EXPECT_NE(wiring.OfficerArea(), wiring.EnemyOfficerArea());
    // The builder's views keep the game object and not the component, so the addresses of the game
    // objects are compared.
    EXPECT_EQ(controller->Builder().GetViews().officerPlayerGabaritUI, &wiring.OfficerArea()->gameObject());
    EXPECT_EQ(controller->Builder().GetViews().officerEnemyGabaritUI,
              &wiring.EnemyOfficerArea()->gameObject());
    Engine::StateMachine* machine =
        controller->gameObject().GetComponent<Engine::StateMachineComponent>()->Machine();
    for (int i = 0; i < 600 && machine->ActiveStateName() != "Fight"; ++i) StepFrames(1);
    ASSERT_EQ(machine->ActiveStateName(), "Fight");
    Fight::Battlefield::SetNormalSpeed();

    // The run's battleship is still the one that fights, so the officer added last is found
    // through the pointer taken before the scene was loaded.
    auto officer = std::dynamic_pointer_cast<Fight::DeployableOfficer>(ours->DeployableOfficers()->back());
    ASSERT_NE(officer, nullptr);
    auto dock = std::dynamic_pointer_cast<Fight::Dock>(
        (*ours->GetSupportDocksOfRoom(PlayerStatus::BattleshipRoom::Hull))[0]);
    ASSERT_NE(dock, nullptr);
    // The officer may already be seated from the set-up; it is deployed by hand only if it is not,
    // so that it is not ordered into the dock twice.
    if (dock->CurrentDeployable() != officer.get()) dock->StartDeploying(officer, true, true);
    StepFrames(2);
    // The link is checked from the officer's side too, so the hover below is made on an officer
    // that knows its dock.
    ASSERT_EQ(officer->LinkedFightDock(), dock.get());
    const Fight::HexGabaritUI& area = *wiring.OfficerArea();
    EXPECT_TRUE(area.Hidden());

    // The hover is set on the model, without the pointer, so this tests how the area answers an
    // officer's state and not how the mouse finds the officer.
    officer->SetHovered(true);
    StepFrames(1);
    ASSERT_FALSE(area.Hidden()) << "the officer's area shows while it is hovered";
    // The area is centred on the player's deploy cell, wherever the pointer may be, because the
    // officer itself has no place on the grid.
    EXPECT_EQ(area.CenterCoords(),
              Fight::Battlefield::Instance()->GetDeployCell(PlayerStatus::Team::player)->Coords());
    EXPECT_GT(area.ActiveWidgetCount(), 0);
    EXPECT_TRUE(wiring.EnemyOfficerArea()->Hidden()) << "the enemy's officers are not hovered";
    officer->SetHovered(false);
    StepFrames(1);
    EXPECT_TRUE(area.Hidden());
}

// Brings an enemy squadron to a known cell, points at it, and checks the popup twice: by what it
// is linked to, and by its picture.
TEST_F(FightSceneViewsTest, HoveringAnEnemySquadronShowsItsInfoPopupBesideIt) {
    GameState::CurrentRunState()->OnFightGenerated.Raise("");
    ASSERT_TRUE(Engine::SceneManager::LoadScene("scenes/Fight").Ok());
    Fight::FightController* controller = Fight::FightController::Instance();
    ASSERT_NE(controller, nullptr);
    const FightScreen::FightSceneViews& wiring =
        *controller->gameObject().GetComponent<FightScreen::FightSceneViews>();
    Engine::StateMachine* machine =
        controller->gameObject().GetComponent<Engine::StateMachineComponent>()->Machine();
    for (int i = 0; i < 600 && machine->ActiveStateName() != "Fight"; ++i) StepFrames(1);
    ASSERT_EQ(machine->ActiveStateName(), "Fight");
    Fight::Battlefield::SetNormalSpeed();

    // An enemy fighter launched from the enemy's first squadron dock.
    auto* theirs = dynamic_cast<Fight::BattleshipStateForFight*>(
        Fight::Battlefield::Instance()->EnemyBattleship().get());
    ASSERT_NE(theirs, nullptr);
    PlayerStatus::BattleshipState& state = theirs->BattleshipState();
    ASSERT_FALSE(state.SquadronDocks().empty());
    // The squadron is added to the enemy's hangar at the end of the list, and back() then fetches
    // it as a deployable. The two lines belong together.
    state.AddSquadronState(
        *GameConfig::GetDefinition<Fight::SquadronDefinition>(DatabaseType::Squadrons, "fighter-mk1"), false,
        -1, Engine::Guid());
    auto squadron = std::dynamic_pointer_cast<Fight::DeployableSquadron>(state.DeployableSquadrons()->back());
    auto dock = std::dynamic_pointer_cast<Fight::Dock>(state.SquadronDocks()[0]);
    ASSERT_NE(squadron, nullptr);
    ASSERT_NE(dock, nullptr);
    dock->StartDeploying(squadron, true, true);
    // A launched squadron has no unit at first and may have one that stands on no cell yet. The
    // null test on the unit comes first, so MainCell() is not called without a unit.
    for (int i = 0; i < 300 && (squadron->Unit() == nullptr || squadron->Unit()->MainCell() == nullptr); ++i)
        StepFrames(1);
    ASSERT_NE(squadron->Unit(), nullptr);
    ASSERT_NE(squadron->Unit()->MainCell(), nullptr);
    // Alone on a cell in the middle of the battlefield, the fight paused.
    Fight::Battlefield& battlefield = *Fight::Battlefield::Instance();
    // Searches columns 6 to 11 and rows 3 to 7, at most 30 cells, for the first empty one. Both
    // loops test the result: if (6, 3) is taken and (6, 4) is free, the search ends there and does
    // not move on to column 7. Coordinates without a cell are skipped.
    Fight::HexCell* open = nullptr;
    for (int x = 6; x < 12 && open == nullptr; ++x) {
        for (int y = 3; y < 8 && open == nullptr; ++y) {
            Fight::HexCell* cell = battlefield.Grid().GetCellAt(Fight::Coords(x, y));
            if (cell != nullptr && cell->IsEmpty()) open = cell;
        }
    }
    ASSERT_NE(open, nullptr);
    squadron->Unit()->SetPosition(*open);
    // Pausing after the move keeps the squadron under the pointer while frames go on for the
    // interface, and keeps the battlefield still for the picture.
    Fight::Battlefield::Pause(true);
    StepFrames(2);

    // The point is taken from the unit's cell after the move; one computed earlier would point at
    // the launch cell.
    const Engine::Vector3 at = wiring.SpaceCamera()->WorldToScreenPoint(
        wiring.Grid()->GetCellUIFromCell(squadron->Unit()->MainCell())->Position());
    Point({at.x, at.y});
    StepFrames(20);
    InfoPanels::UnitInfoPopupUI* popup = nullptr;
    Engine::Scene* fightScene = controller->gameObject().GetScene();
    // The popup is searched by name under the scene's FightCanvas root, as the views are not asked
    // for it. If the scene, the canvas or the child is not there, the pointer stays null and the
    // assertion after the loop fails.
    for (std::size_t i = 0; fightScene != nullptr && i < fightScene->RootCount(); ++i) {
        Engine::GameObject* root = fightScene->GetRoot(i);
        if (root->Name() != "FightCanvas") continue;
        if (Engine::GameObject* found = root->FindChild("MovableUnitInfoPopup"))
            popup = found->GetComponent<InfoPanels::UnitInfoPopupUI>();
    }
    ASSERT_NE(popup, nullptr) << "the movable popup shows";
    EXPECT_TRUE(popup->Shown());
    EXPECT_TRUE(popup->IsLinkedTo(*squadron->Unit()));
    // The popup's squadron panel must be active before its content is read, since an inactive
    // panel could hold the right squadron without showing it.
    ASSERT_TRUE(popup->Squadron()->gameObject().ActiveSelf());
    EXPECT_EQ(popup->Squadron()->AttachedSquadron(), squadron.get());
    EXPECT_EQ(popup->Team(), PlayerStatus::Team::enemy);

    Engine::RenderComponents::Register();
    Engine::SoftwareRenderBackend backend(1280, 720);
    Engine::RenderPass pass(backend);
    pass.Render();
    // Legibility is judged from the frame's drawing data together with the finished picture, so
    // text that is drawn but hard to read against its background is found as well.
    Engine::Testing::ExpectLegibleTexts(pass.LastFrame(), backend.Target(), "FightEnemySquadronPopup");
    const std::filesystem::path reference =
        std::filesystem::path(VELMORA_TEST_DATA_DIR) / "FightEnemySquadronPopup.png";
    std::string error;
    // When references are being updated, the picture just drawn becomes the new reference and
    // nothing is compared.
    if (Engine::Testing::UpdatingReferences()) {
        ASSERT_TRUE(backend.SaveScreenshot(reference, error)) << error;
    } else {
        const auto expected = Engine::PngFile::Read(reference, error);
        ASSERT_TRUE(expected) << error;
        // The limit of 0.005 on a 1280 x 720 picture comes to 4608 of its 921600 pixels, which
        // leaves room for small drawing differences but not for a missing popup.
        const Engine::Testing::ImageDifference d = Engine::Testing::Compare(backend.Target(), *expected, 8);
        const std::filesystem::path actual = Engine::Testing::ActualPictureOf("FightEnemySquadronPopup");
        // The drawn picture is saved only when it fails, and before the expectation is evaluated,
        // so the path in the message leads to a file.
        if (!d.sameSize || d.differingShare > 0.005) backend.SaveScreenshot(actual, error);
        EXPECT_LE(d.differingShare, 0.005) << "the frame drawn is in " << actual;
    }
}

// A critical in each of the three rooms opens a line under each room's header: the player's HUD
// column grows by three lines, and the systems list at its foot (the command centre's, under the
// weapons room) with it. The player's top view then stands below the list, where it ran into the
// list's last 7 px before; with one line it stays in its place.
TEST_F(FightSceneViewsTest, ThePlayersTopViewStandsBelowTheSystemsListWithACriticalInEachRoom) {
    GameState::CurrentRunState()->OnFightGenerated.Raise("");
    ASSERT_TRUE(Engine::SceneManager::LoadScene("scenes/Fight").Ok());
    Fight::FightController* controller = Fight::FightController::Instance();
    ASSERT_NE(controller, nullptr);
    Engine::StateMachine* machine =
        controller->gameObject().GetComponent<Engine::StateMachineComponent>()->Machine();
    for (int i = 0; i < 600 && machine->ActiveStateName() != "Fight"; ++i) StepFrames(1);
    ASSERT_EQ(machine->ActiveStateName(), "Fight");
    const FightScreen::FightSceneViews& wiring =
        *controller->gameObject().GetComponent<FightScreen::FightSceneViews>();
    ASSERT_NE(wiring.Hud(), nullptr);
    auto* rig = dynamic_cast<Fight::BattleshipTopVizRig*>(controller->Builder().PlayerBattleshipTopViz());
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(rig->TopViz(), nullptr);
    // The top view's top edge, from the screen's top (world points are screen pixels from the
    // bottom on the 1280 x 720 screen).
    const auto topViewTop = [&] {
        // The highest of the four corners is taken, so the result does not depend on their order.
        // A top edge at y 500 from the bottom gives 220 from the top.
        std::array<Engine::Vector3, 4> corners;
        Widgets::WidgetKit::RectOf(rig->TopViz()->gameObject()).GetWorldCorners(corners);
        float top = corners[0].y;
        for (const Engine::Vector3& corner : corners) top = std::max(top, corner.y);
        return 720.0f - top;
    };
    // The list's bottom edge as the command centre places it, from the screen's top: its corner
    // under the rooms, moved down by the critical lines, then its height.
    Engine::GameObject& scratch = Engine::SceneManager::CreateScene("ListScratch").CreateGameObject("Hud");
    // The list is built in a scratch scene only to measure its height, so the fight's own HUD is
    // not changed. Its parent needs a rect transform for the list to be laid out in.
    scratch.UseTransform<Engine::RectTransform>();
    const float listHeight =
        Widgets::WidgetKit::RectOf(
            InfoPanels::AuxiliarySystemsListUI::Create(
                scratch, "Systems", CommandCenter::CommandCenterInfoPanels::AUXILIARY_SLOTS)
                .gameObject())
            .SizeDelta()
            .y;
    ASSERT_GT(listHeight, 0.0f);
    // The corner's y is negative below the screen's top, hence the minus. A corner at -300 with 60
    // of critical lines and a height of 100 would put the bottom edge at 460. It is a lambda
    // because the height of the lines changes during the test.
    const auto listBottom = [&] {
        return -CommandCenter::CommandCenterInfoPanels::LIST_FIGHT_CORNER.y +
               wiring.Hud()->CriticalLinesHeight() + listHeight;
    };
    // Measured before any critical, as the position that one line must leave unchanged.
    const float restingTop = topViewTop();
    ASSERT_GT(restingTop, listBottom()) << "with no critical the top view is clear of the list";

    auto* ours = dynamic_cast<Fight::BattleshipStateForFight*>(
        Fight::Battlefield::Instance()->PlayerBattleship().get());
    ASSERT_NE(ours, nullptr);
    using PlayerStatus::BattleshipRoom;
    ours->AddCriticalEffect(BattleshipRoom::Hull, Fight::CriticalEffectType::fire);
    // The effect is put in the state directly, so the room's listeners are notified afterwards;
    // notified earlier, they would read the room without it.
    ours->BattleshipState().NotifyRoomStateChange(BattleshipRoom::Hull);
    StepFrames(3);
    EXPECT_FLOAT_EQ(topViewTop(), restingTop) << "one line leaves the top view in its place";

    // The hull keeps its critical from the step above, so these two rooms bring the total to three
    // lines.
    for (const BattleshipRoom room : {BattleshipRoom::Squadrons, BattleshipRoom::Weapons}) {
        ours->AddCriticalEffect(room, Fight::CriticalEffectType::fire);
        ours->BattleshipState().NotifyRoomStateChange(room);
    }
    StepFrames(3);
    // The exact height is asserted first: if the lines had not opened, the list would not have
    // moved and the check below would prove nothing.
    ASSERT_FLOAT_EQ(wiring.Hud()->CriticalLinesHeight(), 3.0f * Fight::RoomUI::CRITICALS_LINE_HEIGHT);
    // Both values count from the screen's top, so the larger one is lower. At least 4 pixels must
    // remain between the list and the top view.
    EXPECT_GE(topViewTop(), listBottom() + 4.0f)
        << "the list ends at " << listBottom() << ", the top view starts at " << topViewTop();
    std::array<Engine::Vector3, 4> corners;
    Widgets::WidgetKit::RectOf(rig->TopViz()->gameObject()).GetWorldCorners(corners);
    // World corners count from the screen's bottom, so a negative y would mean that making room
    // for the list had pushed the top view off the screen.
    EXPECT_GE(std::min(corners[0].y, corners[1].y), 0.0f) << "the top view stays on the screen";
}

}  // namespace
}  // namespace Velmora::App
