/*
 * Checks how an officer's state is turned into the card in the unit popup, and how skills are
 * drawn in the grid and in the small row of dots. Officers are made from generated definitions and
 * added to a side's battleship, then the popup is filled with them; most changes need another
 * fill, while healing reaches the card through an event. Whether skills show depends on the side,
 * the popup's team override, the scene and a forced setting. The counters and dots combine the
 * officer's own skills with a crew count supplied by a parent object.
 */
#include "6_screens/fight/hud/HudFightTestSupport.h"

#include "6_screens/infopanels/BossSuperPowerInfoUI.h"
#include "6_screens/infopanels/IRunSelectionSkillCounter.h"
#include "6_screens/infopanels/MiniSkillViz.h"
#include "6_screens/infopanels/OfficerInfoUI.h"
#include "6_screens/infopanels/OfficerSkillsGrid.h"
#include "6_screens/infopanels/SkillViz.h"
#include "6_screens/infopanels/SquadronInfoUI.h"
#include "6_screens/infopanels/UnitInfoPopupUI.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/OfficerAbilityExtension.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Selectable.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/playerstatus/TeamExtensions.h"
#include "4_game/gamestate/GameState.h"
#include "5_kit/widgets/Palette.h"
#include "6_screens/fight/hud/AbilityDescriptionPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Velmora::InfoPanels {
namespace {

using Expedition::OfficerSkill;
using PlayerStatus::Team;
using Widgets::Palette;

// A run set-up's crew count, as the customisation screen gives it to the views under it.
class CrewSkillCounter : public Engine::ComponentOf<CrewSkillCounter>, public IRunSelectionSkillCounter {
public:
    // The three answers cover the cases the views draw differently: two officers share hack, one
    // has fight, and any other skill counts 0.
    int SelectedOfficersWithSkill(OfficerSkill _skill) const override {
        return _skill == OfficerSkill::Hack ? 2 : _skill == OfficerSkill::Fight ? 1 : 0;
    }
};

class OfficerCardTest : public Fight::TestSupport::HudFightTest {
protected:
    void SetUp() override {
        HudFightTest::SetUp();
        Widgets::WidgetKit::RectOf(*canvas).SetSizeDelta({1280, 720});
        // The third argument differs from the other fixtures here, which pass false for their
        // popups.
        popup = &UnitInfoPopupUI::Create(*canvas, "Popup", true, {20, -100});
        // The generated officers have no translations, so messages about their text keys are let
        // through for the whole test.
        log.Allow("velx.definition.officer.test-officer-");
        Frames(1, 0.1f, false);
    }

    // An officer of the side, from a definition made here: 40 life, the given ability and skills.
    std::shared_ptr<PlayerStatus::OfficerState> Officer(Fight::BattleshipStateForFight& _side, int _ability,
                                                        bool _injured, std::string _extra = {}) {
        std::string error;
        // The counter in the identifier keeps definitions apart when a test makes several
        // officers. Extra fields are pasted in just before the closing brace, so they must begin
        // with a comma.
        const auto json = Engine::ParseJson(
            R"({"id": "test-officer-)" + std::to_string(++made) + R"(", "officerAbillity": )" +
                std::to_string(_ability) + R"(, "lifeMax": 40, "job": 1, "skills": [3, 7])" + _extra + "}",
            "officer", &error);
        EXPECT_TRUE(json.has_value()) << error;
        auto definition = std::make_shared<Fight::OfficerDefinition>();
        EXPECT_TRUE(Engine::JsonRecord::FromJson(*json, *definition));
        // The battleship is given shared ownership first, because the officer's state is then
        // created from a plain reference to the definition.
        _side.BattleshipState().KeepGeneratedDefinition(definition);
        _side.BattleshipState().AddOfficerState(*definition, _injured, -1, Fight::DockType::officer);
        // The new officer is the last one in the list.
        return _side.BattleshipState().Officers().back();
    }

    OfficerInfoUI& Card() { return *popup->Officer(); }

    UnitInfoPopupUI* popup = nullptr;
    int made = 0;
};

// Walks one officer through half life, no life and full life. The first two need a new fill to
// show, the last must not.
TEST_F(OfficerCardTest, AnInjuredOfficerShowsItsLifeAndMarkers) {
    auto officer = Officer(*player, 10, true);
    officer->SetLife(20.0f);
    popup->Fill(InfoSubject::Of(officer));
    ASSERT_TRUE(Card().gameObject().ActiveSelf());
    EXPECT_FALSE(popup->Squadron()->gameObject().ActiveSelf());
    EXPECT_EQ(Card().HullText()->Text(), "20");
    EXPECT_EQ(Card().HullMaxText()->Text(), "40");
    // 20 of 40 life gives a bar filled to 20 / 40 = 0.5.
    EXPECT_FLOAT_EQ(Card().HullBar()->fillAmount, 0.5f);
    EXPECT_EQ(Card().HullBar()->color, Palette::Colors().DefaultBroken());
    EXPECT_TRUE(Card().HealthMarker()->ActiveSelf());
    ASSERT_GE(Card().HealthIndicators().size(), 2u);
    // The second indicator is anchored at half the width of the bar, the same place where the fill
    // ends at 20 life.
    EXPECT_FLOAT_EQ(Widgets::WidgetKit::RectOf(*Card().HealthIndicators()[1]).AnchorMin().x, 0.5f);
    EXPECT_FALSE(Card().IncapacitatedIndicator()->ActiveSelf());
    EXPECT_EQ(Card().JobText()->Text(),
              Tools::Internationalization::i18n::t("velx.officer.job.scientist.name"));
    EXPECT_EQ(Card().AbilityName()->Text(),
              OfficerAbilityExtension::GetI18nName(OfficerAbilityType::proximityDefense));
    EXPECT_EQ(Card().Figure(), nullptr) << "no figure template yet: the frame stays empty, quietly";

    officer->SetLife(0.0f);
    // Setting the life alone is not relied on here; the card is filled again to show the officer
    // as incapacitated and its bar in the danger colour.
    popup->Fill(InfoSubject::Of(officer));
    EXPECT_TRUE(Card().IncapacitatedIndicator()->ActiveSelf());
    EXPECT_EQ(Card().HullBar()->color, Palette::Colors().DefaultDanger());

    // A healed officer loses its markers at once, through its state's event.
    officer->SetLife(40.0f);
    // The card is not filled after this call, so both markers can only vanish through the event.
    officer->Heal();
    EXPECT_FALSE(Card().HealthMarker()->ActiveSelf());
    EXPECT_FALSE(Card().IncapacitatedIndicator()->ActiveSelf());
}

// The first part compares an ability that lights all three rooms with one that lights none. The
// second goes through the rules for hiding an opponent's skills, each time with the same officer.
TEST_F(OfficerCardTest, RoomIconsAndSkillsFollowTheAbilityAndTheSide) {
    const ColorsConfiguration& colors = Palette::Colors();
    struct CardRoomCase {
        int ability;
        bool lit;
    };
    for (const CardRoomCase c : {CardRoomCase{18, true}, CardRoomCase{8, false}}) {  // copycat, golden boy
        popup->Fill(InfoSubject::Of(Officer(*player, c.ability, false)));
        for (int room = 0; room < 3; ++room) {
            // The comparison yields a boolean that is matched with the expected one, so a single
            // line covers both the lit and the unlit ability.
            EXPECT_EQ(Card().RoomIcon(room)->color == colors.DefaultNeutral(), c.lit)
                << c.ability << " " << room;
            // A room the ability does not work on is outlined only.
            if (!c.lit) {
                EXPECT_EQ(Card().RoomIcon(room)->color, Palette::BORDER);
            }
        }
    }

    // In a fight an enemy officer's skills are hidden unless the popup speaks for the player.
    auto theirs = Officer(*enemy, 1, false);
    popup->Fill(InfoSubject::Of(theirs));
    EXPECT_FALSE(Card().AreSkillsVisible());
    EXPECT_FALSE(Card().SkillsGrid()->gameObject().ActiveSelf());
    // The override replaces the side the popup speaks for, and takes effect at the next fill.
    popup->SetTeamOverride(Team::player);
    popup->Fill(InfoSubject::Of(theirs));
    EXPECT_TRUE(Card().AreSkillsVisible());
    // Clearing the override first makes sure that the scene alone is what shows the skills below.
    popup->SetTeamOverride(Team::none);
    // Outside a fight every officer's skills show; hack and sharp senses are lit.
    GameState::SetCurrentScene(SceneName::Exploration, false);
    popup->Fill(InfoSubject::Of(theirs));
    EXPECT_TRUE(Card().AreSkillsVisible());
    const auto& views = Card().SkillsGrid()->ExistingSkills();
    ASSERT_EQ(views.size(), 9u);
    // The views are stored in the order of the skill values, so a skill cast to a number is its
    // index.
    EXPECT_TRUE(views[static_cast<int>(OfficerSkill::Hack)]->IsActive());
    EXPECT_TRUE(views[static_cast<int>(OfficerSkill::SharpSenses)]->IsActive());
    EXPECT_FALSE(views[static_cast<int>(OfficerSkill::Piloting)]->IsActive());

    // Forced off, then on: the grid follows.
    popup->SetSkillsVisibility(false);
    // The forced setting acts on the card already filled, with no new fill between.
    EXPECT_FALSE(Card().SkillsGrid()->gameObject().ActiveSelf());
    popup->SetSkillsVisibility(true);
    EXPECT_TRUE(Card().SkillsGrid()->gameObject().ActiveSelf());
}

// Going back is handled in layers. The first call closes only the ability panel and returns false,
// which tells the caller that the popup stays; the second closes the popup and returns true.
TEST_F(OfficerCardTest, GoBackClosesTheAbilityPanelBeforeThePopup) {
    popup->Fill(InfoSubject::Of(Officer(*player, 13, false)));
    // The popup is given a source object before it is shown.
    popup->source = &popup->gameObject();
    popup->Show();
    Frames(3, 0.1f, false);
    Card().ShowAbilityPanel();
    Frames(1, 0.1f, false);
    // Without an open panel the first call would close the popup, so this must hold before going
    // back is tried.
    ASSERT_TRUE(Card().AbilityPanel()->IsActiveAndEnabled());
    EXPECT_FALSE(popup->GoBack());
    Frames(3, 0.1f, false);
    EXPECT_TRUE(popup->Shown());
    EXPECT_TRUE(popup->GoBack());
    Frames(3, 0.1f, false);
    EXPECT_FALSE(popup->Shown());
}

// The size follows the number of lines in the description, so the first officer is measured under
// the normal limit and the second under a lowered one.
TEST_F(OfficerCardTest, LongAbilityTextsGrowThePopup) {
    popup->shouldResizeIfNeeded = true;
    popup->Fill(InfoSubject::Of(Officer(*player, 1, false)));
    popup->source = &popup->gameObject();
    popup->Show();
    Frames(3, 0.1f, false);
    Frames(1, 0.1f, false);
    EXPECT_FALSE(Card().IsNeedingBigContainer());
    EXPECT_EQ(popup->RectTransform()->SizeDelta().y, popup->normalSizeY);
    // With a limit of one line, any description that wraps onto a second line needs the big
    // container.
    Card().maxDescriptionLineForSmallContainer = 1;
    popup->Fill(InfoSubject::Of(Officer(*player, 19, false)));
    // The line count and the new height are read only after a frame has been stepped.
    Frames(1, 0.1f, false);
    EXPECT_TRUE(Card().IsNeedingBigContainer());
    EXPECT_EQ(popup->RectTransform()->SizeDelta().y, popup->bigSizeY);
}

// Owned and bought are separate marks: a skill can have both, as hack does, or be bought without
// being held, as erudition is.
TEST_F(OfficerCardTest, SkillGridMarksOwnedAndBoughtSkills) {
    OfficerSkillsGrid& skills = OfficerSkillsGrid::Create(*canvas, "Grid", {0, 0});
    // Nothing given: all nine off and not bought, on the plain skill ground inside the side's frame.
    skills.LoadSkills(std::nullopt, std::nullopt, Team::enemy);
    ASSERT_EQ(skills.ExistingSkills().size(), 9u);
    for (SkillViz* view : skills.ExistingSkills()) {
        EXPECT_FALSE(view->IsActive());
        EXPECT_FALSE(view->IsBought());
        EXPECT_EQ(view->background->color, Palette::Colors().PrecomputedSkillBackground());
    }
    EXPECT_EQ(skills.background->color, PlayerStatus::TeamExtensions::GetTeamBgColor(Team::enemy));

    const OfficerSkill owned[] = {OfficerSkill::Hack, OfficerSkill::Fight};
    const OfficerSkill bought[] = {OfficerSkill::Hack, OfficerSkill::Erudition};
    // Loading again updates the grid in place, and skills missing from a list lose that mark.
    skills.LoadSkills(std::span<const OfficerSkill>(owned), std::span<const OfficerSkill>(bought),
                      Team::player);
    SkillViz& hack = *skills.ExistingSkills()[static_cast<int>(OfficerSkill::Hack)];
    SkillViz& erudition = *skills.ExistingSkills()[static_cast<int>(OfficerSkill::Erudition)];
    EXPECT_TRUE(hack.IsActive());
    EXPECT_TRUE(hack.IsBought());
    // A held skill stands on the side's colour, darkened for its letter.
    Engine::Color held = PlayerStatus::TeamExtensions::GetTeamColor(Team::player);
    // Only the alpha is replaced, so the hue stays that of the team.
    held.a = OfficerSkillsGrid::HELD_SKILL_ALPHA;
    EXPECT_EQ(hack.background->color, held);
    // Being bought does not change the ground of a skill; only holding it does.
    EXPECT_EQ(erudition.background->color, Palette::Colors().PrecomputedSkillBackground());
    EXPECT_FALSE(erudition.IsActive());
    EXPECT_TRUE(erudition.IsBought());

    // Un-buying leaves the skill unpickable.
    Engine::Selectable& selectable = erudition.gameObject().AddComponent<Engine::Selectable>();
    // The view has no selectable of its own here, so one is attached to observe what the mark does
    // to it.
    erudition.selectable = &selectable;
    // Setting the mark before clearing it makes the change a real one whatever the view did
    // earlier.
    erudition.SetBought(true);
    erudition.SetBought(false);
    EXPECT_FALSE(erudition.IsBought());
    EXPECT_FALSE(selectable.interactable);
}

// Both views sit under the same set-up object and take their crew counts from the counter on it,
// while the row also reads the skills of the officer attached to it.
TEST_F(OfficerCardTest, SkillCountersAndTheMiniRowReadTheCrew) {
    // Under a run set-up: its crew's counts.
    Engine::GameObject& setup = Widgets::WidgetKit::Fill(*canvas, "RunSetup");
    // The counter is added to the parent before either view is created below it.
    setup.AddComponent<CrewSkillCounter>();
    OfficerSkillsGrid& skills = OfficerSkillsGrid::Create(setup, "Grid", {0, 0});
    skills.EnsureSkillsInitialized();
    MiniSkillViz& row = MiniSkillViz::Create(setup, "Mini", {0, 120});
    auto officer = Officer(*player, 1, false);  // hack and sharp senses
    row.AttachTo(officer);
    Frames(1, 0.1f, false);

    SkillViz& hack = *skills.ExistingSkills()[static_cast<int>(OfficerSkill::Hack)];
    // A count of 2 lights the first two counter marks and leaves the third off.
    EXPECT_EQ(hack.CounterValue(), 2);
    EXPECT_TRUE(hack.counter[0]->gameObject().ActiveSelf());
    EXPECT_TRUE(hack.counter[1]->gameObject().ActiveSelf());
    EXPECT_FALSE(hack.counter[2]->gameObject().ActiveSelf());

    const auto& dots = row.MainSkillIndicImage();
    ASSERT_EQ(dots.size(), 9u);
    const Engine::Color warning = Palette::Colors().DefaultWarning();
    // The dots have a visual order of their own, so the index must come from GetIndicatorIndex and
    // not from the skill's value.
    const Engine::UIImage& hackDot =
        *dots[static_cast<std::size_t>(MiniSkillViz::GetIndicatorIndex(OfficerSkill::Hack))];
    // The colour tells that the skill is shared by more than one, and full alpha that this officer
    // has it.
    EXPECT_EQ(hackDot.color, (Engine::Color{warning.r, warning.g, warning.b, 1.0f}))
        << "shared by two, and the officer's own";
    const Engine::UIImage& fightDot =
        *dots[static_cast<std::size_t>(MiniSkillViz::GetIndicatorIndex(OfficerSkill::Fight))];
    // One crew member has fight but this officer does not, so the dot stays white and faint at
    // 0.3.
    EXPECT_EQ(fightDot.color, (Engine::Color{1, 1, 1, 0.3f}));
    // The crew count for this skill is 0, yet the dot is fully opaque because the officer has it.
    EXPECT_FLOAT_EQ(
        dots[static_cast<std::size_t>(MiniSkillViz::GetIndicatorIndex(OfficerSkill::SharpSenses))]->color.a,
        1.0f);
    // Neither the crew nor the officer has this skill, so its dot is invisible.
    EXPECT_FLOAT_EQ(
        dots[static_cast<std::size_t>(MiniSkillViz::GetIndicatorIndex(OfficerSkill::Piloting))]->color.a,
        0.0f);

    log.Expect("GetVisualOrder: unknown skill 12");
    // A value outside the known skills is logged and answered with index 1, which still lies
    // within the nine dots.
    EXPECT_EQ(MiniSkillViz::GetIndicatorIndex(static_cast<OfficerSkill>(12)), 1);
}

}  // namespace
}  // namespace Velmora::InfoPanels
