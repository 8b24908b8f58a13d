/*
 * Checks the two description panels of the fight HUD: the one that explains an item of the status
 * bar and the one that explains an ability. For the first, Init takes an item key, the sources of
 * the effect and the unit carrying it, and the tests compare the title and description built from
 * these. Expected texts are put together from the same translations, colours and configuration
 * that the game loads, so they follow changes of wording. The remaining tests sample the slide
 * animation at chosen moments and read the room icons and title of the ability panel.
 */
#include "6_screens/fight/hud/HudFightTestSupport.h"

#include "5_kit/widgets/Palette.h"
#include "6_screens/fight/hud/AbilityDescriptionPanel.h"
#include "6_screens/fight/hud/StatusBarItemDescriptionPanel.h"

#include "2_rules/fight/model/HcoAbility.h"
#include "2_rules/fight/model/HcoAbilityNameExtensions.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/tools/FloatExtensions.h"
#include "1_foundation/tools/StringExtension.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/UIGroupManager.h"

#include <gtest/gtest.h>

namespace Velmora::Fight::TestSupport {

using Widgets::Palette;
using Widgets::WidgetKit;
namespace {

using PlayerStatus::Team;
using Tools::StringExtension;
using Tools::Internationalization::i18n;

// Gives each test a built status item panel on the canvas, with the shipped content as the source
// of definitions and texts.
class DescriptionPanelTest : public HudFightTest {
protected:
    void SetUp() override {
        HudFightTest::SetUp();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        i18n::Reset();
        // The last pair is the anchored position. Its height of 40 is where the panel rests, and
        // the slide test measures its start and end points from it.
        Engine::GameObject& object =
            WidgetKit::Rect(*canvas, "StatusItem", {0.5f, 0.5f}, {0.5f, 0.5f}, {320, 200}, {0, 40});
        panel = &object.AddComponent<StatusBarItemDescriptionPanel>();
        panel->Build();
    }
    void TearDown() override {
        HudFightTest::TearDown();
        Engine::ContentPaths::Reset();
        i18n::Reset();
    }

    // A battlefield unit of the side, built from a shipped squadron.
    std::shared_ptr<HexCellObject> Unit(Team _team, std::string_view _squadron = "fighter-mk1") {
        // The unit gets its side from the argument and its values from the shipped definition,
        // which is what lets the panel name it as a source.
        auto unit = std::make_shared<HexCellObject>(_team, "squadron");
        // The shared pointer is made from an empty owner and a plain address, so it owns nothing
        // and never deletes the definition. The definition must therefore outlive the unit.
        unit->FromDef(
            std::shared_ptr<const HcoDefinition>(std::shared_ptr<void>(), ShippedSquadron(_squadron)));
        return unit;
    }
    // Builds the expected line that tells whose effect it is: relative side, kind of source and
    // name.
    static std::string Source(const std::string& _alliedOrEnemy, const std::string& _type,
                              const std::string& _name) {
        return i18n::t("velx.fight.statusbaritem.source.description",
                       {"ALLIED_OR_ENEMY", _alliedOrEnemy, "SOURCE_TYPE", _type, "SOURCE_NAME", _name});
    }

    // Not owned: the component belongs to its object on the canvas, and SetUp makes a new one for
    // each test.
    StatusBarItemDescriptionPanel* panel = nullptr;
};

TEST_F(DescriptionPanelTest, TheItemKeySplitsAtASingleUnderscoreAndPicksItsConfiguredVariable) {
    const auto unit = Unit(Team::player);
    // One underscore separates key and sub key, and the sub key picks the variable put into the
    // text.
    panel->Init("MutatorChurch_MutatorChurchBonus", nullptr, {}, unit);
    EXPECT_EQ(panel->ModifierKey(), "MutatorChurch");
    EXPECT_EQ(panel->ModifierSubKey(), "MutatorChurchBonus");
    // Read from the configuration instead of written as a number, so rebalancing the bonus does
    // not break the test.
    const float bonus =
        GameConfig::Configuration()->AuxiliarySystemsConfig().MutatorChurchSquadronDamageFactorBonus();
    EXPECT_EQ(panel->Description(),
              i18n::t("velx.fight.statusbaritem.desc.MutatorChurch_MutatorChurchBonus",
                      {"BONUS_PERCENT", Tools::FloatExtensions::EToAdditionalPercentStr(bonus)}) +
                  "\n\n");

    // Two underscores do not split: the whole text stays the key and there is no sub key.
    panel->Init("Some_Long_Key", nullptr, {}, unit);
    EXPECT_EQ(panel->ModifierKey(), "Some_Long_Key");
    EXPECT_FALSE(panel->ModifierSubKey().has_value());

    // A critical in the squadrons room weakens attack by 30 %.
    panel->Init("SquadronCritical", nullptr, {}, unit);
    EXPECT_NE(panel->Description().find("-30"), std::string::npos) << panel->Description();
    EXPECT_TRUE(log.asserts.empty());
}

TEST_F(DescriptionPanelTest, AttributeLinesShowSignedColouredPercentsOfTheItemsOwnModifiers) {
    const auto unit = Unit(Team::player);
    // The values of these two do not matter. Their addresses serve as identities that tell one
    // source of modifiers from another.
    int source = 0;
    int otherSource = 0;
    using Type = Tools::AttributeModifierType;
    // Three modifiers share the key under test, two from one source and one from the other. The
    // fourth has a different key and must not appear in any description.
    unit->AddModifier("DefaultBuff", &source, HcoAttribute::Speed, Type::Multiply, 0.8f);
    unit->AddModifier("DefaultBuff", &source, HcoAttribute::DamageTakenFactor, Type::Multiply, 0.8f);
    unit->AddModifier("DefaultBuff", &otherSource, HcoAttribute::Speed, Type::Multiply, 1.25f);
    unit->AddModifier("SomethingElse", &source, HcoAttribute::Speed, Type::Multiply, 2.0f);

    const ColorsConfiguration& colors = Palette::Colors();
    // Both numbers come from the factor: 0.8 reads as -20 and 80 percent, 1.25 as +25 and 125. The
    // colour is passed separately because the sign alone does not tell good from bad.
    const auto line = [](const char* _attribute, const char* _signed, const char* _percent,
                         Engine::Color _color) {
        return i18n::t(std::string("velx.fight.statusbaritem.desc.") + _attribute,
                       {"VALUE", StringExtension::EColorize(_signed, _color), "VALUE_PERCENT",
                        StringExtension::EColorize(_percent, _color)});
    };
    const std::string slower = line("Speed", "-20", "80", colors.DefaultNegative());
    // The same -20 as for the speed but in the positive colour, since taking less damage helps the
    // unit.
    const std::string lessDamage = line("DamageTakenFactor", "-20", "80", colors.DefaultPositive());
    const std::string faster = line("Speed", "+25", "125", colors.DefaultPositive());
    const std::string title = i18n::t("velx.fight.statusbaritem.title.DefaultBuff");

    // With no source every modifier of the key is listed, in attribute order.
    panel->Init("DefaultBuff", nullptr, {}, unit);
    EXPECT_EQ(panel->Title(), title);
    // The two speed lines stand together although the damage modifier was added between them,
    // which shows the order by attribute rather than by time of adding.
    EXPECT_EQ(panel->Description(), slower + "\n" + faster + "\n" + lessDamage + "\n\n");

    // The first source picks its own; three sources count in the title.
    panel->Init("DefaultBuff", nullptr,
                {StatusBarItemSource(&source), StatusBarItemSource(&otherSource), StatusBarItemSource(&unit)},
                unit);
    EXPECT_EQ(panel->Title(), title + " x3");
    // Compares just the beginning, because the lines about the sources follow. The faster line of
    // the second source must not stand between these two.
    EXPECT_EQ(panel->Description().substr(0, slower.size() + 1 + lessDamage.size()),
              slower + "\n" + lessDamage);

    // More damage taken reads as bad.
    unit->AddModifier("Hurt", &source, HcoAttribute::DamageTakenFactor, Type::Multiply, 1.2f);
    panel->Init("Hurt", nullptr, {}, unit);
    EXPECT_EQ(panel->Description(),
              line("DamageTakenFactor", "+20", "120", colors.DefaultNegative()) + "\n\n");
    EXPECT_TRUE(log.asserts.empty());
}

TEST_F(DescriptionPanelTest, TheRelativeSideOfASourceDependsOnAlliesAndOnTheUnitsSide) {
    // The side of the unit that carries the effect comes first, then the side the effect comes
    // from, in the order the function takes them.
    struct Case {
        Team unit, source;
        const char* key;
    };
    // The same side is allied whichever side it is. The mixed pairs are not mirror images: a
    // player source on an enemy unit has a wording of its own.
    const Case cases[] = {
        {Team::player, Team::player, "velx.team.relative.allied"},
        {Team::enemy, Team::enemy, "velx.team.relative.allied"},
        {Team::enemy, Team::player, "velx.team.relative.enemy.of.the.absolute.enemy.is.the.player"},
        {Team::player, Team::enemy, "velx.team.relative.enemy"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StatusBarItemDescriptionPanel::GetRelativeI18nTeamForModifier(c.unit, c.source),
                  i18n::t(c.key))
            << static_cast<int>(c.unit) << " from " << static_cast<int>(c.source);
    }
}

TEST_F(DescriptionPanelTest, AbilitySourcesTellTheirEffectAndWhoseAbilityItIs) {
    const auto victim = Unit(Team::player);
    // A different squadron from the victim's, so the name in the text shows whose definition was
    // used.
    const auto caster = Unit(Team::enemy, "fighter-mk3");
    // The victim is its own caster here, the case for which the panel has a separate sentence.
    const HcoAbility ownStasis(HcoAbilityKind::Action, HcoAbilityName::Stasis, *victim);
    const HcoAbility enemyStasis(HcoAbilityKind::Action, HcoAbilityName::Stasis, *caster);
    const auto* casterDefinition = ShippedSquadron("fighter-mk3");
    const std::string stasis =
        HcoAbilityNameExtensions::GetI18nName(HcoAbilityName::Stasis, casterDefinition);

    panel->Init("Stasis", nullptr, {StatusBarItemSource(enemyStasis)}, victim);
    EXPECT_EQ(panel->Title(), stasis);
    // Nothing stands before the effect, so the text opens with the separator. After it come the
    // effect in the caster's wording and the line naming the enemy ability as source.
    EXPECT_EQ(panel->Description(),
              "\n\n" +
                  HcoAbilityNameExtensions::GetI18nDescription(HcoAbilityName::Stasis, casterDefinition,
                                                               ".effect") +
                  "\n\n" +
                  Source(i18n::t("velx.team.relative.enemy"), i18n::t("velx.unit.ability.title.long"),
                         casterDefinition->I18nName()));

    // The same effect, but cast by the unit itself: the sentence names the ability and no longer a
    // side and a unit.
    panel->Init("Stasis", nullptr, {StatusBarItemSource(ownStasis)}, victim);
    const std::string own =
        HcoAbilityNameExtensions::GetI18nName(HcoAbilityName::Stasis, ShippedSquadron("fighter-mk1"));
    EXPECT_NE(panel->Description().find(
                  i18n::t("velx.fight.statusbaritem.source.ownability.description", {"ABILITY_NAME", own})),
              std::string::npos);

    // A source the panel does not know adds no text of its own: its line repeats the previous one.
    panel->Init("Stasis", nullptr, {StatusBarItemSource(enemyStasis), StatusBarItemSource(&victim)}, victim);
    const std::string line = Source(i18n::t("velx.team.relative.enemy"),
                                    i18n::t("velx.unit.ability.title.long"), casterDefinition->I18nName());
    // Takes exactly the end of the text, two lines and the break between them, so whatever comes
    // before does not matter.
    EXPECT_EQ(panel->Description().substr(panel->Description().size() - 2 * line.size() - 1),
              line + "\n" + line);
    EXPECT_TRUE(log.asserts.empty());
}

TEST_F(DescriptionPanelTest, PanelsSlideInOnRealTimeAndAHideStopsAShowWhereItGot) {
    Engine::RectTransform& rect = WidgetKit::RectOf(panel->gameObject());
    // With the battlefield paused, the movement below can come from real time alone.
    Battlefield::Pause(true);
    panel->Show();
    // A show starts 15 below the resting height before any frame has run, and reaches 40 within
    // 0.3 s.
    EXPECT_FLOAT_EQ(panel->PositionY(), 25.0f);
    Frames(3, 0.1f, false);
    EXPECT_FLOAT_EQ(panel->PositionY(), 40.0f);
    EXPECT_EQ(panel->Container().Alpha(), 1.0f);
    EXPECT_EQ(panel->Container().State(), UI::UIGroupManagerState::shown);

    // Hidden halfway through a show: the fade-out starts from the alpha and height reached.
    panel->Hide(true);
    panel->Show();
    // Stops the show partway. The two assertions on the alpha make sure of that, since the checks
    // after them would prove nothing at either end.
    Frames(1, 0.05f, false);
    const float alpha = panel->Container().Alpha();
    const float y = panel->PositionY();
    ASSERT_GT(alpha, 0.0f);
    ASSERT_LT(alpha, 1.0f);
    panel->Hide();
    // A frame of almost no length, so the values read are those the hide starts from. A hide
    // starting from full alpha or from the resting height would jump here.
    Frames(1, 0.0001f, false);
    EXPECT_LE(panel->Container().Alpha(), alpha);
    EXPECT_NEAR(panel->PositionY(), y, 0.1f);
    Frames(3, 0.1f, false);
    // A hide ends 10 below the resting height, not at the 25 from which a show starts.
    EXPECT_FLOAT_EQ(panel->PositionY(), 30.0f);
    EXPECT_FALSE(panel->gameObject().ActiveSelf());

    // An instant hide leaves no show running to bring the panel back.
    panel->Show();
    Frames(1, 0.05f, false);
    panel->Hide(true);
    // 0.5 s is longer than a whole show, so one left running would have made the panel visible
    // again by now.
    Frames(5, 0.1f, false);
    EXPECT_FALSE(panel->gameObject().ActiveSelf());
    EXPECT_EQ(panel->Container().Alpha(), 0.0f);
    EXPECT_FALSE(panel->Animating());
    // Puts the panel back at the resting height given in SetUp.
    rect.SetAnchoredPosition({0, 40});
}

TEST_F(DescriptionPanelTest, TheAbilityPanelLightsTheRoomsAnOfficerBoostsAndMarksAnUpgradedSquadron) {
    auto& abilities = WidgetKit::Rect(*canvas, "Ability", {0.5f, 0.5f}, {0.5f, 0.5f}, {320, 200})
                          .AddComponent<AbilityDescriptionPanel>();
    // The two colours an icon can have here: boosted rooms are lit, the others are
    // half-transparent black.
    const Engine::Color lit = Palette::Colors().DefaultNeutral();
    const Engine::Color dark{0.0f, 0.0f, 0.0f, 0.5f};
    // The ability as its number in the officer's data, and for each of the three room icons
    // whether it is lit.
    struct Case {
        int ability;
        std::array<bool, 3> rooms;
    };
    const Case cases[] = {{1, {true, false, false}},
                          {6, {false, true, false}},
                          {18, {true, true, true}},
                          {8, {false, false, false}}};
    for (const Case& c : cases) {
        // The officer is read from a minimal JSON text, so the number goes through the real
        // loading. The key has to be spelled as the definition expects it.
        const auto officer = Velmora::TestSupport::DefinitionFromJson<OfficerDefinition>(
            R"({"id": "test-officer", "officerAbillity": )" + std::to_string(c.ability) + "}");
        abilities.Init(*officer);
        // Holds for ability 8 too: the links are shown for an officer even when no room is lit.
        EXPECT_TRUE(abilities.RoomLinksShown());
        for (std::size_t room = 0; room < 3; ++room)
            EXPECT_EQ(abilities.RoomIconColor(room), c.rooms[room] ? lit : dark)
                << c.ability << " room " << room;
    }

    // A copy, because a source definition is set on it below and the shipped one is shared with
    // other tests.
    SquadronDefinition upgraded = *ShippedSquadron("fighter-mk2");
    abilities.Init(upgraded, HcoAbilityName::Bull);
    const std::string name = HcoAbilityNameExtensions::GetI18nName(HcoAbilityName::Bull, &upgraded);
    EXPECT_EQ(abilities.Title(), name);
    EXPECT_FALSE(abilities.RoomLinksShown());
    // Having a source definition is what marks the squadron as upgraded. The same ability then
    // shows its title in the positive colour, where the first Init gave the plain name.
    upgraded.SetSourceDefinition(ShippedSquadron("fighter-mk1"));
    abilities.Init(upgraded, HcoAbilityName::Bull);
    EXPECT_EQ(abilities.Title(), StringExtension::EColorize(name, Palette::Colors().DefaultPositive()));
    abilities.Init(upgraded, HcoAbilityName::Stasis);  // does not grow with tier
    EXPECT_EQ(abilities.Title(), HcoAbilityNameExtensions::GetI18nName(HcoAbilityName::Stasis, &upgraded));
}

}  // namespace
}  // namespace Velmora::Fight::TestSupport
