/*
 * Plays scripted pointer and tap input through a raycaster and checks what it raises, what it
 * records as hovered and which pad hints it shows. The fixture subscribes to four raycaster events
 * and turns them into text lines in one shared list, so a test can compare order, count and cell
 * in a single equality check. The input tests hand timed lines to Play and then call Frame to let
 * them take effect before checking. The hint test skips the pointer and sets the hovered cell
 * directly.
 */
#include "4_game/fight/admirals/PlayerInputTestSupport.h"

#include "2_rules/fight/model/HcoSquadronFactory.h"

#include <algorithm>
#include <map>

namespace Velmora::Fight::PlayerInput {
namespace {

// Counts what the picker raises.
class PickerTest : public PlayerInputTest {
protected:
    void SetUp() override {
        // The base SetUp has to run first, because the subscriptions below need the raycaster it
        // provides.
        PlayerInputTest::SetUp();
        selections = raycaster->OnSelection.Subscribe(
            [this](Raycaster::Button, IHexCellUI* _cell, const Raycaster::SquadronVizList&) {
                // The cell may be null in this callback and in the double-click one, so a dash
                // stands in for its name. A hit on column 5, row 5 gives "selection HexCell_5_5".
                events.push_back(std::string("selection ") +
                                 (_cell != nullptr ? _cell->Cell()->ToString() : "-"));
            });
        doubles = raycaster->OnDoubleClicked.Subscribe([this](IHexCellUI* _cell,
                                                              const Raycaster::SquadronVizList&) {
            events.push_back(std::string("double ") + (_cell != nullptr ? _cell->Cell()->ToString() : "-"));
        });
        entered = raycaster->OnCellEntered.Subscribe(
            [this](IHexCellUI& _cell) { events.push_back("enter " + _cell.Cell()->ToString()); });
        exited = raycaster->OnCellExited.Subscribe(
            [this](IHexCellUI& _cell) { events.push_back("exit " + _cell.Cell()->ToString()); });
    }

    // Declared before the subscriptions, so it is destroyed after them: the callbacks capture this
    // and append to the list.
    std::vector<std::string> events;
    Engine::Subscription selections, doubles, entered, exited;
};

TEST_F(PickerTest, QuickSecondTapsAreDoubleClicksOnlyOnTouchAndPadBuilds) {
    struct Case {
        const char* name;
        const char* group;
        // Frame numbers count from the Play call. At 60 frames per second, frames 1 and 13 are 12
        // frames or 0.2 s apart, while 1 and 21 are 20 frames or 0.33 s apart. The cases therefore
        // pin the double-click limit between those two gaps without fixing its exact value.
        std::vector<std::pair<int, Coords>> clicks;  // frame, cell
        // A quick second tap raises a double click in place of a second selection, not in addition
        // to it. The pair is then used up: with taps at 1, 9 and 17, the third comes only 8 frames
        // after the second yet counts as a fresh selection.
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"desktop, 0.2 s apart",
         "pg:desktop",
         {{1, {5, 5}}, {13, {5, 5}}},
         {"selection HexCell_5_5", "selection HexCell_5_5"}},
        {"phone, 0.2 s apart",
         "pg:mobile",
         {{1, {5, 5}}, {13, {5, 5}}},
         {"selection HexCell_5_5", "double HexCell_5_5"}},
        {"phone, 0.33 s apart",
         "pg:mobile",
         {{1, {5, 5}}, {21, {5, 5}}},
         {"selection HexCell_5_5", "selection HexCell_5_5"}},
        {"phone, a third quick tap",
         "pg:mobile",
         {{1, {5, 5}}, {9, {5, 5}}, {17, {5, 5}}},
         {"selection HexCell_5_5", "double HexCell_5_5", "selection HexCell_5_5"}},
        // Both taps find no squadron, so the rule counts them as the same target.
        {"phone, two empty cells",
         "pg:mobile",
         {{1, {5, 5}}, {13, {8, 2}}},
         {"selection HexCell_5_5", "double HexCell_8_2"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The platform group is switched before any frame of the case runs, so the whole case
        // plays under one set of click rules.
        Tools::PlatformOverride::ApplyOverrideText(test.group);
        Frame(30);  // clears the previous case's click timing
        std::vector<std::string> lines;
        for (const auto& [frame, coords] : test.clicks) lines.push_back(ClickLine(frame, coords));
        Play(lines);
        // Runs three frames past the last click so that its event has been raised before the
        // comparison; a last click at 13 gives 16 frames.
        Frame(test.clicks.back().first + 3);
        // Tapping a cell also moves the hover, and whether that raises enter or exit depends on
        // where the previous case left the pointer. Dropping those lines keeps the cases
        // independent of their order.
        std::erase_if(events, [](const std::string& _event) {
            return _event.starts_with("enter") || _event.starts_with("exit");
        });
        EXPECT_EQ(events, test.expected);
        // The list lives as long as the fixture, so without this the next case would also see
        // these events.
        events.clear();
    }
}

TEST_F(PickerTest, MovingOverCellsRaisesOneExitAndOneEnterAndLeavingTheGridNothing) {
    // Builds one input line that only moves the pointer, without a click. Coordinates are cut to
    // whole pixels, which still has to land inside the intended cell.
    const auto pointer = [](int _frame, Engine::Vector2 _at) {
        return R"({"frame": )" + std::to_string(_frame) + R"(, "pointer": [)" +
               std::to_string(static_cast<int>(_at.x)) + ", " + std::to_string(static_cast<int>(_at.y)) +
               "]}";
    };
    // The last position lies off the grid. It must add no exit for column 3, row 2, so the three
    // moves yield three events in total.
    Play({pointer(1, ScreenOf({2, 2})), pointer(3, ScreenOf({3, 2})), pointer(5, {1900.0f, 1000.0f})});
    Frame(7);
    EXPECT_EQ(events,
              (std::vector<std::string>{"enter HexCell_2_2", "exit HexCell_2_2", "enter HexCell_3_2"}));
    EXPECT_EQ(raycaster->CurrentHoveredCell(), view.cellViews.at(grid->GetCellAt(3, 2)))
        << "off the grid the last cell stays";
    EXPECT_FALSE(raycaster->HoverBattlefield());
}

TEST_F(PickerTest, UnderThePointerThePlayersSquadronComesFirstAndAloneIsHovered) {
    StartFight();
    HexCell* cell = grid->GetCellAt(6, 4);
    // This shared pointer has an empty owner and merely points at the shipped definition. It never
    // deletes it, so the definition must outlive the squadrons made from it.
    const auto definition = std::shared_ptr<const SquadronDefinition>(std::shared_ptr<const void>(),
                                                                      ShippedSquadron("fighter-mk1"));
    // The enemy is created and given its visual first, on the same cell, so finding the player's
    // squadron at index 0 cannot be a result of insertion order.
    auto enemyUnit =
        HcoSquadronFactory::CreateFromDefinition(Team::enemy, *cell, definition, {}, false, -1.0f);
    auto playerUnit =
        HcoSquadronFactory::CreateFromDefinition(Team::player, *cell, definition, {}, false, -1.0f);
    ASSERT_NE(enemyUnit, nullptr);
    ASSERT_NE(playerUnit, nullptr);
    AddVisual(enemyUnit);
    AddVisual(playerUnit);
    Play({R"({"frame": 1, "pointer": [)" + std::to_string(static_cast<int>(ScreenOf({6, 4}).x)) + ", " +
          std::to_string(static_cast<int>(ScreenOf({6, 4}).y)) + "]}"});
    Frame(3);
    // Stops the test if the count is wrong, since the next line indexes the list.
    ASSERT_EQ(raycaster->RaycastedSquadrons().size(), 2u);
    EXPECT_EQ(raycaster->RaycastedSquadrons()[0]->Squadron(), playerUnit);
    EXPECT_TRUE(playerUnit->Hovered());
    EXPECT_FALSE(enemyUnit->Hovered());
}

TEST_F(PickerTest, OnPadTheHintsFollowTheSelectedSquadronAndTheHoveredCell) {
    using Hint = Raycaster::PadHint;
    Tools::PlatformOverride::ApplyOverrideText("pg:consoles");
    StartFight();
    // Maps a hint to the object whose active state shows it. The pointers are plain ones to
    // objects created in the scene.
    std::map<Hint, Engine::GameObject*> hints;
    for (Hint hint : {Hint::SelectDestination, Hint::SelectUnit, Hint::SelectTarget, Hint::TargetInfo,
                      Hint::Info, Hint::Close}) {
        hints[hint] = &scene->CreateGameObject("Hint");
        raycaster->SetPadHint(hint, hints[hint]);
    }
    const auto definition = std::shared_ptr<const SquadronDefinition>(std::shared_ptr<const void>(),
                                                                      ShippedSquadron("fighter-mk1"));
    auto own = HcoSquadronFactory::CreateFromDefinition(Team::player, *grid->GetCellAt(5, 5), definition, {},
                                                        false, -1.0f);
    auto ally = HcoSquadronFactory::CreateFromDefinition(Team::player, *grid->GetCellAt(7, 5), definition, {},
                                                         false, -1.0f);
    auto foe = HcoSquadronFactory::CreateFromDefinition(Team::enemy, *grid->GetCellAt(9, 5), definition, {},
                                                        false, -1.0f);
    AddVisual(own);
    AddVisual(ally);
    AddVisual(foe);
    // The hints are judged relative to this selection: the same kind of squadron asks for
    // SelectUnit on column 7 but for SelectDestination on column 5, where the selected one stands
    // itself.
    controller->SelectSelectable(own.get(), true);
    struct Case {
        const char* name;
        Coords hovered;
        std::vector<Hint> shown;
    };
    // The cases share one raycaster, so a hover must also switch off what the previous one showed.
    // Going from the enemy to the empty cell has to hide SelectTarget and TargetInfo again.
    const Case cases[] = {
        {"its own cell", {5, 5}, {Hint::SelectDestination}},
        {"an ally", {7, 5}, {Hint::SelectUnit}},
        {"an enemy", {9, 5}, {Hint::SelectTarget, Hint::TargetInfo}},
        {"an empty cell", {3, 3}, {Hint::SelectDestination}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        raycaster->SimulateHoverOn(view.cellViews.at(grid->GetCellAt(test.hovered)));
        // Goes through all six hints rather than just the listed ones, so a hint that is wrongly
        // visible fails too. Info and Close are expected in all cases; over the enemy that makes
        // four active and two hidden.
        for (const auto& [hint, object] : hints) {
            const bool always = hint == Hint::Info || hint == Hint::Close;
            const bool expected =
                always || std::find(test.shown.begin(), test.shown.end(), hint) != test.shown.end();
            EXPECT_EQ(object->ActiveSelf(), expected) << static_cast<int>(hint);
        }
    }
}

}  // namespace
}  // namespace Velmora::Fight::PlayerInput
