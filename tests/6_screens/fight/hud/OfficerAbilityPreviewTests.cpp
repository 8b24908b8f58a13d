/*
 * Checks the hex overlay that the player's HUD draws while the pointer is over an officer able to
 * use its ability. A test hires officers, seats them in support docks, starts the fight and binds
 * the HUD to the overlay, then switches an officer's hover on and off. The cells drawn are
 * recovered from the widgets' positions and compared with an ability template placed on the grid
 * independently. Other tests cover officers that must preview nothing and the moments when the HUD
 * stops listening.
 */
#include "6_screens/fight/hud/HudFightTestSupport.h"

#include "6_screens/fight/hud/BattleshipStateUI.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HexCell.h"
#include "6_screens/fight/view/FightSpace.h"
#include "6_screens/fight/view/HexGabaritCellUI.h"
#include "6_screens/fight/view/HexGabaritUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

namespace Velmora::Fight::TestSupport {

using Widgets::WidgetKit;
namespace {

using InfoPanels::OfficerAbilityType;
using PlayerStatus::BattleshipRoom;
using PlayerStatus::Team;

// The player's HUD in a fight, previewing its officers' abilities on an overlay of its own.
class OfficerAbilityPreviewTest : public HudFightTest {
protected:
    void SetUp() override {
        HudFightTest::SetUp();
        // A proximity defence that does not fall on a whole number, short reaches.
        std::string error;
        // The tests rely on these numbers: 2.46 has to be shown rounded as 2.5, and the two
        // reaches of 2 match the range-2 templates they expect.
        const auto json = Engine::ParseJson(
            R"({"officerConfiguration": {"proximityDefenseDPS": 2.46,
                "weaponDestroyerDistanceFromEnemiWeaponSystem": 2,
                "specialistOfficerAdditionalDeployZoneSize": 2}})",
            "configuration", &error);
        ASSERT_TRUE(json.has_value()) << error;
        auto configuration = std::make_shared<Configuration>();
        Engine::JsonRecord::FromJson(*json, *configuration);
        battlefield->SetGameConfiguration(configuration);
        overlay = &scene->CreateGameObject("OfficerGabarit").AddComponent<HexGabaritUI>();
        hud = &WidgetKit::Fill(*canvas, "Hud").AddComponent<BattleshipStateUI>();
        // The HUD is bound to the battleship alone here; the overlay and the fight side come
        // later, through InitForFight.
        hud->Init(player->SharedState(), nullptr);
    }

    std::shared_ptr<Dock> SupportDock(BattleshipRoom _room) {
        // Takes the room's first support dock, so the room must have at least one. The result is
        // null if that dock is not a Dock.
        return std::dynamic_pointer_cast<Dock>((*player->BattleshipState().GetSupportDocksOfRoom(_room))[0]);
    }
    // An officer of the ability in the player's roster; seated in the room's support dock unless
    // `_room` is None.
    std::shared_ptr<DeployableOfficer> Officer(OfficerAbilityType _ability, BattleshipRoom _room) {
        // The ability's number goes into both the id and the ability field, so officers with
        // different abilities get different ids.
        const int ability = static_cast<int>(_ability);
        auto definition = Velmora::TestSupport::DefinitionFromJson<OfficerDefinition>(
            R"({"id": "test-officer-)" + std::to_string(ability) + R"(", "officerAbillity": )" +
            std::to_string(ability) + R"(, "lifeMax": 4})");
        // The roster is given the definition by reference, so the fixture keeps a shared handle
        // that holds it alive for the whole test.
        officers.push_back(definition);
        player->BattleshipState().AddOfficerState(*definition, false, -1, DockType::supportHull);
        // The officer just added is taken from the end of the roster, which holds even when
        // earlier officers are still in it.
        auto officer = std::dynamic_pointer_cast<DeployableOfficer>(
            player->BattleshipState().DeployableOfficers()->back());
        if (_room != BattleshipRoom::None) SupportDock(_room)->StartDeploying(officer, true, true);
        return officer;
    }
    void StartFightWithPreview() {
        // The fight has to be running before the HUD is bound to it, and one frame passes before a
        // test hovers an officer.
        StartFight();
        hud->InitForFight(overlay, player);
        Frames(1);
    }

    struct Drawn {
        Coords coords;
        HexGabaritCellState state;
        std::string text;
        // Orders by coordinates alone, which is enough to line up two lists that hold each cell
        // once. State and text are left to ExpectSame.
        bool operator<(const Drawn& _other) const {
            return std::tie(coords.x, coords.y) < std::tie(_other.coords.x, _other.coords.y);
        }
    };
    // The overlay's active cells, by the grid cell under each.
    std::vector<Drawn> DrawnCells() const {
        std::vector<Drawn> drawn;
        for (HexGabaritCellUI* widget : overlay->Widgets()) {
            // Widgets() also returns widgets that are switched off, and those draw nothing.
            if (!widget->gameObject().ActiveSelf()) continue;
            // The cell is found from where the widget really lies, converted to fight space and
            // matched within 0.01 on both axes. A widget with the right data in the wrong place is
            // therefore caught.
            const Engine::Vector3 at = FightSpace::ToFight(widget->transform().Position());
            const HexCell* cell = nullptr;
            for (const auto& candidate : grid->Cells()) {
                const Engine::Vector2 position = grid->ComputeCellPosAt(candidate->Coords());
                if (std::abs(position.x - at.x) < 0.01f && std::abs(position.y - at.y) < 0.01f)
                    cell = candidate.get();
            }
            EXPECT_NE(cell, nullptr) << "a widget lies on a grid cell";
            if (cell != nullptr) drawn.push_back({cell->Coords(), widget->State(), widget->DpsText()});
        }
        std::sort(drawn.begin(), drawn.end());
        return drawn;
    }
    // The cells of the template placed at `_center` on the grid (battleships' cells left out when
    // asked), each with `_state` and `_text`.
    std::vector<Drawn> Expected(const HexGabarit& _gabarit, Coords _center, bool _offBattleships,
                                HexGabaritCellState _state, const std::string& _text) const {
        std::vector<Coords> placed;
        // Shifts the template to the centre without looking at the grid, so coordinates beyond its
        // edge can come out.
        _gabarit.FillWithCoordsFrom(_center, placed);
        std::vector<Drawn> expected;
        for (Coords coords : placed) {
            const HexCell* cell = grid->GetCellAt(coords);
            // Coordinates off the grid have no cell and are dropped. Team::all leaves out the
            // cells of both battleships, not just the player's.
            if (cell == nullptr || (_offBattleships && cell->HasBattleshipPart(Team::all))) continue;
            expected.push_back({coords, _state, _text});
        }
        std::sort(expected.begin(), expected.end());
        return expected;
    }

    static void ExpectSame(const std::vector<Drawn>& _drawn, const std::vector<Drawn>& _expected) {
        // The sizes are checked fatally because the loop indexes both lists. The ASSERT leaves
        // this helper but not the test that called it.
        ASSERT_EQ(_drawn.size(), _expected.size());
        for (std::size_t i = 0; i < _drawn.size(); ++i) {
            EXPECT_EQ(_drawn[i].coords, _expected[i].coords);
            EXPECT_EQ(_drawn[i].state, _expected[i].state);
            EXPECT_EQ(_drawn[i].text, _expected[i].text);
        }
    }

    HexGabaritUI* overlay = nullptr;
    BattleshipStateUI* hud = nullptr;
    // Owners of the definitions made by Officer().
    std::vector<std::shared_ptr<OfficerDefinition>> officers;
};

TEST_F(OfficerAbilityPreviewTest, AHoveredReadyOfficerPreviewsTheAreaOfItsAbility) {
    const Coords ownDeploy = battlefield->GetDeployCell(Team::player)->Coords();
    const Coords enemyWeapon = enemy->WeaponBattleshipPart()->MainCell()->Coords();
    // The row in front of the battleship, up the grid from the player's deploy cell.
    const HexGabarit row(
        {HexGabaritItem(0, -1), HexGabaritItem(1, -1), HexGabaritItem(2, -1), HexGabaritItem(3, -1)});
    struct Case {
        const char* name;
        OfficerAbilityType ability;
        BattleshipRoom room;
        // An advanced-deployment officer in the squadrons room widens the deployment zone by 2.
        bool advancedDeployment;
        HexGabarit area;
        Coords center;
        bool offBattleships;
        HexGabaritCellState state;
        std::string text;
    };
    // The areas follow from the configuration in SetUp: the range of 2 is the widening for the
    // healer and the distance for the weapon destroyer. The healer's is the one case that leaves
    // out the battleships' cells.
    const Case cases[] = {
        {"proximity defence: the row in front, with its damage per second",
         OfficerAbilityType::proximityDefense, BattleshipRoom::Hull, false, row, ownDeploy, false,
         HexGabaritCellState::PersistantBSWeapon, "2.5"},
        {"squadron healer: the deployment zone around the deploy cell, off the battleships",
         OfficerAbilityType::squadronHealer, BattleshipRoom::Hull, true,
         HexGabarit::GetNeighbourGabaritForRange(2), ownDeploy, true, HexGabaritCellState::Heal, ""},
        {"weapon destroyer: the reach around the enemy's weapon part", OfficerAbilityType::weaponDestroyer,
         BattleshipRoom::Squadrons, false, HexGabarit::GetNeighbourGabaritForRange(2), enemyWeapon, false,
         HexGabaritCellState::None, ""},
    };
    // hired[i] belongs to cases[i]. The officers join the roster before the fight but stay
    // unseated, as several cases need the same dock.
    std::vector<std::shared_ptr<DeployableOfficer>> hired;
    for (const Case& c : cases) hired.push_back(Officer(c.ability, BattleshipRoom::None));
    const auto advanced = Officer(OfficerAbilityType::advancedDeployment, BattleshipRoom::None);
    StartFightWithPreview();
    EXPECT_TRUE(overlay->Hidden()) << "the overlay waits for a hover";
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // Empties the seats of the case before. The healer case puts the advanced-deployment
        // officer in the squadrons dock, which the weapon destroyer needs next.
        for (BattleshipRoom room : {BattleshipRoom::Hull, BattleshipRoom::Squadrons}) {
            if (SupportDock(room)->CurrentDeployable() == nullptr) continue;
            SupportDock(room)->StartUndeploying();
            SupportDock(room)->FinalizeUndeploying();
        }
        SupportDock(c.room)->StartDeploying(hired[i], true, true);
        if (c.advancedDeployment)
            SupportDock(BattleshipRoom::Squadrons)->StartDeploying(advanced, true, true);
        Frames(1);
        // An officer whose action is not ready previews nothing, so this separates a failed setup
        // from a wrong preview.
        ASSERT_TRUE(hired[i]->GetOfficerAction() != nullptr && hired[i]->GetOfficerAction()->IsReady());
        hired[i]->SetHovered(true);
        ASSERT_FALSE(overlay->Hidden());
        EXPECT_EQ(overlay->CenterCoords(), c.center);
        const std::vector<Drawn> expected = Expected(c.area, c.center, c.offBattleships, c.state, c.text);
        // Two empty lists would compare as equal, so an expected area that came out empty must
        // fail by itself.
        EXPECT_FALSE(expected.empty());
        ExpectSame(DrawnCells(), expected);
        hired[i]->SetHovered(false);
        EXPECT_TRUE(overlay->Hidden()) << "the preview ends with the hover";
        EXPECT_EQ(overlay->ActiveWidgetCount(), 0);
    }
}

TEST_F(OfficerAbilityPreviewTest, AnOfficerThatCannotActNowPreviewsNothing) {
    struct Case {
        const char* name;
        OfficerAbilityType ability;
        BattleshipRoom room;  // None: left in the hangar
        bool fireInRoom;
    };
    // Each case takes away one condition for a preview: a seat, a suitable room, a free officer,
    // or an ability with an area.
    const Case cases[] = {
        {"in the hangar", OfficerAbilityType::proximityDefense, BattleshipRoom::None, false},
        {"seated in a room its ability does not serve", OfficerAbilityType::weaponDestroyer,
         BattleshipRoom::Hull, false},
        {"busy repairing a fire in its room", OfficerAbilityType::proximityDefense, BattleshipRoom::Hull,
         true},
        {"an ability with no area", OfficerAbilityType::repairHull, BattleshipRoom::Hull, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto officer = Officer(c.ability, c.room);
        // The fire is there before the fight starts, so the seated officer is already busy when it
        // is hovered.
        if (c.fireInRoom) player->AddCriticalEffect(c.room, CriticalEffectType::fire);
        StartFightWithPreview();
        officer->SetHovered(true);
        EXPECT_TRUE(overlay->Hidden());
        EXPECT_EQ(overlay->ActiveWidgetCount(), 0);
        officer->SetHovered(false);
        // The HUD is unbound at the end of each round because StartFightWithPreview binds it again
        // in the next.
        hud->CleanAfterFight();
        // A fire left burning would keep the next officer in the hull room busy too, and its case
        // would pass for the wrong reason.
        if (c.fireInRoom) battlefield->ClearAllCriticalsFor(Team::player);
        // Frees the seat for the next officer; the one left in the hangar has no dock to empty.
        if (c.room != BattleshipRoom::None) {
            SupportDock(c.room)->StartUndeploying();
            SupportDock(c.room)->FinalizeUndeploying();
        }
    }
}

TEST_F(OfficerAbilityPreviewTest, ThePreviewEndsWithTheFight) {
    auto officer = Officer(OfficerAbilityType::proximityDefense, BattleshipRoom::Hull);
    StartFightWithPreview();
    officer->SetHovered(true);
    ASSERT_FALSE(overlay->Hidden());

    // Cleaning after the fight hides the overlay and stops listening to the officers.
    hud->CleanAfterFight();
    EXPECT_TRUE(overlay->Hidden());
    EXPECT_EQ(overlay->ActiveWidgetCount(), 0);
    // The officer is still hovered from before the cleaning, so the hover is switched off first to
    // make the next one a real change.
    officer->SetHovered(false);
    officer->SetHovered(true);
    EXPECT_TRUE(overlay->Hidden()) << "a hover after the fight shows nothing";

    // So does the command-centre layout.
    officer->SetHovered(false);
    // Binding the HUD again makes it listen again, and the assertion on the overlay below proves
    // it before the layout is switched.
    hud->InitForFight(overlay, player);
    officer->SetHovered(true);
    ASSERT_FALSE(overlay->Hidden());
    hud->SwitchToCommandCenterMode();
    EXPECT_TRUE(overlay->Hidden());
    officer->SetHovered(false);
    officer->SetHovered(true);
    EXPECT_TRUE(overlay->Hidden());
}

TEST_F(OfficerAbilityPreviewTest, AHoverOnceTheBattlefieldIsGoneIsReportedAndIgnored) {
    auto officer = Officer(OfficerAbilityType::proximityDefense, BattleshipRoom::Hull);
    StartFightWithPreview();
    Battlefield::Clear();
    // Clear removes the instance, so the fixture's pointer to it must go as well.
    battlefield = nullptr;
    // The expectation is set before the hover that logs the message, and its text has to follow
    // the logged spelling, odd as it is.
    log.Expect("BAttlefield has been destroyed before hover has been remove");
    officer->SetHovered(true);
    EXPECT_TRUE(overlay->Hidden());
}

}  // namespace
}  // namespace Velmora::Fight::TestSupport
