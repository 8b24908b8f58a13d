#pragma once

#include "2_rules/playerstatus/BattleshipTestSupport.h"
#include "support/LogCapture.h"
#include "support/TestBattleship.h"

#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "4_game/fight/admirals/player/IBattlefieldInputUI.h"
#include "4_game/fight/admirals/player/IBattleshipStateInputUI.h"
#include "4_game/fight/admirals/player/IDockUI.h"
#include "4_game/fight/admirals/player/IHcoSquadronViz.h"
#include "4_game/fight/admirals/player/IHcoUI.h"
#include "4_game/fight/admirals/player/IHexCellUI.h"
#include "4_game/fight/admirals/player/IHexGabaritUI.h"
#include "4_game/fight/admirals/player/IHexGridInputUI.h"
#include "4_game/fight/admirals/player/IHexPathUI.h"
#include "4_game/fight/admirals/player/PlayerController.h"
#include "4_game/fight/admirals/player/Raycaster.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/DeployableSquadron.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "4_game/fight/flow/UnitMovable.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/GraphicRaycaster.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/InputMapper.h"
#include "1_foundation/engine/InputScript.h"
#include "1_foundation/engine/InputScriptPlayer.h"
#include "1_foundation/engine/LayoutRebuilder.h"
#include "1_foundation/engine/ManualClock.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/StateMachineGraph.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/ui/AdvancedStandaloneInputModule.h"
#include "1_foundation/ui/EventSystemTools.h"
#include "1_foundation/ui/InputContext.h"
#include "1_foundation/ui/InputManager.h"
#include "1_foundation/ui/MouseFeedback.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "4_game/gamestate/GameState.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Fight::PlayerInput {

using PlayerStatus::Team;

// A cell view: an image on the battlefield canvas standing for one grid cell.
class TestCellView : public Engine::Component, public IHexCellUI {
public:
    explicit TestCellView(HexCell* _cell) : cell(_cell) {}
    HexCell* Cell() const override { return cell; }
    // Points into the battlefield's grid and does not own the cell.
    HexCell* cell;
};

// The path overlay a squadron visual carries: only its waypoints and its flag matter here.
class TestOwnPath : public IHexPathUI {
public:
    // Gives null while no waypoints are set, which differs from an empty list. The pointer leads
    // into the optional below, so it must not be kept across a call of SetControlPoints.
    std::vector<HexCell*>* ControlPoints() override { return controlPoints ? &*controlPoints : nullptr; }
    void SetControlPoints(std::optional<std::vector<HexCell*>> _points) override {
        controlPoints = std::move(_points);
    }
    Path& CellsPath() override { return cells; }
    bool IsControlledPath() const override { return controlled; }
    void SetIsControlledPath(bool _controlled) override { controlled = _controlled; }
    // Drawing is ignored: neither update touches the cells, so the path stays as its user filled
    // it.
    void UpdatePath(Engine::Vector3, const Path*, bool, const std::shared_ptr<HexCellObject>&,
                    Team) override {}
    void UpdatePath(const IMovable&, HexCell*, bool, const std::shared_ptr<HexCellObject>&,
                    std::span<HexCell* const>) override {}
    void RefreshUnitIcon(const SquadronDefinition&) override {}
    void RefreshPathTime(const IMovable&) override {}
    void UpdateColor(Engine::Color) override {}
    void Hide() override {}

    std::optional<std::vector<HexCell*>> controlPoints;
    Path cells;
    bool controlled = false;
};

// A squadron visual standing for its unit: selection and hover go to the unit, orders to a
// movable of the unit.
class TestSquadronViz : public Engine::Component, public IHcoSquadronViz {
public:
    // The movable is made once from the unit, so the unit has to exist already. A squadron still
    // being readied in its dock gets its visual after deployment.
    explicit TestSquadronViz(std::shared_ptr<HcoSquadron> _unit)
        : unit(_unit), movable(UnitMovable::Of(_unit)) {}

    // Null once the unit is gone; the hover and selection queries below then answer false and the
    // setters do nothing.
    std::shared_ptr<HexCellObject> Hco() const override { return unit.lock(); }
    bool IsHovered() const override { return unit.lock() != nullptr && unit.lock()->Hovered(); }
    void SetHovered(bool _hovered) override {
        if (auto squadron = unit.lock()) squadron->SetHovered(_hovered);
    }
    std::shared_ptr<HcoSquadron> Squadron() const override { return unit.lock(); }
    bool IsStealthedButVisible() const override { return false; }
    IHexPathUI* HexPathUI() override { return &ownPath; }

    Engine::Event<ISelectable&>& OnHasActionPendingChanged() override { return pending; }
    Engine::Event<ISelectable&>& OnSelectionChanged() override { return selectionChanged; }
    // The selection is kept in the unit, not here, so the visual and the unit cannot disagree. The
    // visual's own event is not raised by this.
    void SetSelected(bool _selected) override {
        if (auto squadron = unit.lock()) squadron->SetSelected(_selected);
    }
    bool Selected() const override { return unit.lock() != nullptr && unit.lock()->Selected(); }
    bool IsSelectable() const override { return unit.lock() != nullptr && unit.lock()->IsSelectable(); }
    void SetHasPendingAction(bool) override {}
    bool HasPendingAction() const override { return false; }

    // Taken from the weak reference, while the other movement calls go to the movable made in the
    // constructor.
    std::shared_ptr<HexCellObject> MovableUnit() const override { return unit.lock(); }
    const void* MovableIdentity() const override { return movable->MovableIdentity(); }
    std::shared_ptr<HexCellObject> TargetToChase() const override { return movable->TargetToChase(); }
    bool CanMove() const override { return movable->CanMove(); }
    void MoveTo(HexCell* _destination, bool _fromUser) override { movable->MoveTo(_destination, _fromUser); }
    void MovePath(const IMovable::Path& _path, bool _fromUser) override {
        movable->MovePath(_path, _fromUser);
    }
    void Chase(const std::shared_ptr<HexCellObject>& _target) override { movable->Chase(_target); }
    Engine::Vector3 MovablePosition() const override { return movable->MovablePosition(); }

    // Weak, so that a visual left in the scene does not keep a wrecked unit alive.
    std::weak_ptr<HcoSquadron> unit;
    std::shared_ptr<UnitMovable> movable;
    TestOwnPath ownPath;
    Engine::Event<ISelectable&> pending;
    Engine::Event<ISelectable&> selectionChanged;
};

// The preview path: computed on the grid from the mover's cell through each waypoint to the
// destination, like the battlefield view's overlay.
class TestPathUI : public Engine::Component, public IHexPathUI {
public:
    std::vector<HexCell*>* ControlPoints() override { return controlPoints ? &*controlPoints : nullptr; }
    void SetControlPoints(std::optional<std::vector<HexCell*>> _points) override {
        controlPoints = std::move(_points);
    }
    Path& CellsPath() override { return cells; }
    bool IsControlledPath() const override { return controlled; }
    void SetIsControlledPath(bool _controlled) override { controlled = _controlled; }
    // Only notes whether cells were handed over; the stored path is left as it was.
    void UpdatePath(Engine::Vector3, const Path* _cells, bool, const std::shared_ptr<HexCellObject>&,
                    Team) override {
        drawn = _cells != nullptr;
    }
    // Builds the path leg by leg: mover to first waypoint, on to the next, and last to the
    // destination. With waypoints A and B and destination C the legs are mover to A, A to B and B
    // to C. Without waypoints there is the last leg alone.
    void UpdatePath(const IMovable& _movable, HexCell* _destination, bool,
                    const std::shared_ptr<HexCellObject>&, std::span<HexCell* const> _waypoints) override {
        // Cleared before the early return, so a mover without a cell or a missing destination
        // leaves an empty path and not the previous one.
        cells.clear();
        drawn = true;
        const std::shared_ptr<HexCellObject> unit = _movable.MovableUnit();
        HexCell* from = unit != nullptr ? unit->MainCell() : nullptr;
        if (from == nullptr || _destination == nullptr) return;
        const auto leg = [&](HexCell* _to) {
            // A leg that goes nowhere adds nothing, as when the destination is also the last
            // waypoint.
            if (_to == from) return;
            from->Grid()->FillWithShortestPathBetween(from, _to, scratch, unit.get());
            for (HexCell* cell : scratch) {
                // The cell a leg starts from is left out. Otherwise a waypoint would stand in the
                // path twice, as the end of one leg and the start of the next: legs A, x, B and B,
                // y, C give x, B, y, C.
                if (cell != from) cells.push_back(cell);
            }
            // The next leg starts where this one ended, also when no way was found and scratch
            // added no cells.
            from = _to;
        };
        for (HexCell* waypoint : _waypoints) leg(waypoint);
        leg(_destination);
    }
    void RefreshUnitIcon(const SquadronDefinition&) override {}
    void RefreshPathTime(const IMovable&) override {}
    void UpdateColor(Engine::Color _color) override { color = _color; }
    void Hide() override { drawn = false; }

    std::optional<std::vector<HexCell*>> controlPoints;
    Path cells;
    // Holds one leg at a time and is used again for the next, apart from the whole path in cells.
    Path scratch;
    bool controlled = false;
    bool drawn = false;
    Engine::Color color;
};

// An area overlay: remembers its template, centre and visibility.
class TestGabaritUI : public Engine::Component, public IHexGabaritUI {
public:
    // Leaves the area hidden until Show is called, also when it was visible before. The centre is
    // kept from earlier use, and of the label getter only its presence is remembered.
    void Init(HexGrid&, const HexGabarit& _gabarit, HexCellUIState _state, bool _follow,
              CellLabelGetter _labels, std::string, bool) override {
        gabarit = _gabarit;
        state = _state;
        follow = _follow;
        labelled = static_cast<bool>(_labels);
        hidden = true;
        ++inits;
    }
    void Hide() override { hidden = true; }
    void Show() override { hidden = false; }
    bool IsHidden() const override { return hidden; }
    void CenterOnCoords(Coords _coords) override { center = _coords; }
    // False for all coordinates until the area has been centred once.
    bool Contains(Coords _coords) const override { return center && gabarit.Contains(_coords, *center); }
    void AssociateToProjectile(std::shared_ptr<const ProjectileData>) override {}

    HexGabarit gabarit;
    HexCellUIState state = HexCellUIState::Default;
    std::optional<Coords> center;
    bool follow = false;
    bool labelled = false;
    bool hidden = true;
    // Counts the calls of Init, so that a test can tell a fresh set-up from an area merely shown
    // again.
    int inits = 0;
};

// A dock button of the battleship panel: a left click activates its dock as the HUD does.
class TestDockUI : public IDockUI {
public:
    explicit TestDockUI(std::shared_ptr<Fight::Dock> _dock) : dock(std::move(_dock)) {}
    std::shared_ptr<Fight::Dock> Dock() const override { return dock; }
    // Asked from the dock on each call, so the button follows whatever the dock holds at the
    // moment.
    std::shared_ptr<AbstractDeployable> Deployable() const override {
        return dock->CurrentDeployableHandle();
    }
    // An empty dock has nothing to activate, so a click on it drops the current selection instead.
    // Without a controller only the click is counted.
    void ClickLeft() override {
        ++leftClicks;
        if (PlayerController* controller = PlayerController::Instance()) {
            if (dock->CurrentDeployable() != nullptr) {
                controller->ActivateDockAction(*this, true);
            } else {
                controller->DeselectSelectable();
            }
        }
    }
    void ClickRight() override {
        if (PlayerController* controller = PlayerController::Instance()) controller->UndeployFromDock(dock);
    }
    void ShowCandidates(bool) override {}

    std::shared_ptr<Fight::Dock> dock;
    int leftClicks = 0;
};

// Lists the dock buttons in dock order. The pointers belong to the fixture's dockUIs, and the
// spans are views of the vectors, so adding a button makes a span taken earlier unusable.
class TestBattleshipStateUI : public IBattleshipStateInputUI {
public:
    std::span<IDockUI* const> SquadronDockUIs() const override { return squadrons; }
    std::span<IDockUI* const> WeaponDockUIs() const override { return weapons; }
    std::vector<IDockUI*> squadrons;
    std::vector<IDockUI*> weapons;
};

// The fight view as the admirals see it: unit visuals by unit, the grid's cell views, the pad
// cursor, and the battlefield's speed changes relayed as pause-status changes.
class TestFightView : public IBattlefieldInputUI, public IHexGridInputUI {
public:
    // Null for a unit that was not given a visual through AddVisual.
    IHcoSquadronViz* GetSquadronVizFromSquadron(const HcoSquadron* _squadron) const override {
        const auto found = squadronVisuals.find(_squadron);
        return found != squadronVisuals.end() ? found->second : nullptr;
    }
    IHcoViz* GetHcoVizFromHco(const HexCellObject* _unit) const override {
        // For a unit that is not a squadron the cast gives null, which is not a key of the map, so
        // the answer is null as for an unknown squadron.
        const auto found = squadronVisuals.find(dynamic_cast<const HcoSquadron*>(_unit));
        return found != squadronVisuals.end() ? found->second : nullptr;
    }
    // Null for all units, so code asking for a unit's panel meets the case without one.
    IHcoUI* GetHcoUIFromHco(const HexCellObject*) const override { return nullptr; }
    void RequestInfo(ISelectable* _selectable) override { infoRequests.push_back(_selectable); }
    bool CanChangeSpeed() const override { return canChangeSpeed; }
    Engine::Event<bool>& OnPauseStatusChanged() override { return pauseStatusChanged; }

    IHexCellUI* GetCellUIFromCell(const HexCell* _cell) const override {
        // Cells are looked up by address, which holds as long as the fixture keeps the same grid.
        const auto found = cellViews.find(_cell);
        return found != cellViews.end() ? found->second : nullptr;
    }
    void SelectCell(IHexCellUI* _cell) override { selectedCell = _cell; }
    IHexCellUI* SelectedCell() const override { return selectedCell; }

    std::map<const HcoSquadron*, IHcoSquadronViz*> squadronVisuals;
    std::map<const HexCell*, IHexCellUI*> cellViews;
    IHexCellUI* selectedCell = nullptr;
    std::vector<ISelectable*> infoRequests;
    bool canChangeSpeed = true;
    // Raised by the fixture when the battlefield's speed changes, not by this class.
    Engine::Event<bool> pauseStatusChanged;
};

// Steps the battlefield and both battleships each frame, as the fight scene does.
class FightStepper : public Engine::Component {
public:
    // Empty until the fixture sets it; Update then does nothing.
    std::function<void(float)> step;

protected:
    void Update() override {
        if (step) step(Engine::Time::DeltaTime());
    }
};

// A running engine on a manual clock with the game's input mapping and UI input module; the
// shipped content and a 14 x 10 battlefield in a fight with two real battleships (each with two
// squadron docks and a weapon dock); and a fight scene: the battlefield canvas "SpaceCamera" with
// a cell view per cell (50 px squares, 60 px apart from (100, 100)), the picker's surface over
// them, and the player controller with its state machine.
class PlayerInputTest : public PlayerStatus::TestSupport::BattleshipTest {
protected:
    // Cells are 50 px wide, so this pitch leaves a gap of 10 px between neighbours.
    static constexpr float CELL_PITCH = 60.0f;
    static constexpr float GRID_ORIGIN = 100.0f;

    // Static state is reset before anything is built on it, then the battlefield and its grid are
    // made, then the battleships that are given this battlefield, and the scene last, since it
    // reads the grid and the docks. A failed assertion here or in BuildScene keeps the test body
    // from running, while TearDown still runs.
    void SetUp() override {
        BattleshipTest::SetUp();
        Engine::Time::Reset();
        Engine::EngineLoop::Reset();
        Engine::Input::Reset();
        ASSERT_TRUE(Engine::InputMapper::Load());
        Engine::Device::SetScreenSize(1920, 1080);
        UI::InputManager::Reset();
        UI::InputContext::ResetStack();
        UI::EventSystemTools::Reset();
        UI::AdvancedStandaloneInputModule::ResetShared();
        // The installed systems stay attached to the loop through the subscriptions kept here.
        systems = Engine::EngineSystems::Install(loop);
        log.Allow("Wwise/WwiseEventLinks");

        FightSideFactory::Register();
        Battlefield::ResetSpeed();
        HexCellObject::ResetCounter();
        // The controller goes out of the fight when this is no longer the current scene, so it is
        // set before the controller exists.
        GameState::SetCurrentScene(SceneName::Fight, false);
        battlefield = &Battlefield::CreateInstance();
        // Gives x from 0 to 13 and y from 0 to 9; the coordinates in the tests rely on this size.
        grid = &battlefield->SetGrid(14, 10, 0.5f);
        player = AddBattleship(Team::player);
        enemy = AddBattleship(Team::enemy);
        BuildScene();
    }

    void TearDown() override {
        // The handler uses this fixture's view, so it is let go before the battlefield is cleared
        // and its speed reset.
        speedSubscription.Reset();
        // Taken off the input before the script player it refers to is destroyed with the fixture.
        scriptSource.Reset();
        systems.clear();
        // The scene goes first, with the controller and the views in it; the static pointers and
        // the battlefield they use are reset after it.
        Engine::SceneManager::Reset();
        Engine::LayoutRebuilder::Reset();
        Engine::Tweens::Reset();
        // Both static instances point to the view member, which dies with this fixture; left set,
        // they would dangle in the next test.
        IBattlefieldInputUI::SetInstance(nullptr);
        IHexGridInputUI::SetInstance(nullptr);
        Raycaster::ResetStatics();
        PlayerController::ResetStatics();
        Battlefield::Clear();
        Battlefield::ResetSpeed();
        // Not reset in SetUp, so this is what keeps one test's makers from reaching the next.
        DeployableOfficer::ResetActionMakers();
        GameState::SetCurrentScene(SceneName::none, false);
        UI::InputContext::ResetStack();
        UI::EventSystemTools::Reset();
        UI::InputManager::Reset();
        UI::AdvancedStandaloneInputModule::ResetShared();
        Engine::Input::Reset();
        Engine::InputMapper::Reset();
        // Tests switch the platform without switching back, so a phone test would otherwise turn
        // the following ones into phone tests.
        Tools::PlatformOverride::Reset();
        Engine::EngineLoop::Reset();
        Engine::Time::Reset();
        BattleshipTest::TearDown();
    }

    // Both ships are built on the same battlefield and with the same definitions list, which is a
    // member so that it lasts as long as the fixture.
    std::shared_ptr<BattleshipStateForFight> AddBattleship(Team _team) {
        Velmora::TestSupport::TestBattleship ship;
        ship.roomsMaxHeat.reset();
        return ship.Build(_team, battlefield, definitions);
    }

    // Order matters in places: the cells come before the surface that lies over them, the view is
    // registered before the controller is made, and the state machine has its graph before the
    // controller joins it on the same object. The journal listens before StartFight, so it also
    // holds what the start of the fight sends.
    void BuildScene() {
        scene = &Engine::SceneManager::CreateScene("Fight");
        Engine::GameObject& events = scene->CreateGameObject("EventSystem");
        events.AddComponent<Engine::EventSystem>();
        events.AddComponent<UI::AdvancedStandaloneInputModule>();

        Engine::GameObject& canvas = scene->CreateGameObject("SpaceCamera");
        canvas.UseTransform<Engine::RectTransform>();
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::GraphicRaycaster>();
        for (int y = 0; y < grid->NbCellY(); ++y) {
            for (int x = 0; x < grid->NbCellX(); ++x) {
                HexCell* cell = grid->GetCellAt(x, y);
                // A place without a cell gets no view, so looking it up in the view gives null.
                if (cell == nullptr) continue;
                Engine::GameObject& object =
                    canvas.CreateChild("Cell " + std::to_string(x) + "," + std::to_string(y));
                auto& rect = object.UseTransform<Engine::RectTransform>();
                // With both anchors at zero, the position set below is a plain pixel offset from
                // the canvas's corner, the same numbers that ClickLine writes into a script.
                rect.SetAnchorMin({0.0f, 0.0f});
                rect.SetAnchorMax({0.0f, 0.0f});
                rect.SetSizeDelta({50.0f, 50.0f});
                rect.SetAnchoredPosition(ScreenOf({x, y}));
                object.AddComponent<Engine::UIImage>();
                // The click helpers of the tests and the controller's cell lookups both go through
                // this map.
                view.cellViews[cell] = &object.AddComponent<TestCellView>(cell);
            }
        }
        Engine::GameObject& surface = canvas.CreateChild("Surface");
        auto& surfaceRect = surface.UseTransform<Engine::RectTransform>();
        // Anchors from 0 to 1 and no additional size stretch the surface over the whole canvas.
        surfaceRect.SetAnchorMin({0.0f, 0.0f});
        surfaceRect.SetAnchorMax({1.0f, 1.0f});
        surfaceRect.SetSizeDelta({0.0f, 0.0f});
        // Fully transparent, but still an image for the pointer to hit. As the last child it lies
        // over the cells, so the picker on it gets the pointer first.
        surface.AddComponent<Engine::UIImage>().color = {1.0f, 1.0f, 1.0f, 0.0f};
        raycaster = &surface.AddComponent<Raycaster>();

        Engine::GameObject& views = scene->CreateGameObject("Views");
        views.AddComponent<UI::MouseFeedback>();
        pathUI = &views.AddComponent<TestPathUI>();
        weaponArea = &views.AddComponent<TestGabaritUI>();
        weaponRing = &views.AddComponent<TestGabaritUI>();
        deployZone = &views.AddComponent<TestGabaritUI>();
        IBattlefieldInputUI::SetInstance(&view);
        IHexGridInputUI::SetInstance(&view);
        // Relays a change of speed as the pause status it leads to: true after Pause, false after
        // SetNormalSpeed.
        speedSubscription = battlefield->OnSpeedChanged.Subscribe(
            [this] { view.pauseStatusChanged.Raise(Battlefield::IsPaused()); });

        Engine::GameObject& admiral = scene->CreateGameObject("PlayerController");
        auto& machine = admiral.AddComponent<Engine::StateMachineComponent>();
        std::string error;
        auto graph = Engine::StateMachineGraph::Load(PlayerController::GRAPH_RESOURCE, &error);
        // Returns from this function only and leaves controller null; the failure counts for
        // SetUp, so no test body uses it.
        ASSERT_TRUE(graph) << error;
        machine.SetGraph(std::make_shared<const Engine::StateMachineGraph>(std::move(*graph)));
        controller = &admiral.AddComponent<PlayerController>();
        controller->SetDeployableCandidatesPanels({});
        // Squadron docks go in before weapon docks. With two squadron docks and one weapon dock,
        // dockUIs holds the squadron buttons at 0 and 1 and the weapon button at 2, so front() and
        // back() in the tests mean the first squadron dock and the weapon dock.
        for (const auto& dock : player->BattleshipState().SquadronDocks()) {
            dockUIs.push_back(std::make_unique<TestDockUI>(std::dynamic_pointer_cast<Dock>(dock)));
            battleshipUI.squadrons.push_back(dockUIs.back().get());
        }
        for (const auto& dock : player->BattleshipState().WeaponDocks()) {
            dockUIs.push_back(std::make_unique<TestDockUI>(std::dynamic_pointer_cast<Dock>(dock)));
            battleshipUI.weapons.push_back(dockUIs.back().get());
        }
        controller->SetPlayerBattleshipStateUi(&battleshipUI);
        // States and events go into one journal, so their order relative to each other can be
        // checked.
        stateLog = controller->OnPlayerStateChanged.Subscribe([this](PlayerControllerState _state) {
            journal.push_back("state " + std::string(ToString(_state)));
        });
        eventLog = controller->OnEventSent.Subscribe(
            [this](std::string_view _event) { journal.push_back("event " + std::string(_event)); });

        Engine::GameObject& stepper = scene->CreateGameObject("FightStepper");
        // The battlefield moves on before the two battleships, the player's before the enemy's.
        // The same fixed order in each frame keeps replays equal.
        stepper.AddComponent<FightStepper>().step = [this](float _delta) {
            // The battlefield member is a plain pointer to the static instance and must not be
            // used once that is gone.
            if (Battlefield::Instance() == nullptr) return;
            battlefield->Update(_delta);
            player->BattleshipState().Update(_delta);
            enemy->BattleshipState().Update(_delta);
        };
    }

    // The fight in progress with the controller started for it.
    void StartFight() {
        Battlefield::ChangeState(Battlefield::FightState::InProgress);
        Battlefield::SetNormalSpeed();
        // One frame passes with the fight already in progress before the controller is started for
        // it.
        Frame();
        controller->InitPlayerControllerForFight(weaponArea, weaponRing, pathUI, deployZone);
    }
    // Lets the fight run, then pauses it.
    void RunThenPause(float _seconds) {
        // Seconds become whole frames, rounded down: 8 seconds are 480 frames.
        Frame(static_cast<int>(_seconds * 60.0f));
        Battlefield::Pause(true);
        // One more frame runs inside the pause, so the controller has been updated in it before a
        // test goes on.
        Frame();
    }

    // The squadron of the player's dock, launched at once towards a cell, with its visual on the
    // battlefield.
    std::shared_ptr<DeployableSquadron> Launch(int _dock, Coords _destination,
                                               std::string_view _id = "fighter-mk1") {
        // The new state is added at the end of the list, which is why back() is the squadron to
        // launch.
        player->BattleshipState().AddSquadronState(*ShippedSquadron(_id), false, -1, Engine::Guid());
        auto squadron = std::dynamic_pointer_cast<DeployableSquadron>(
            player->BattleshipState().DeployableSquadrons()->back());
        // The dock number is not checked against the two squadron docks. Deploying at once gives
        // the squadron its unit here, which the move and the visual below need.
        std::dynamic_pointer_cast<Dock>(
            player->BattleshipState().SquadronDocks()[static_cast<std::size_t>(_dock)])
            ->StartDeploying(squadron, true, true);
        // False marks the move as not coming from the user.
        squadron->MoveTo(grid->GetCellAt(_destination), false);
        AddVisual(squadron->Unit());
        return squadron;
    }
    TestSquadronViz& AddVisual(const std::shared_ptr<HcoSquadron>& _unit) {
        Engine::GameObject& object = scene->CreateGameObject("Squadron " + std::to_string(_unit->Id()));
        auto& viz = object.AddComponent<TestSquadronViz>(_unit);
        // Registered under the unit's address. Without this entry the controller cannot find a
        // visual for the squadron.
        view.squadronVisuals[_unit.get()] = &viz;
        return viz;
    }
    // Puts the weapon into the only weapon dock, deployed at once, so it can be selected without
    // waiting; a second call in a test would go to the same dock.
    std::shared_ptr<DeployableWeapon> Arm() {
        player->BattleshipState().AddBattleshipWeaponState("laser-mk1", -1);
        auto weapon = std::dynamic_pointer_cast<DeployableWeapon>(
            player->BattleshipState().DeployableWeapons()->back());
        std::dynamic_pointer_cast<Dock>(player->BattleshipState().WeaponDocks()[0])
            ->StartDeploying(weapon, true, true);
        return weapon;
    }

    // Cell (4, 6) is at 100 + 60 * 4 = 340 and 100 + 60 * 6 = 460. BuildScene places the cell
    // views with the same function, so clicks and cells agree.
    static Engine::Vector2 ScreenOf(Coords _coords) {
        return {GRID_ORIGIN + CELL_PITCH * static_cast<float>(_coords.x),
                GRID_ORIGIN + CELL_PITCH * static_cast<float>(_coords.y)};
    }
    // A script line clicking the cell at a frame: the pointer goes there, the button goes down.
    static std::string ClickLine(int _frame, Coords _coords, std::string_view _button = "Left") {
        // The positions are whole numbers, so the conversion to int loses nothing: frame 1 and
        // cell (4, 6) give a click at [340, 460].
        const Engine::Vector2 at = ScreenOf(_coords);
        return R"({"frame": )" + std::to_string(_frame) + R"(, "click": [)" +
               std::to_string(static_cast<int>(at.x)) + ", " + std::to_string(static_cast<int>(at.y)) +
               R"(], "button": ")" + std::string(_button) + R"("})";
    }
    // The state is the script's word for the key: down holds it until a later up, tap is a press
    // and release in one line.
    static std::string KeyLine(int _frame, std::string_view _key, std::string_view _state) {
        return R"({"frame": )" + std::to_string(_frame) + R"(, "key": ")" + std::string(_key) +
               R"(", "state": ")" + std::string(_state) + R"("})";
    }
    // Plays the script from the next frame on through the device state and the input mapping.
    void Play(const std::vector<std::string>& _lines) {
        // Wraps the lines into one script. Frame numbers count from the start of the script, so
        // frame 1 may come after hundreds of frames of fight.
        std::string text = R"({"events": [)";
        for (std::size_t i = 0; i < _lines.size(); ++i) text += (i > 0 ? ",\n" : "\n") + _lines[i];
        text += "\n]}";
        std::vector<std::string> errors;
        auto script = Engine::InputScript::Parse(text, "session", errors);
        ASSERT_TRUE(script) << errors.front();
        // Kept as a member because the input reads from it during the following frames, long after
        // this function has returned.
        scriptPlayer = std::make_unique<Engine::InputScriptPlayer>(std::move(*script));
        scriptSource = Engine::Input::AddSource(*scriptPlayer);
    }
    void Frame(int _count = 1) {
        for (int i = 0; i < _count; ++i) {
            // The step is set anew for each frame, so real time has no part in it and 60 calls
            // make one second.
            clock.SetStep(1.0f / 60.0f);
            loop.Step();
        }
    }
    // Hands the entries over and leaves the journal empty, so the next call gives only what came
    // in between.
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    Engine::ManualClock clock;
    // Refers to the clock, which therefore has to be declared, and so constructed, before it.
    Engine::EngineLoop loop{clock};
    std::vector<Engine::Subscription> systems;
    Velmora::TestSupport::LogCapture log;
    Battlefield* battlefield = nullptr;
    HexGrid* grid = nullptr;
    std::shared_ptr<BattleshipStateForFight> player;
    std::shared_ptr<BattleshipStateForFight> enemy;
    std::vector<std::shared_ptr<BattleshipDefinition>> definitions;
    // This and the plain pointers below refer to objects the scene owns; they are valid from
    // BuildScene until TearDown resets the scene manager.
    Engine::Scene* scene = nullptr;
    Raycaster* raycaster = nullptr;
    PlayerController* controller = nullptr;
    TestPathUI* pathUI = nullptr;
    TestGabaritUI* weaponArea = nullptr;
    TestGabaritUI* weaponRing = nullptr;
    TestGabaritUI* deployZone = nullptr;
    TestFightView view;
    TestBattleshipStateUI battleshipUI;
    // Held by unique_ptr so that a button keeps its address while the vector grows; battleshipUI
    // keeps plain pointers to them.
    std::vector<std::unique_ptr<TestDockUI>> dockUIs;
    std::vector<std::string> journal;
    Engine::Subscription stateLog;
    Engine::Subscription eventLog;
    Engine::Subscription speedSubscription;
    Engine::Subscription scriptSource;
    std::unique_ptr<Engine::InputScriptPlayer> scriptPlayer;
};

}  // namespace Velmora::Fight::PlayerInput
