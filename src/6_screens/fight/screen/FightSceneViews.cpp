#include "6_screens/fight/screen/FightSceneViews.h"

#include "6_screens/fight/screen/FightPadInput.h"
#include "6_screens/fight/screen/FightScreenLayout.h"
#include "6_screens/fight/screen/FightSpeedControls.h"

#include "1_foundation/definitions/FightDefinition.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/CanvasScaler.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/GraphicRaycaster.h"
#include "1_foundation/engine/PhysicsRaycaster.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/StateMachineGraph.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/tools/StellarSystemCamera.h"
#include "1_foundation/ui/ConfinedMode.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "4_game/fight/admirals/player/FightSpeedController.h"
#include "4_game/fight/admirals/player/PauseHint.h"
#include "4_game/fight/admirals/player/PlayerController.h"
#include "4_game/fight/admirals/player/Raycaster.h"
#include "4_game/fight/flow/FightController.h"
#include "4_game/fight/flow/IBattleshipTopViz.h"
#include "4_game/fight/flow/IFightSceneHost.h"
#include "4_game/gamestate/RunState.h"
#include "4_game/root/RootScene.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/fight/hud/BattleshipStateUI.h"
#include "6_screens/fight/hud/PlayerControllerLink.h"
#include "6_screens/fight/hud/RoomManagerUI.h"
#include "6_screens/fight/hud/RoomUI.h"
#include "6_screens/fight/view/BattlefieldUI.h"
#include "6_screens/fight/view/BossSuperPowerViz.h"
#include "6_screens/fight/view/ContourGenerator.h"
#include "6_screens/fight/view/EnvironmentViz.h"
#include "6_screens/fight/view/HexGabaritUI.h"
#include "6_screens/fight/view/HexGridUI.h"
#include "6_screens/fight/view/HexPathUI.h"
#include "6_screens/fight/view/SquadronReinforcementViz.h"
#include "6_screens/infopanels/UnitInfoPopupUI.h"

#include <algorithm>
#include <functional>
#include <string>

namespace Velmora::FightScreen {

using Widgets::Palette;

namespace {

// The camera over the battlefield: it frames the whole grid from in front, above the system view.
constexpr float CAMERA_DISTANCE = 10.0f;
constexpr float CAMERA_SIZE = 3.9f;
constexpr float CAMERA_DEPTH = 10.0f;
// The fight widgets' band over the grid's frame, between the two HUD columns.
constexpr float FIGHT_WIDGETS_WIDTH = FightScreenLayout::FRAME_RIGHT - FightScreenLayout::FRAME_LEFT;
constexpr float FIGHT_WIDGETS_HEIGHT = FightScreenLayout::TOP_BAND;
constexpr float FRAME_CENTRE_OFFSET = FightScreenLayout::FRAME_CENTRE_X - FightScreenLayout::WIDTH * 0.5f;
// Where the fight notifications stack: across the battlefield's frame, under the grid's last full
// row and clear of the pad's row of hints (its top at 602) and the pause banner, wide enough for
// the longest line.
constexpr float NOTIFICATION_LEFT = FightScreenLayout::FRAME_LEFT + 12.0f;
constexpr float NOTIFICATION_TOP = 546.0f;
constexpr float NOTIFICATION_WIDTH = FightScreenLayout::FRAME_RIGHT - FightScreenLayout::FRAME_LEFT - 24.0f;
constexpr float NOTIFICATION_HEIGHT = 52.0f;
// Where the side popups of the unit panel stand.
constexpr float PLAYER_POPUP_LEFT = FightScreenLayout::FRAME_LEFT + 20.0f;
constexpr float POPUP_TOP = 220.0f;
// The battleships' top views at the foot of their sides' columns.
constexpr float TOP_VIEW_HEIGHT = 72.0f;
constexpr float TOP_VIEW_SCALE = 0.55f;
// The lines of criticals the player's HUD column takes before its foot reaches the top view.
constexpr float TOP_VIEW_FREE_LINES = 2.0f;

Fight::IFightSceneHost*& HostWithoutCommandCenter() {
    static Fight::IFightSceneHost* host = nullptr;
    return host;
}

FightSceneViews::HostSource& HostSourceSlot() {
    static FightSceneViews::HostSource source = nullptr;
    return source;
}

}  // namespace

FightSceneViews::~FightSceneViews() = default;

void FightSceneViews::SetHostWithoutCommandCenter(Fight::IFightSceneHost* _host) {
    HostWithoutCommandCenter() = _host;
}

void FightSceneViews::SetHostSource(HostSource _source) {
    HostSourceSlot() = _source;
}

Engine::Subscription FightSceneViews::Install() {
    return Engine::SceneManager::OnSceneLoaded().Subscribe([](Engine::Scene& _scene) {
        if (_scene.Name() != SCENE_NAME) return;
        for (std::size_t i = 0; i < _scene.RootCount(); ++i) {
            Engine::GameObject* root = _scene.GetRoot(i);
            if (root != nullptr && root->GetComponent<Fight::FightController>() != nullptr &&
                root->GetComponent<FightSceneViews>() == nullptr) {
                root->AddComponent<FightSceneViews>();
                return;
            }
        }
        Engine::PlatformLog::Assert(
            "The fight scene has no fight scene controller: it is shown without its views");
    });
}

void FightSceneViews::Awake() {
    if (auto* own = gameObject().GetComponent<Fight::FightController>()) Build(*own);
}

void FightSceneViews::LateUpdate() {
    // Past two rooms' lines of criticals the column, with the systems list at its foot, reaches
    // down to the top view's place: the top view steps down by what the column grew beyond them.
    if (Engine::GameObject* place = playerTopViewHolder.Get()) {
        const float grown = hud != nullptr ? hud->CriticalLinesHeight() : 0.0f;
        const float lowered =
            std::max(0.0f, grown - TOP_VIEW_FREE_LINES * Fight::RoomUI::CRITICALS_LINE_HEIGHT);
        Engine::RectTransform& rect = Widgets::WidgetKit::RectOf(*place);
        if (rect.AnchoredPosition().y != TOP_VIEW_HEIGHT - lowered)
            rect.SetAnchoredPosition({FightScreenLayout::PLAYER_COLUMN * 0.5f, TOP_VIEW_HEIGHT - lowered});
    }
    Engine::CanvasGroup* group = enemySideGroup.Get();
    Fight::FightController* own = controller.Get();
    if (group == nullptr || own == nullptr) return;
    const bool shown = own->ShoulShowBattleshipStateUI();
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = shown;
    group->blocksRaycasts = shown;
}

void FightSceneViews::OnDestroy() {
    if (Fight::FightController* own = controller.Get()) own->SetHost(nullptr);
}

void FightSceneViews::Build(Fight::FightController& _controller) {
    Engine::Scene* scene = gameObject().GetScene();
    if (scene == nullptr || hub != nullptr) return;
    controller = _controller;

    Engine::GameObject& cameraObject = scene->CreateGameObject(Fight::Raycaster::SPACE_CAMERA_NAME);
    cameraObject.transform().SetPosition({0.0f, 0.0f, -CAMERA_DISTANCE});
    camera = &cameraObject.AddComponent<Engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = CAMERA_SIZE;
    camera->depth = CAMERA_DEPTH;
    camera->backgroundColor = Palette::SPACE;
    cameraObject.AddComponent<Engine::PhysicsRaycaster>();
    // The battlefield's floating texts and HUD anchors face the fight through this camera.
    Tools::StellarSystemCamera::Set(camera);

    // The picking surface lies behind the HUD: a click the HUD does not take reaches the battlefield.
    Engine::GameObject& canvas = scene->CreateGameObject("FightCanvas");
    canvas.UseTransform<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>();
    // The HUD is laid out for 1280 x 720 and scaled to the screen.
    auto& scaler = canvas.AddComponent<Engine::CanvasScaler>();
    scaler.uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {FightScreenLayout::WIDTH, FightScreenLayout::HEIGHT};
    canvas.AddComponent<Engine::GraphicRaycaster>();
    Engine::GameObject& surface = Widgets::WidgetKit::Fill(canvas, "BattlefieldSurface");
    surface.AddComponent<Engine::UIImage>().color = {1.0f, 1.0f, 1.0f, 0.0f};
    surface.AddComponent<Fight::Raycaster>();
    // The outlines of what the player points at lie over the battlefield, under the HUD.
    Fight::ContourGenerator::Create(gameObject(), canvas);
    // The battleships' top views, built from their templates when the fight starts: the player's
    // at the foot of its HUD column, the enemy's at the foot of the enemy's.
    // The anchors take the cosmetics' spawn offsets, so each hangs at the centre of a placed holder.
    Engine::GameObject& playerTopViewPlace =
        Widgets::WidgetKit::Rect(canvas, "PlayerTopView", {0.0f, 0.0f}, {0.0f, 0.0f}, {0, 0},
                                 {FightScreenLayout::PLAYER_COLUMN * 0.5f, TOP_VIEW_HEIGHT});
    Engine::GameObject& enemyTopViewPlace =
        Widgets::WidgetKit::Rect(canvas, "EnemyTopView", {1.0f, 0.0f}, {1.0f, 0.0f}, {0, 0},
                                 {-FightScreenLayout::ENEMY_COLUMN * 0.5f, TOP_VIEW_HEIGHT});
    Engine::GameObject& playerTopView = Widgets::WidgetKit::Rect(playerTopViewPlace, "PlayerTopViewAnchor",
                                                                 {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
    Engine::GameObject& enemyTopView =
        Widgets::WidgetKit::Rect(enemyTopViewPlace, "EnemyTopViewAnchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
    for (Engine::GameObject* place : {&playerTopViewPlace, &enemyTopViewPlace})
        place->transform().SetLocalScale({TOP_VIEW_SCALE, TOP_VIEW_SCALE, 1.0f});
    playerTopViewHolder = Engine::ObjectHandle<Engine::GameObject>(&playerTopViewPlace);
    // In a run the command centre hosts the fight and lends it the player's HUD.
    Fight::IFightSceneHost* host = HostSourceSlot() != nullptr ? HostSourceSlot()() : nullptr;
    if (host == nullptr) host = HostWithoutCommandCenter();
    hud =
        host != nullptr ? dynamic_cast<Fight::BattleshipStateUI*>(host->PlayerBattleshipStateUI()) : nullptr;
    // The enemy's HUD on the right of the screen: it only shows, and it steps the enemy's state
    // (heat, critical recovery, docks) as the player's HUD steps the player's.
    Engine::GameObject& enemySide =
        Widgets::WidgetKit::Rect(canvas, "EnemySide", {1, 0}, {1, 1},
                                 {FightScreenLayout::ENEMY_COLUMN, -FightScreenLayout::ENEMY_TOP_CLEARANCE},
                                 {0, -FightScreenLayout::ENEMY_TOP_CLEARANCE * 0.5f}, {1, 0.5f});
    enemyHud =
        &Widgets::WidgetKit::Fill(enemySide, "EnemyBattleshipHud").AddComponent<Fight::BattleshipStateUI>();
    // It shows when the player's does (while the fight is on), and leaves with it at the fight's
    // end; hidden it still steps, so its group fades it out rather than deactivating it.
    enemySideGroup = &enemySide.AddComponent<Engine::CanvasGroup>();
    // The fight's own widgets at the top of the screen: the environment, the boss's super power and
    // the enemy's reinforcement waves, whose cell marks lie on the battlefield.
    Engine::GameObject& widgets = Widgets::WidgetKit::Rect(canvas, "FightWidgets", {0.5f, 1}, {0.5f, 1},
                                                           {FIGHT_WIDGETS_WIDTH, FIGHT_WIDGETS_HEIGHT},
                                                           {FRAME_CENTRE_OFFSET, 0}, {0.5f, 1});
    environment = &Fight::EnvironmentViz::Create(
        Widgets::WidgetKit::Rect(widgets, "EnvironmentArea", {0, 1}, {0, 1},
                                 {FIGHT_WIDGETS_WIDTH / 3, FIGHT_WIDGETS_HEIGHT}, {}, {0, 1}));
    bossSuperPower = &Fight::BossSuperPowerViz::Create(
        Widgets::WidgetKit::Rect(widgets, "BossSuperPowerArea", {0.5f, 1}, {0.5f, 1},
                                 {FIGHT_WIDGETS_WIDTH / 3, FIGHT_WIDGETS_HEIGHT}, {}, {0.5f, 1}));
    reinforcement = &Fight::SquadronReinforcementViz::Create(
        Widgets::WidgetKit::Rect(widgets, "ReinforcementArea", {1, 1}, {1, 1},
                                 {FIGHT_WIDGETS_WIDTH / 3, FIGHT_WIDGETS_HEIGHT}, {}, {1, 1}),
        gameObject().CreateChild("ReinforcementMarkers"));

    hub = &gameObject().AddComponent<Fight::BattlefieldUI>();
    // Floating texts rise in their own layer over the HUD; fight notifications stack under the grid.
    const Engine::ObjectHandle<Engine::GameObject> texts(
        &Widgets::WidgetKit::Fill(canvas, "TemporaryUIElement"));
    const Engine::ObjectHandle<Engine::GameObject> notifications(&Widgets::WidgetKit::Rect(
        canvas, "TemporaryFightNotificationContainer", {0, 1}, {0, 1},
        {NOTIFICATION_WIDTH, NOTIFICATION_HEIGHT}, {NOTIFICATION_LEFT, -NOTIFICATION_TOP}, {0, 1}));
    hub->feedback.temporaryUIElement = [texts] { return texts.Get(); };
    hub->feedback.notificationContainer = [notifications] { return notifications.Get(); };
    // The unit info popups over the HUD: the player's side popup on the left, the enemy's on the
    // right, and the one that follows a hovered unit on the battlefield.
    using InfoPanels::UnitInfoPopupUI;
    const Engine::ObjectHandle<UnitInfoPopupUI> playerPopup(
        &UnitInfoPopupUI::Create(canvas, "PlayerUnitInfoPopup", true, {PLAYER_POPUP_LEFT, -POPUP_TOP}));
    const Engine::ObjectHandle<UnitInfoPopupUI> enemyPopup(&UnitInfoPopupUI::Create(
        canvas, "EnemyUnitInfoPopup", true,
        {FightScreenLayout::FRAME_RIGHT - UnitInfoPopupUI::WIDTH - 20.0f, -POPUP_TOP}));
    const Engine::ObjectHandle<UnitInfoPopupUI> movablePopup(
        &UnitInfoPopupUI::Create(canvas, "MovableUnitInfoPopup", false, {0.0f, 0.0f}));
    // The card that follows a unit low on the battlefield stays above the pad's hint row and the
    // pause banner under it.
    movablePopup->worldBottomClearance = FightScreenLayout::PAD_HINTS_TOP + 8.0f;
    for (const auto& popup : {playerPopup, enemyPopup}) popup->displayChannel = popup->gameObject().Name();
    hub->infoPopups.playerUnitInfoPopupUI = [playerPopup]() -> Fight::IUnitInfoPopupUI* {
        return playerPopup.Get();
    };
    hub->infoPopups.enemyUnitInfoPopupUI = [enemyPopup]() -> Fight::IUnitInfoPopupUI* {
        return enemyPopup.Get();
    };
    hub->infoPopups.movableUnitInfoPopup = [movablePopup]() -> Fight::IMovableUnitInfoPopup* {
        return movablePopup.Get();
    };
    // The speed: the buttons under the fight widgets, the pause banner at the bottom, the keys and
    // the pad's buttons; the game menu holds the speed while it is open.
    speed = &FightSpeedControls::BuildButtons(canvas, {FRAME_CENTRE_OFFSET, -FightScreenLayout::TOP_BAND},
                                              speedButtons);
    pauseHint = &FightSpeedControls::BuildPauseHint(canvas, {FRAME_CENTRE_OFFSET, 16}, *hub);
    gameObject().AddComponent<FightSpeedInput>().hub = Engine::ObjectHandle<Fight::BattlefieldUI>(hub);
    hub->isGameMenuOpen = [] { return Root::RootScene::MenuIsOpen(); };
    const Engine::ObjectHandle<Fight::FightController> fight(&_controller);
    hub->playPlayerDeath = [fight] {
        Fight::FightController* running = fight.Get();
        if (Fight::IBattleshipTopViz* rig =
                running != nullptr ? running->GetBattleshipTopVizForTeam(PlayerStatus::Team::player)
                                   : nullptr)
            rig->Die();
    };
    // A lost fight fades to the root's black screen; the defeat screen that follows takes it down.
    hub->showBlackScreen = [](float _duration, std::function<void()> _shown) {
        const Root::RootScene* root = Root::RootScene::Instance();
        if (UI::ConfinedMode::IsOn() || root == nullptr || root->LoadingController() == nullptr) return false;
        Root::RootScene::ShowBlackScreen(_duration, std::move(_shown), false, false);
        return true;
    };
    // A lesson on screen stops the fight, and the speed keys cannot start it again under it.
    hub->isTutorialVisible = [] {
        const std::function<bool()>& lessonShown = Fight::RoomManagerUI::TutorialInProgressQuery();
        return lessonShown && lessonShown();
    };
    hudObjects = {&enemySide, &widgets, &speed->gameObject(), &pauseHint->gameObject(), notifications.Get()};
    const Engine::ObjectHandle<Fight::FightSpeedController> speedHandle(speed);
    hub->showFightUI = [speedHandle] {
        if (Fight::FightSpeedController* buttons = speedHandle.Get()) buttons->Show();
    };
    hub->hideFightUI = [speedHandle] {
        if (Fight::FightSpeedController* buttons = speedHandle.Get()) buttons->Hide();
    };
    grid = &gameObject().CreateChild("HexGrid").AddComponent<Fight::HexGridUI>();
    grid->nbCellH = Fight::FightDefinition::GRID_WIDTH;
    grid->nbCellV = Fight::FightDefinition::GRID_HEIGHT;
    // The camera frames the grid in the space the HUD leaves.
    auto& framing = cameraObject.AddComponent<FightCameraFraming>();
    framing.camera = Engine::ObjectHandle<Engine::Camera>(camera);
    framing.grid = Engine::ObjectHandle<Fight::HexGridUI>(grid);
    framing.canvas = Engine::ObjectHandle<Engine::Canvas>(canvas.GetComponent<Engine::Canvas>());
    path = &Fight::HexPathUI::Create(gameObject());
    _controller.overlays.hexPathUI = &path->gameObject();
    weaponArea = &gameObject().CreateChild("BattleshipWeaponGabarit").AddComponent<Fight::HexGabaritUI>();
    weaponDestinationArea =
        &gameObject().CreateChild("BattleshipDestinationWeaponGabarit").AddComponent<Fight::HexGabaritUI>();
    deployArea = &gameObject().CreateChild("DeployGabarit").AddComponent<Fight::HexGabaritUI>();
    _controller.overlays.battleshipWeaponGabarit = &weaponArea->gameObject();
    _controller.overlays.battleshipDesinationWeaponGabarit = &weaponDestinationArea->gameObject();
    _controller.overlays.hexGabaritUI = &deployArea->gameObject();
    Fight::FightBuilder::Views views = _controller.Builder().GetViews();
    views.battlefieldUI = hub;
    views.hexGridUI = grid;
    views.enemyBattleshipStateUI = enemyHud;
    views.environmentViz = environment;
    views.bossSuperPowerViz = bossSuperPower;
    views.squadronReinforcementViz = reinforcement;
    views.playerVisualAnchor = &playerTopView;
    views.enemyVisualAnchor = &enemyTopView;
    // Each side's HUD previews its officers' abilities on an area template of its own.
    officerArea = &gameObject().CreateChild("OfficerPlayerGabarit").AddComponent<Fight::HexGabaritUI>();
    enemyOfficerArea = &gameObject().CreateChild("OfficerEnemyGabarit").AddComponent<Fight::HexGabaritUI>();
    views.officerPlayerGabaritUI = &officerArea->gameObject();
    views.officerEnemyGabaritUI = &enemyOfficerArea->gameObject();
    _controller.SetViews(views);
    _controller.SetHost(host);

    Engine::GameObject& admiral = scene->CreateGameObject("PlayerController");
    std::string error;
    auto graph = Engine::StateMachineGraph::Load(Fight::PlayerController::GRAPH_RESOURCE, &error);
    if (!graph) {
        Engine::PlatformLog::Assert("The player's fight controller has no state machine: " + error);
        return;
    }
    admiral.AddComponent<Engine::StateMachineComponent>().SetGraph(
        std::make_shared<const Engine::StateMachineGraph>(std::move(*graph)));
    player = &admiral.AddComponent<Fight::PlayerController>();
    admiral.AddComponent<Fight::PlayerControllerLink>().Link(hud, hub);
    // The pad's (and the keys') command of the fight, with the modal controller and its hints.
    FightPadInput::Build(gameObject(), canvas, hud, *grid, *hub, playerPopup.Get(),
                         [playerPopup, enemyPopup](PlayerStatus::Team _team) -> Fight::IUnitInfoPopupUI* {
                             if (_team == PlayerStatus::Team::player) return playerPopup.Get();
                             return enemyPopup.Get();
                         });

    if (const std::shared_ptr<PlayerStatus::BattleshipState> battleship = RunState::PlayerBattleship();
        battleship != nullptr && hud != nullptr) {
        hud->Init(*battleship, hub);
    }
}

}  // namespace Velmora::FightScreen
