#include "7_shell/commandcenter/HubTestSupport.h"

#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/AnimatorController.h"
#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Guid.h"
#include "1_foundation/engine/NullSoundEngine.h"
#include "1_foundation/engine/RenderComponents.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/engine/UIComponents.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/ui/ConfirmPanel.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/exploration/OmniForge.h"
#include "2_rules/exploration/ProxyISquadron.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/SquadronState.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "6_screens/exploration/view/SystemViewController.h"
#include "6_screens/infopanels/OmniForgeLoading.h"
#include "6_screens/infopanels/OmniForgeSquadronListItemView.h"
#include "6_screens/infopanels/OmniForgeView.h"
#include "6_screens/infopanels/UnitInfoPopupUI.h"
#include "6_screens/space/SpaceSceneProps.h"
#include "7_shell/commandcenter/CommandCenterView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::CommandCenter {
namespace {

using InfoPanels::OmniForgeView;

// The hub's forge screen over a new run of the shipped content, attached to forges made here.
class ForgeScreenTest : public Testing::HubRunFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const HubScreens screens = StartRunWithHubView(true);
        view = screens.view;
        systemView = screens.systemView;
        screen = view->ForgeScreen().forge.Get();
        ASSERT_NE(screen, nullptr);
        Player().ChangeFuel(10 - Player().Fuel());
    }
    void TearDown() override {
        EndRun();
        EngineFixture::TearDown();
    }

    PlayerStatus::PlayerState& Player() { return *GameState::PlayerState(); }
    PlayerStatus::BattleshipState& Ship() { return *Player().Battleship(); }

    std::shared_ptr<PlayerStatus::SquadronState> AddSquadron(const char* _id) {
        const auto* definition =
            GameConfig::GetDefinition<Fight::SquadronDefinition>(DatabaseType::Squadrons, _id);
        EXPECT_NE(definition, nullptr) << _id;
        Ship().AddSquadronState(*definition, false, -1, Engine::Guid::NewGuid());
        return Ship().Squadrons().back();
    }
    // Attaches, fills and shows, as the system view opens the forge.
    void Open(const std::shared_ptr<Exploration::OmniForge>& _forge) {
        screen->AttachTo(_forge, false);
        screen->InitList();
        screen->Show();
        StepFrames(20);
    }
    bool PanelShown() const { return !screen->forgePanel.Get()->IsHiddenOrHidding(); }
    static bool Shown(const Engine::ObjectHandle<UI::UIGroupManager>& _group) {
        return !_group.Get()->IsHiddenOrHidding();
    }
    std::vector<bool> Warnings() const {
        return {Shown(screen->warningUnitAlreadyAtMax), Shown(screen->warningUnitAlreadyForgedHere),
                Shown(screen->warningNoFuel), Shown(screen->warningNoStock)};
    }
    InfoPanels::OmniForgeSquadronListItemView* ItemOf(const PlayerStatus::SquadronState& _squadron) const {
        for (InfoPanels::OmniForgeSquadronListItemView* item : screen->Items())
            if (item->Item() != nullptr && item->Item()->SquadronState() == &_squadron) return item;
        return nullptr;
    }
    void Hover(const PlayerStatus::SquadronState& _squadron) {
        InfoPanels::OmniForgeSquadronListItemView* item = ItemOf(_squadron);
        ASSERT_NE(item, nullptr);
        screen->OnSquadronHoveredOnCb(std::dynamic_pointer_cast<Exploration::OmniForgeItem>(item->ListItem()),
                                      item);
        StepFrames(1);
    }
    bool AfterShown() const { return screen->unitInfoPopupUIAfter.Get()->Shown(); }
    // The forge model of the space scene, with the content's graph, registered after a frame.
    Engine::Animator& AddForgeModel() {
        Space::RegisterSpaceSceneProps();
        Engine::GameObject& model = Engine::SceneManager::CreateScene("ForgeModel").CreateGameObject("Forge");
        model.CreateChild("Core");
        auto& animator = model.AddComponent<Engine::Animator>();
        animator.SetController(Engine::AnimatorController::Load("animations/OmniForgeViz"));
        model.AddComponent<Space::OmniForgeViz>();
        StepFrames(1);
        EXPECT_NE(Space::OmniForgeViz::Instance(), nullptr);
        return animator;
    }
    static int Posted(std::string_view _event) {
        const auto& posted = Engine::SoundEngine::Recorder()->Posted();
        return static_cast<int>(
            std::count_if(posted.begin(), posted.end(), [&](const Engine::PostedSoundEvent& _p) {
                return _p.eventId == Engine::SoundEngine::IdFromName(_event);
            }));
    }

    Exploration::SystemViewController* systemView = nullptr;
    CommandCenterView* view = nullptr;
    OmniForgeView* screen = nullptr;
};

// A first visit to a stocked forge waits 3 s for it to open, then shows "x2"; a second visit shows
// the panel at once. A forge with nothing left opens at once without ever being marked opened.
TEST_F(ForgeScreenTest, AFirstVisitWaitsForTheForgeToOpenAndALaterOneDoesNot) {
    Engine::Animator& model = AddForgeModel();
    auto forge = std::make_shared<Exploration::OmniForge>(std::vector<std::string>{}, 2, false);
    Open(forge);
    EXPECT_TRUE(forge->Opened());
    // The forge model in space opens meanwhile, with its sound.
    EXPECT_TRUE(model.IsInState("Opening") || model.IsInState("Open"));
    EXPECT_EQ(Posted("Omni_Forge_Open"), 1);
    EXPECT_EQ(screen->stockText.Get()->Text(), "x2");
    StepFrames(150);
    EXPECT_FALSE(PanelShown());
    StepFrames(20);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(screen->Items().size(), Ship().Squadrons().size());
    screen->Hide();
    StepFrames(30);
    EXPECT_FALSE(PanelShown());
    Open(forge);
    EXPECT_TRUE(PanelShown());

    screen->Hide();
    auto empty = std::make_shared<Exploration::OmniForge>(std::vector<std::string>{}, 0, false);
    Open(empty);
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(empty->Opened());
    EXPECT_EQ(screen->stockText.Get()->Text(), "x0");
}

// The hover's warnings, the first matching case: forged here (even without stock) hides the
// after-popup; no stock keeps the preview; no next mark, or a mark beyond the forge, reads as
// at its maximum; too little fuel keeps the preview. A forgeable squadron shows its next mark and
// makes the forge button usable.
TEST_F(ForgeScreenTest, HoveringShowsTheFirstWarningThatApplies) {
    const auto fighter = AddSquadron("fighter-mk1");
    const auto beacon = AddSquadron("beacon-pragmah-1");
    const auto cruiser = AddSquadron("cruiser-mk4");
    struct ForgeHoverCase {
        const char* name;
        int stock;
        bool forgedHere;
        int fuel;
        std::shared_ptr<PlayerStatus::SquadronState> squadron;
        std::vector<bool> warnings;  // at max, forged here, no fuel, no stock
        bool after;
        bool forgeable;
    };
    const ForgeHoverCase cases[] = {
        {"forged here", 0, true, 10, fighter, {false, true, false, false}, false, false},
        {"forgeable", 2, false, 10, fighter, {false, false, false, false}, true, true},
        {"no stock", 0, false, 10, fighter, {false, false, false, true}, true, false},
        {"no next mark", 2, false, 10, beacon, {true, false, false, false}, false, false},
        {"beyond the forge", 2, false, 10, cruiser, {true, false, false, false}, false, false},
        {"no fuel", 2, false, 1, fighter, {false, false, true, false}, true, false},
    };
    for (const ForgeHoverCase& test : cases) {
        SCOPED_TRACE(test.name);
        Player().ChangeFuel(test.fuel - Player().Fuel());
        std::vector<std::string> forged;
        if (test.forgedHere) forged.push_back(test.squadron->Guid().ToString());
        auto forge = std::make_shared<Exploration::OmniForge>(forged, test.stock, true);
        Open(forge);
        Hover(*test.squadron);
        EXPECT_EQ(Warnings(), test.warnings);
        EXPECT_EQ(AfterShown(), test.after);
        EXPECT_EQ(screen->upgradeButton.Get()->interactable, test.forgeable);
        EXPECT_TRUE(screen->unitInfoPopupUIBefore.Get()->Shown());
        EXPECT_EQ(screen->SelectedItem(), ItemOf(*test.squadron));
        EXPECT_TRUE(ItemOf(*test.squadron)->selectedImage.Get()->ActiveSelf());
        screen->Hide();
    }
    // The entry of a squadron beyond the forge's highest mark shows "max reached", not a cost.
    auto forge = std::make_shared<Exploration::OmniForge>(std::vector<std::string>{}, 2, true);
    Open(forge);
    EXPECT_TRUE(ItemOf(*cruiser)->maxReachedSection.Get()->ActiveSelf());
    EXPECT_FALSE(ItemOf(*cruiser)->paySection.Get()->ActiveSelf());
    EXPECT_TRUE(ItemOf(*fighter)->paySection.Get()->ActiveSelf());
}

// Forging plays 3.3 s: the squadron changes at 2.15 s, requests meanwhile are ignored, and the
// list, the stock and the hovered item's popups refresh. A second forging spends the last stock.
TEST_F(ForgeScreenTest, ForgingRaisesTheSquadronHalfWayThroughTheAnimation) {
    const auto fighter = AddSquadron("fighter-mk1");
    const auto frigate = AddSquadron("frigate-mk1");
    auto forge = std::make_shared<Exploration::OmniForge>(std::vector<std::string>{}, 2, true);
    Engine::Animator& model = AddForgeModel();
    Open(forge);
    Hover(*fighter);
    const int tier = fighter->Tier();
    const int fuel = Player().Fuel();
    InfoPanels::OmniForgeLoading& loading = *screen->forgeLoading.Get();
    screen->OnUpgradeButtonClicked();
    StepFrames(2);
    EXPECT_TRUE(loading.Forging());
    EXPECT_TRUE(loading.overlay.Get()->ActiveSelf());
    EXPECT_TRUE(model.IsInState("Upgrading"));
    screen->OnUpgradeButtonClicked();  // ignored while forging
    StepFrames(120);
    EXPECT_EQ(fighter->Tier(), tier);
    StepFrames(15);
    EXPECT_EQ(fighter->Tier(), tier + 1);
    EXPECT_EQ(forge->Stock(), 1);
    EXPECT_EQ(Player().Fuel(), fuel - Exploration::OmniForge::ForgeCostForTier(tier));
    EXPECT_EQ(screen->stockText.Get()->Text(), "x1");
    // The hovered squadron now reads as forged here.
    EXPECT_TRUE(Shown(screen->warningUnitAlreadyForgedHere));
    EXPECT_FALSE(AfterShown());
    StepFrames(75);
    EXPECT_FALSE(loading.Forging());
    EXPECT_FALSE(loading.overlay.Get()->ActiveSelf());

    Hover(*frigate);
    screen->OnUpgradeButtonClicked();
    StepFrames(200);
    EXPECT_EQ(forge->Stock(), 0);
    EXPECT_EQ(screen->stockText.Get()->Text(), "x0");
    EXPECT_FALSE(loading.Forging());
    // The last stock spent, the model turns empty, once.
    EXPECT_TRUE(model.IsInState("Emptying") || model.IsInState("Empty"));
    EXPECT_EQ(Posted("Omni_Forge_Close"), 1);
}

// A forging that would leave less than one fuel asks first; cancelling changes nothing.
TEST_F(ForgeScreenTest, ForgingTheLastFuelAsksFirst) {
    const auto fighter = AddSquadron("fighter-mk1");
    Player().ChangeFuel(Exploration::OmniForge::ForgeCostForTier(fighter->Tier()) - Player().Fuel());
    auto forge = std::make_shared<Exploration::OmniForge>(std::vector<std::string>{}, 2, true);
    Open(forge);
    Hover(*fighter);
    UI::ConfirmPanel::Reset();
    screen->OnUpgradeButtonClicked();
    StepFrames(2);
    EXPECT_FALSE(screen->forgeLoading.Get()->Forging());
    ASSERT_TRUE(UI::ConfirmPanel::HasPendingQuestion());
    UI::ConfirmPanel::Answer(false);
    StepFrames(200);
    EXPECT_EQ(forge->Stock(), 2);
    EXPECT_EQ(fighter->Tier(), 1);
    UI::ConfirmPanel::Reset();
}

}  // namespace
}  // namespace Velmora::CommandCenter
