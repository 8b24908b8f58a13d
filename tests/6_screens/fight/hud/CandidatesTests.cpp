/*
 * Checks the hangar side of the fight HUD: the cards that stand for docks and units, the panel
 * that lists the candidates for a dock, and the tooltips the cards raise. A typical test starts a
 * fight, adds squadrons, builds a panel and then a dock UI attached to it, and drives them by
 * direct calls such as clicks, Show, Hide or pointer events. Time passes where a test calls
 * Frames, so animations are sampled at chosen moments. The docks live in the fight rather than in
 * the cards, so a state given to a dock by one table case is still there for the next. Two tests
 * need no fight, since they call static functions for colours, texts and sizes.
 */
#include "6_screens/fight/hud/HudTestSupport.h"

#include "5_kit/widgets/Palette.h"
#include "6_screens/fight/hud/DeployableCandidateUI.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/ui/TooltipPanel.h"
#include "1_foundation/ui/UIGroupManager.h"

#include "1_foundation/tools/Culture.h"
#include "1_foundation/tools/i18n.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Velmora::Fight::TestSupport {

using Widgets::Palette;
using Widgets::WidgetKit;
namespace {

using Tools::Internationalization::i18n;

class CandidatesTest : public HudTest {};

std::string T(const char* _key) {
    return i18n::t(_key);
}
// The result begins with its own line break, so it can be appended straight to a tooltip text or
// left out for a dock without a hotkey.
std::string Hotkey(const std::string& _value) {
    return "\n" + i18n::t("velx.general.hotkey", {"HOTKEY", _value});
}

// The tooltip of a dock's card by what the dock holds and does, with its hotkey.
TEST_F(CandidatesTest, ADockCardsTooltipFollowsTheDocksState) {
    StartFight();
    DeployableCandidatesPanelUI& panel = MakePanel(DeployableType::squadron);
    // The dock is a function, not a value, so its state is prepared when the loop reaches the
    // case. Case order matters: dock 0 of each side is first read empty and is filled by a later
    // case.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Dock>()> dock;
        // Goes to MakeDockUI and decides the hotkey together with the kind of dock: position 1 is
        // key 2 for a squadron dock but key 7 for a weapon dock. The enemy's docks are given -1
        // and expect no hotkey.
        int position;
        std::string text;
        bool enabled;
    };
    // A card draws its unit by icons: its hover card names the unit first, on either side.
    const std::string named = T("velx.definition.squadron.fighter-mk1") + "\n\n";
    const Case cases[] = {
        {"empty squadron dock", [this] { return SquadronDock(*player, 0); }, 0,
         T("velx.deployable.tooltip.dock.empty.enabled") + Hotkey("1"), true},
        {"empty weapon dock, second of its kind", [this] { return WeaponDock(*player); }, 1,
         T("velx.deployable.tooltip.dock.empty.enabled") + Hotkey("7"), true},
        {"empty support dock: no hotkey",
         [this] { return SupportDock(*player, PlayerStatus::BattleshipRoom::Hull); }, 0,
         T("velx.deployable.tooltip.dock.empty.enabled"), true},
        {"deployed squadron",
         [this] {
             // The same dock as in the first case, occupied from here on. Its tooltip carries two
             // actions, each with its own hotkey: 1 to select and 1 + U to undeploy.
             auto dock = SquadronDock(*player, 0);
             dock->TryDeploying(AddSquadron(*player), true);
             return dock;
         },
         0,
         named + T("velx.deployable.tooltip.dock.full.enabled.select") + Hotkey("1") + "\n\n" +
             T("velx.deployable.tooltip.dock.full.enabled") + Hotkey("1 + U"),
         true},
        {"squadron coming home",
         [this] {
             // Dock 1 is used because the case before has left dock 0 occupied. The squadron has
             // to be deployed before it can start coming home.
             auto dock = SquadronDock(*player, 1);
             dock->TryDeploying(AddSquadron(*player), true);
             dock->StartUndeploying();
             return dock;
         },
         1, named + T("velx.deployable.tooltip.dock.full.enabled.undeploying") + Hotkey("2 + U"), true},
        {"empty enemy dock: no tooltip", [this] { return SquadronDock(*enemy, 0); }, -1, "", false},
        {"enemy dock holding a squadron: its name alone",
         [this] {
             // Fills the dock that the previous case needed empty. The expected text is the bare
             // unit name, without the blank line that precedes an action on the player's side.
             auto dock = SquadronDock(*enemy, 0);
             dock->TryDeploying(AddSquadron(*enemy), true);
             return dock;
         },
         -1, T("velx.definition.squadron.fighter-mk1"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The dock function runs first, so the card is built from a dock already in its final
        // state and no later refresh is needed for the text.
        DockUI& dockUI = MakeDockUI(panel, c.dock(), c.position);
        EXPECT_EQ(dockUI.Card().TooltipText(), c.text);
        EXPECT_EQ(dockUI.Card().TooltipEnabled(), c.enabled);
    }
}

// The main and the secondary action are judged separately: a deployed squadron can offer both,
// while a list card of a free squadron offers the main one alone.
TEST_F(CandidatesTest, TheCardsActionsAreAcceptedByTheirRules) {
    StartFight();
    DeployableCandidatesPanelUI& panel = MakePanel(DeployableType::squadron);
    const auto squadron = AddSquadron(*player);
    // This squadron goes into dock 1 before any card exists, which serves two cases: the card of
    // that dock and the list card of a unit already taken.
    const auto docked = AddSquadron(*player);
    SquadronDock(*player, 1)->TryDeploying(docked, true);
    // Dock 0 again, the one the first case expects to be free to deploy. It is fetched here but
    // not locked until the last case runs.
    const auto locked = SquadronDock(*player, 0);
    struct Case {
        const char* name;
        std::function<DeployableCandidateUI&()> card;
        bool main;
        bool secondary;
    };
    // The cards are made in the loop, but the expected values are fixed while this table is built.
    // For the deployed squadron the main action is expected to agree with what CanAct answers at
    // that point.
    const Case cases[] = {
        {"empty dock that can deploy",
         [&]() -> DeployableCandidateUI& { return MakeDockUI(panel, SquadronDock(*player, 0)).Card(); }, true,
         false},
        {"enemy dock",
         [&]() -> DeployableCandidateUI& { return MakeDockUI(panel, SquadronDock(*enemy, 0)).Card(); }, false,
         false},
        {"deployed squadron that can act and undeploy",
         [&]() -> DeployableCandidateUI& { return MakeDockUI(panel, SquadronDock(*player, 1)).Card(); },
         SquadronDock(*player, 1)->CanAct(), true},
        {"list card of a free squadron",
         [&]() -> DeployableCandidateUI& {
             // List cards are created directly on a bare widget and initialised with the unit,
             // without going through MakeDockUI.
             auto& card = WidgetKit::Fill(*canvas, "Card").AddComponent<DeployableCandidateUI>();
             card.Init(squadron, nullptr, std::nullopt);
             return card;
         },
         true, false},
        {"list card of a squadron in a dock",
         [&]() -> DeployableCandidateUI& {
             auto& card = WidgetKit::Fill(*canvas, "Card").AddComponent<DeployableCandidateUI>();
             card.Init(docked, nullptr, std::nullopt);
             return card;
         },
         false, false},
        {"locked empty dock",
         [&]() -> DeployableCandidateUI& {
             // The lock starts inside the function so that the earlier case on this dock still
             // finds it open. Moving it up to the setup would make that case fail.
             locked->StartLockTimer(false, 3.0f);
             return MakeDockUI(panel, locked).Card();
         },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made once and kept by reference, because a second call would create another card and, in
        // the last case, start the lock timer again.
        DeployableCandidateUI& card = c.card();
        EXPECT_EQ(card.CanCallMainAction(), c.main);
        EXPECT_EQ(card.CanCallSecondaryAction(), c.secondary);
    }
}

TEST_F(CandidatesTest, CardTextsAndColoursKeepTheirThresholds) {
    // One point on the life gauge and the colour expected there.
    struct Life {
        float fraction;
        Engine::Color color;
    };
    const ColorsConfiguration& colors = Palette::Colors();
    // The fractions sit in pairs on both sides of a change of colour: positive gives way to broken
    // between 0.67 and 0.66, and broken to danger between 0.33 and 0.32.
    for (const Life& l : {Life{0.67f, colors.DefaultPositive()}, Life{0.66f, colors.DefaultBroken()},
                          Life{0.33f, colors.DefaultBroken()}, Life{0.32f, colors.DefaultDanger()}}) {
        const Engine::Color c = DeployableCandidateUI::LifeGaugeColor(l.fraction);
        // Red, green and blue are compared one by one and alpha is left out, so a gauge drawn with
        // another opacity still passes.
        EXPECT_TRUE(c.r == l.color.r && c.g == l.color.g && c.b == l.color.b) << l.fraction;
    }
    // The format is chosen by the value before rounding. 9.96 is below 10, so it keeps one decimal
    // and rounds to 10.0, while 10.4 loses its decimal and reads 10.
    EXPECT_EQ(DeployableCandidateUI::WeaponTimerText(9.96f), "10.0") << "one decimal below 10";
    EXPECT_EQ(DeployableCandidateUI::WeaponTimerText(3.14f), "3.1");
    EXPECT_EQ(DeployableCandidateUI::WeaponTimerText(10.4f), "10");
    // In the decimals of the language played.
    Tools::Culture::SetCurrent(Tools::SupportedLanguages::ES);
    EXPECT_EQ(DeployableCandidateUI::WeaponTimerText(3.14f), "3,1");
    // The culture is shared by the whole process, so leaving Spanish set would put decimal commas
    // into the texts of later tests.
    Tools::Culture::Reset();
}

TEST_F(CandidatesTest, PanelSizesGrowRowsPastNineColumns) {
    // The inputs come first, then the grid and the open size expected from them.
    struct Case {
        int slots, minPlaces, rows;
        int expectedRows, expectedColumns;
        float width, height;
    };
    using P = DeployableCandidatesPanelUI;
    // Three slots with a minimum of 8 places in 4 rows take 2 columns. Forty slots in 4 rows would
    // need 10 columns, more than nine, so a fifth row is added and 8 columns are enough. The
    // expected height is 38 per row, 4 per gap between rows and a fixed 28: 192 for 4 rows, 234
    // for 5.
    const Case cases[] = {
        {3, 8, 4, 4, 2, P::CELL_WIDTH * 2 + P::SPACING + 2 * P::MARGIN, 38 * 4 + 4 * 3 + 28},
        {40, 8, 4, 5, 8, P::CELL_WIDTH * 8 + P::SPACING * 7 + 2 * P::MARGIN, 38 * 5 + 4 * 4 + 28},
        {2, 2, 1, 1, 2, P::CELL_WIDTH * 2 + P::SPACING + 2 * P::MARGIN, 38 + 28},
    };
    for (const Case& c : cases) {
        const P::Sizes sizes = P::ComputePanelSizes(c.slots, c.minPlaces, c.rows);
        EXPECT_EQ(sizes.rows, c.expectedRows) << c.slots;
        EXPECT_EQ(sizes.columns, c.expectedColumns) << c.slots;
        EXPECT_FLOAT_EQ(sizes.open.x, c.width) << c.slots;
        EXPECT_FLOAT_EQ(sizes.open.y, c.height) << c.slots;
        // The closed size does not depend on the grid: the panel keeps a width of 120 and has no
        // height, which is where the opening starts.
        EXPECT_FLOAT_EQ(sizes.closed.x, 120.0f);
        EXPECT_FLOAT_EQ(sizes.closed.y, 0.0f);
    }
}

TEST_F(CandidatesTest, AnOpenHangarRebuildsItsSlotsAndStaysShown) {
    StartFight();
    AddSquadron(*player);
    DeployableCandidatesPanelUI& panel = MakePanel(DeployableType::squadron);
    DockUI& dockUI = MakeDockUI(panel, SquadronDock(*player, 0));
    Frames(1);
    // The hangar is opened through the dock's own click here, where other tests call Show, so the
    // link from dock UI to panel is covered too.
    dockUI.ClickLeft();
    ASSERT_TRUE(panel.ShownOrShowing());
    EXPECT_EQ(panel.Cards().size(), 1u);
    EXPECT_EQ(panel.SlotCount(), player->state->MaxSquadronsHangarCapacity())
        << "empty slots up to the capacity";
    // The squadron joins while the panel is open, and the panel is told to refresh by the next
    // call.
    AddSquadron(*player);
    panel.UpdateFromDock();
    EXPECT_TRUE(panel.ShownOrShowing());
    EXPECT_EQ(panel.AttachedDockUI(), &dockUI);
    EXPECT_EQ(panel.Cards().size(), 2u);
    // Cards need a slot each even beyond the capacity, hence the larger of the two numbers. Slots
    // added on top of the old ones instead of replacing them would give a higher count.
    EXPECT_EQ(panel.SlotCount(), std::max(2, player->state->MaxSquadronsHangarCapacity()))
        << "no second set of slots";
}

TEST_F(CandidatesTest, ChoosingTheUnitAlreadyInTheDockOrOneThatCannotGoChangesNothing) {
    StartFight();
    const auto squadron = AddSquadron(*player);
    const std::shared_ptr<Dock> dock = SquadronDock(*player, 0);
    dock->TryDeploying(squadron, true);
    DeployableCandidatesPanelUI& panel = MakePanel(DeployableType::squadron);
    // Counts the selection events, so that a refused choice can be told from one that was
    // announced and then had no effect.
    int selections = 0;
    const Engine::Subscription chosen = panel.OnCandidateSelectedForDock.Subscribe(
        [&](const std::shared_ptr<AbstractDeployable>&, DockUI&) { ++selections; });
    DockUI& dockUI = MakeDockUI(panel, dock);
    Frames(1);
    panel.Show(dockUI);
    // The hangar lists the squadron even though it is deployed, so its card can be chosen. The
    // assertion guards the access to the first card below.
    ASSERT_EQ(panel.Cards().size(), 1u);
    panel.ChooseCandidate(*panel.Cards()[0]);
    EXPECT_EQ(selections, 0);
    EXPECT_TRUE(panel.WarningShown()) << "a deployed dock cannot take the unit";
    EXPECT_EQ(dock->State(), DockState::deployed);
}

TEST_F(CandidatesTest, TheHangarOpensHeightThenWidthOnRealTimeAndClosesAtOnceWithoutDuration) {
    StartFight();
    AddSquadron(*player);
    DeployableCandidatesPanelUI& panel = MakePanel(DeployableType::squadron);
    DockUI& dockUI = MakeDockUI(panel, SquadronDock(*player, 0));
    Frames(1);
    // The battlefield stays paused for the whole test, so an animation bound to game time would
    // never leave the closed size.
    Battlefield::Pause(true);
    panel.Show(dockUI);
    const auto& sizes = panel.PanelSizes();
    EXPECT_EQ(panel.CurrentSize(), sizes.closed);
    // Counts the slots whose group has finished showing. The rfind call with position 0 is a
    // prefix test, so groups of other children are left out.
    const auto shownSlots = [&] {
        std::vector<UI::UIGroupManager*> groups;
        panel.gameObject().GetComponentsInChildren(groups, true);
        int shown = 0;
        for (auto* group : groups) {
            if (group->gameObject().Name().rfind("Slot", 0) == 0 &&
                group->State() == UI::UIGroupManagerState::shown)
                ++shown;
        }
        return shown;
    };
    Frames(2, 0.0625f, false);  // the height, in a quarter of the half second
    EXPECT_FLOAT_EQ(panel.CurrentSize().x, sizes.closed.x);
    // At 0.125 s the height is expected to be past its open value, not merely at it, while the
    // width has not started to move.
    EXPECT_GT(panel.CurrentSize().y, sizes.open.y);
    EXPECT_EQ(shownSlots(), 0);
    // Six more frames bring the total to 0.5 s, the full opening, by which time the slots are
    // shown as well.
    Frames(6, 0.0625f, false);
    EXPECT_FLOAT_EQ(panel.CurrentSize().x, sizes.open.x);
    EXPECT_EQ(shownSlots(), panel.SlotCount());

    // No frame runs between this call and the checks, so a duration of zero has to close the panel
    // within the call itself.
    panel.Hide(0.0f);
    EXPECT_FALSE(panel.ShownOrShowing());
    EXPECT_EQ(panel.CurrentSize(), sizes.closed);
    EXPECT_FALSE(panel.gameObject().ActiveSelf());
    EXPECT_EQ(shownSlots(), 0);

    // An animated close gives the slots back last first and ends closed.
    panel.Show(dockUI);
    Frames(8, 0.0625f, false);
    panel.Hide(0.5f);
    // 0.125 s into a close of 0.5 s. The next eight frames take it to 0.625 s, past its end.
    Frames(2, 0.0625f, false);
    EXPECT_FLOAT_EQ(panel.CurrentSize().x, sizes.open.x) << "the width waits for the slots";
    Frames(8, 0.0625f, false);
    EXPECT_EQ(panel.CurrentSize(), sizes.closed);
    EXPECT_FALSE(panel.gameObject().ActiveSelf());
}

TEST_F(CandidatesTest, CardTooltipsShowInTheSharedTooltipPanelWhileThePointerIsOnThem) {
    StartFight();
    // The tooltip panel is assembled by hand and never passed to a card. The cards have to find it
    // by themselves, which is what makes it shared.
    Engine::GameObject& tooltipObject = WidgetKit::Rect(*canvas, "Tooltip", {0, 0}, {0, 0}, {10, 10});
    auto& tooltips = tooltipObject.AddComponent<UI::TooltipPanel>();
    tooltips.ForceStayActive = true;
    Engine::GameObject& box = WidgetKit::Rect(tooltipObject, "Content", {0, 0}, {0, 0}, {300, 100});
    tooltips.content = &box;
    tooltips.InstantHide(false, false);

    AddSquadron(*player);
    DeployableCandidatesPanelUI& panel = MakePanel(DeployableType::squadron);
    DockUI& dockUI = MakeDockUI(panel, SquadronDock(*player, 0));
    Frames(1);
    panel.Show(dockUI);
    ASSERT_EQ(panel.Cards().size(), 1u);
    DeployableCandidateUI& card = *panel.Cards()[0];
    ASSERT_TRUE(card.TooltipEnabled());
    Engine::PointerEventData pointer;
    card.OnPointerEnter(pointer);
    EXPECT_EQ(tooltips.Text(),
              T("velx.definition.squadron.fighter-mk1") + "\n\n" + T("velx.deployable.tooltip.deploy"));
    // The text is set as soon as the pointer enters, while the showing itself is still pending
    // because no frame has run. Leaving the card has to cancel that pending show.
    EXPECT_TRUE(tooltips.ShowPending());
    card.OnPointerExit(pointer);
    EXPECT_FALSE(tooltips.ShowPending());

    // The enemy's dock cards never show one.
    DeployableCandidatesPanelUI& enemyPanel = MakePanel(DeployableType::squadron);
    DockUI& enemyDock = MakeDockUI(enemyPanel, SquadronDock(*enemy, 0));
    Frames(1);
    // Clears the text left by the player's card. Without this the emptiness check below would read
    // the old text instead of what the enemy's card did.
    tooltips.SetTranslatedText("");
    enemyDock.Card().OnPointerEnter(pointer);
    EXPECT_TRUE(tooltips.Text().empty());
    EXPECT_FALSE(tooltips.ShowPending());
}

}  // namespace
}  // namespace Velmora::Fight::TestSupport
