/*
 * Puts the star-map screen on a running engine so that tests can drive it frame by frame and read
 * back what it did. SetUp prepares engine systems, content, host, profile, run, scene and camera
 * in that order; MakeScreen then adds the screen's own object, and ShowMap and StepUntil move it
 * along. What the screen asks of its surroundings lands in the recording host, and the states its
 * machine enters land in a list that StepUntil searches. Settings such as seed and pastPremises
 * are read during SetUp, so other values have to be in place before it runs.
 */
#pragma once

#include "1_foundation/engine/EngineFixture.h"
#include "4_game/gamestate/RunTestSupport.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/NullSoundEngine.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/engine/StateMachine.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/StateMachineGraph.h"
#include "1_foundation/engine/StateMachines.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationGraph.h"
#include "2_rules/navigation/NavigationModel.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/profile/SaveState.h"
#include "2_rules/profile/StoryProgression.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "6_screens/navigation/view/IStarMapHost.h"
#include "6_screens/navigation/view/NavigationControllerBehaviour.h"
#include "6_screens/navigation/view/NavigationGraphViz.h"
#include "6_screens/navigation/view/NavigationSystemViz.h"
#include "6_screens/navigation/view/ShippedStarMapLayout.h"
#include "6_screens/navigation/view/StarMapHost.h"
#include "6_screens/navigation/view/StarMapScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Navigation::Testing {

// A command centre that only writes down what the star map asks of it.
class RecordingStarMapHost : public IStarMapHost {
public:
    // Hides the map if a controller exists, changes the scene and then runs the callback, all
    // before returning, so code in the callback runs after the switch to Exploration was
    // requested.
    void SetSystemViewMode(Callback _onShown) override {
        ++systemViewModeCalls;
        if (NavigationControllerBehaviour* map = NavigationControllerBehaviour::Instance())
            map->HideNavigation();
        GameState::SetCurrentScene(SceneName::Exploration, false);
        if (_onShown) _onShown();
    }
    void SetNavigationMode() override { ++navigationModeCalls; }
    void LightenCommandCenter(Callback _onDone) override {
        if (_onDone) _onDone();
    }
    void MoveIntoInterstice() override { ++intersticeEntries; }
    void MoveFromInterstice() override { ++intersticeExits; }
    bool HasDialogActiveOrPending() const override { return false; }
    bool TryStartingStoryDialog(Callback _onCompleted) override {
        // Armed by storyDialogToTell for one dialog. The callback is kept rather than run, so the
        // dialog lasts until the test calls storyDialogEnd; a second request returns false and
        // drops its callback unless the flag is set again.
        if (!storyDialogToTell) return false;
        storyDialogEnd = std::move(_onCompleted);
        storyDialogToTell = false;
        return true;
    }
    void RefreshStarMapButton() override {}
    bool IsStarMapButtonActive() const override { return locks == 0; }
    void LockStarMap(const void* /*_lock*/) override { ++locks; }
    // Locks are counted without regard to who holds them: two locks need two unlocks before the
    // button is active again. The floor at 0 means that an unlock with no lock before it cannot
    // cancel a later one.
    void UnlockStarMap(const void* /*_lock*/) override { locks = std::max(0, locks - 1); }
    void RefreshPlayerBattleshipStateUIAndResources() override {}
    void RefreshOfficerHoverActivation() override {}
    bool RefuelBlockedByPropagation() const override { return refuelBlocked; }
    void SetRefuelBlockedByPropagation(bool _blocked) override { refuelBlocked = _blocked; }
    bool IsInGameMenuOpen() const override { return menuOpen; }

    int systemViewModeCalls = 0;
    int navigationModeCalls = 0;
    int intersticeEntries = 0;
    int intersticeExits = 0;
    bool storyDialogToTell = false;
    Callback storyDialogEnd;
    bool refuelBlocked = false;
    bool menuOpen = false;
    int locks = 0;
};

// The star-map screen on a running engine over a new run of the shipped content (seeded), with a
// recording host in place of the command centre. The player starts at the entrance, whose event
// has been played.
class StarMapFixture : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::StateMachines::Reset();
        Engine::Tweens::Reset();
        systems = Engine::EngineSystems::Install(loop);
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        // The host is registered by address, so it has to outlive the screen; TearDown withdraws
        // it before the fixture is destroyed.
        StarMapHost::Set(&host);
        if (pastPremises) {
            // The profile has played the story's opening, so the map is the ordinary one.
            const std::string& last = game.Config().StoryConfiguration().LastStoryPremiseEventId();
            if (!last.empty()) {
                // The event is started and ended before StartNewRun, so that the run begins on a
                // profile already past it. With no such event configured the profile is left as it
                // is.
                game.Profile().StoryProgression().EventStarted(last);
                game.Profile().StoryProgression().EventEnded(last);
            }
        }
        GameState::StartNewRun(seed, true);
        ASSERT_NE(GameState::CurrentRunState(), nullptr);
        Run().ResetPlayerPosition(true);
        if (POI* poi = NavigationContext::Get().CurrentPOI();
            poi != nullptr && poi->HasEvent() && playEntranceEvent) {
            poi->EventProcessed();
        }
        GameState::SetCurrentScene(SceneName::Navigation, false);
        Engine::GameObject& camera = Engine::SceneManager::CreateScene("Camera").CreateGameObject("Camera");
        camera.transform().SetPosition({0.0f, 0.0f, -10.0f});
        auto& cam = camera.AddComponent<Engine::Camera>();
        cam.orthographic = true;
        cam.orthographicSize = 5.0f;
        cam.tag = "MainCamera";
        mainCamera = &camera;
    }
    void TearDown() override {
        // The scenes go first, so that objects being destroyed still find the host, the game state
        // and the engine systems. The subscriptions in systems are dropped before the base
        // fixture, which supplies the loop, is torn down.
        Engine::SceneManager::Reset();
        StarMapHost::Reset();
        GameState::Reset();
        systems.clear();
        Engine::Tweens::Reset();
        Engine::StateMachines::Reset();
        Engine::SoundEngine::Reset();
        EngineFixture::TearDown();
    }

    RunState& Run() { return *GameState::CurrentRunState(); }
    PlayerStatus::PlayerState& Player() { return *GameState::PlayerState(); }
    NavigationModel& Model() { return *Run().CurrentSectorNavigationModel(); }
    NavigationGraph& Graph() { return Model().Graph(); }

    // The screen's object, built and started (Initializing → NavigationHidden).
    NavigationControllerBehaviour& MakeScreen() {
        Engine::GameObject& object = Engine::SceneManager::CreateScene("StarMap").CreateGameObject("StarMap");
        auto graph = Engine::StateMachineGraph::Load("fsm/StarMap");
        EXPECT_TRUE(graph.has_value());
        object.AddComponent<Engine::StateMachineComponent>().SetGraph(
            std::make_shared<const Engine::StateMachineGraph>(std::move(*graph)));
        auto& controller = object.AddComponent<NavigationControllerBehaviour>();
        // shippedLayout is read here and not in SetUp, so a test can set it up to the moment it
        // calls MakeScreen.
        object.AddComponent(shippedLayout ? ShippedStarMapScreen() : std::make_unique<StarMapScreen>());
        screenObject = &object;
        Engine::StateMachine* machine = object.GetComponent<Engine::StateMachineComponent>()->Machine();
        if (machine != nullptr) {
            // Subscribed before the frame below is stepped, so states entered during that frame
            // are recorded too. StepUntil depends on this list to notice states that last less
            // than a frame.
            stateWatch = machine->OnStatePhase().Subscribe(
                [this](Engine::FsmPhase _phase, std::string_view _state, std::string_view) {
                    if (_phase == Engine::FsmPhase::Entered) entered.emplace_back(_state);
                });
        }
        StepFrames(1);
        return controller;
    }
    NavigationControllerBehaviour& Controller() { return *NavigationControllerBehaviour::Instance(); }
    NavigationGraphViz& GraphViz() { return *Controller().GetParts().graphViz; }
    std::string State() { return std::string(Controller().CurrentStateStr()); }

    // Shows the map and waits for its show animation.
    void ShowMap() {
        Controller().ShowNavigation();
        // A fixed wait: nothing here checks that the map has settled, so a test that needs a given
        // state goes on to StepUntil.
        StepFrames(60);
    }
    // Steps frames until the machine is in `_state` or has entered it since the call (it may have
    // moved on within the frame), for at most `_maxFrames`; true when it got there.
    bool StepUntil(const std::string& _state, int _maxFrames = 900) {
        // Marks where this call's entries begin. If five states were entered earlier, from is 5
        // and a visit recorded at index 2 does not count, while one at index 5 does, even if the
        // machine has since left it.
        const std::size_t from = entered.size();
        auto reached = [&] {
            return State() == _state || std::find(entered.begin() + static_cast<std::ptrdiff_t>(from),
                                                  entered.end(), _state) != entered.end();
        };
        for (int i = 0; i < _maxFrames && !reached(); ++i) StepFrames(1);
        // Non-fatal, so the caller goes on; wrap the result in ASSERT_TRUE where the rest of the
        // test depends on the state.
        if (!reached()) ADD_FAILURE() << "still in " << State() << " waiting for " << _state;
        return reached();
    }
    NavigationSystemViz* ViewOf(const NavigationSystem* _system) {
        return GraphViz().GetSystemVizFromModel(_system);
    }
    // A system linked to the player's.
    NavigationSystem* Neighbour() {
        return NavigationContext::Get().CurrentSystem()->ConnectedSystems().front();
    }
    // A Normal system two or more jumps away.
    NavigationSystem* FarSystem() {
        const NavigationSystem* here = NavigationContext::Get().CurrentSystem();
        for (const auto& system : Graph()) {
            // Not being linked to the player's system is what makes it two jumps or more. The
            // first match in graph order is returned, and null when there is none.
            if (system.get() != here && system->Type() == SystemType::Normal &&
                !system->IsConnectedTo(here)) {
                return system.get();
            }
        }
        return nullptr;
    }
    // How many times the sound of a link was posted.
    static int Posted(Tools::Audio::WwiseEventLinkNames _link) {
        const Tools::Audio::SoundEventReference* event =
            Tools::Audio::WwiseEventLinks::GetEventFromLinkName(_link);
        const Engine::NullSoundEngine* recorder = Engine::SoundEngine::Recorder();
        // Zero can also mean that the link has no event or that there is no recorder. Matching is
        // by event id, so links that share an event share a count.
        if (event == nullptr || recorder == nullptr) return 0;
        return static_cast<int>(
            std::count_if(recorder->Posted().begin(), recorder->Posted().end(),
                          [event](const Engine::PostedSoundEvent& _p) { return _p.eventId == event->Id(); }));
    }

    int seed = 4242;
    // Whether the screen takes the shipped command centre's tuning rather than its defaults.
    bool shippedLayout = false;
    // Read in SetUp: set it in a subclass constructor, since a change made in the test body comes
    // too late.
    bool pastPremises = true;
    bool playEntranceEvent = true;
    TestSupport::RunGame game;
    RecordingStarMapHost host;
    std::vector<Engine::Subscription> systems;
    Engine::GameObject* screenObject = nullptr;
    Engine::GameObject* mainCamera = nullptr;
    Engine::GameObject* Camera() { return mainCamera; }
    // Every state the screen's machine entered, in order.
    std::vector<std::string> entered;
    Engine::Subscription stateWatch;
};

}  // namespace Velmora::Navigation::Testing
