/*
 * Runs the fight scene from a seeded run's pending fight to its end, with the shipped state graph
 * and content but recording doubles for the views, the host, the player's input and the enemy
 * admiral. MakeScene wires the controller to the doubles, and StepUntil advances frames until the
 * state machine reaches a named state; the fake battlefield view steps the model in each frame and
 * turns victory and defeat into state machine events. The tests then compare the order of calls,
 * the states entered and the events sent to the root flow. A second fixture uses a controller
 * without a state machine for space conversion, grid navigation and HUD selection. Much of the
 * state is static, so fixtures and loops reset it between scenes.
 */
#include "1_foundation/engine/EngineFixture.h"
#include "4_game/gamestate/RunTestSupport.h"

#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadronFactory.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/FightController.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "4_game/fight/flow/IBattlefieldUI.h"
#include "4_game/fight/flow/IEnemyAdmiral.h"
#include "4_game/fight/flow/IFightSceneHost.h"
#include "4_game/fight/flow/IFightTutorials.h"
#include "4_game/fight/flow/IHexGridUI.h"
#include "4_game/fight/flow/IPlayerFightInput.h"

#include "1_foundation/definitions/BattleshipDatabase.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/Definitions.h"
#include "1_foundation/definitions/Difficulty.h"
#include "1_foundation/definitions/DifficultyConfiguration.h"
#include "1_foundation/definitions/FactionNameExtensions.h"
#include "1_foundation/definitions/FightDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/engine/StateMachine.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/StateMachineGraph.h"
#include "1_foundation/engine/StateMachines.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/RuntimePlatform.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/AbstractDisplayableHandle.h"
#include "1_foundation/ui/ConfinedMode.h"
#include "1_foundation/ui/EventSystemTools.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/FightDescriptor.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;

// The battlefield view as a test double: it follows the battlefield as the real one does (steps
// it each frame, sends "victory" and "defeat" to the fight scene) and shows itself one frame
// after it is asked to.
class FakeBattlefieldUI : public Engine::ComponentOf<FakeBattlefieldUI>, public IBattlefieldUI {
public:
    FakeBattlefieldUI() = default;
    // Copies the component base alone: a copy starts with its own handle, an empty call list and
    // no subscriptions, so it cannot send the same victory or defeat a second time.
    FakeBattlefieldUI(const FakeBattlefieldUI& _other) : ComponentOf(_other) {}
    std::shared_ptr<UI::AbstractDisplayableHandle> DisplayHandle() override { return handle; }
    // The battlefield must exist by now, as its instance is dereferenced. The subscriptions are
    // kept in members and lead from the model's outcome to the state machine, which is how a test
    // sees the fight leave its "Fight" state.
    void InitBeforeFightBuilt() override {
        calls.push_back("InitBeforeFightBuilt");
        Battlefield& battlefield = *Battlefield::Instance();
        victory = battlefield.OnPlayerVictory.Subscribe(
            [](bool) { FightController::Instance()->SendEvent("victory"); });
        defeat =
            battlefield.OnPlayerDefeat.Subscribe([] { FightController::Instance()->SendEvent("defeat"); });
    }
    void InitAfterFightBuilt() override { calls.push_back("InitAfterFightBuilt"); }
    void ShowUIElements() override { calls.push_back("ShowUIElements"); }
    void StartShowing() override {
        calls.push_back("StartShowing");
        handle->StartShowing();
        // The handle stays in its showing phase until the next Update ends it, so the flow has to
        // wait for the view as it would for an animated one.
        showNextFrame = true;
    }
    void StartHiding() override { handle->InstantHide(); }
    void InstantHide() override { handle->InstantHide(); }

    void Update() override {
        if (showNextFrame) {
            showNextFrame = false;
            handle->EndShowing();
        }
        // The battleships' states are stepped by their HUDs in the game.
        if (Battlefield* battlefield = Battlefield::Instance()) {
            const float delta = Engine::Time::DeltaTime();
            const auto player = battlefield->PlayerBattleship();
            const auto enemy = battlefield->EnemyBattleship();
            // Both battleships are fetched before this step, and the battlefield pointer is not
            // used after it: the step can raise victory or defeat, and the flow those start may
            // clear the battlefield.
            battlefield->Update(delta);
            if (player) player->BattleshipState().Update(delta);
            if (enemy) enemy->BattleshipState().Update(delta);
        }
    }

    std::shared_ptr<UI::DisplayableHandle> handle = std::make_shared<UI::DisplayableHandle>();
    std::vector<std::string> calls;
    bool showNextFrame = false;
    Engine::Subscription victory;
    Engine::Subscription defeat;
};

// The grid view: the fight's size and an immediate show.
class FakeGridUI : public IHexGridUI {
public:
    std::shared_ptr<UI::AbstractDisplayableHandle> DisplayHandle() override { return handle; }
    void AttachTo(HexGrid& _grid) override {
        _grid.Resize(FightDefinition::GRID_WIDTH, FightDefinition::GRID_HEIGHT, 0.5f);
    }
    void InitForFight() override { ++initForFight; }
    // No waiting phase here, unlike the battlefield view: showing is complete when the call
    // returns.
    void StartShowing() override { handle->InstantShow(); }
    void StartHiding() override { handle->InstantHide(); }
    void InstantHide() override { handle->InstantHide(); }
    void MoveSelection(float, float, float) override {}
    Engine::GameObject* SelectedHexCellUI() override { return nullptr; }

    std::shared_ptr<UI::DisplayableHandle> handle = std::make_shared<UI::DisplayableHandle>();
    int initForFight = 0;
};

// The enemy admiral: counts what it is asked.
class RecordingAdmiral : public IEnemyAdmiral {
public:
    void SetConfigId(std::string _configId) override { configId = std::move(_configId); }
    void SetPacedByDifficulty(bool _paced) override { paced = _paced; }
    void Init() override { ++inits; }
    // Adds up the requested counts over several calls, so a test compares the total and does not
    // depend on how the requests are split.
    void MakeMultipleActionChoices(int _count) override { choices += _count; }
    void Update() override {}
    void StopThinking() override { ++stops; }
    std::string configId;
    // Empty until the flow sets it, which tells "not told" apart from "told false".
    std::optional<bool> paced;
    int inits = 0;
    int choices = 0;
    int stops = 0;
};

// The command centre: the outcome panel waits for the test to acknowledge it.
class RecordingHost : public IFightSceneHost {
public:
    void ShowOutcome(const Outcomes::OutcomeResult& _applied, const Outcomes::OutcomeResult*,
                     std::function<void()> _acknowledged) override {
        applied = _applied;
        // The callback is stored and not called, so the flow stays where it is until the test runs
        // it. That lets a test look at the state between the victory and its acknowledgement.
        acknowledge = std::move(_acknowledged);
    }
    void SetSystemViewMode() override {
        ++systemViews;
        // The call is counted and then passed on, so the base behaviour still takes place.
        IFightSceneHost::SetSystemViewMode();
    }
    void ShowSurrenderPanel(const std::string& _title, const std::string&, const Outcomes::OutcomeResult&,
                            std::function<void(bool)> _answered) override {
        surrenderTitle = _title;
        // Answers inside the call itself, so the surrender is settled before this returns. A test
        // has to set surrenderAnswer before the proposal is raised.
        _answered(surrenderAnswer);
    }
    void ShowSurrenderResources(bool _shown) override { resourcesShown.push_back(_shown); }
    Outcomes::OutcomeResult applied;
    std::function<void()> acknowledge;
    int systemViews = 0;
    bool surrenderAnswer = false;
    std::string surrenderTitle;
    std::vector<bool> resourcesShown;
};

class RecordingPlayerInput : public IPlayerFightInput {
public:
    void InitPlayerControllerForFight(Engine::GameObject*, Engine::GameObject*, Engine::GameObject*,
                                      Engine::GameObject*) override {
        calls.push_back("InitPlayerControllerForFight");
    }
    void FightRelatedReset() override { calls.push_back("FightRelatedReset"); }
    void DeselectSelectable() override { calls.push_back("DeselectSelectable"); }
    std::vector<std::string> calls;
};

// A seeded run of the shipped content with its pending fight, the fight scene on a running engine
// with test doubles for its views, its host, the player's input and the enemy admiral, and the
// root flow's events recorded.
class FightSceneTest : public Engine::Testing::EngineFixture {
protected:
    // Engine statics are reset before the systems are installed, and the run must be started
    // before a battleship or a descriptor can be given to it. The last part installs the test
    // doubles, which has to happen before MakeScene builds a controller that uses them.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::StateMachines::Reset();
        Engine::Tweens::Reset();
        systems = Engine::EngineSystems::Install(loop);
        FightSideFactory::Register();
        Battlefield::ResetSpeed();
        logCapture.Allow("Wwise/WwiseEventLinks").Allow("StartNewRun").Allow("has no battleship view");
        // The top-view rig is a HUD component, not known at this level: the fight goes on without it.
        logCapture.Allow("unknown component type \"BattleshipTopVizRig\"").Allow("has no battleship view");
        GameState::StartNewRun(4242, true);
        ASSERT_NE(GameState::PlayerState(), nullptr);
        GameState::CurrentRunState()->SetBattleShip("player-empire", {});
        NewDescriptor();
        ASSERT_NE(descriptor->FightDefinition(), nullptr);
        // The lambda reads the member when a fight is built, not now, so a test can put in a fresh
        // admiral before making its next scene.
        FightBuilder::SetEnemyAdmiralMaker([this] { return admiral; });
        FightController::SetRootEventSender(
            [this](std::string_view _event) { rootEvents.emplace_back(_event); });
        // The controller's static links now refer to members of this fixture; TearDown removes
        // them through ResetLinks before those members are destroyed.
        FightController::SetPlayerInput(&input);
        GameState::SetCurrentScene(SceneName::Fight, false);
    }
    // The scene goes first, while the battlefield, the links and the run that its components may
    // use still exist. The subscriptions of the engine systems are dropped before the engine's own
    // statics are reset.
    void TearDown() override {
        Engine::SceneManager::Reset();
        Battlefield::Clear();
        Battlefield::ResetSpeed();
        FightBuilder::ResetEnemyAdmiralMaker();
        FightController::ResetLinks();
        DeployableOfficer::ResetActionMakers();
        HcoSquadronFactory::Reset();
        GameState::Reset();
        systems.clear();
        Engine::Tweens::Reset();
        Engine::StateMachines::Reset();
        Engine::SoundEngine::Reset();
        EngineFixture::TearDown();
    }

    // The shipped patrol fight, on its own battleground; the rest is drawn from the seed. Each
    // fight takes a descriptor of its own.
    void NewDescriptor(const std::string& _fightId = "fight-patrol-t1") {
        // The seed is fixed inside the function, so two calls with the same fight id start from
        // the same draws. A failed ASSERT here leaves this helper only, not the test that called
        // it.
        Tools::SeededRandomizer randomizer(777);
        const auto* fight =
            GameConfig::GetDefinition<FightDefinition>(DatabaseType::FightConfigurations, _fightId);
        ASSERT_NE(fight, nullptr);
        descriptor = std::make_shared<PlayerStatus::FightDescriptor>(randomizer, fight, "", false, false,
                                                                     nullptr, nullptr);
        GameState::PlayerState()->SetCurrentFightDescriptor(descriptor);
    }
    // Views and host are set before any frame runs, because the flow uses them as soon as the
    // machine starts. The scene owns the controller, the view and the machine, so the returned
    // reference and the two raw pointers are valid until that scene is unloaded.
    FightController& MakeScene() {
        Engine::GameObject& object = Engine::SceneManager::CreateScene("Fight").CreateGameObject("Fight");
        auto graph = Engine::StateMachineGraph::Load("fsm/Fight");
        EXPECT_TRUE(graph.has_value());
        auto& machineComponent = object.AddComponent<Engine::StateMachineComponent>();
        machineComponent.SetGraph(std::make_shared<const Engine::StateMachineGraph>(std::move(*graph)));
        auto& controller = object.AddComponent<FightController>();
        // With this set the flow leaves its hidden state by itself, which is why tests can simply
        // step until "Fight". The hiding test clears it so that the machine stays in "Hidden".
        controller.startShowingWhenHidden = true;
        battlefieldUI = &object.AddComponent<FakeBattlefieldUI>();
        FightBuilder::Views views;
        views.battlefieldUI = battlefieldUI;
        views.hexGridUI = &gridUI;
        controller.SetViews(views);
        controller.SetHost(&host);
        machine = machineComponent.Machine();
        stateWatch = machine->OnStatePhase().Subscribe(
            [this](Engine::FsmPhase _phase, std::string_view _state, std::string_view) {
                if (_phase == Engine::FsmPhase::Entered)
                    entered.emplace_back(std::string(_state), Engine::Time::UnscaledTime());
            });
        return controller;
    }
    std::string_view State() const { return machine->ActiveStateName(); }
    // The state is checked before the first step, so a machine already there costs no frame. A
    // state passed through within a single frame is missed here but still recorded in the entered
    // list.
    bool StepUntil(std::string_view _state, int _maxFrames = 600) {
        for (int i = 0; i < _maxFrames && State() != _state; ++i) StepFrames(1);
        return State() == _state;
    }
    // The time the machine last entered the state, or -1.
    double EnteredAt(std::string_view _state) const {
        double at = -1.0;
        // There is no early exit, so of several entries the latest wins. The -1 for a missing
        // state is below any real time, which lets tests use a comparison with 0 to ask whether
        // the state was entered.
        for (const auto& [state, time] : entered)
            if (state == _state) at = time;
        return at;
    }

    Velmora::TestSupport::RunGame game;
    std::vector<Engine::Subscription> systems;
    std::shared_ptr<PlayerStatus::FightDescriptor> descriptor;
    std::shared_ptr<RecordingAdmiral> admiral = std::make_shared<RecordingAdmiral>();
    RecordingHost host;
    RecordingPlayerInput input;
    FakeGridUI gridUI;
    FakeBattlefieldUI* battlefieldUI = nullptr;
    Engine::StateMachine* machine = nullptr;
    Engine::Subscription stateWatch;
    std::vector<std::pair<std::string, double>> entered;
    std::vector<std::string> rootEvents;
};

TEST_F(FightSceneTest, AFightFromTheRunsDescriptorIsSetUpAndOpensPausedAfterTheCameraTransition) {
    const int seed = descriptor->FightRandomizer().Seed();
    const std::string fightId = descriptor->FightDefinition()->Id();
    const std::string enemyId = descriptor->EnemyBattleshipDefinition()->Id();
    const int enemyAtStart = static_cast<int>(descriptor->FightDefinition()->EnemySquadronsAtStart().size());
    std::vector<std::string> started;
    // Subscribed before the scene is made, because the message is logged during set-up. Comparing
    // the whole list with one entry also catches a fight that is started twice.
    const Engine::Subscription listening =
        Engine::PlatformLog::OnMessage().Subscribe([&](const Engine::LogMessage& _message) {
            if (_message.text.starts_with("Started Fight")) started.push_back(_message.text);
        });
    FightController& controller = MakeScene();
    ASSERT_TRUE(StepUntil("Fight"));

    EXPECT_EQ(started,
              std::vector<std::string>{"Started Fight - Seed: " + std::to_string(seed) +
                                       " Fight Definition: " + fightId + "\nEnemy Battleship: " + enemyId});
    const PlayerStatus::BattleshipState& enemy = *controller.Builder().EnemyBattleshipState();
    EXPECT_EQ(admiral->inits, 1);
    // The requests come to the squadrons at the start, plus the enemy's squadron and weapon docks,
    // plus three. With two squadrons, two squadron docks and one weapon dock, for example, that is
    // 2 + 2 + 1 + 3 = 8.
    EXPECT_EQ(admiral->choices, enemyAtStart + static_cast<int>(enemy.SquadronDocks().size()) +
                                    static_cast<int>(enemy.WeaponDocks().size()) + 3);
    EXPECT_EQ(admiral->configId, descriptor->FightDefinition()->AiConfigurationId());

    // The battleships' rows keep exactly the cells their parts stand on.
    Battlefield& battlefield = *Battlefield::Instance();
    const HexGrid& grid = battlefield.Grid();
    std::set<std::pair<int, int>> partCells;
    for (const auto& entry : *battlefield.GetList<HcoBattleshipPart>(Team::all)) {
        const auto part = std::dynamic_pointer_cast<HcoBattleshipPart>(entry);
        // A part without a main cell stands nowhere on the grid and is left out.
        if (const HexCell* cell = part->MainCell()) partCells.insert({cell->Coords().x, cell->Coords().y});
    }
    std::set<std::pair<int, int>> rowCells;
    for (int x = 0; x < grid.NbCellX(); ++x) {
        // The two battleships occupy the first and the last row, so only y = 0 and y = NbCellY - 1
        // are looked at. A null cell is one that has been taken out of the grid.
        for (const int y : {0, grid.NbCellY() - 1}) {
            if (grid.GetCellAt(x, y) != nullptr) rowCells.insert({x, y});
        }
    }
    std::set<std::pair<int, int>> partsOnRows;
    // Parts may also stand on inner rows, which keep their cells for other reasons, so those parts
    // are filtered out before the comparison.
    for (const auto& cell : partCells)
        if (cell.second == 0 || cell.second == grid.NbCellY() - 1) partsOnRows.insert(cell);
    // Two empty sets would compare equal, so the rows are first shown to have cells at all.
    EXPECT_FALSE(rowCells.empty());
    EXPECT_EQ(rowCells, partsOnRows);

    // The camera transition takes 1.5 s; the fight then shows paused and runs its model.
    const double showing = EnteredAt("Showing");
    const double tutorial = EnteredAt("Tutorial");
    ASSERT_GE(showing, 0.0);
    // Measured from entering one state to entering the other, so it must be at least the
    // transition itself. The 0.2 s allowed above it covers the frames spent on changing state:
    // between 1.5 and 1.7 s.
    EXPECT_GE(tutorial - showing, FightController::CAMERA_TRANSITION_DURATION);
    EXPECT_LT(tutorial - showing, FightController::CAMERA_TRANSITION_DURATION + 0.2);
    EXPECT_EQ(controller.VisibilityStatus(), FightController::FightVisibilityStatus::InFight);
    EXPECT_TRUE(Battlefield::IsPaused());
    EXPECT_EQ(battlefield.CurrentFightState(), Battlefield::FightState::InProgress);
    EXPECT_EQ(gridUI.initForFight, 1);
    EXPECT_EQ(input.calls, std::vector<std::string>{"InitPlayerControllerForFight"});
    EXPECT_TRUE(controller.ShoulShowBattleshipStateUI());
}

// The run's first fights are lessons: at every difficulty their raider has the hull its definition
// gives and their admiral its configuration's own pace, while any other fight's hull and pace are the
// difficulty's.
TEST_F(FightSceneTest, ALessonFightKeepsItsRaidersHullAndItsAdmiralsPaceAtEveryDifficulty) {
    struct Case {
        const char* fightId;
        bool lesson;
    };
    for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
        for (const Case& fightCase : {Case{"tier-0-1", true}, Case{"fight-patrol-t1", false}}) {
            SCOPED_TRACE(std::string(fightCase.fightId) + " at difficulty " +
                         std::to_string(static_cast<int>(difficulty)));
            // The difficulty has to be set before the descriptor and the scene are made, as the
            // enemy's life and the admiral's pace are settled while the fight is built.
            GameState::CurrentRunState()->SetDifficulty(difficulty);
            const DifficultyConfiguration* tuning =
                GameState::CurrentRunState()->CurrentDifficultyConfiguration();
            ASSERT_NE(tuning, nullptr);
            NewDescriptor(fightCase.fightId);
            // A new admiral per case, so that its pace is empty again and a value left by the
            // previous case cannot satisfy the check.
            admiral = std::make_shared<RecordingAdmiral>();
            FightController& controller = MakeScene();
            ASSERT_TRUE(StepUntil("Fight"));
            const float own = descriptor->EnemyBattleshipDefinition()->StructuresLife();
            // std::round takes halves away from zero and the result is at least 1. A life of 30
            // with a factor of 0.75 gives 22.5 and so 23; a life of 1 with 0.25 rounds to 0 and is
            // raised to 1.
            const float expected =
                fightCase.lesson ? own : std::max(1.0f, std::round(own * tuning->EnemyLifeFactor()));
            const PlayerStatus::BattleshipState& enemy = *controller.Builder().EnemyBattleshipState();
            EXPECT_EQ(enemy.StructuresLife(), expected);
            EXPECT_EQ(enemy.BattleshipLife()->GetHullPartMaxLife(0), expected);
            EXPECT_EQ(enemy.BattleshipLife()->GetHullPartLife(0), expected) << "the hull starts whole";
            EXPECT_EQ(admiral->paced, std::optional<bool>(!fightCase.lesson));
            // The next case builds its own scene and battlefield. The scene goes first, so no
            // component is left to step a battlefield that has been cleared.
            Engine::SceneManager::Reset();
            Battlefield::Clear();
        }
    }
}

TEST_F(FightSceneTest, AWonFightIsAcknowledgedRepairsTheHullCountsTheWinAndReturnsToExploration) {
    FightController& controller = MakeScene();
    ASSERT_TRUE(StepUntil("Fight"));
    RunState& run = *GameState::CurrentRunState();
    const int runWins = run.fightWonCount;
    const int profileWins = game.Profile().fightWonCount;
    PlayerStatus::BattleshipLife& hull = *RunState::PlayerBattleship()->BattleshipLife();
    // The hull is damaged on purpose, since a repair could not be seen on a whole one; the
    // following assertion makes sure the damage registered.
    hull.Decrease(1.0f);
    ASSERT_GE(hull.GetFirstDamagedHullPartIndex(), 0);

    // The enemy's hull gives way under the player's fire, in the running fight.
    Battlefield::SetNormalSpeed();
    Battlefield* battlefield = Battlefield::Instance();
    // The saved pointer is compared with the current instance before each use, because winning
    // clears the battlefield in the middle of the loop. The limit of 100 rounds keeps a hull that
    // does not give way from hanging the test.
    for (int i = 0; i < 100 && Battlefield::Instance() == battlefield && State() == "Fight"; ++i) {
        battlefield->BattleshipTakeDamages(Team::enemy, 1000.0f, nullptr);
        StepFrames(1);
    }
    ASSERT_EQ(State(), "Victory");
    EXPECT_EQ(Battlefield::Instance(), nullptr);
    EXPECT_TRUE(controller.HasWon());
    EXPECT_EQ(run.fightWonCount, runWins + 1);
    EXPECT_EQ(game.Profile().fightWonCount, profileWins + 1);
    // The win is already counted and the descriptor already released before the player
    // acknowledges the outcome; the repair, the scene change and the root event wait for it.
    EXPECT_EQ(GameState::PlayerState()->CurrentFightDescriptor(), nullptr);
    EXPECT_TRUE(rootEvents.empty());
    // Calling an empty std::function would throw, so the flow must first be shown to have handed
    // over its callback.
    ASSERT_TRUE(host.acknowledge);

    // No frame is stepped after this, so everything checked below has to happen inside the
    // callback itself.
    host.acknowledge();
    EXPECT_EQ(rootEvents, std::vector<std::string>{"fightExitToExploration"});
    // -1 means that no hull part is damaged, so the point of damage dealt at the start has been
    // repaired.
    EXPECT_EQ(hull.GetFirstDamagedHullPartIndex(), -1);
    EXPECT_EQ(host.systemViews, 1);
    EXPECT_TRUE(GameState::IsInScene(SceneName::Exploration));
    EXPECT_EQ(admiral->stops, 1);
    EXPECT_EQ(input.calls, (std::vector<std::string>{"InitPlayerControllerForFight", "FightRelatedReset",
                                                     "DeselectSelectable"}));
}

// Unlike a victory there is nothing to acknowledge: the machine goes through its defeat dialog and
// on to its end within the loop and tells the root flow by itself.
TEST_F(FightSceneTest, ALostFightHandsOverToTheGameOver) {
    MakeScene();
    ASSERT_TRUE(StepUntil("Fight"));
    Battlefield::SetNormalSpeed();
    Battlefield* battlefield = Battlefield::Instance();
    for (int i = 0; i < 100 && Battlefield::Instance() == battlefield; ++i) {
        battlefield->BattleshipTakeDamages(Team::player, 1000.0f, nullptr);
        StepFrames(1);
    }
    EXPECT_EQ(State(), "FightEnded");
    // The dialog state has already been left by now, so its recorded entry is the proof that the
    // machine went through it.
    EXPECT_GE(EnteredAt("ShowDefeatDialog"), 0.0);
    EXPECT_EQ(rootEvents, std::vector<std::string>{"defeat"});
    EXPECT_EQ(GameState::CurrentRunState()->fightWonCount, 0);
}

// The tutorials: those in `seen` do not start; the others wait for the test to end them.
class RecordingTutorials : public IFightTutorials {
public:
    bool TryStartTutorial(std::string_view _key, std::function<void()> _ended) override {
        // Recorded before the check, so the list also shows the tutorials that were asked for and
        // refused because they had been seen.
        tried.emplace_back(_key);
        if (seen.contains(std::string(_key))) return false;
        running.emplace_back(std::string(_key), std::move(_ended));
        return true;
    }
    void WhenAllTutorialsEnded(std::function<void()> _ended) override { allEnded = std::move(_ended); }
    // Ends the oldest running tutorial.
    void EndOne() {
        // The entry is moved out and erased before its callback runs, because that callback may
        // start the next tutorial and so add to the same vector. There must be a running tutorial
        // when this is called.
        auto [key, ended] = std::move(running.front());
        running.erase(running.begin());
        if (ended) ended();
        // Tested after the callback, so a tutorial it has just started postpones the general end.
        // The stored function is emptied before it is called, so it runs once and may register a
        // new one while running.
        if (running.empty() && allEnded) std::exchange(allEnded, nullptr)();
    }
    std::set<std::string> seen;
    std::vector<std::string> tried;
    std::vector<std::pair<std::string, std::function<void()>>> running;
    std::function<void()> allEnded;
};

TEST_F(FightSceneTest, TheOpeningTutorialsRunInTheirOrderForThePlatformAndTheRunsFirstFight) {
    // The battleship gains what a case asks for and keeps it for the cases after it: an officer
    // aboard, then an officer dock in the squadron room.
    struct Case {
        const char* name;
        std::optional<Tools::RuntimePlatform> platform;
        int fightsWon;
        bool officerAboard;
        bool officerDock;
        std::set<std::string> seen;
        std::vector<std::string> triedBeforeWaiting;  // empty: no wait
        std::vector<std::string> triedAtTheEnd;
    };
    const std::set<std::string> all{
        "officer_deploy", "squadron_deploy", "weapon_deploy",           "pause",
        "room_control",   "room_deploy",     "squadron_strong_against", "fight_mutator"};
    const std::set<std::string> allButOfficers{"squadron_deploy", "weapon_deploy", "pause",
                                               "room_control",    "room_deploy",   "squadron_strong_against",
                                               "fight_mutator"};
    // In the mobile case room_control is seen and passed over, then room_deploy starts and the
    // flow waits, so four keys are tried before the wait and pause after it. Seen tutorials are
    // still tried, which is why a case with everything seen has a full list at the end but no
    // wait. The officers' lesson is tried in the cases that have both an officer aboard and an
    // officer dock.
    const Case cases[] = {
        {"desktop, first fight, all seen, no officer",
         std::nullopt,
         0,
         false,
         false,
         all,
         {},
         {"squadron_deploy", "weapon_deploy", "pause"}},
        {"desktop, first fight, none seen, officers aboard but no officer dock",
         std::nullopt,
         0,
         true,
         false,
         {},
         {"squadron_deploy"},
         {"squadron_deploy", "weapon_deploy", "pause"}},
        {"mobile, first fight, room control seen, room deploy new, no officer dock",
         Tools::RuntimePlatform::Android,
         0,
         true,
         false,
         {"officer_deploy", "squadron_deploy", "weapon_deploy", "pause", "room_control"},
         {"squadron_deploy", "weapon_deploy", "room_control", "room_deploy"},
         {"squadron_deploy", "weapon_deploy", "room_control", "room_deploy", "pause"}},
        {"a later fight, all but the officers' lesson seen, no officer dock",
         std::nullopt,
         1,
         true,
         false,
         allButOfficers,
         {},
         {"squadron_strong_against", "fight_mutator"}},
        {"a later fight, the officers' and the mutator's lessons new, an officer dock bought",
         std::nullopt,
         1,
         true,
         true,
         {"squadron_deploy", "weapon_deploy", "pause", "room_control", "room_deploy",
          "squadron_strong_against"},
         {"officer_deploy"},
         {"officer_deploy", "squadron_strong_against", "fight_mutator"}},
        {"a later fight, all seen, an officer dock",
         std::nullopt,
         1,
         true,
         true,
         all,
         {},
         {"officer_deploy", "squadron_strong_against", "fight_mutator"}},
        {"desktop, first fight, none seen, an officer dock and officers",
         std::nullopt,
         0,
         true,
         true,
         {},
         {"officer_deploy"},
         {"officer_deploy", "squadron_deploy", "weapon_deploy", "pause"}},
    };
    logCapture.Allow("device kind could not be detected");
    PlayerStatus::BattleshipState& ship = *RunState::PlayerBattleship();
    // The cases add officers and docks but do not take them away, so the ship must start without
    // either, and the cases that need none have to come first.
    ASSERT_TRUE(ship.Officers().empty());
    ASSERT_FALSE(
        ship.CheckSupportDocksAny([](const IDock&) { return true; }, PlayerStatus::BattleshipRoom::None));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tools::SeededRandomizer randomizer(5);
        if (c.officerAboard && ship.Officers().empty()) ship.AddOfficerFromDefKey("mara-voss", randomizer);
        if (c.officerDock && ship.GetSupportDocksCountOfRoom(PlayerStatus::BattleshipRoom::Squadrons) == 0)
            ship.AddSupportDock(PlayerStatus::BattleshipRoom::Squadrons);
        ASSERT_EQ(ship.Officers().empty(), !c.officerAboard);
        Tools::PlatformOverride::SetReportedPlatform(c.platform);
        GameState::CurrentRunState()->fightWonCount = c.fightsWon;
        // Made after the platform and the win count are set, so the fight is built with the values
        // of its own case.
        NewDescriptor();
        RecordingTutorials tutorials;
        tutorials.seen = c.seen;
        // The controller gets a plain pointer to a local of this loop. The next case replaces it,
        // and after the last one it is set back to null, before the following test could use it.
        FightController::SetTutorials(&tutorials);
        FightController& controller = MakeScene();
        // When a tutorial is expected to start, the flow must stop in "Tutorial"; when none is, it
        // must get to "Fight" without help.
        ASSERT_TRUE(StepUntil(c.triedBeforeWaiting.empty() ? "Fight" : "Tutorial"));
        if (!c.triedBeforeWaiting.empty()) {
            EXPECT_EQ(tutorials.tried, c.triedBeforeWaiting);
            // Staying in the state for some frames shows that the flow waits for the tutorial to
            // end and was not merely seen on its way through.
            StepFrames(5);
            EXPECT_EQ(State(), "Tutorial");
            while (!tutorials.running.empty()) tutorials.EndOne();
        }
        // Ending the last tutorial moves the machine on within the same call, as no frame is
        // stepped in between.
        EXPECT_EQ(State(), "Fight");
        EXPECT_EQ(tutorials.tried, c.triedAtTheEnd);
        // Next case: a new scene and a new battlefield.
        Engine::SceneManager::UnloadScene(*controller.gameObject().GetScene());
        StepFrames(1);
        Battlefield::Clear();
        entered.clear();
    }
    FightController::SetTutorials(nullptr);
    Tools::PlatformOverride::Reset();
}

// Every faction offers its surrender in its own words: the panel's message is the faction's own
// line for every battleship the game ships, never the generic one.
TEST_F(FightSceneTest, EveryFactionSurrendersInItsOwnWords) {
    using Tools::Internationalization::i18n;
    const Definitions* definitions = GameConfig::Definitions();
    ASSERT_NE(definitions, nullptr);
    ASSERT_NE(definitions->Battleships(), nullptr);
    const std::string generic = "velx.fight.surrender.message";
    // Without a ship there is no faction to go by, so the generic key is the fallback.
    EXPECT_EQ(FightController::SurrenderMessageKey(nullptr), generic);
    for (const auto& ship : definitions->Battleships()->Entries()) {
        const std::string key = FightController::SurrenderMessageKey(ship.get());
        EXPECT_EQ(key, generic + "." + FactionNameExtensions::ToString(ship->Faction())) << ship->Id();
        // The right key alone would not prove that a line exists for it, so the translated texts
        // are compared as well: the faction's must differ from the generic one.
        EXPECT_NE(i18n::t(key), i18n::t(generic)) << ship->Id();
    }
}

TEST_F(FightSceneTest, AnAcceptedSurrenderIsAVictoryOnTheSurrenderTermsAndADeclinedOneResumesTheFight) {
    // The declined round comes first and cleans up after itself for the next. The accepted round
    // ends in "Victory" and leaves its scene to TearDown.
    for (const bool accepted : {false, true}) {
        SCOPED_TRACE(accepted);
        host.surrenderAnswer = accepted;
        NewDescriptor();
        FightController& controller = MakeScene();
        ASSERT_TRUE(StepUntil("Fight"));
        Battlefield& battlefield = *Battlefield::Instance();
        // The state is set by hand before the event is raised, in place of a battlefield that has
        // decided to give up, so the test need not bring the enemy to that point.
        battlefield.SetCurrentFightState(Battlefield::FightState::Surrender);
        battlefield.OnEnemySurrenderProposal.Raise();
        EXPECT_EQ(host.surrenderTitle, Tools::Internationalization::i18n::t("velx.fight.surrender.title"));
        // The host answers inside the call, so by now the resources have been shown for the
        // question and hidden again after the answer.
        EXPECT_EQ(host.resourcesShown, std::vector<bool>({true, false}));
        if (accepted) {
            // An accepted surrender needs one frame to reach the victory state, while a declined
            // one is back in the running fight without any.
            StepFrames(1);
            EXPECT_EQ(State(), "Victory");
            EXPECT_TRUE(controller.VictoryFromSurrender());
        } else {
            EXPECT_EQ(State(), "Fight");
            EXPECT_FALSE(controller.VictoryFromSurrender());
            EXPECT_EQ(battlefield.CurrentFightState(), Battlefield::FightState::InProgress);
            // No fast forward since the start: back to the pause the fight opened with.
            EXPECT_TRUE(Battlefield::IsPaused());
            Engine::SceneManager::UnloadScene(*controller.gameObject().GetScene());
            StepFrames(1);
            Battlefield::Clear();
        }
        // The host is shared by both rounds and its list keeps growing, so without this the second
        // round would compare four entries with two.
        host.resourcesShown.clear();
    }
}

TEST_F(FightSceneTest, InhibitedFightsOpenOnDamagedRoomsAndTheFirstSectorsOpeningHasNoHazard) {
    struct Case {
        const char* name;
        bool confined;
        bool environment;
    };
    PlayerStatus::BattleshipState& player = *RunState::PlayerBattleship();
    for (const Case c :
         {Case{"the first part of the first sector", false, false}, Case{"a screen run alone", true, true}}) {
        SCOPED_TRACE(c.name);
        UI::ConfinedMode::Set(c.confined);
        NewDescriptor();
        // Set explicitly, so a missing environment in the first case comes from the rule about the
        // run's opening and not from what the descriptor happened to draw.
        descriptor->SetEnvironment(EnvironmentType::Meteor);
        // Set again for each case: building one fight uses up one of the two, which leaves the 1
        // checked below.
        player.SetInhibitedFightLeft(2);
        // The builder is used here without a scene or controller, so the test creates the
        // battlefield that the set-up works on.
        Battlefield::CreateInstance();
        FightBuilder builder;
        builder.SetupNewFight();
        EXPECT_EQ(builder.CurrentEnvironment() != nullptr, c.environment);
        EXPECT_EQ(player.InhibitedFightLeft(), 1);
        for (const auto room : {PlayerStatus::BattleshipRoom::Hull, PlayerStatus::BattleshipRoom::Squadrons,
                                PlayerStatus::BattleshipRoom::Weapons})
            EXPECT_TRUE(builder.PlayerBattleship()->HasCriticalEffect(CriticalEffectType::damages, room));
        EXPECT_TRUE(builder.EnemyBattleship()->ShouldSetDockReady());
        Battlefield::Clear();
    }
    // The mode is static and not restored by this fixture's TearDown, so the test puts it back
    // itself.
    UI::ConfinedMode::Set(false);
}

TEST_F(FightSceneTest, HidingTheFightTurnsTheCameraBackAndEndsHidden) {
    FightController& controller = MakeScene();
    ASSERT_TRUE(StepUntil("Fight"));
    // Otherwise the machine would start showing the fight again as soon as it was hidden.
    controller.startShowingWhenHidden = false;
    controller.StartHidding();
    // The machine is hidden at once, but the visibility follows the camera: it is still in the
    // fight here, in transition two frames later, and in the system view when the turn is
    // complete.
    EXPECT_EQ(State(), "Hidden");
    EXPECT_EQ(controller.VisibilityStatus(), FightController::FightVisibilityStatus::InFight);
    StepFrames(2);
    EXPECT_EQ(controller.VisibilityStatus(), FightController::FightVisibilityStatus::TransitioningToSystem);
    // The camera turn lasts 1.5 s, which is 90 frames at 60 a second; two more leave room for its
    // last step.
    StepFrames(static_cast<int>(FightController::CAMERA_TRANSITION_DURATION * 60) + 2);
    EXPECT_EQ(controller.VisibilityStatus(), FightController::FightVisibilityStatus::InSystem);
    EXPECT_EQ(controller.CameraTransitionSequenceNormalizedTime(), 0.0f);
}

}  // namespace
}  // namespace Velmora::Fight

namespace Velmora::Fight {
namespace {

// The grid view's selection moves, counted.
class CountingGridUI : public FakeGridUI {
public:
    void MoveSelection(float, float, float) override { ++moves; }
    int moves = 0;
};

// A fight controller alone on a placed and turned object, with no state machine.
class FightPlacementTest : public Engine::Testing::EngineFixture {
protected:
    FightController& MakeController() {
        Engine::GameObject& object = Engine::SceneManager::CreateScene("Fight").CreateGameObject("Fight");
        // The object is moved and turned on all three axes, so a swapped axis, a wrong sign or a
        // forgotten offset changes the results and cannot cancel out.
        object.transform().SetPosition({2.0f, -1.0f, 5.0f});
        object.transform().SetRotation(Engine::Quaternion::Euler(60.0f, 20.0f, -10.0f));
        return object.AddComponent<FightController>();
    }
    static void ExpectNear(Engine::Vector3 _a, Engine::Vector3 _b) {
        EXPECT_NEAR(_a.x, _b.x, 1e-4f);
        EXPECT_NEAR(_a.y, _b.y, 1e-4f);
        EXPECT_NEAR(_a.z, _b.z, 1e-4f);
    }
};

TEST_F(FightPlacementTest, FightAndWorldSpacesConvertBothWaysAroundTheControllersTransform) {
    // Declared before the call that logs it. This part has to run before MakeController, since it
    // needs there to be no controller yet.
    logCapture.Expect("A FightController instance must exist", 1);
    const Engine::Vector3 point{1.5f, 2.0f, -3.0f};
    EXPECT_EQ(FightController::GetFightPosition(point), point);  // reported, unchanged

    FightController& controller = MakeController();
    ExpectNear(FightController::GetWorldPosition(FightController::GetFightPosition(point)), point);
    ExpectNear(FightController::GetWorldPosition(Engine::Vector3{}), controller.transform().Position());
    const Engine::Quaternion turn = Engine::Quaternion::Euler(10.0f, 80.0f, 30.0f);
    const Engine::Quaternion back =
        FightController::GetWorldRotation(FightController::GetFightRotation(turn));
    // Rotations are compared by where they turn two axes, because a quaternion and its negative
    // are the same rotation with different components. Forward and up together settle the whole
    // orientation.
    ExpectNear(back * Engine::Vector3::Forward(), turn * Engine::Vector3::Forward());
    ExpectNear(back * Engine::Vector3::Up(), turn * Engine::Vector3::Up());
    // The battlefield lies in the controller's plane, its up the controller's back.
    ExpectNear(FightController::GetBattlefieldUp(), controller.transform().Forward() * -1.0f);
    ExpectNear(FightController::GetBattlefieldLeft(), FightController::GetBattlefieldRight() * -1.0f);
    ExpectNear(FightController::GetBattlefieldPlane().normal, FightController::GetBattlefieldUp());
}

TEST_F(FightPlacementTest, TheSystemCameraTakesTheFightViewpointsPoseRelativeToItsOwn) {
    using Pose = FightController::CameraPose;
    const Pose system{{4.0f, 1.0f, -2.0f}, Engine::Quaternion::Euler(0.0f, 30.0f, 0.0f)};
    const Pose fromSystem{{10.0f, 0.0f, 3.0f}, Engine::Quaternion::Euler(20.0f, -40.0f, 0.0f)};
    // The fight viewpoint where the fight camera is seen: the system camera stays where it is.
    const Pose same = FightController::SystemCameraFightPose(fromSystem, fromSystem, system);
    ExpectNear(same.position, system.position);
    ExpectNear(same.rotation * Engine::Vector3::Forward(), system.rotation * Engine::Vector3::Forward());
    // One unit ahead of the fight camera: one unit ahead of the system camera.
    const Pose ahead{fromSystem.position + fromSystem.rotation * Engine::Vector3::Forward(),
                     fromSystem.rotation};
    // The offset is taken in the fight camera's own frame and applied in the system camera's. As
    // the two face different ways, adding the plain world offset would give another position and
    // fail here.
    ExpectNear(FightController::SystemCameraFightPose(ahead, fromSystem, system).position,
               system.position + system.rotation * Engine::Vector3::Forward());
}

TEST_F(FightPlacementTest, AHeldStickMovesTheGridSelectionOnceThenRepeatsAfterTheDelayAtABoundedRate) {
    FightController& controller = MakeController();
    CountingGridUI grid;
    FightBuilder::Views views;
    views.hexGridUI = &grid;
    controller.SetViews(views);

    // 60 frames a second for 1.5 s, stick fully right; the moves' times.
    std::vector<double> moves;
    for (int frame = 0; frame < 90; ++frame) {
        // The time is passed in and no engine frame runs, so the repeat timing is tested with
        // exact, reproducible moments.
        const double now = frame / 60.0;
        const int before = grid.moves;
        controller.MoveGridSelection({1.0f, 0.0f}, now);
        if (grid.moves != before) moves.push_back(now);
    }
    // The checks below index the first moves, so a shorter list has to stop the test here.
    ASSERT_GE(moves.size(), 3u);
    EXPECT_EQ(moves[0], 0.0);
    // The first move answers the push itself; the second comes only after the hold delay, and from
    // the third on the gap between moves is limited by the repeat rate.
    EXPECT_GT(moves[1], controller.delayBeforeAxisHold);
    for (std::size_t i = 2; i < moves.size(); ++i)
        EXPECT_GT(moves[i] - moves[i - 1], 1.0 / controller.maxAxisInputPerSecondsWhenHolding);
    // Two moves are the push and the first repeat; the rest is at most 30 a second over the time
    // left after the delay. With a delay of 0.5 s, for example, that would be 2 + 30 * 1.0 = 32.
    EXPECT_LE(moves.size(), 2u + static_cast<std::size_t>(30 * (1.5 - controller.delayBeforeAxisHold)));

    // Back to exactly the threshold counts as released: the next push moves at once.
    controller.MoveGridSelection({controller.axisToInputThreshold, 0.0f}, 2.0);
    EXPECT_EQ(controller.GridNavHoldCount(), 0);
    const int before = grid.moves;
    // Comes 0.01 s after the release, too soon for a repeat, so the move shows that the release
    // cleared the hold. It also covers the other axis and the negative direction.
    controller.MoveGridSelection({0.0f, -1.0f}, 2.01);
    EXPECT_EQ(grid.moves, before + 1);
}

}  // namespace
}  // namespace Velmora::Fight

namespace Velmora::Fight {
namespace {

TEST_F(FightPlacementTest, HudNavigationCyclesThroughTheSideElementsWrappingAroundUnderAPauseRequest) {
    // Pause requests are counted statically, so requests left by an earlier test would spoil the
    // count checked at the end.
    Battlefield::ResetSpeed();
    FightController& controller = MakeController();
    Engine::Scene& scene = *controller.gameObject().GetScene();
    // The selection lives in the event system, so one must exist in the scene before anything can
    // be selected.
    scene.CreateGameObject("EventSystem").AddComponent<Engine::EventSystem>();
    std::vector<Engine::GameObject*>& list = controller.UIHudNavigationList();
    for (const char* name : {"mutator", "environment", "reinforcements"})
        list.push_back(&scene.CreateGameObject(name));
    struct Step {
        int direction;  // 1 next, -1 previous
        const char* selected;
    };
    // From no selection Next takes the first and Previous the last; both wrap at the ends.
    for (const Step step : {Step{1, "mutator"}, Step{1, "environment"}, Step{1, "reinforcements"},
                            Step{1, "mutator"}, Step{-1, "reinforcements"}}) {
        if (step.direction > 0)
            controller.SelectNextUINavigationElementFromInput();
        else
            controller.SelectPreviousUINavigationElementFromInput();
        ASSERT_NE(UI::EventSystemTools::GetCurrentSelectedObject(), nullptr);
        EXPECT_EQ(UI::EventSystemTools::GetCurrentSelectedObject()->Name(), step.selected);
    }
    // Dropping the selection tests the other way in: Previous starts from the end of the list and
    // not from the element chosen last.
    UI::EventSystemTools::SetCurrentSelectedObject(nullptr);
    controller.SelectPreviousUINavigationElementFromInput();
    EXPECT_EQ(UI::EventSystemTools::GetCurrentSelectedObject()->Name(), "reinforcements");
    // One pause request however many moves.
    EXPECT_EQ(Battlefield::PauseRequestCount(), 1);
    Battlefield::ResetSpeed();
}

// Running the fight again on a console hands the selection back from the HUD to the grid, once
// the speed change is announced; elsewhere the HUD keeps it.
TEST_F(FightPlacementTest, RunningAgainOnAConsoleCancelsTheHudNavigationAfterTheSpeedChange) {
    Velmora::TestSupport::LogCapture capture;
    capture.Allow("Wwise/WwiseEventLinks");
    for (const bool console : {true, false}) {
        SCOPED_TRACE(console ? "console" : "desktop");
        Battlefield::ResetSpeed();
        // Applied before the controller is made, so the whole round runs as a console; the desktop
        // round keeps the platform as it is.
        if (console) Tools::PlatformOverride::ApplyOverrideText("pg:consoles");
        FightController& controller = MakeController();
        Engine::Scene& scene = *controller.gameObject().GetScene();
        scene.CreateGameObject("EventSystem").AddComponent<Engine::EventSystem>();
        controller.UIHudNavigationList().push_back(&scene.CreateGameObject("mutator"));
        // Created in each round because the speed change is announced through the instance's
        // event, which the test subscribes to below.
        Battlefield& battlefield = Battlefield::CreateInstance();
        controller.SelectNextUINavigationElementFromInput();
        ASSERT_NE(UI::EventSystemTools::GetCurrentSelectedObject(), nullptr);
        std::vector<std::string> selectedAtSpeedChange;
        auto changed = battlefield.OnSpeedChanged.Subscribe([&] {
            const Engine::GameObject* selected = UI::EventSystemTools::GetCurrentSelectedObject();
            selectedAtSpeedChange.push_back(selected != nullptr ? selected->Name() : "none");
        });
        Battlefield::SetNormalSpeed();
        // The listener notes what is selected at the moment of the event. On both platforms the
        // HUD element is still selected then, so a listener can see the old selection; one entry
        // also means one announcement.
        EXPECT_EQ(selectedAtSpeedChange, std::vector<std::string>{"mutator"});
        const Engine::GameObject* after = UI::EventSystemTools::GetCurrentSelectedObject();
        EXPECT_EQ(after != nullptr ? after->Name() : "none", console ? "none" : "mutator");
        Battlefield::Clear();
        Battlefield::ResetSpeed();
        // The override is static, so without this the desktop round would still run as a console.
        // The scene goes as well, because each round creates its own controller and event system.
        Tools::PlatformOverride::Reset();
        Engine::SceneManager::Reset();
    }
}

}  // namespace
}  // namespace Velmora::Fight
