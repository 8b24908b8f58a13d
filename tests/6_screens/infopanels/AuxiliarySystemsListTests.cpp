/*
 * Checks the panel of auxiliary systems, the badge of a mutator and the overlay that folds the
 * room panels. A battleship state built from JSON feeds the list, whose slots turn pointer events
 * into a popup and into calls on the command centre's host. That host is a global pointer, so a
 * recording one is set before the pointer events and cleared after each test. Panel changes are
 * animated, which is why frames are stepped before their results are read.
 */
#include "6_screens/fight/hud/HudFightTestSupport.h"

#include "6_screens/infopanels/AuxiliarySystemInfoUI.h"
#include "6_screens/infopanels/AuxiliarySystemUI.h"
#include "6_screens/infopanels/AuxiliarySystemsListUI.h"
#include "6_screens/infopanels/IInfoPanelsHost.h"
#include "6_screens/infopanels/MutatorUI.h"
#include "6_screens/infopanels/RoomOverlay.h"
#include "6_screens/infopanels/UnitInfoPopupUI.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/playerstatus/AuxiliarySystem.h"
#include "2_rules/playerstatus/AuxiliarySystemsList.h"
#include "2_rules/playerstatus/BattleshipState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Velmora::InfoPanels {
namespace {

using PlayerStatus::AuxiliarySystemType;
using PlayerStatus::Team;

// A command centre that records what the panels ask of it.
class RecordingInfoPanelsHost : public IInfoPanelsHost {
public:
    UnitInfoPopupUI* UnitInfoPopup() override { return nullptr; }
    UI::ClickThroughOverlay* ClickThroughOverlay() override { return nullptr; }
    // Read when the pointer enters a slot, so a test can open a shop halfway by setting the field.
    bool IsShopShown() const override { return shopShown; }
    void RefreshAnomalyIndicator(bool) override {}
    void RefreshUpgradeButton() override {}
    // Hiding and showing are counted separately, so a test sees that each hover hides the core
    // system once and each exit brings it back once.
    void HideCoreSystem() override { ++coreHidden; }
    void ShowCoreSystem(float) override { ++coreShown; }
    void HideInhibitedFight() override {}
    void ShowInhibitedFightIfPossible(float) override {}
    void MinifyRoomControlUI() override { ++minified; }

    bool shopShown = false;
    int coreHidden = 0;
    int coreShown = 0;
    int minified = 0;
};

class AuxiliaryPanelTest : public Fight::TestSupport::HudFightTest {
protected:
    void SetUp() override {
        HudFightTest::SetUp();
        // A fixed canvas size makes the layout independent of the default.
        Widgets::WidgetKit::RectOf(*canvas).SetSizeDelta({1280, 720});
        popup = &UnitInfoPopupUI::Create(*canvas, "Popup", false, {20, -100});
        Frames(1, 0.1f, false);
    }
    void TearDown() override {
        // A test's host is a local of its body and is already destroyed here, so the global
        // pointer to it is cleared before the base class tears down its objects.
        InfoPanelsHost::Reset();
        HudFightTest::TearDown();
    }

    // A battleship of the player's with room for `_max` systems, holding `_systems` of them.
    std::shared_ptr<PlayerStatus::BattleshipState> Ship(int _max, int _systems) {
        auto definition = Velmora::TestSupport::DefinitionFromJson<Fight::BattleshipDefinition>(
            R"({"id": "test-aux-ship", "tags": ["player", "faction=empire"], "structuresLife": 100,
                "maxAuxiliarySystemCount": )" +
            std::to_string(_max) + "}");
        // The state is created from a raw pointer, so the fixture keeps the definition alive for
        // as long as the test runs.
        definitions.push_back(definition);
        // A fixed seed makes anything drawn at random the same on each run.
        Tools::SeededRandomizer randomizer(7);
        auto state = PlayerStatus::BattleshipState::CreateFromDefinition(
            definition.get(), Team::player, randomizer, true, Difficulty::Normal);
        const AuxiliarySystemType types[] = {AuxiliarySystemType::RepairDrones,
                                             AuxiliarySystemType::QuarksCoolingSystem,
                                             AuxiliarySystemType::RiskyWinner};
        // The three types repeat when more are asked for: with four systems, index 3 gives 3 % 3 =
        // 0 and the first type again.
        for (int i = 0; i < _systems; ++i) state->AddAuxiliarySystem(types[i % 3]);
        return state;
    }

    AuxiliarySystemsListUI& Panel(int _slots = 6) {
        AuxiliarySystemsListUI& list = AuxiliarySystemsListUI::Create(*canvas, "Systems", _slots);
        // The popup is handed over before Init, so the slots have somewhere to show their system.
        list.popupUI = popup;
        return list;
    }

    static bool Active(const Engine::GameObject* _object) {
        return _object != nullptr && _object->ActiveSelf();
    }

    UnitInfoPopupUI* popup = nullptr;
};

// With 6 slots, a maximum of 4 and 2 systems, slots 0 and 1 hold icons, 2 and 3 show their
// numbers, and 4 and 5 are switched off.
TEST_F(AuxiliaryPanelTest, SlotsShowTheSystemsThenTheNumbersUpToTheMaximum) {
    auto ship = Ship(4, 2);
    AuxiliarySystemsListUI& list = Panel();
    list.Init(ship);
    ASSERT_EQ(list.auxiliarySystemUIs.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        const AuxiliarySystemUI& slot = *list.auxiliarySystemUIs[static_cast<std::size_t>(i)];
        SCOPED_TRACE("slot " + std::to_string(i + 1));
        EXPECT_EQ(Active(&slot.gameObject()), i < 4);
        // The content of a slot beyond the maximum is not shown, so nothing more is checked there.
        if (i >= 4) continue;
        const bool filled = i < 2;
        EXPECT_EQ(slot.HasAuxiliarySystem(), filled);
        EXPECT_EQ(Active(&slot.icon->gameObject()), filled);
        EXPECT_EQ(Active(slot.number), !filled);
        EXPECT_EQ(slot.background->color, (Engine::Color{0, 0, 0, AuxiliarySystemUI::DEFAULT_ALPHA}));
        // Only a filled slot takes the pointer; an empty one lets it through to whatever lies
        // below.
        EXPECT_EQ(slot.background->raycastTarget, filled);
    }

    // A system added to the battleship takes the next slot at once.
    ship->AddAuxiliarySystem(AuxiliarySystemType::RiskyWinner);
    // Init is not called again, so the list must have followed the battleship's own change.
    EXPECT_TRUE(list.auxiliarySystemUIs[2]->HasAuxiliarySystem());
    EXPECT_FALSE(list.auxiliarySystemUIs[3]->HasAuxiliarySystem());
}

// The battleship allows 8 systems but the panel has 6 slots. The two extra places are dropped with
// a message, and the three systems still fill the first slots.
TEST_F(AuxiliaryPanelTest, AMaximumAboveTheSlotsFillsTheSlotsThereAreAndReports) {
    auto ship = Ship(8, 3);
    AuxiliarySystemsListUI& list = Panel(6);
    log.Expect("Too many auxiliary systems");
    list.Init(ship);
    for (const AuxiliarySystemUI* slot : list.auxiliarySystemUIs) EXPECT_TRUE(Active(&slot->gameObject()));
    EXPECT_TRUE(list.auxiliarySystemUIs[2]->HasAuxiliarySystem());
    EXPECT_FALSE(list.auxiliarySystemUIs[3]->HasAuxiliarySystem());
}

// Follows one slot through entering and leaving, then tries the two cases in which entering must
// do nothing: a slot without a system and an open shop.
TEST_F(AuxiliaryPanelTest, HoveringAFilledSlotShowsItsSystemUnlessAShopIsOpen) {
    RecordingInfoPanelsHost host;
    InfoPanelsHost::Set(&host);
    auto ship = Ship(4, 2);
    AuxiliarySystemsListUI& list = Panel();
    list.Init(ship);
    int hovers = 0;
    // Entering adds 1 and leaving takes 10, so one sum tells both kinds apart: one entry and one
    // exit give 1 - 10 = -9, and any further event would change it.
    auto subscription = list.OnHovered.Subscribe(
        [&hovers](AuxiliarySystemUI&, bool _hovered) { hovers += _hovered ? 1 : -10; });
    AuxiliarySystemUI& first = *list.auxiliarySystemUIs[0];
    Engine::PointerEventData pointer;

    first.OnPointerEnter(pointer);
    Frames(3, 0.1f, false);
    EXPECT_EQ(hovers, 1);
    EXPECT_EQ(list.HoveredSystem(), &first);
    EXPECT_TRUE(popup->Shown());
    EXPECT_TRUE(popup->AuxiliarySystem()->gameObject().ActiveSelf());
    // The popup is tied to the system itself and not to the slot that shows it.
    EXPECT_EQ(popup->LinkedObject().Identity(), first.System().get());
    EXPECT_FLOAT_EQ(first.background->color.a, AuxiliarySystemUI::HOVERED_ALPHA);
    EXPECT_EQ(host.coreHidden, 1);

    first.OnPointerExit(pointer);
    Frames(3, 0.1f, false);
    EXPECT_FALSE(popup->Shown());
    EXPECT_FLOAT_EQ(first.background->color.a, AuxiliarySystemUI::DEFAULT_ALPHA);
    EXPECT_EQ(host.coreShown, 1);
    EXPECT_EQ(list.HoveredSystem(), nullptr);

    // An empty slot and an open shop ignore the pointer.
    list.auxiliarySystemUIs[3]->OnPointerEnter(pointer);
    // The same slot that opened the popup before is tried again, so the open shop is the only
    // difference.
    host.shopShown = true;
    first.OnPointerEnter(pointer);
    Frames(3, 0.1f, false);
    EXPECT_FALSE(popup->Shown());
    EXPECT_EQ(hovers, 1 - 10);
}

// The panel keeps its docked position while it is hidden in command centre mode, so fight mode can
// bring it back to that place.
TEST_F(AuxiliaryPanelTest, OnlyTheFightDockShowsThePanel) {
    AuxiliarySystemsListUI& list = Panel();
    list.Init(Ship(4, 1));
    UI::UIGroupManager& group = *list.gameObject().GetComponent<UI::UIGroupManager>();
    list.SetInCCmode();
    Frames(3, 0.1f, false);
    EXPECT_TRUE(group.IsHiddenOrHidding());
    EXPECT_EQ(list.PreviousPosition(), AuxiliarySystemsListUI::DOCKED_POSITION);
    list.SetInFightMode();
    Frames(3, 0.1f, false);
    EXPECT_FALSE(group.IsHiddenOrHidding());
}

TEST_F(AuxiliaryPanelTest, PhonesOpenThePanelLargeOnATap) {
    log.Allow("Android device kind could not be detected");
    // The platform is overridden before the panel is created and initialised, so both see a phone.
    Tools::PlatformOverride::ApplyOverrideText("rp:android");
    RecordingInfoPanelsHost host;
    InfoPanelsHost::Set(&host);
    auto ship = Ship(4, 2);
    AuxiliarySystemsListUI& list = Panel();
    list.Init(ship);
    Engine::PointerEventData pointer;
    list.OnPointerClick(pointer);  // the first slot takes the tap and the panel opens
    // Opening and closing scale the panel over several frames. The scale is therefore read only
    // after 0.4 seconds, when it has reached its final value.
    Frames(4, 0.1f, false);
    EXPECT_TRUE(list.IsOpen());
    EXPECT_FLOAT_EQ(list.gameObject().transform().LocalScale().x, AuxiliarySystemsListUI::OPEN_SCALE);
    list.CloseMobileMode();
    Frames(4, 0.1f, false);
    EXPECT_FALSE(list.IsOpen());
    EXPECT_FLOAT_EQ(list.gameObject().transform().LocalScale().x, 1.0f);
    Tools::PlatformOverride::ApplyOverrideText("");
}

// The badge is followed through rest, hover and exit. Its icon has three different strengths: it
// rests at one alpha after Show, is fully opaque under the pointer, and falls to a lower default
// afterwards.
TEST_F(AuxiliaryPanelTest, TheBridgeBadgeStopsSpinningWhileHoveredAndDimsAfter) {
    RecordingInfoPanelsHost host;
    InfoPanelsHost::Set(&host);
    log.Allow("velx.battleship.class.test-aux-ship");
    auto ship = Ship(4, 0);
    // The mutator is created for the battleship but not added to it; the badge receives both
    // directly.
    auto mutator =
        PlayerStatus::AuxiliarySystemsList::CreateAuxiliarySystem(AuxiliarySystemType::MutatorPirate, *ship);
    ASSERT_NE(mutator, nullptr);
    MutatorUI& badge = MutatorUI::Create(*canvas, "Badge", {-8, -8}, true);
    badge.SetInfoPopup(popup);
    badge.Init(mutator, ship);
    badge.Show(0.0f);
    Frames(3, 0.1f, false);
    EXPECT_TRUE(badge.Spinning());
    EXPECT_EQ(badge.mutatorNameText->Text(), mutator->I18nName());
    EXPECT_FLOAT_EQ(badge.mutatorSystemIcon->color.a, MutatorUI::HOVERED_ALPHA)
        << "the bridge's badge icon rests at 0.75";

    Engine::PointerEventData pointer;
    // Stopping the spin and showing the popup both belong to the hover, and both are undone on
    // exit.
    badge.OnPointerEnter(pointer);
    Frames(3, 0.1f, false);
    EXPECT_FALSE(badge.Spinning());
    EXPECT_TRUE(popup->Shown());
    EXPECT_EQ(popup->LinkedObject().Identity(), mutator.get());
    EXPECT_EQ(badge.mutatorSystemIcon->color, (Engine::Color{1, 1, 1, 1}));

    badge.OnPointerExit(pointer);
    Frames(3, 0.1f, false);
    EXPECT_TRUE(badge.Spinning());
    EXPECT_FALSE(popup->Shown());
    EXPECT_FLOAT_EQ(badge.mutatorSystemIcon->color.a, MutatorUI::DEFAULT_ALPHA)
        << "kept so, though a refresh sets 0.75";
}

// The overlay looks the host up at each click, so clearing the host between two clicks is enough
// to make the second one do nothing.
TEST_F(AuxiliaryPanelTest, TheRoomOverlayFoldsTheRoomPanels) {
    RecordingInfoPanelsHost host;
    InfoPanelsHost::Set(&host);
    RoomOverlay& overlay = Widgets::WidgetKit::Fill(*canvas, "RoomOverlay").AddComponent<RoomOverlay>();
    Engine::PointerEventData pointer;
    overlay.OnPointerClick(pointer);
    EXPECT_EQ(host.minified, 1);
    InfoPanelsHost::Reset();
    overlay.OnPointerClick(pointer);  // without a hub the fold is skipped
    EXPECT_EQ(host.minified, 1);
}

}  // namespace
}  // namespace Velmora::InfoPanels
