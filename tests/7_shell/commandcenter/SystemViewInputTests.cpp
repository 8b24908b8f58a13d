#include "HubTestSupport.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/definitions/AuxiliarySystemType.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/engine/AnimationComponents.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/InputEvent.h"
#include "1_foundation/engine/InputMapper.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/StateMachineGraph.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/ActiveInputDevice.h"
#include "1_foundation/ui/CommandConsoleHints.h"
#include "1_foundation/ui/EventSystemTools.h"
#include "1_foundation/ui/InputManager.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationGraph.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "5_kit/widgets/ButtonHints.h"
#include "6_screens/events/view/EventsViewComponents.h"
#include "6_screens/exploration/view/ISystemViewBridge.h"
#include "6_screens/exploration/view/PlanetViz.h"
#include "6_screens/exploration/view/SystemPOIButton.h"
#include "6_screens/exploration/view/SystemViewController.h"
#include "6_screens/exploration/view/SystemViewFsmListener.h"
#include "6_screens/exploration/view/SystemViz.h"
#include "6_screens/infopanels/AuxiliarySystemUI.h"
#include "6_screens/infopanels/AuxiliarySystemsListUI.h"
#include "6_screens/infopanels/IInfoPanelsHost.h"
#include "6_screens/infopanels/UnitInfoPopupUI.h"
#include "7_shell/commandcenter/AllCharactersController.h"
#include "7_shell/commandcenter/BridgeCrew.h"
#include "7_shell/commandcenter/CommandCenterController.h"
#include "7_shell/commandcenter/CommandCenterInfoPanels.h"
#include "7_shell/commandcenter/CommandCenterOfficerVizPrefab.h"
#include "7_shell/commandcenter/CommandCenterView.h"
#include "7_shell/commandcenter/CommandConsoleHintStrip.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::CommandCenter {
namespace {

// The system view waiting at the sun beside the hub and the bridge's crew of three (a story
// officer and two generated ones), as the command centre's scene lays them out.
class SystemViewInputTest : public Testing::HubRunFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::AnimationComponents::Register();
        Dialogs::EventsViewComponents::Register();
        BridgeCrew::Register();
        Fight::FightSideFactory::Register();
        logCapture.Allow("scenes/prefabs/tier-icon-");
        StartRunWaitingAtTheSun();
        battleship = BattleshipWithCrew(2);
        ASSERT_NE(battleship, nullptr);
        Engine::Device::SetScreenSize(1280, 720);

        Engine::Scene& scene = Engine::SceneManager::CreateScene("CommandCenter");
        scene.CreateGameObject("EventSystem").AddComponent<Engine::EventSystem>();
        Engine::GameObject& systemObject = scene.CreateGameObject("SystemView");
        auto graph = Engine::StateMachineGraph::Load("fsm/SystemView");
        ASSERT_TRUE(graph.has_value());
        systemObject.AddComponent<Engine::StateMachineComponent>().SetGraph(
            std::make_shared<const Engine::StateMachineGraph>(std::move(*graph)));
        systemView = &systemObject.AddComponent<Exploration::SystemViewController>();
        flow = &systemObject.AddComponent<Exploration::SystemViewFsmListener>();
        Engine::GameObject& hubObject = scene.CreateGameObject("Hub");
        view = &hubObject.AddComponent<CommandCenterView>();
        hub = &hubObject.AddComponent<CommandCenterController>();
        crew = &scene.CreateGameObject("BridgeCrew").AddComponent<BridgeCrew>();
        StepFrames(2);
        systemView->ForceDialogEnd();
        StepFrames(2);
        ASSERT_EQ(flow->CurrentStateStr(), "AwaitingAction");
        roster = crew->Characters();
        ASSERT_NE(roster, nullptr);
        ASSERT_EQ(roster->CharacterCount(), 3u);
        ASSERT_NE(Exploration::SystemViewBridge::Get(), nullptr)
            << "the hub links the bridge with the system view";
    }
    void TearDown() override {
        UI::EventSystemTools::Reset();
        Exploration::SystemViewBridge::Reset();
        EndRun();
        Engine::Device::Reset();
        InfoPanels::InfoPanelsHost::Reset();
        EngineFixture::TearDown();
    }

    Engine::GameObject* FigureObject(std::size_t _index) const {
        return &roster->GetOfficerVizAt(_index)->gameObject();
    }
    // The index of the figure holding the UI selection, -1 for none.
    int SelectedFigure() const {
        const Engine::GameObject* selected = UI::EventSystemTools::GetCurrentSelectedObject();
        for (std::size_t i = 0; i < roster->CharacterCount(); ++i)
            if (selected == FigureObject(i)) return static_cast<int>(i);
        return -1;
    }

    std::shared_ptr<PlayerStatus::BattleshipState> battleship;
    Exploration::SystemViewController* systemView = nullptr;
    Exploration::SystemViewFsmListener* flow = nullptr;
    CommandCenterView* view = nullptr;
    CommandCenterController* hub = nullptr;
    BridgeCrew* crew = nullptr;
    AllCharactersController* roster = nullptr;
};

// Forward and backward from no selection, from each officer, wrapping at both ends, and from a
// selection that is not an officer.
TEST_F(SystemViewInputTest, CyclingTheOfficersWrapsAtBothEnds) {
    systemView->ShowSystemUI();
    StepFrames(30);
    EXPECT_TRUE(systemView->AcceptsSystemInputs()) << "waiting at the sun with nothing open";
    const struct {
        const char* name;
        int from;  // -1: nothing selected, -2: a heads-up part selected
        bool forward;
        int expected;
    } rows[] = {
        {"forward from nothing", -1, true, 0},          {"backward from nothing", -1, false, 2},
        {"forward from the first", 0, true, 1},         {"forward from the last wraps", 2, true, 0},
        {"backward from the first wraps", 0, false, 2}, {"backward from the second", 1, false, 0},
        {"forward from another control", -2, true, 0},  {"backward from another control", -2, false, 2},
    };
    Engine::GameObject& other = view->BridgeObject()->CreateChild("SomeControl");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.from >= 0)
            UI::EventSystemTools::SetCurrentSelectedObject(FigureObject(static_cast<std::size_t>(row.from)));
        else
            UI::EventSystemTools::SetCurrentSelectedObject(row.from == -2 ? &other : nullptr);
        if (row.forward)
            systemView->OnNextOfficerInfoInput();
        else
            systemView->OnPrevOfficerInfoInput();
        EXPECT_EQ(SelectedFigure(), row.expected);
        EXPECT_TRUE(systemView->SelectedItemIsOfficer());
        // On the desktop the chosen figure is the hovered one, whose card the bridge shows.
        EXPECT_EQ(roster->HoveredCharacter(),
                  roster->GetOfficerVizAt(static_cast<std::size_t>(row.expected)));
    }
}

// Choosing something else ends the officers' selection; with no officer on the bridge the inputs
// change nothing; the back clears the selection once the popup is closed.
TEST_F(SystemViewInputTest, TheOfficersSelectionEndsWithTheSelectionAndNeedsOfficers) {
    systemView->OnNextOfficerInfoInput();
    ASSERT_EQ(SelectedFigure(), 0);
    ASSERT_TRUE(roster->GetOfficerVizAt(0)->LinkedOfficerState()->Selected());
    Engine::GameObject& other = view->BridgeObject()->CreateChild("SomeControl");
    UI::EventSystemTools::SetCurrentSelectedObject(&other);
    EXPECT_FALSE(systemView->SelectedItemIsOfficer());
    EXPECT_EQ(roster->SelectedCharacter(), nullptr);
    EXPECT_EQ(roster->HoveredCharacter(), nullptr) << "the card goes with the pad's choice";

    // The back: the first press closes the officer's card popup, which the bridge showed.
    systemView->OnNextOfficerInfoInput();
    InfoPanels::UnitInfoPopupUI* popup = view->UnitInfoPopupUI();
    ASSERT_NE(popup, nullptr);
    systemView->OnClearSelectionFromInput();
    EXPECT_EQ(UI::EventSystemTools::GetCurrentSelectedObject(), nullptr);
    EXPECT_EQ(roster->SelectedCharacter(), nullptr);

    // No officer: the selection stays where it was.
    UI::EventSystemTools::SetCurrentSelectedObject(&other);
    for (const auto& officer :
         std::vector<std::shared_ptr<PlayerStatus::OfficerState>>(battleship->Officers()))
        battleship->TryRemoveOfficerState(*officer);
    StepFrames(2);
    ASSERT_EQ(roster->CharacterCount(), 0u);
    systemView->OnNextOfficerInfoInput();
    systemView->OnPrevOfficerInfoInput();
    EXPECT_EQ(UI::EventSystemTools::GetCurrentSelectedObject(), &other);
}

// The heads-up list holds the auxiliary systems' slots that hold a system, in slot order (no
// mutator badge nor inhibited fight in this run); next and previous wrap, and an empty list
// selects nothing.
TEST_F(SystemViewInputTest, TheHeadsUpPartsAreSteppedThroughInSlotOrder) {
    battleship->AddAuxiliarySystem(PlayerStatus::AuxiliarySystemType::RiskyWinner);
    hub->RefreshPlayerBattleshipStateUIAndResources();
    StepFrames(30);
    InfoPanels::AuxiliarySystemsListUI& list = *view->AuxiliarySystemsListUI();
    std::vector<Engine::GameObject*> expected;
    for (InfoPanels::AuxiliarySystemUI* slot : list.auxiliarySystemUIs)
        if (slot->HasAuxiliarySystem()) expected.push_back(&slot->gameObject());
    ASSERT_GE(expected.size(), 2u);
    systemView->RefreshUiHudNavigationList();
    ASSERT_EQ(systemView->UiHudNavigationList().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(systemView->UiHudNavigationList()[i].Get(), expected[i]);

    systemView->OnSelectNextUINavigationElementFromInput();
    EXPECT_EQ(UI::EventSystemTools::GetCurrentSelectedObject(), expected.front())
        << "from nothing, the first";
    EXPECT_TRUE(systemView->SelectedItemIsInUINavigationList());
    systemView->OnSelectPreviousUINavigationElementFromInput();
    EXPECT_EQ(UI::EventSystemTools::GetCurrentSelectedObject(), expected.back())
        << "back from the first, the last";
    systemView->OnSelectNextUINavigationElementFromInput();
    EXPECT_EQ(UI::EventSystemTools::GetCurrentSelectedObject(), expected.front())
        << "on from the last, the first";
    UI::EventSystemTools::SetCurrentSelectedObject(FigureObject(1));
    systemView->OnSelectPreviousUINavigationElementFromInput();
    EXPECT_EQ(UI::EventSystemTools::GetCurrentSelectedObject(), expected.back())
        << "back from elsewhere, the last";

    // Away from the system view's waiting state, the list is hidden and so empty.
    flow->SendEvent("ReturnToNavigation");
    GameState::SetCurrentScene(SceneName::Navigation, false);
    hub->RefreshPlayerBattleshipStateUIAndResources();
    StepFrames(30);
    systemView->RefreshUiHudNavigationList();
    EXPECT_TRUE(systemView->UiHudNavigationList().empty());
    EXPECT_FALSE(systemView->AcceptsSystemInputs());
    UI::EventSystemTools::SetCurrentSelectedObject(nullptr);
    systemView->OnSelectNextUINavigationElementFromInput();
    systemView->OnSelectPreviousUINavigationElementFromInput();
    EXPECT_EQ(UI::EventSystemTools::GetCurrentSelectedObject(), nullptr);
}

// The room inputs clear the selection; the desktop's bridge has no room control to open.
TEST_F(SystemViewInputTest, TheRoomInputsClearTheSelection) {
    for (int room = 0; room < 3; ++room) {
        SCOPED_TRACE(room);
        systemView->OnNextOfficerInfoInput();
        ASSERT_NE(UI::EventSystemTools::GetCurrentSelectedObject(), nullptr);
        if (room == 0)
            systemView->OpenHullRoomFromInput();
        else if (room == 1)
            systemView->OpenSquadronRoomFromInput();
        else
            systemView->OpenWeaponRoomFromInput();
        EXPECT_EQ(UI::EventSystemTools::GetCurrentSelectedObject(), nullptr);
        EXPECT_EQ(roster->SelectedCharacter(), nullptr);
    }
}

// The system map on desktop. Shown without a click this frame (the keys or the pad), the current
// point's entry takes the selection once the list appears, and the list is linked top to bottom
// and nowhere else. The pointer on another planet takes over: the entry lets the selection go.
// Shown in a click's frame, the list stays the mouse's until the first move of the keys (S), which
// takes the current point.
TEST_F(SystemViewInputTest, TheSystemMapHandsItsListToTheKeysUnlessAClickOpenedIt) {
    Tools::PlatformOverride::ApplyOverrideText("pg:desktop");
    Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    ASSERT_TRUE(Engine::InputMapper::Load());
    UI::InputManager::Reset();
    systemView->ShowSystemUI();
    StepFrames(30);
    Exploration::SystemViz* map = systemView->systemNavigationViz.Get();
    ASSERT_NE(map, nullptr);
    // The launch point's system has one point: the player is put at the first point of a system
    // of three or more on the sector's first path, and the map shown there as the view shows it.
    Navigation::NavigationSystem* system = nullptr;
    for (Navigation::NavigationSystem* candidate :
         GameState::PlayerState()->CurrentSystem()->Graph()->BasePaths().front())
        if (system == nullptr && candidate->POICount() >= 3) system = candidate;
    ASSERT_NE(system, nullptr);
    GameState::PlayerState()->RestorePosition(system, system->PointsOfInterest().front().get());
    map->Init(system);
    const auto open = [&] {
        map->Show();
        StepFrames(60);
        ASSERT_TRUE(map->Interactable());
    };
    open();
    ASSERT_GE(map->ButtonCount(), 2u);
    const Navigation::POI* here = GameState::PlayerState()->CurrentPOI();
    int current = -1;
    for (std::size_t i = 0; i < map->ButtonCount(); ++i)
        if (map->ButtonAt(i)->LinkedPOI() == here) current = static_cast<int>(i);
    ASSERT_GE(current, 0);
    EXPECT_TRUE(map->SelectsOnAppear());
    EXPECT_EQ(map->SelectedButtonIndex(), current);
    for (std::size_t i = 0; i < map->ButtonCount(); ++i) {
        SCOPED_TRACE(i);
        const Engine::Navigation links = map->ButtonAt(i)->GetNavigation();
        EXPECT_EQ(links.mode, Engine::Navigation::Mode::Explicit);
        EXPECT_EQ(links.selectOnUp.Get(), i > 0 ? map->ButtonAt(i - 1) : nullptr);
        EXPECT_EQ(links.selectOnDown.Get(), i + 1 < map->ButtonCount() ? map->ButtonAt(i + 1) : nullptr);
        EXPECT_EQ(links.selectOnLeft.Get(), nullptr);
        EXPECT_EQ(links.selectOnRight.Get(), nullptr);
    }
    EXPECT_EQ(map->PlanetVizBeingHovered(), nullptr) << "the selection on the current point marks no planet";

    Navigation::PlanetViz* other = nullptr;
    for (std::size_t i = 0; i < map->PlanetCount() && other == nullptr; ++i)
        if (map->PlanetAt(i)->PoiModel() != here) other = map->PlanetAt(i);
    ASSERT_NE(other, nullptr);
    Engine::PointerEventData pointer(Engine::EventSystem::Current());
    other->OnPointerEnter(pointer);
    EXPECT_EQ(map->SelectedButtonIndex(), -1);
    EXPECT_EQ(map->PlanetVizBeingHovered(), other);
    other->OnPointerExit(pointer);

    map->Hide({});
    StepFrames(60);
    const auto push = [](Engine::InputEvent::Kind _kind, int _code, bool _pressed) {
        Engine::InputEvent event;
        event.kind = _kind;
        event.code = _code;
        event.pressed = _pressed;
        Engine::Input::Push(event);
    };
    push(Engine::InputEvent::Kind::MouseButton, 0, true);
    push(Engine::InputEvent::Kind::MouseButton, 0, false);
    StepFrames(1);
    open();
    EXPECT_FALSE(map->SelectsOnAppear());
    EXPECT_EQ(map->SelectedButtonIndex(), -1);
    push(Engine::InputEvent::Kind::Key, static_cast<int>(Engine::KeyCode::S), true);
    StepFrames(1);
    push(Engine::InputEvent::Kind::Key, static_cast<int>(Engine::KeyCode::S), false);
    StepFrames(1);
    EXPECT_EQ(map->SelectedButtonIndex(), current);
    UI::InputManager::Reset();
    Engine::Input::Reset();
    Engine::InputMapper::Reset();
}

// A point the story keeps locked is greyed on the system map's list and says why it cannot be
// chosen, over its entry.
TEST_F(SystemViewInputTest, AGreyedPointOfTheSystemMapSaysWhyItCannotBeChosen) {
    systemView->ShowSystemUI();
    StepFrames(30);
    Exploration::SystemViz* map = systemView->systemNavigationViz.Get();
    ASSERT_NE(map, nullptr);
    Navigation::NavigationSystem* system = nullptr;
    for (Navigation::NavigationSystem* candidate :
         GameState::PlayerState()->CurrentSystem()->Graph()->BasePaths().front())
        if (system == nullptr && candidate->POICount() >= 3) system = candidate;
    ASSERT_NE(system, nullptr);
    GameState::PlayerState()->RestorePosition(system, system->PointsOfInterest().front().get());
    Navigation::POI& locked = *system->PointsOfInterest()[1];
    locked.lockedForTuto = true;
    map->Init(system);
    map->Show();
    StepFrames(60);
    const Exploration::SystemPOIButton* button = nullptr;
    for (std::size_t i = 0; i < map->ButtonCount(); ++i)
        if (map->ButtonAt(i)->LinkedPOI() == &locked) button = map->ButtonAt(i);
    ASSERT_NE(button, nullptr);
    Engine::GameObject* overlay = button->lockOverlay.Get();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->ActiveInHierarchy()) << "the point is greyed";
    Engine::GameObject* reason = button->lockReason.Get();
    ASSERT_NE(reason, nullptr);
    EXPECT_TRUE(reason->ActiveInHierarchy());
    const Engine::UIText* text = reason->GetComponentInChildren<Engine::UIText>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), Tools::Internationalization::i18n::t("velx.ui.miniSystem.lockedPoi"));
    EXPECT_NE(text->Text().find("story"), std::string::npos) << text->Text();
    locked.lockedForTuto = false;
}

// The system view's row of buttons, under its panels.
const Widgets::ButtonHints* SystemViewRow(const CommandCenterView& _view) {
    std::vector<Widgets::ButtonHints*> rows;
    _view.gameObject().GetComponentsInChildren(rows, true);
    for (const Widgets::ButtonHints* row : rows) {
        const Engine::GameObject* parent = row->gameObject().Parent();
        if (parent != nullptr && parent->Name() == "SystemUI") return row;
    }
    return nullptr;
}

bool RowNames(const Widgets::ButtonHints& _row, std::string_view _labelKey) {
    for (const Widgets::ButtonHint& hint : _row.Hints())
        if (hint.labelKey == _labelKey) return true;
    return false;
}

// With the pad in hand the command console names the officers' cycle while the view waits, and
// the heads-up parts' once an officer or a part holds the selection; the system view's row leaves
// both to it. Away from the waiting (an event under way), or back on the mouse, the console
// stands down and the row names the cycles again.
TEST_F(SystemViewInputTest, WithThePadTheConsoleNamesTheCyclesTheViewTakesNow) {
    UI::ActiveInputDevice::Set(UI::InputDeviceKind::Pad);
    battleship->AddAuxiliarySystem(PlayerStatus::AuxiliarySystemType::RiskyWinner);
    hub->RefreshPlayerBattleshipStateUIAndResources();
    systemView->ShowSystemUI();
    StepFrames(30);
    ASSERT_TRUE(systemView->AcceptsSystemInputs());
    CommandConsoleHintStrip* strip = view->ConsoleHints();
    ASSERT_NE(strip, nullptr);
    const Widgets::ButtonHints* row = SystemViewRow(*view);
    ASSERT_NE(row, nullptr);
    const auto shown = [](Engine::CanvasGroup* _group) {
        return _group != nullptr && _group->gameObject().ActiveInHierarchy();
    };
    Engine::GameObject& other = view->BridgeObject()->CreateChild("SomeControl");
    const struct {
        const char* name;
        std::function<void()> select;
        bool systems;
    } rows[] = {
        {"nothing chosen", [] { UI::EventSystemTools::SetCurrentSelectedObject(nullptr); }, false},
        {"an officer chosen", [this] { systemView->OnNextOfficerInfoInput(); }, true},
        {"a heads-up part chosen", [this] { systemView->OnSelectNextUINavigationElementFromInput(); }, true},
        {"another control chosen", [&other] { UI::EventSystemTools::SetCurrentSelectedObject(&other); },
         false},
    };
    for (const auto& step : rows) {
        SCOPED_TRACE(step.name);
        step.select();
        StepFrames(2);
        EXPECT_TRUE(shown(view->ShowCommandConsoleCycleOfficer()));
        EXPECT_EQ(shown(view->ShowCommandConsoleCycleAux()), step.systems);
        EXPECT_FALSE(shown(view->ShowCommandConsoleCycleAuxHud())) << "the fight's cycle, not the bridge's";
        EXPECT_FALSE(RowNames(*row, "velx.hints.officers"));
        EXPECT_FALSE(RowNames(*row, "velx.hints.systems"));
        EXPECT_TRUE(RowNames(*row, "velx.hints.squadrons")) << "the rooms stay on the row";
    }

    systemView->OnNextOfficerInfoInput();
    UI::ActiveInputDevice::Set(UI::InputDeviceKind::Mouse);
    StepFrames(2);
    EXPECT_FALSE(shown(view->ShowCommandConsoleCycleOfficer())) << "the console stands only for the pad";
    EXPECT_TRUE(RowNames(*row, "velx.hints.officers"));
    EXPECT_TRUE(RowNames(*row, "velx.hints.systems"));

    UI::ActiveInputDevice::Set(UI::InputDeviceKind::Pad);
    systemView->EventInProgress = true;
    StepFrames(2);
    EXPECT_FALSE(systemView->AcceptsSystemInputs());
    EXPECT_FALSE(shown(view->ShowCommandConsoleCycleOfficer()));
    EXPECT_FALSE(shown(view->ShowCommandConsoleCycleAux()));
    systemView->EventInProgress = false;
    UI::ActiveInputDevice::Reset();
}

// On a console the point's actions take input only while the system view's inputs listen: an
// event under way takes them away, its end gives them back.
TEST_F(SystemViewInputTest, OnAConsoleThePointsActionsFollowTheSystemViewsInputs) {
    Tools::PlatformOverride::ApplyOverrideText("pg:consoles");
    systemView->ShowSystemUI();
    StepFrames(30);
    Engine::CanvasGroup* actions = systemView->systemActionsCanvasGroup.Get();
    ASSERT_NE(actions, nullptr);
    UI::UIGroupManager* card = systemView->poiActionbuttons.Get();
    ASSERT_NE(card, nullptr);
    if (card->IsHiddenOrHidding()) {
        card->InstantShow();
        StepFrames(2);
    }
    EXPECT_TRUE(actions->interactable);
    systemView->EventInProgress = true;
    StepFrames(2);
    EXPECT_FALSE(actions->interactable);
    systemView->EventInProgress = false;
    StepFrames(2);
    EXPECT_TRUE(actions->interactable);
    Tools::PlatformOverride::Reset();
}

}  // namespace
}  // namespace Velmora::CommandCenter
