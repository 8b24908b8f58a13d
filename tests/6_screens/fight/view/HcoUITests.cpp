/*
 * Checks what a unit's HUD draws against the state of the unit behind it: life bar and ticks,
 * range template, attack arrow, abilities and capture progress. Most tests add a unit through the
 * fixture, fetch the HUD the hub made for it, change the model and read the HUD back, some at once
 * and some after stepping frames. The platform override, the battlefield and the squadron
 * definitions are shared static state, so tests that replace them set them up before adding units
 * and undo what would outlast them.
 */
#include "6_screens/fight/view/FightViewTestSupport.h"

#include "2_rules/playerstatus/FleetTestSupport.h"

#include "6_screens/fight/view/AbilitiesViz.h"
#include "6_screens/fight/view/AbilityViz.h"
#include "6_screens/fight/view/FightShapes.h"
#include "6_screens/fight/view/FightSpace.h"
#include "6_screens/fight/view/HcoUI.h"
#include "6_screens/fight/view/HcoUIBattlegroundCapturableTimer.h"
#include "6_screens/fight/view/HexGabaritCellUI.h"
#include "6_screens/fight/view/HexGabaritUI.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/SquadronDatabase.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/ui/ColorPalette.h"
#include "2_rules/fight/model/BattlegroundItemFactory.h"
#include "2_rules/fight/model/HcoAbilityList.h"
#include "2_rules/fight/model/HcoAbstractBattlefieldCapturable.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadronFactory.h"
#include "2_rules/playerstatus/TeamExtensions.h"
#include "4_game/fight/flow/AbstractAdmiralController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;

// Stands in for the player's controller. The range test enters states on it by name to see which
// of them suppress the range.
class HcoPlayerAdmiral : public AbstractAdmiralController {
public:
    PlayerStatus::Team Team() const override { return PlayerStatus::Team::player; }
};

class HcoUITest : public TestSupport::FightViewTest {
protected:
    // The override is applied through a static call, so it is put back here even when a test stops
    // early on a failed assertion.
    void TearDown() override {
        Tools::PlatformOverride::ApplyOverrideText("");
        FightViewTest::TearDown();
    }

    HcoUI& HudOf(const HexCellObject& _unit) {
        HcoUI* hud = hub->GetHcoUIFromHco(&_unit);
        EXPECT_NE(hud, nullptr);
        return *hud;
    }

    // The cells a range template draws now, found from where its active widgets stand, each with
    // the damage text its widget shows.
    std::map<std::pair<int, int>, const HexGabaritCellUI*> ShownRange(const HexGabaritUI& _range) const {
        // Keyed by cell coordinates, so callers can look up a cell directly. A widget that matches
        // no cell is left out, which is why the range test also compares the map's size with the
        // count of active widgets.
        std::map<std::pair<int, int>, const HexGabaritCellUI*> shown;
        for (const HexGabaritCellUI* widget : _range.Widgets()) {
            if (!widget->gameObject().ActiveSelf()) continue;
            const Engine::Vector3 at = widget->transform().Position();
            for (const auto& cell : grid->Cells()) {
                const Engine::Vector2 local = grid->ComputeCellPosAt(cell->Coords());
                // The grid gives a flat local position while widgets stand in world space, so the
                // cell's position is converted before comparing. The tolerance of 1e-4 absorbs
                // float rounding.
                const Engine::Vector3 world = FightSpace::ToWorld({local.x, local.y, 0.0f});
                if (std::abs(world.x - at.x) < 1e-4f && std::abs(world.y - at.y) < 1e-4f &&
                    std::abs(world.z - at.z) < 1e-4f) {
                    // The insertion fails if the cell is already in the map, so this also proves
                    // that no two active widgets are drawn on one cell.
                    EXPECT_TRUE(shown.emplace(std::pair{cell->Coords().x, cell->Coords().y}, widget).second);
                }
            }
        }
        return shown;
    }

    // Returns -1 when there is no canvas group, a value no alpha expectation can match, so a
    // missing group shows up as a failed comparison.
    static float RangeAlpha(const HexGabaritUI& _range) {
        const auto* group = _range.gameObject().GetComponent<Engine::CanvasGroup>();
        return group != nullptr ? group->alpha : -1.0f;
    }

    // The alpha a cell widget's background is drawn with, canvas groups above it included.
    static float DrawnBackgroundAlpha(const HexGabaritCellUI& _widget) {
        std::vector<Engine::VectorShapeRenderer*> shapes;
        _widget.gameObject().GetComponentsInChildren(shapes, false);
        // Shapes are recognised by the end of their object name, so renaming the background object
        // makes this return -1 and the alpha checks fail.
        for (const Engine::VectorShapeRenderer* shape : shapes) {
            if (shape->gameObject().Name().ends_with("Background")) return shape->ResolvedColor().a;
        }
        return -1.0f;
    }

    // A free cell next to the first part of `_side`'s battleship.
    Coords CellNextToParts(BattleshipStateForFight& _side) {
        std::vector<HexCell*> around;
        grid->FillWithNeighbors(_side.BattleshipParts()[1]->MainCell(), around, 1, 1);
        for (HexCell* cell : around) {
            if (!cell->HasBattleshipPart(Team::player) && !cell->HasBattleshipPart(Team::enemy))
                return cell->Coords();
        }
        // A function that returns a value cannot use the fatal FAIL, so the failure is recorded
        // and default coordinates are returned to let the test run on.
        ADD_FAILURE() << "no free cell next to the battleship";
        return {};
    }

    static float LifePerTick() { return GameConfig::Configuration()->FightConfiguration().LifePerTick(); }
};

TEST_F(HcoUITest, TheLifeBarWidthGrowsWithMaximumLifeAndIsNarrowerOnTouchAndPads) {
    struct Case {
        float lifeMax;
        int desktop;
        int mobile;
    };
    // Touch and consoles share one column. The gap to desktop closes as life falls: 48 against 40
    // at 180 life, 35 against 31 at 100, and none from 10 down. Lives of 5 and 1 both give 19, so
    // the width stops shrinking there.
    const Case cases[] = {{180.0f, 48, 40}, {100.0f, 35, 31}, {10.0f, 20, 20},
                          {5.0f, 19, 19},   {1.0f, 19, 19},   {45.0f, 26, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lifeMax);
        Tools::PlatformOverride::ApplyOverrideText("pg:standalone");
        EXPECT_EQ(HcoUI::LifeBarWidth(c.lifeMax), c.desktop);
        Tools::PlatformOverride::ApplyOverrideText("pg:mobile");
        EXPECT_EQ(HcoUI::LifeBarWidth(c.lifeMax), c.mobile);
        Tools::PlatformOverride::ApplyOverrideText("pg:consoles");
        EXPECT_EQ(HcoUI::LifeBarWidth(c.lifeMax), c.mobile);
    }
    // The HUD below is compared with the desktop width, so the platform has to be set back before
    // the squadron is added.
    Tools::PlatformOverride::ApplyOverrideText("pg:standalone");

    // A squadron's HUD takes its width from the squadron's maximum life and one tick per
    // `LifePerTick` of it, ticks sharing the bar.
    const auto frigate = AddSquadron({5, 4}, Team::player, "frigate-mk1");
    HcoUI& hud = HudOf(*frigate);
    ASSERT_FLOAT_EQ(frigate->LifeMax(), 45.0f);
    EXPECT_FLOAT_EQ(hud.LifeBarContainerWidth(), 26.0f);
    // Rounding up gives the remaining life a tick of its own. With 10 life per tick, for example,
    // 45 life would make 5 ticks, each full one 10 / 45 * 26 = 5.78 wide.
    EXPECT_EQ(hud.ShownTickCount(), static_cast<int>(std::ceil(45.0f / LifePerTick())));
    EXPECT_FLOAT_EQ(hud.TickWidth(), LifePerTick() / 45.0f * 26.0f);
}

TEST_F(HcoUITest, AZeroLifePerTickDrawsTheBarWithoutTicksAndIsReported) {
    auto settings = std::make_shared<FightConfiguration>();
    const auto json = Engine::ParseJson(R"({"lifePerTick": 0})", "inline");
    ASSERT_TRUE(json && Engine::JsonRecord::FromJson(*json, *settings));
    // The settings are handed over when the battlefield is created, so the fixture's one is
    // cleared and rebuilt. The fixture's battlefield and grid pointers must be renewed, and the
    // overlay and hub set up again, before a unit is added.
    Battlefield::Clear();
    StepFrames(1);
    battlefield = &Battlefield::CreateInstance(settings);
    grid = &battlefield->SetGrid(13, 9, 0.5f);
    overlay->AttachTo(*grid);
    hub->InitBeforeFightBuilt();
    // Announced before the squadron is added, because adding it is what builds the HUD that
    // reports the value.
    log.Expect("LifePerTick of the fight configuration must be above 0");
    const auto frigate = AddSquadron({5, 4}, Team::player, "frigate-mk1");
    HcoUI& hud = HudOf(*frigate);
    EXPECT_EQ(hud.ShownTickCount(), 0);
    // The bar keeps the width that 45 life gives on desktop and stays full: only the ticks depend
    // on the life per tick.
    EXPECT_FLOAT_EQ(hud.LifeBarContainerWidth(), 26.0f);
    EXPECT_FLOAT_EQ(hud.LifeFill(), 1.0f);
}

TEST_F(HcoUITest, TheRangeTemplateShowsDamagePerSecondAndLeavesOutTheUnitsOwnBattleship) {
    // The controller is in place before the frigate is added, and the test keeps its own pointer
    // so that it can change the controller's state later.
    const auto controller = std::make_shared<HcoPlayerAdmiral>();
    hub->SetPlayerController(controller);
    // Placing the frigate beside its own battleship puts the ship's parts within its range, which
    // the exclusion checks below depend on.
    const auto frigate = AddSquadron(CellNextToParts(*player), Team::player, "frigate-mk1");
    HcoUI& hud = HudOf(*frigate);
    EXPECT_FALSE(hud.IsRangeShown()) << "neither hovered nor selected";

    frigate->SetHovered(true);
    ASSERT_TRUE(hud.IsRangeShown());
    const HexGabaritUI& range = *hud.RangeOverlay();
    EXPECT_FLOAT_EQ(RangeAlpha(range), 0.25f);
    const Coords centre = frigate->MainCell()->Coords();
    const auto shown = ShownRange(range);
    EXPECT_EQ(static_cast<int>(shown.size()), range.ActiveWidgetCount());
    // Count the cells at distance 1 and at distance 4. Without them the loop could pass on a range
    // that lacks the skirmish ring or the outer edge.
    int near = 0;
    int far = 0;
    for (const auto& [xy, widget] : shown) {
        const Coords cell{xy.first, xy.second};
        EXPECT_FALSE(grid->GetCellAt(cell)->HasBattleshipPart(Team::player)) << cell.x << "," << cell.y;
        EXPECT_EQ(widget->State(), HexGabaritCellState::AllyCruiserRange);
        const int distance = HexGrid::Distance(cell, centre);
        EXPECT_LE(distance, 4);
        // Skirmish fire (3 a second) next to it, ranged fire (0.8 shots of 6) beyond.
        const std::string expected = distance == 0 ? "" : distance == 1 ? "3" : "4.8";
        EXPECT_EQ(widget->DpsText(), expected) << cell.x << "," << cell.y;
        EXPECT_EQ(widget->IsDpsLabelShown(), !expected.empty()) << cell.x << "," << cell.y;
        // A hovered unit's range is drawn faint: the template's canvas group fades its cells.
        EXPECT_FLOAT_EQ(DrawnBackgroundAlpha(*widget), widget->BackgroundColor().a * 0.25f)
            << cell.x << "," << cell.y;
        near += distance == 1 ? 1 : 0;
        far += distance == 4 ? 1 : 0;
    }
    EXPECT_GT(near, 0);
    EXPECT_GT(far, 0);
    // The parts are shown to lie within 4 cells first, so their absence from the range can only
    // come from being left out, not from being too far away.
    for (const auto& part : player->BattleshipParts()) {
        const Coords at = part->MainCell()->Coords();
        EXPECT_LE(HexGrid::Distance(at, centre), 4) << "the parts lie in reach";
        EXPECT_EQ(shown.count({at.x, at.y}), 0u);
        EXPECT_FALSE(range.Contains(at));
    }

    // The frigate is still hovered here, so full alpha shows that selection takes precedence over
    // the faint hover display.
    frigate->SetSelected(true);
    EXPECT_FLOAT_EQ(RangeAlpha(range), 1.0f);
    for (const auto& [xy, widget] : ShownRange(range))
        EXPECT_FLOAT_EQ(DrawnBackgroundAlpha(*widget), widget->BackgroundColor().a);
    // Each state entered is followed by an explicit refresh, which takes the new state into
    // account. The frigate stays selected throughout, so the state alone decides between hidden
    // and shown.
    controller->OnEnteredAllStates("WeaponTargetSelecting");
    hud.RefreshRangeIndicatorVisibility(false);
    EXPECT_FALSE(hud.IsRangeShown()) << "no range while a weapon target is chosen";
    controller->OnEnteredAllStates("Idle");
    hud.RefreshRangeIndicatorVisibility(false);
    EXPECT_TRUE(hud.IsRangeShown());
    // Passing true hides the range even though the unit is selected and the controller is idle,
    // the same conditions under which false has just shown it.
    hud.RefreshRangeIndicatorVisibility(true);
    EXPECT_FALSE(hud.IsRangeShown());
    frigate->SetSelected(false);
    frigate->SetHovered(false);
    EXPECT_FALSE(hud.IsRangeShown());

    // An enemy's range is drawn as an enemy range; the command input borrows it through the HUD.
    const auto theirs = AddSquadron({9, 3}, Team::enemy, "frigate-mk1");
    // The HUD hands the range out as a more general type, so it is cast back to read its widgets.
    // Nobody hovers or selects this enemy, so it starts hidden and the borrower has to show and
    // centre it.
    auto* borrowed = dynamic_cast<HexGabaritUI*>(HudOf(*theirs).RangeGabarit());
    ASSERT_NE(borrowed, nullptr);
    EXPECT_TRUE(borrowed->IsHidden());
    borrowed->Show();
    borrowed->CenterOnCoords(theirs->MainCell()->Coords(), false);
    const auto enemyRange = ShownRange(*borrowed);
    ASSERT_FALSE(enemyRange.empty());
    for (const auto& [xy, widget] : enemyRange)
        EXPECT_EQ(widget->State(), HexGabaritCellState::EnemyCruiserRange);
}

TEST_F(HcoUITest, AUnitWithoutWeaponsShowsItsSpecialRangeWithoutDamageOrNothing) {
    // Two unarmed squadron kinds: one reaching two cells with its special power, one reaching none.
    std::vector<std::shared_ptr<SquadronDefinition>> kinds;
    for (const char* json :
         {R"({"id": "test-beacon", "life": 20, "specialRange": 2})", R"({"id": "test-hulk", "life": 20})"}) {
        kinds.push_back(Velmora::TestSupport::DefinitionFromJson<SquadronDefinition>(json));
    }
    // The lookup captures the list of kinds by reference, so it must not be used once that list is
    // gone. An unknown id yields null.
    HcoSquadronFactory::SetDefinitionLookup(
        [&](std::string_view _id) -> std::shared_ptr<const SquadronDefinition> {
            for (const auto& kind : kinds) {
                if (kind->Id() == _id) return kind;
            }
            return nullptr;
        });
    // Locals are destroyed in reverse order, so this resets the factory before the list its lookup
    // refers to goes away. It also runs when a failed ASSERT leaves the test early.
    struct ForgetDefinitions {
        ~ForgetDefinitions() { HcoSquadronFactory::Reset(); }
    } forget;
    const auto beacon = AddSquadron({5, 4}, Team::player, "test-beacon");
    const auto hulk = AddSquadron({8, 4}, Team::player, "test-hulk");
    ASSERT_NE(beacon, nullptr);
    ASSERT_NE(hulk, nullptr);
    beacon->SetHovered(true);
    hulk->SetHovered(true);
    HcoUI& shown = HudOf(*beacon);
    ASSERT_TRUE(shown.IsRangeShown());
    const auto cells = ShownRange(*shown.RangeOverlay());
    // Two steps on a hex grid cover 1 + 6 + 12 = 19 cells, the unit's own cell included.
    EXPECT_EQ(cells.size(), 19u);
    for (const auto& [xy, widget] : cells) {
        EXPECT_EQ(widget->State(), HexGabaritCellState::NoEffect);
        EXPECT_FALSE(widget->IsDpsLabelShown());
    }
    // Hovered just like the beacon, so the missing range is due to the unit having neither weapons
    // nor a special range.
    EXPECT_FALSE(HudOf(*hulk).IsRangeShown());
}

TEST_F(HcoUITest, TheHudFollowsItsUnitsVisibilityLifeTargetAndWeapon) {
    StartFight();
    const auto ours = AddSquadron({4, 4}, Team::player, "frigate-mk1");
    const auto theirs = AddSquadron({8, 4}, Team::enemy, "frigate-mk1");
    HcoUI& mine = HudOf(*ours);
    HcoUI& foe = HudOf(*theirs);
    EXPECT_FLOAT_EQ(mine.Alpha(), 1.0f);
    EXPECT_TRUE(mine.AreCooldownBarsShown());
    EXPECT_FALSE(mine.IsAttackIndicatorShown());

    // Hidden units: the player still sees something of its own.
    ours->AttributeSet().SetBaseValue(HcoAttribute::Visibility, 0.0f);
    // Only the attribute is written and no change event is raised, so a frame has to pass before
    // the HUD's alpha is read.
    theirs->AttributeSet().SetBaseValue(HcoAttribute::Visibility, 0.0f);
    StepFrames(1);
    EXPECT_FLOAT_EQ(mine.Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(foe.Alpha(), 0.0f);
    // Only the player's unit is made visible again; the enemy stays hidden for the life checks
    // that follow.
    ours->AttributeSet().SetBaseValue(HcoAttribute::Visibility, 1.0f);
    StepFrames(1);
    EXPECT_FLOAT_EQ(mine.Alpha(), 1.0f);

    // Low life: a player unit blinks its kind icon and fills its bar with danger; an enemy never blinks.
    const Engine::Color danger = FightShapes::Palette(UI::ColorPalette::DEFAULT_DANGER);
    const Engine::Color ally = PlayerStatus::TeamExtensions::GetTeamColor(Team::player);
    struct Case {
        float share;
        bool blinks;
        Engine::Color color;
    };
    // The two shares sit on either side of the danger limit: 14.4 of 45 life blinks, 15.3 does
    // not. Going from low to higher life also shows that the blinking stops and the team colour
    // returns.
    for (const Case& c : {Case{0.32f, true, danger}, Case{0.34f, false, ally}}) {
        SCOPED_TRACE(c.share);
        ours->SetLife(45.0f * c.share);
        theirs->SetLife(45.0f * c.share);
        // No frame is stepped between setting the life and reading the HUD, so the bar has to
        // follow the change itself.
        EXPECT_FLOAT_EQ(mine.LifeFill(), c.share);
        EXPECT_EQ(mine.IsUnitTypeBlinking(), c.blinks);
        EXPECT_TRUE(FightShapes::SameColor(mine.LifeBarColor(), c.color));
        EXPECT_FALSE(foe.IsUnitTypeBlinking());
    }

    // An engaged target next to it: the arrow turns toward it over 0.3 s of real time, even paused.
    Battlefield::Pause(true);
    // One cell to the right of the player's unit, which gives the arrow a known direction to be
    // checked against.
    const auto close = AddSquadron({5, 4}, Team::enemy, "frigate-mk1");
    ours->SetEngagedTargetHco(close.get());
    EXPECT_TRUE(mine.IsAttackIndicatorShown());
    EXPECT_TRUE(mine.IsAttackIndicatorTurning());
    StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(mine.AttackIndicatorAlpha(), 1.0f) << "paused";
    EXPECT_FALSE(mine.IsAttackIndicatorTurning());
    EXPECT_TRUE(mine.IsAttackIndicatorShown());
    // The target lies to the right: the arrow's up turns to +X.
    const Engine::Vector3 up = mine.AttackIndicatorRotation() * Engine::Vector3{0.0f, 1.0f, 0.0f};
    EXPECT_NEAR(up.x, 1.0f, 0.05f) << up.x << "," << up.y;
    StepFrames(2);
    EXPECT_FALSE(mine.IsAttackIndicatorTurning()) << "an unchanged target starts no new turn";
    // The same arrow with the same target is half transparent while the fight runs and opaque
    // while it is paused, so only the pause accounts for the change.
    Battlefield::SetNormalSpeed();
    StepFrames(1);
    EXPECT_FLOAT_EQ(mine.AttackIndicatorAlpha(), 0.5f);
    ours->SetEngagedTargetHco(nullptr);
    EXPECT_FALSE(mine.IsAttackIndicatorShown());
}

TEST_F(HcoUITest, AbilitiesFillTheTimedWidgetAndThePassiveRowInOrder) {
    const auto frigate = AddSquadron({5, 4}, Team::player, "frigate-mk1");
    EXPECT_FALSE(HudOf(*frigate).IsPassiveRowShown()) << "no passive ability";
    EXPECT_FALSE(HudOf(*frigate).IsTimedAbilityShown());
    HcoAbilityList& abilities = frigate->Abilities();
    // The order matters, because the passive row is expected to keep it. Regen goes to the timed
    // widget and Decoy to neither place, which leaves Guerilla and FreeMove for the row.
    abilities.AddAbilityType(HcoAbilityName::Guerilla);
    abilities.AddAbilityType(HcoAbilityName::Regen);
    abilities.AddAbilityType(HcoAbilityName::FreeMove);
    abilities.AddAbilityType(HcoAbilityName::Decoy);
    // The hub's own HUD was built before the abilities were added and was found without them. A
    // second one is made by hand, so that both its parts and its contents come from the filled
    // list.
    HcoUI& hud = HcoUI::Create(hub->gameObject(), HcoUI::PartsFor(*frigate));
    hud.Init(frigate);
    EXPECT_TRUE(hud.IsTimedAbilityShown());
    EXPECT_EQ(hud.TimedAbilityViz()->AbilityName(), HcoAbilityName::Regen);
    ASSERT_EQ(hud.PassiveAbilityVizList().size(), 2u);
    EXPECT_TRUE(hud.IsPassiveRowShown());
    EXPECT_EQ(hud.PassiveAbilityVizList()[0]->AbilityName(), HcoAbilityName::Guerilla);
    EXPECT_EQ(hud.PassiveAbilityVizList()[1]->AbilityName(), HcoAbilityName::FreeMove);
    EXPECT_TRUE(hud.IsAbilitiesHolderShown());
}

TEST_F(HcoUITest, AnAbilityRingWritesItsSecondsAndARowShowsItsAbilitiesOrItsEmptyMark) {
    AbilityViz& viz = AbilityViz::Create(hub->gameObject(), 0.1f, true, true);
    viz.Init(HcoAbilityName::Regen, Team::player, nullptr);
    EXPECT_TRUE(viz.IsTimerShown());
    EXPECT_FALSE(viz.Title().empty());
    struct Case {
        float seconds;
        const char* text;
    };
    // Below 10 seconds there is one decimal, from 10 up none. The choice goes by the value before
    // rounding, so 9.96 reads "10.0" while exactly 10 reads "10".
    for (const Case& c : {Case{9.96f, "10.0"}, Case{10.0f, "10"}, Case{9.87f, "9.9"}, Case{12.34f, "12"}}) {
        viz.RefreshTimer(0.5f, c.seconds);
        EXPECT_EQ(viz.TimerText(), c.text) << c.seconds;
    }
    // The loop last passed a progress of 0.5, and 0.5 * 0.75 = 0.375.
    EXPECT_FLOAT_EQ(viz.TimerFill(), 0.375f) << "three quarters of a turn at full";
    // The same widget is set up again without a reset in between, so the timer shown for Regen has
    // to be switched off by the new ability.
    viz.Init(HcoAbilityName::Guerilla, Team::player, nullptr);
    EXPECT_FALSE(viz.IsTimerShown()) << "no visible timer";
    viz.Reset();
    EXPECT_FALSE(viz.IsIconShown());
    EXPECT_TRUE(viz.Title().empty());

    Engine::GameObject& rowObject = hub->gameObject().CreateChild("Row");
    AbilitiesViz& row = rowObject.AddComponent<AbilitiesViz>();
    // The row is wired by hand: its empty mark and its ability widgets have to be assigned before
    // Init can fill them.
    row.noAbility = &rowObject.CreateChild("NoAbility");
    for (int i = 0; i < 3; ++i)
        row.abilityVizList.push_back(&AbilityViz::Create(rowObject, 0.1f, true, true));
    // Lists the active flags of the three widgets in order, with the empty mark last, so one
    // comparison covers the whole row.
    const auto shown = [&] {
        std::vector<bool> flags;
        for (AbilityViz* widget : row.abilityVizList) flags.push_back(widget->gameObject().ActiveSelf());
        flags.push_back(row.noAbility->ActiveSelf());
        return flags;
    };
    // The flag asks for the mark on an empty row. Without it an empty row shows nothing, and with
    // two abilities the mark stays hidden although the flag is set.
    row.Init({}, true, Team::player, nullptr);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true}));
    row.Init({}, false, Team::player, nullptr);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}));
    const HcoAbilityName two[] = {HcoAbilityName::Guerilla, HcoAbilityName::Regen};
    row.Init(two, true, Team::player, nullptr);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(row.TimedAbilityViz(), row.abilityVizList[1]);
}

TEST_F(HcoUITest, AHudGoesWithItsUnitAndWhenItsSquadronTakesAnotherUnitOver) {
    StartFight();
    const auto first = AddSquadron({4, 4}, Team::player, "fighter-mk1");
    const auto second = AddSquadron({6, 4}, Team::player, "fighter-mk1");
    const auto victim = AddSquadron({8, 4}, Team::enemy, "fighter-mk1");
    EXPECT_EQ(hub->HcoUICount(), 3);
    first->SetHovered(true);
    ASSERT_TRUE(HudOf(*first).IsRangeShown());
    // Handles read as null once their object is destroyed. Plain pointers would dangle after the
    // kill and could not be tested.
    const Engine::ObjectHandle<HcoUI> firstHud(&HudOf(*first));
    const Engine::ObjectHandle<HexGabaritUI> firstRange(HudOf(*first).RangeOverlay());
    first->InstaKill();
    StepFrames(3);
    EXPECT_EQ(hub->GetHcoUIFromHco(first.get()), nullptr);
    EXPECT_EQ(firstHud.Get(), nullptr);
    EXPECT_EQ(firstRange.Get(), nullptr) << "the range template goes with its HUD";

    const Engine::ObjectHandle<HcoUI> secondHud(&HudOf(*second));
    // The second squadron is still alive here, so its HUD disappears because of the takeover and
    // not because of a death.
    second->SetParasitedHco(victim.get());
    StepFrames(1);
    EXPECT_EQ(secondHud.Get(), nullptr);
    // The link was made from a raw pointer, so it is undone while the victim is still held by this
    // test.
    second->SetParasitedHco(nullptr);
}

TEST_F(HcoUITest, AFlagShowsTheCaptureProgressAroundItUntilItIsTaken) {
    HcoSquadronFactory::SetDefinitions(*GameConfig::GetDatabase<SquadronDatabase>(DatabaseType::Squadrons));
    // Resets the static definitions however the test ends, including an early return from a failed
    // ASSERT.
    struct ForgetDefinitions {
        ~ForgetDefinitions() { HcoSquadronFactory::Reset(); }
    } forget;
    auto flag = std::dynamic_pointer_cast<HcoAbstractBattlefieldCapturable>(
        BattlegroundItemFactory::CreateHco(BattlegroundItemType::AntiSquadronCapturable));
    ASSERT_NE(flag, nullptr);
    // The flag needs its cell before it is announced, because its timers are tied to the cells
    // around it.
    flag->SetPosition(*grid->GetCellAt(Coords(6, 4)));
    battlefield->HcoCreated(flag);
    HcoUI& hud = HudOf(*flag);
    // A copy of the list, so the loops below do not depend on the HUD's own list, which is empty
    // once the flag is taken.
    const std::vector<HcoUIBattlegroundCapturableTimer*> timers = hud.CaptureTimers();
    ASSERT_EQ(timers.size(), 6u);
    // The fight has not started and no frame has been stepped since the flag appeared, so the
    // timers are refreshed by hand before they are read.
    for (HcoUIBattlegroundCapturableTimer* timer : timers) timer->Refresh();
    // Nobody on the cell: first place, no progress, faint, the free-cell icon, and no numbers drawn
    // (a faint "1" and "0.0s" would read as a capture under way, and cannot be read).
    HcoUIBattlegroundCapturableTimer& idle = *timers[0];
    EXPECT_EQ(idle.PositionText(), "1");
    EXPECT_TRUE(idle.IsCapturingFirstShown());
    EXPECT_FLOAT_EQ(idle.Fill(), 0.0f);
    EXPECT_FLOAT_EQ(idle.Alpha(), 0.25f);
    EXPECT_TRUE(idle.IsCaptureIconShown());
    EXPECT_FALSE(idle.IsCapturingIconShown());
    EXPECT_FALSE(idle.AreNumbersShown());

    StartFight();
    HcoUIBattlegroundCapturableTimer* watched = nullptr;
    // The timer is looked up by its cell, so the test does not depend on the order in which the
    // HUD lists them.
    for (HcoUIBattlegroundCapturableTimer* timer : timers) {
        if (timer->Cell()->Coords() == Coords(5, 4)) watched = timer;
    }
    ASSERT_NE(watched, nullptr);
    const Engine::ObjectHandle<HcoUIBattlegroundCapturableTimer> handle(watched);
    const auto capturer = AddSquadron({5, 4}, Team::player, "frigate-mk1");  // out of reach of the enemy hull
    const float duration = flag->CaptureDuration();
    StepSeconds(3.0f);
    EXPECT_GT(watched->Fill(), 0.0f);
    EXPECT_FLOAT_EQ(watched->Alpha(), 1.0f);
    EXPECT_TRUE(watched->IsCapturingIconShown());
    EXPECT_TRUE(watched->AreNumbersShown());
    EXPECT_EQ(watched->PositionText(), "1");
    const float left = flag->GetCaptureRemainingTime(capturer.get());
    // The expected text below holds whole seconds only, cut off and not rounded: 12.7 s left would
    // read "12s". At least 10 s must remain for that form to apply.
    ASSERT_GE(left, 10.0f);
    EXPECT_EQ(watched->TimeText(), std::to_string(static_cast<int>(left)) + "s");
    // Three seconds of capture have already passed, so stepping the full duration again is more
    // than enough to finish it.
    StepSeconds(duration);
    EXPECT_EQ(flag->Team(), Team::player);
    StepFrames(2);
    EXPECT_EQ(handle.Get(), nullptr) << "the progress goes once the flag is taken";
    EXPECT_TRUE(hud.CaptureTimers().empty());
    EXPECT_TRUE(FightShapes::SameColor(hud.CapturablePowerColor(),
                                       PlayerStatus::TeamExtensions::GetTeamColor(Team::player)));
}

}  // namespace
}  // namespace Velmora::Fight
