#include "1_foundation/engine/EngineFixture.h"
#include "2_rules/playerstatus/FleetTestSupport.h"
#include "4_game/gamestate/RunTestSupport.h"
#include "HubTestSupport.h"

#include "7_shell/commandcenter/CommandCenterController.h"
#include "7_shell/commandcenter/CommandCenterInfoPanels.h"
#include "7_shell/commandcenter/CommandCenterView.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/StoryConfiguration.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/RectMask2D.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/RenderComponents.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/StateMachineGraph.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/playerstatus/AuxiliarySystem.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "6_screens/exploration/view/AnomalyIndicator.h"
#include "6_screens/exploration/view/RefuellingPanel.h"
#include "6_screens/exploration/view/SystemViewController.h"
#include "6_screens/exploration/view/SystemViewFsmListener.h"
#include "6_screens/infopanels/AuxiliarySystemUI.h"
#include "6_screens/infopanels/AuxiliarySystemsListUI.h"
#include "6_screens/infopanels/IInfoPanelsHost.h"
#include "6_screens/infopanels/MutatorUI.h"
#include "6_screens/infopanels/UnitInfoPopupUI.h"
#include "6_screens/infopanels/upgrades/UpgradeUI.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::CommandCenter {
namespace {

// The hub as the command centre's scene lays it out (its view and its controller on one object)
// beside the system view, in a new run past the story's opening, waiting at the sun.
class BridgeInfoPanelsTest : public Testing::HubRunFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        StartRunWaitingAtTheSun();
        ASSERT_NE(Navigation::NavigationContext::Get().CurrentSystem(), nullptr);
        // The run's battleship, with its docks as a fight would make them.
        Fight::FightSideFactory::Register();
        GameState::CurrentRunState()->SetBattleShip("player-empire", {});
        Engine::Device::SetScreenSize(1280, 720);

        Engine::Scene& scene = Engine::SceneManager::CreateScene("CommandCenter");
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
        StepFrames(2);
        systemView->ForceDialogEnd();
        StepFrames(2);
        ASSERT_EQ(flow->CurrentStateStr(), "AwaitingAction");
        panels = view->BridgeInfoPanels();
        ASSERT_NE(panels, nullptr);
    }
    void TearDown() override {
        EndRun();
        Engine::Device::Reset();
        InfoPanels::InfoPanelsHost::Reset();
        EngineFixture::TearDown();
    }

    static bool Shown(const UI::UIGroupManager* _group) {
        return _group != nullptr && !_group->IsHiddenOrHidding();
    }
    bool BadgeShown() const {
        const InfoPanels::MutatorUI* badge = view->MutatorUI();
        return badge != nullptr && Shown(badge->container);
    }

    Exploration::SystemViewController* systemView = nullptr;
    Exploration::SystemViewFsmListener* flow = nullptr;
    CommandCenterView* view = nullptr;
    CommandCenterController* hub = nullptr;
    CommandCenterInfoPanels* panels = nullptr;
};

TEST_F(BridgeInfoPanelsTest, TheHubIsTheInfoPanelsHostAndItsListFollowsThePlayersBattleship) {
    EXPECT_EQ(InfoPanels::InfoPanelsHost::Get(), panels);
    EXPECT_EQ(panels->UnitInfoPopup(), view->UnitInfoPopupUI())
        << "the slots and badges fill the view's popup";
    EXPECT_NE(panels->ClickThroughOverlay(), nullptr);
    ASSERT_NE(view->UnitInfoPopupUIMovable(), nullptr);
    EXPECT_NE(view->UnitInfoPopupUIMovable(), view->UnitInfoPopupUI());
    EXPECT_FALSE(panels->IsShopShown());

    const std::shared_ptr<PlayerStatus::BattleshipState> ship = RunState::PlayerBattleship();
    ASSERT_NE(ship, nullptr);
    InfoPanels::AuxiliarySystemsListUI& list = *view->AuxiliarySystemsListUI();
    ASSERT_EQ(static_cast<int>(list.auxiliarySystemUIs.size()), CommandCenterInfoPanels::AUXILIARY_SLOTS);
    const int maximum = ship->BattleshipDef()->MaxAuxiliarySystemCount();
    const int count = ship->AuxiliarySystems().Count();
    ASSERT_LT(count, maximum) << "the run's battleship has room for another system";
    for (int i = 0; i < CommandCenterInfoPanels::AUXILIARY_SLOTS; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i + 1));
        const InfoPanels::AuxiliarySystemUI& slot = *list.auxiliarySystemUIs[static_cast<std::size_t>(i)];
        EXPECT_EQ(slot.gameObject().ActiveSelf(), i < maximum);
        EXPECT_EQ(slot.HasAuxiliarySystem(), i < count);
    }
    ship->AddAuxiliarySystem(PlayerStatus::AuxiliarySystemType::RiskyWinner);
    EXPECT_TRUE(list.auxiliarySystemUIs[static_cast<std::size_t>(count)]->HasAuxiliarySystem());
}

// The HUD rule shows the list while the player is free in the system view (and in a fight), and
// the bridge's badge only with a mutator; the run's battleship has none.
TEST_F(BridgeInfoPanelsTest, TheListShowsWhileThePlayerIsFreeInTheSystemViewAndHidesElsewhere) {
    const struct {
        const char* name;
        SceneName scene;
        bool flowAwaiting;
        bool listShown;
    } rows[] = {
        {"system view, waiting", SceneName::Exploration, true, true},
        {"star map", SceneName::Navigation, false, false},
        {"fight screen before its fight", SceneName::Fight, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (!row.flowAwaiting && flow->CurrentStateStr() != "Hidden") flow->SendEvent("ReturnToNavigation");
        GameState::SetCurrentScene(row.scene, false);
        hub->RefreshPlayerBattleshipStateUIAndResources();
        StepFrames(30);
        EXPECT_EQ(Shown(panels->AuxSystemsGroup()), row.listShown);
        EXPECT_FALSE(BadgeShown()) << "no mutator, no badge";
        EXPECT_FALSE(Shown(view->MutatorUIFight()->container));
    }
}

TEST_F(BridgeInfoPanelsTest, HoveringASlotOrTheBadgeShowsItInTheHubsPopup) {
    hub->RefreshPlayerBattleshipStateUIAndResources();
    StepFrames(30);
    InfoPanels::UnitInfoPopupUI& popup = *view->UnitInfoPopupUI();
    InfoPanels::AuxiliarySystemUI& first = *view->AuxiliarySystemsListUI()->auxiliarySystemUIs[0];
    ASSERT_TRUE(first.HasAuxiliarySystem());
    Engine::PointerEventData pointer;
    first.OnPointerEnter(pointer);
    StepFrames(10);
    EXPECT_TRUE(popup.Shown());
    EXPECT_EQ(popup.LinkedObject().Identity(), first.System().get());
    first.OnPointerExit(pointer);
    StepFrames(20);
    EXPECT_FALSE(popup.Shown());

    // A battleship with a mutator: the core system shows its badge, which a hover fills the popup with.
    auto definition = Velmora::TestSupport::DefinitionFromJson<Fight::BattleshipDefinition>(
        R"({"id": "test-bridge-ship", "tags": ["player", "faction=empire"], "structuresLife": 100,
            "maxAuxiliarySystemCount": 2, "mutator": "MutatorPirate"})");
    Tools::SeededRandomizer randomizer(7);
    auto ship = PlayerStatus::BattleshipState::CreateFromDefinition(
        definition.get(), PlayerStatus::Team::player, randomizer, true, Difficulty::Normal);
    logCapture.Allow("velx.battleship.class.test-bridge-ship");
    if (ship->Mutator() == nullptr) ship->SetMutator("MutatorPirate", 0);
    ASSERT_NE(ship->Mutator(), nullptr);
    panels->InitForBattleship(ship);
    view->ShowCoreSystem(0.0f);
    StepFrames(20);
    ASSERT_TRUE(BadgeShown());
    InfoPanels::MutatorUI& badge = *view->MutatorUI();
    EXPECT_TRUE(badge.Spinning()) << "the bridge's badge spins";
    badge.OnPointerEnter(pointer);
    StepFrames(10);
    EXPECT_TRUE(popup.Shown());
    EXPECT_EQ(popup.LinkedObject().Identity(), ship->Mutator().get());
    badge.OnPointerExit(pointer);
    StepFrames(20);
    EXPECT_FALSE(popup.Shown());
    view->HideCoreSystem();
    StepFrames(20);
    EXPECT_FALSE(BadgeShown());

    // Shown, the badge catches the pointer; hidden, it stands invisible at its corner and lets the
    // pointer through to the system map's list of points standing in its place.
    const InfoPanels::MutatorUI& neverShown = *view->MutatorUIFight();
    EXPECT_FALSE(neverShown.gameObject().ActiveInHierarchy() &&
                 neverShown.container->CanvasGroup().blocksRaycasts)
        << "the fight's badge, never shown on the bridge";
    view->ShowCoreSystem(0.0f);
    StepFrames(20);
    ASSERT_TRUE(BadgeShown());
    EXPECT_TRUE(badge.container->CanvasGroup().blocksRaycasts);
    view->HideCoreSystem();
    StepFrames(20);
    EXPECT_FALSE(BadgeShown());
    EXPECT_FALSE(badge.gameObject().ActiveInHierarchy() && badge.container->CanvasGroup().blocksRaycasts);
}

// On the bridge the list stands under the resources and the badge at the right edge above the
// system map's button, clear of each other, of the star map's button, the resources, the anomaly
// indicator, a sun's refuel panel and the map's button, whichever of the player's battleships the
// run flies (the list's width follows its auxiliary slots, the badge shows for a mutator).
TEST_F(BridgeInfoPanelsTest, TheListAndTheBadgeOverlapNothingOfTheBridgesHudOnEveryBattleship) {
    struct Box {
        const char* name;
        float left, bottom, right, top;
    };
    const auto boxOf = [](const char* _name, Engine::GameObject& _object) {
        std::array<Engine::Vector3, 4> corners;
        static_cast<Engine::RectTransform&>(_object.transform()).GetWorldCorners(corners);
        return Box{_name, corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    };
    const auto overlap = [](const Box& _a, const Box& _b) {
        return _a.left < _b.right && _b.left < _a.right && _a.bottom < _b.top && _b.bottom < _a.top;
    };
    std::vector<std::string> ships = {"player-empire"};
    for (std::string_view unlock : SaveState::UNLOCKABLE_BATTLESHIPS)
        ships.emplace_back(unlock.substr(SaveState::BATTLESHIP_UNLOCK_PREFIX.size()));
    int withMutator = 0;
    for (const std::string& id : ships) {
        SCOPED_TRACE(id);
        GameState::CurrentRunState()->SetBattleShip(id, {});
        const std::shared_ptr<PlayerStatus::BattleshipState> ship = RunState::PlayerBattleship();
        ASSERT_NE(ship, nullptr);
        panels->InitForBattleship(ship);
        const bool mutator = ship->BattleshipDef()->HasMutator();
        withMutator += mutator ? 1 : 0;
        if (mutator) view->ShowCoreSystem(0.0f);
        StepFrames(20);
        EXPECT_EQ(BadgeShown(), mutator);
        // A frame drawn on a 1280 x 720 screen lays the HUD canvas out at its reference size.
        Engine::RenderComponents::Register();
        Engine::SoftwareRenderBackend backend(1280, 720);
        Engine::RenderPass pass(backend);
        pass.Render();
        ASSERT_NE(view->SystemMap().refuelPanel.Get(), nullptr);
        ASSERT_NE(view->SystemMap().poiNavigationPanel.Get(), nullptr);
        const std::vector<Box> others = {
            boxOf("resources", view->ResourcesGroup()->gameObject()),
            boxOf("star-map button", view->StarMapToggle()->gameObject()),
            boxOf("anomaly indicator", view->AnomalyIndicatorUIGroup()->gameObject()),
            boxOf("refuel panel", view->SystemMap().refuelPanel->gameObject()),
            boxOf("system map button", view->SystemMap().poiNavigationPanel->gameObject()),
        };
        const Box list = boxOf("list", view->AuxiliarySystemsListUI()->gameObject());
        const Box badge = boxOf("badge", view->MutatorUI()->gameObject());
        EXPECT_GT(list.right - list.left, 0.0f);
        EXPECT_FALSE(overlap(list, badge));
        for (const Box& other : others) {
            EXPECT_FALSE(overlap(list, other)) << other.name;
            EXPECT_FALSE(overlap(badge, other)) << other.name;
        }
        // Inside the screen.
        EXPECT_GE(badge.left, 0.0f);
        EXPECT_LE(badge.right, 1280.0f);
        view->HideCoreSystem();
        StepFrames(20);
    }
    EXPECT_EQ(withMutator, 6) << "the six faction ships carry a mutator";
}

// The scan banner's caption is laid out at the open panel's width from the start and clipped to the
// panel, so that while the panel opens its text is uncovered instead of wrapped into the narrow box.
TEST_F(BridgeInfoPanelsTest, TheScanBannersCaptionKeepsTheOpenWidthAndIsClippedWhileThePanelOpens) {
    Exploration::AnomalyIndicator& indicator = *view->Anomaly();
    Engine::UIText* caption = indicator.signalAnomalyText.Get();
    Engine::GameObject* signal = indicator.signalAnomalyContainer.Get();
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(signal, nullptr);
    auto& panel = static_cast<Engine::RectTransform&>(signal->transform());
    const auto& captionRect = static_cast<const Engine::RectTransform&>(caption->gameObject().transform());
    auto* clip = static_cast<Engine::RectTransform*>(captionRect.Parent());
    ASSERT_NE(clip, nullptr);
    EXPECT_NE(clip->gameObject().GetComponent<Engine::RectMask2D>(), nullptr);
    // Hung at the panel's left edge past the glyph, it ends inside the open panel.
    EXPECT_FLOAT_EQ(captionRect.AnchorMin().x, 0.0f);
    EXPECT_FLOAT_EQ(captionRect.AnchorMax().x, 0.0f);
    EXPECT_GE(captionRect.AnchoredPosition().x, 64.0f);
    EXPECT_LE(captionRect.AnchoredPosition().x + captionRect.GetRect().width, indicator.panelSize);
    for (const float width : {64.0f, 200.0f, indicator.panelSize}) {
        SCOPED_TRACE(width);
        panel.SetSizeDelta({width, 64.0f});
        EXPECT_FLOAT_EQ(clip->GetRect().width, width) << "the clip follows the panel";
        EXPECT_FLOAT_EQ(captionRect.GetRect().width, indicator.panelSize - 76.0f);
    }
}

// The system view's upgrade button shows past the first expedition and hides while the list is
// open: opening and closing the list refreshes it. Its click opens the upgrade screen and the
// system view knows; closing the screen tells it back.
TEST_F(BridgeInfoPanelsTest, TheListHidesTheUpgradeButtonWhileItIsOpen) {
    GameState::CurrentSaveState()->hasDoneFirstExpedition = true;
    systemView->ShowSystemUI();
    systemView->RefreshSystemView();
    StepFrames(30);
    const UI::UIGroupManager* button = systemView->upgradeButton.Get();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(Shown(button));
    InfoPanels::AuxiliarySystemsListUI* list = view->AuxiliarySystemsListUI();
    ASSERT_NE(list, nullptr);
    list->OpenMobileMode();
    StepFrames(30);
    EXPECT_FALSE(Shown(button));
    list->CloseMobileMode();
    StepFrames(30);
    EXPECT_TRUE(Shown(button));

    systemView->OnUpgradeButtonClick();
    StepFrames(30);
    EXPECT_TRUE(systemView->UpgradeIsShown());
    ASSERT_NE(view->UpgradeUI(), nullptr);
    EXPECT_TRUE(view->UpgradeUI()->IsShown());
    EXPECT_TRUE(Shown(button)) << "the button also closes the screen";
    systemView->OnUpgradeButtonClick();
    StepFrames(30);
    EXPECT_FALSE(view->UpgradeUI()->IsShown());
    EXPECT_FALSE(systemView->UpgradeIsShown());
}

}  // namespace
}  // namespace Velmora::CommandCenter
