#include "4_game/fight/admirals/PlayerInputTestSupport.h"

#include "4_game/fight/admirals/player/IUnitInfoPopupUI.h"
#include "4_game/fight/admirals/player/ModalBattlefieldControllerUI.h"

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/Toggle.h"

namespace Velmora::Fight::PlayerInput {
namespace {

// The touch and pad fight: the modal panel in the scene, attached and shown by the fight view
// whenever the selection changes, hidden when it is dropped, and told of pause changes.
// The platform group, and whether the player taps (else the pad clicks the cell).
struct Platform {
    const char* group;
    bool tap;
};

class ModalPanelTest : public PlayerInputTest, public ::testing::WithParamInterface<Platform> {
protected:
    void SetUp() override {
        PlayerInputTest::SetUp();
        Engine::GameObject& panelObject = scene->CreateGameObject("ModalPanel");
        panel = &panelObject.AddComponent<ModalBattlefieldControllerUI>();
        Engine::GameObject& body = panelObject.CreateChild("Container");
        panel->container = body.Handle();
        panel->containerGroup = &body.AddComponent<Engine::CanvasGroup>();
        panel->waypointToggle = &body.CreateChild("Waypoints").AddComponent<Engine::Toggle>();
        panel->nextButton = body.CreateChild("Next").Handle();
        panel->previousButton = body.CreateChild("Previous").Handle();
        pauseStatus = view.pauseStatusChanged.Subscribe(
            [this](bool _paused) { panel->OnPauseStatusChangedCb(_paused); });
        viewStep = scene->CreateGameObject("ViewStep").AddComponent<FightStepper>().step = [this](float) {
            FollowSelection();
        };
    }

    // What the fight view does with the panel on touch and pad platforms.
    void FollowSelection() {
        ISelectable* selection = controller->SelectedSelectable();
        if (selection == shown) return;
        shown = selection;
        if (selection != nullptr) {
            const PlayerStatus::ITeamed* teamed = dynamic_cast<const PlayerStatus::ITeamed*>(selection);
            if (auto* viz = dynamic_cast<IHcoSquadronViz*>(selection)) teamed = viz->Squadron().get();
            panel->Attach(selection, teamed != nullptr ? teamed->Team() : Team::none);
            panel->Show(false);
        } else if (panel->IsActive()) {
            panel->HideInfo();
            panel->Hide(false);
        }
    }

    const void* UnitOf(ISelectable* _selection) const {
        if (auto* viz = dynamic_cast<IHcoSquadronViz*>(_selection)) return viz->Squadron().get();
        return _selection;
    }

    ModalBattlefieldControllerUI* panel = nullptr;
    ISelectable* shown = nullptr;
    Engine::Subscription pauseStatus;
    std::function<void(float)> viewStep;
};

TEST_P(ModalPanelTest, ThePanelPausesCyclesInDockOrderAndClosesOnResume) {
    const Platform& test = GetParam();
    {
        Tools::PlatformOverride::ApplyOverrideText(test.group);
        StartFight();
        // Launched in the reverse of dock order: the panel still steps through dock 0 first.
        const auto second = Launch(1, {6, 6});
        const auto first = Launch(0, {4, 6});
        Frame(8 * 60);
        ASSERT_TRUE(Battlefield::IsPlayingNormalSpeed());
        HexCell* cell = first->Unit()->MainCell();
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(cell, second->Unit()->MainCell());

        if (test.tap) {
            const Engine::Vector2 at = ScreenOf(cell->Coords());
            const std::string position = "[" + std::to_string(static_cast<int>(at.x)) + ", " +
                                         std::to_string(static_cast<int>(at.y)) + "]";
            Play({R"({"frame": 1, "touch": 0, "phase": "began", "position": )" + position + "}",
                  R"({"frame": 2, "touch": 0, "phase": "ended", "position": )" + position + "}"});
            Frame(4);
        } else {
            raycaster->SimulateClickOn(view.cellViews.at(cell));
            Frame(2);
        }
        ASSERT_EQ(UnitOf(controller->SelectedSelectable()), first->Unit().get());
        EXPECT_TRUE(panel->IsActive());
        EXPECT_EQ(panel->Mode(), ControlMode::playerUnits);
        EXPECT_TRUE(Battlefield::IsPaused()) << "the open panel holds the fight paused";
        ASSERT_EQ(panel->DeployedObjects().size(), 2u);
        EXPECT_EQ(panel->DeployedObjects()[0].Get(), first->Unit().get());
        EXPECT_EQ(panel->DeployedObjects()[1].Get(), second->Unit().get());

        panel->OnNextObjectClicked();
        Frame(2);
        EXPECT_EQ(UnitOf(controller->SelectedSelectable()), second->Unit().get());
        EXPECT_EQ(UnitOf(panel->AttachedObject()), second->Unit().get());
        panel->OnNextObjectClicked();
        Frame(2);
        EXPECT_EQ(UnitOf(controller->SelectedSelectable()), first->Unit().get())
            << "past the last it comes back to the first";
        panel->OnPreviousObjectClicked();
        Frame(2);
        EXPECT_EQ(UnitOf(controller->SelectedSelectable()), second->Unit().get());
        EXPECT_EQ(Battlefield::PauseRequestCount(), 1) << "showing again keeps one pause request";

        Battlefield::SetNormalSpeed();
        Frame(2);
        EXPECT_FALSE(panel->IsActive());
        EXPECT_EQ(controller->SelectedSelectable(), nullptr);
        EXPECT_EQ(Battlefield::PauseRequestCount(), 0);
        EXPECT_TRUE(Battlefield::IsPlayingNormalSpeed()) << "the player's resume stands";
    }
}

// Showing the panel again holds one pause request, and any hide of an open panel, instant or
// animated, gives it back, so the fight never stays paused behind a closed panel.
TEST_F(ModalPanelTest, EveryHideOfAnOpenPanelWithdrawsItsPauseRequest) {
    Tools::PlatformOverride::ApplyOverrideText("pg:mobile");
    StartFight();
    const auto squadron = Launch(0, {4, 6});
    for (bool instant : {true, false}) {
        SCOPED_TRACE(instant ? "instant" : "animated");
        panel->Attach(squadron->Unit().get(), Team::player);
        panel->Show(false);
        panel->Show(false);
        EXPECT_EQ(Battlefield::PauseRequestCount(), 1);
        EXPECT_TRUE(Battlefield::IsPaused());
        panel->Hide(instant);
        EXPECT_EQ(Battlefield::PauseRequestCount(), 0);
        EXPECT_TRUE(Battlefield::IsPlayingNormalSpeed());
        Frame(30);
    }
}

// The card the panel opens, as far as the panel asks it: whether its status bar shows anything.
class StatusOnlyCard : public IUnitInfoPopupUI {
public:
    void ShowFor(ISelectable&) override { shown = true; }
    void Hide() override { shown = false; }
    bool IsShownOrShowing() const override { return shown; }
    Engine::Event<>& OnHidden() override { return hidden; }
    bool HasStatusItems() const override { return statusItems; }

    bool shown = false;
    bool statusItems = false;
    Engine::Event<> hidden;
};

// The card of a held squadron names the pad's commands of its abilities and its status bar, each
// faded while it has nothing to step through; a status gained while the card is open lights its
// command, and a closed card names neither.
TEST_F(ModalPanelTest, ASquadronsCardFadesTheCommandsOfAbilitiesAndStatusItHasNothingFor) {
    Tools::PlatformOverride::ApplyOverrideText("pg:consoles");
    StartFight();
    StatusOnlyCard card;
    panel->SetInfoPopup(&card);
    // Fighters have no ability, the heavy cruiser has one.
    const auto fighters = Launch(0, {4, 6}, "fighter-mk1");
    const auto cruiser = Launch(1, {6, 6}, "cruiser-mk3");
    constexpr float dimmed = ModalBattlefieldControllerUI::DIMMED_ALPHA;
    struct Case {
        const char* what;
        const DeployableSquadron* squadron;
        bool statusItems;
        float abilities;
        float status;
    };
    const Case cases[] = {
        {"fighters", fighters.get(), false, dimmed, dimmed},
        {"the cruiser", cruiser.get(), false, 1.0f, dimmed},
        {"fighters with a status", fighters.get(), true, dimmed, 1.0f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        card.statusItems = test.statusItems;
        panel->Attach(test.squadron->Unit().get(), Team::player);
        panel->Show(true);
        panel->OnShowInfoClicked();
        ASSERT_TRUE(card.shown);
        EXPECT_TRUE(panel->InfoShowsSquadron());
        EXPECT_FLOAT_EQ(panel->CycleInfoHintAlpha(), test.abilities);
        EXPECT_FLOAT_EQ(panel->ExploreStatusHintAlpha(), test.status);
        card.statusItems = true;
        panel->RefreshInfo();
        EXPECT_FLOAT_EQ(panel->ExploreStatusHintAlpha(), 1.0f) << "a status gained while the card is open";
        panel->HideInfo();
        EXPECT_FALSE(panel->InfoShowsSquadron());
        panel->Hide(true);
    }
    panel->SetInfoPopup(nullptr);
}

INSTANTIATE_TEST_SUITE_P(TouchAndPad, ModalPanelTest,
                         ::testing::Values(Platform{"pg:mobile", true}, Platform{"pg:consoles", false}),
                         [](const ::testing::TestParamInfo<Platform>& _info) {
                             return _info.param.tap ? "Mobile" : "Console";
                         });

}  // namespace
}  // namespace Velmora::Fight::PlayerInput
