/*
 * Drives the player controller through a scripted mouse and keyboard session and checks it at the
 * pauses between the script's steps. Each line of the script names a frame, and the test runs
 * frames in batches that stop before the next input, so a check sees the effect of one group of
 * inputs. The fixture's journal collects the controller's states and events on the way, and at the
 * end it must equal a recorded text file.
 */
#include "4_game/fight/admirals/PlayerInputTestSupport.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Velmora::Fight::PlayerInput {
namespace {

std::string ReadText(const std::filesystem::path& _file) {
    std::ifstream in(_file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Ends each line with a newline, the last one too, so the recorded file has to end with one as
// well.
std::string Joined(const std::vector<std::string>& _lines) {
    std::string text;
    for (const std::string& line : _lines) text += line + "\n";
    return text;
}

std::vector<HexCell*> MoveDestinations(const AbstractAdmiralController& _admiral) {
    std::vector<HexCell*> ends;
    for (const ActionDescriptor& order : _admiral.ActionHistory()) {
        if (order.ActionType() != CombatActionType::MoveSquadron) continue;
        const auto& path = order.GetPath();
        // A drawn path counts by its last cell; an order without a path, or with an empty one,
        // counts by its targeted cell.
        ends.push_back(path && !path->empty() ? path->back() : order.TargetedCell());
    }
    return ends;
}

// A desktop session through the real input mapping: the player selects a squadron with one click,
// holds Control and clicks waypoints A, B, B, lets go, fires the weapon on its shortcut during a
// pause, takes the shot back by selecting the weapon again, then switches straight from
// the weapon to the squadron's dock.
TEST_F(PlayerInputTest, ADesktopSessionSelectsPlacesWaypointsFiresAndRevokesTheShot) {
    StartFight();
    const auto squadron = Launch(0, {4, 6});
    const auto weapon = Arm();
    RunThenPause(8.0f);
    ASSERT_TRUE(squadron->Unit()->CellsPath().empty()) << "the squadron has reached its launch destination";
    HexCell* start = squadron->Unit()->MainCell();
    ASSERT_NE(start, nullptr);
    const Coords s = start->Coords();
    // Offsets from where the squadron stopped: from (4, 6) they give (6, 4) and (8, 3).
    const Coords a{s.x + 2, s.y - 2};
    const Coords b{s.x + 4, s.y - 3};
    const Coords target = enemy->BattleshipParts()[0]->MainCell()->Coords();
    ASSERT_NE(grid->GetCellAt(a), nullptr);
    ASSERT_NE(grid->GetCellAt(b), nullptr);

    // The batches below run 4, 14, 6, 4 and 4 frames, so they stop after frames 4, 18, 24, 28 and
    // 32. Moving an input across one of these bounds moves its effect to another group of checks.
    Play({ClickLine(1, s), KeyLine(5, "LeftControl", "down"), ClickLine(7, a), ClickLine(10, b),
          ClickLine(13, b), KeyLine(16, "LeftControl", "up"), KeyLine(19, "Alpha6", "tap"),
          ClickLine(22, target), KeyLine(26, "Alpha6", "tap"), KeyLine(29, "Alpha1", "tap")});

    Frame(4);
    EXPECT_EQ(controller->State(), PlayerControllerState::SquadronDestinationSelecting);
    EXPECT_TRUE(controller->ActionHistory().empty()) << "the click that selects gives no order";

    Frame(14);
    // Three clicks give three orders, and the last one ends at A again: the second click on B
    // takes that waypoint back.
    EXPECT_EQ(MoveDestinations(*controller),
              (std::vector<HexCell*>{grid->GetCellAt(a), grid->GetCellAt(b), grid->GetCellAt(a)}));
    EXPECT_EQ(squadron->Unit()->CellsPath().empty() ? nullptr : squadron->Unit()->CellsPath().back(),
              grid->GetCellAt(a));
    EXPECT_EQ(controller->SelectedSelectable(), nullptr)
        << "letting Control go with waypoints placed ends the selection";

    Frame(6);
    ASSERT_EQ(controller->WeaponsFiredDuringPause().size(), 1u);
    EXPECT_TRUE(weapon->HasPendingAction());
    EXPECT_EQ(weapon->GetWeapon().CurrentTarget().get(),
              static_cast<IWithPosition*>(grid->GetCellAt(target)));

    Frame(4);
    EXPECT_TRUE(controller->WeaponsFiredDuringPause().empty())
        << "selecting the weapon again takes the shot back";
    EXPECT_FALSE(weapon->HasPendingAction());
    EXPECT_EQ(weapon->GetWeapon().CurrentTarget(), nullptr);
    EXPECT_EQ(controller->SelectedSelectable(), weapon.get());

    const std::size_t beforeSwitch = journal.size();
    Frame(4);
    EXPECT_TRUE(scriptPlayer->Finished());
    EXPECT_EQ(controller->SelectedSelectable(), squadron.get());
    const std::vector<std::string> switched(journal.begin() + static_cast<std::ptrdiff_t>(beforeSwitch),
                                            journal.end());
    const auto canceled = std::find(switched.begin(), switched.end(), "event weaponTargetSelectionCanceled");
    const auto selected = std::find(switched.begin(), switched.end(), "event squadronSelected");
    ASSERT_NE(selected, switched.end());
    // With no cancel event, canceled would be the end of the list and this would fail too.
    EXPECT_LT(canceled, selected) << "the weapon is let go before the squadron is taken";

    const std::filesystem::path expected =
        std::filesystem::path(VELMORA_TEST_DATA_DIR) / "DesktopSessionStates.txt";
    EXPECT_EQ(Joined(journal), ReadText(expected));
}

}  // namespace
}  // namespace Velmora::Fight::PlayerInput
