/*
 * Checks the widgets laid over the 13 x 9 fight grid: how they are bound to cells and reused, how
 * they are coloured, how they fade in and out, and how they show damage and incoming danger. The
 * fixture supplies the grid, its overlay and the battlefield. Tests change the model or raise its
 * events, step frames so that the widgets update, then read the widgets back. A fresh widget has
 * an alpha factor of 0, so tests about colours call ShowAll first to skip the sweep.
 */
#include "6_screens/fight/view/FightViewTestSupport.h"

#include "6_screens/fight/view/FightShapes.h"
#include "6_screens/fight/view/HexCellUI.h"

#include "1_foundation/definitions/HcoAttribute.h"
#include "1_foundation/ui/AbstractDisplayableHandle.h"
#include "1_foundation/ui/ColorPalette.h"
#include "1_foundation/ui/DisplayableHandleMany.h"
#include "2_rules/fight/model/IncomingDanger.h"
#include "4_game/fight/flow/AbstractAdmiralController.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;

class HexGridUITest : public TestSupport::FightViewTest {
protected:
    // Goes through the live grid and dereferences the result, so the cell must exist. Tests that
    // remove a cell or free the grid take their reference beforehand.
    HexCellUI& Widget(Coords _coords) const { return *overlay->GetCellUIFromCell(grid->GetCellAt(_coords)); }
    void ShowAll() {
        for (HexCellUI* widget : overlay->CellUIs()) {
            // A removed cell leaves a null slot in the list, hence the check.
            if (widget != nullptr) widget->InstantShow();
        }
    }
};

// The player's admiral, reduced to its side and its command state.
class GridPlayerAdmiral : public AbstractAdmiralController {
public:
    PlayerStatus::Team Team() const override { return PlayerStatus::Team::player; }
};

// Widgets are stored row by row, so cell (6, 4) has slot 6 + 4 * 13 = 58. Removing the cell
// empties that slot without shifting the others, and its widget is disabled and unbound. When the
// cell is created again, the same widget object comes back, which the address comparison proves.
TEST_F(HexGridUITest, EveryCellOfTheGridHasItsWidgetAndARemovedCellsWidgetIsReused) {
    int widgets = 0;
    for (const HexCellUI* widget : overlay->CellUIs()) widgets += widget != nullptr ? 1 : 0;
    EXPECT_EQ(widgets, 13 * 9);
    EXPECT_EQ(std::as_const(*overlay).DisplayHandle()->Count(), static_cast<std::size_t>(13 * 9));
    HexCellUI& widget = Widget({6, 4});
    EXPECT_EQ(widget.Cell(), grid->GetCellAt(Coords(6, 4)));
    EXPECT_FLOAT_EQ(widget.AlphaFactor(), 0.0f) << "a fresh widget waits for the showing sweep";

    grid->RemoveCellAt(Coords(6, 4));
    EXPECT_EQ(overlay->CellUIs()[6 + 4 * 13], nullptr);
    EXPECT_FALSE(widget.gameObject().ActiveSelf());
    EXPECT_EQ(widget.Cell(), nullptr);
    grid->EnsureCellAt(Coords(6, 4));
    EXPECT_EQ(&Widget({6, 4}), &widget) << "the free widget is taken again";
    EXPECT_TRUE(widget.gameObject().ActiveSelf());

    log.Expect("HexGridUI.GetCellUIFromCell: _cell must not be null");
    EXPECT_EQ(overlay->GetCellUIFromCell(nullptr), nullptr);
}

// A fight cleared (its units, then its grid freed) leaves the grid's widgets with no cell at once: a
// reader earlier in the frame than the widget's own update (the pointer's raycaster) gets none, not
// a freed one.
TEST_F(HexGridUITest, AWidgetOfAFreedGridHasNoCellEvenBeforeItsNextUpdate) {
    HexCellUI& widget = Widget({6, 4});
    ASSERT_NE(widget.Cell(), nullptr);
    // No frame is stepped between this call and the last check, so the null cell cannot come from
    // the widget's own update. The fixture's pointers are cleared as well, since what they refer
    // to is gone.
    Battlefield::Clear();
    battlefield = nullptr;
    grid = nullptr;
    EXPECT_EQ(widget.Cell(), nullptr);
}

// Expected alphas are products. A neutral cell has 0.25, scaled by 0.3 while the fight runs
// (0.075) and by 0.75 while it is paused or an order is being chosen (0.1875). A cell with a
// player squadron stays at 0.5 either way. The unseen enemy's cell must equal an empty one in
// colour and background, otherwise the grid would give its position away.
TEST_F(HexGridUITest, ACellsColourFollowsWhatThePlayerSeesInItTheCommandStateAndThePause) {
    const auto palette = [](std::string_view _name, float _alpha) {
        Engine::Color color = FightShapes::Palette(_name);
        color.a = _alpha;
        return color;
    };
    const auto controller = std::make_shared<GridPlayerAdmiral>();
    hub->SetPlayerController(controller);
    const auto ours = AddSquadron({4, 4}, Team::player);
    const auto hidden = AddSquadron({8, 4}, Team::enemy);
    hidden->AttributeSet().SetBaseValue(HcoAttribute::Visibility, 0.0f);
    struct Case {
        const char* name;
        std::function<void()> set;
        Coords cell;
        Engine::Color expected;
        float background;
    };
    const Case cases[] = {
        {"an empty cell while the fight runs",
         [] {},
         {6, 4},
         palette(UI::ColorPalette::DEFAULT_NEUTRAL, 0.25f * 0.3f),
         0.0f},
        {"an empty cell while paused",
         [] { Battlefield::Pause(false); },
         {6, 4},
         palette(UI::ColorPalette::DEFAULT_NEUTRAL, 0.25f * 0.75f),
         0.0f},
        {"an empty cell while the player chooses an order",
         [&] { controller->OnEnteredAllStates("SquadronSelected"); },
         {6, 4},
         palette(UI::ColorPalette::DEFAULT_NEUTRAL, 0.25f * 0.75f),
         0.0f},
        {"a cell with a player squadron", [] {}, {4, 4}, palette(UI::ColorPalette::PRIMARY, 0.5f), 0.06f},
        {"a cell with a player squadron while paused",
         [] { Battlefield::Pause(false); },
         {4, 4},
         palette(UI::ColorPalette::PRIMARY, 0.5f),
         0.06f},
        {"a cell with an enemy the player cannot see",
         [] {},
         {8, 4},
         palette(UI::ColorPalette::DEFAULT_NEUTRAL, 0.25f * 0.3f),
         0.0f},
    };
    StartFight();
    ShowAll();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case starts from normal speed and the Idle state, so a pause or an order left by
        // the case before does not carry over. The half second afterwards gives the colour time to
        // settle before it is compared.
        Battlefield::SetNormalSpeed();
        controller->OnEnteredAllStates("Idle");
        test.set();
        StepSeconds(0.5f);
        const HexCellUI& widget = Widget(test.cell);
        const Engine::Color color = widget.CellColor();
        EXPECT_NEAR(color.r, test.expected.r, 1e-4f);
        EXPECT_NEAR(color.g, test.expected.g, 1e-4f);
        EXPECT_NEAR(color.b, test.expected.b, 1e-4f);
        EXPECT_NEAR(color.a, test.expected.a, 1e-4f);
        EXPECT_NEAR(widget.BackgroundColor().a, test.background, 1e-4f);
    }
}

TEST_F(HexGridUITest, TheShowingSweepSpreadsFromTheBottomLeftAndTheHidingSweepReturnsToIt) {
    // Hex distance 10 from the bottom-left cell (0, 8): its sweep starts after 0.5 s.
    const Coords far(10, 8);
    ASSERT_EQ(HexGrid::Distance(Coords(0, 8), far), 10);
    int shown = 0;
    const Engine::Subscription hook =
        overlay->DisplayHandle()->OnShown.Subscribe([&](UI::AbstractDisplayableHandle&) { ++shown; });
    overlay->StartShowing();
    StepFrames(2);
    EXPECT_GT(Widget({0, 8}).AlphaFactor(), 0.0f);
    EXPECT_FLOAT_EQ(Widget(far).AlphaFactor(), 0.0f);
    StepSeconds(0.45f);
    EXPECT_FLOAT_EQ(Widget(far).AlphaFactor(), 0.0f);
    StepSeconds(0.1f);
    EXPECT_GT(Widget(far).AlphaFactor(), 0.0f);
    EXPECT_EQ(shown, 0);
    // The farthest cell, (12, 0), is 16 hexes from the corner and starts after about 0.8 s, so the
    // shown event must wait well beyond the start of the cell watched above. The count also proves
    // that it is raised once, not per cell.
    StepSeconds(1.5f);
    EXPECT_EQ(shown, 1) << "the grid reports shown once every cell is";
    EXPECT_FLOAT_EQ(Widget(far).AlphaFactor(), 1.0f);

    // Hiding: the top-right cell (12, 0) first, the bottom-left last, 0.03 s per cell of the corner-to-corner
    // distance.
    const int corners = HexGrid::Distance(Coords(0, 8), Coords(12, 0));
    overlay->StartHiding();
    StepFrames(2);
    EXPECT_LT(Widget({12, 0}).AlphaFactor(), 1.0f);
    // With 16 hexes between the corners, the last cell starts to hide after 0.48 s. This wait ends
    // about 0.1 s before that and the next one about 0.1 s after it, which brackets the start
    // without depending on the exact frame.
    StepSeconds(0.03f * static_cast<float>(corners) - 0.1f);
    EXPECT_FLOAT_EQ(Widget({0, 8}).AlphaFactor(), 1.0f);
    StepSeconds(0.2f);
    EXPECT_LT(Widget({0, 8}).AlphaFactor(), 1.0f);
}

// Damage reaches a widget by two routes, the cell's own event and the event of the unit standing
// in it. Both are raised directly here, so no weapon or running fight is needed.
TEST_F(HexGridUITest, DamageBlipsTheCellBackgroundByItsStrength) {
    const auto ours = AddSquadron({4, 4}, Team::player);
    ShowAll();
    HexCell& empty = *grid->GetCellAt(Coords(6, 4));
    HexCellUI& emptyWidget = Widget({6, 4});
    empty.OnDamageDealt.Raise(empty, 2.0f);
    EXPECT_EQ(emptyWidget.CurrentBlipPhase(), HexCellUI::BlipPhase::None) << "2 or less raises no blip";
    empty.OnDamageDealt.Raise(empty, 3.0f);
    EXPECT_EQ(emptyWidget.CurrentBlipPhase(), HexCellUI::BlipPhase::Delay);
    StepFrames(1);
    EXPECT_EQ(emptyWidget.CurrentBlipPhase(), HexCellUI::BlipPhase::Appearing)
        << "no delay: appearing from the next frame";

    // 15 or more to an occupant: the strongest occupant blip, alpha 0.6, gone after 0.15 + 0.1 + 0.75 s.
    HexCellUI& occupied = Widget({4, 4});
    ours->OnDamageTaken.Raise(*ours, 40.0f, nullptr);
    // The occupant blip appears for 0.15 s and holds full colour for 0.1 s, so 0.2 s falls inside
    // the hold. The next wait brings the total to 1.05 s, just past the 1.0 s the whole blip
    // lasts.
    StepSeconds(0.2f);
    EXPECT_EQ(occupied.CurrentBlipPhase(), HexCellUI::BlipPhase::FullColor);
    EXPECT_NEAR(occupied.BackgroundColor().a, 0.6f, 0.02f);
    StepSeconds(0.85f);
    EXPECT_EQ(occupied.CurrentBlipPhase(), HexCellUI::BlipPhase::None);
    EXPECT_NEAR(occupied.BackgroundColor().a, 0.06f, 1e-4f)
        << "back to the resting colour of an occupied cell";
}

// The danger's time is advanced by hand: 12.5 less 8.25 leaves 4.25, shown as "04.25" with two
// digits before the point. The strike callback can stay empty because the countdown does not reach
// zero. A frame is stepped after each change, since the widget picks up the new value when it
// updates.
TEST_F(HexGridUITest, AnIncomingDangerCountsDownOnItsCell) {
    ShowAll();
    HexCell& cell = *grid->GetCellAt(Coords(5, 3));
    auto danger = std::make_shared<IncomingDanger>(cell, [](HexCell&) {});
    danger->Init(12.5f);
    cell.SetIncomingDanger(danger);
    StepFrames(1);
    EXPECT_TRUE(Widget({5, 3}).IsDangerShown());
    EXPECT_EQ(Widget({5, 3}).DangerText(), "12.50");
    // The struck cell is tinted under its countdown, half at first and deeper as the strike nears.
    const float first = Widget({5, 3}).DangerTint();
    EXPECT_NEAR(first, 0.5f, 0.01f);
    danger->Update(8.25f);
    StepFrames(1);
    EXPECT_EQ(Widget({5, 3}).DangerText(), "04.25");
    EXPECT_GT(Widget({5, 3}).DangerTint(), first);
    EXPECT_EQ(Widget({5, 4}).DangerTint(), 0.0f) << "only the struck cell";
    // Taking the danger off the cell must remove both the countdown and the tint, even though time
    // was still left on it.
    cell.SetIncomingDanger(nullptr);
    StepFrames(1);
    EXPECT_FALSE(Widget({5, 3}).IsDangerShown());
    EXPECT_EQ(Widget({5, 3}).DangerTint(), 0.0f);
}

}  // namespace
}  // namespace Velmora::Fight
