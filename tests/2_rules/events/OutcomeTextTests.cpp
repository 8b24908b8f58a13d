/*
 * Checks the text, icon and colour an OutcomeItem gives for its type, amount, id and feedback
 * type. Items carry ids such as "gunner", so the fixture fills the definition databases those ids
 * are looked up in and points the content root at the shipped pack before a test runs. One test
 * compares labels, taking translated names from the definitions and writing the fixed wording out.
 * The other looks up icon prefabs while a LogCapture records what the lookup reports.
 */
#include "1_foundation/definitions/OutcomeItem.h"

#include "2_rules/events/OutcomeTestSupport.h"

#include "1_foundation/definitions/OfficerDatabase.h"
#include "1_foundation/definitions/OutcomeFeedbacktypeExtensions.h"
#include "1_foundation/definitions/OutcomeItemTypeExtensions.h"
#include "1_foundation/definitions/OutcomeResult.h"
#include "1_foundation/definitions/PrefabDatabase.h"
#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/definitions/SquadronDatabase.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/tools/i18n.h"

#include <gtest/gtest.h>

namespace Velmora::Outcomes {
namespace {

using TestSupport::ConfiguredGame;
using TestSupport::LogCapture;
using TestSupport::MakeDatabase;
using TestSupport::MakeDefinition;
using Tools::Internationalization::i18n;
using Type = OutcomeItemType;

// The game's shipped EN pack, and a configuration with one officer, one squadron and one icon.
class OutcomeTexts : public ::testing::Test {
protected:
    void SetUp() override {
        // Translations and assets are reached through static calls, so what an earlier test loaded
        // is cleared before the root moves to the shipped content.
        i18n::Reset();
        Engine::Assets::Reset();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        game.Defs().SetDatabase(
            DatabaseType::Officers,
            MakeDatabase<Fight::OfficerDatabase>({MakeDefinition<Fight::OfficerDefinition>("gunner")}));
        auto squadron = MakeDefinition<Fight::SquadronDefinition>("lancer");
        game.Defs().SetDatabase(DatabaseType::Squadrons, MakeDatabase<Fight::SquadronDatabase>({squadron}));
        // The scrap icon is the sole prefab on purpose: the icon test needs one lookup that
        // succeeds (Scrap) and one that fails (Fuel).
        game.Defs().SetDatabase(
            DatabaseType::Prefabs,
            MakeDatabase<PrefabDatabase>({MakeDefinition<PrefabDefinition>("OutcomeScrapIcon")}));
    }
    // The content root and loaded texts outlive the fixture object, so they are put back here for
    // whichever test runs next.
    void TearDown() override {
        i18n::Reset();
        Engine::Assets::Reset();
        Engine::ContentPaths::Reset();
    }

    ConfiguredGame game;
};

TEST_F(OutcomeTexts, LabelsByKind) {
    const std::string officer =
        GameConfig::GetDefinition<Fight::OfficerDefinition>(DatabaseType::Officers, "gunner")->I18nName();
    const std::string lancer =
        GameConfig::GetDefinition<Fight::SquadronDefinition>(DatabaseType::Squadrons, "lancer")->I18nName();
    // The expected name is the same officer asked with None, so this pins just the prefix and the
    // colour tag around the name.
    EXPECT_EQ(OutcomeItem(Type::KillOfficer, 1, "gunner").ItemName(OutcomeFeedbackType::Negative),
              "Killed - <color=#FF9494>" +
                  OutcomeItem(Type::Officer, 1, "gunner").ItemName(OutcomeFeedbackType::None) + "</color>");
    EXPECT_EQ(OutcomeItem(Type::Squadron, 1, "lancer").ItemName(OutcomeFeedbackType::Positive), lancer);
    EXPECT_EQ(OutcomeItem(Type::Squadron, 1, "lancer").ItemName(OutcomeFeedbackType::Warning),
              "<color=#FFE37C>" + lancer + "</color>");
    // The sign picks the wording and is then dropped: -2 reads "damaged by 2", 3 reads "repaired
    // by 3". Zero falls on the damage side.
    EXPECT_EQ(OutcomeItem(Type::HullChange, -2).ItemName(OutcomeFeedbackType::Negative), "Hull damaged by 2");
    EXPECT_EQ(OutcomeItem(Type::HullChange, 0).ItemName(OutcomeFeedbackType::Negative), "Hull damaged by 0");
    EXPECT_EQ(OutcomeItem(Type::HullChange, 3).ItemName(OutcomeFeedbackType::Positive), "Hull repaired by 3");
    EXPECT_EQ(OutcomeItem(Type::AlertChange, 1).ItemName(OutcomeFeedbackType::Negative), "Alert raised by 1");
    // The fourth argument names the upgrade and completes the translation key; the amount follows
    // with its sign.
    EXPECT_EQ(OutcomeItem(Type::Upgrade, 2, "", "Hull").ItemName(OutcomeFeedbackType::Positive),
              i18n::t("velx.upgrade.title.Hull") + ": +2");
    EXPECT_EQ(OutcomeItem(Type::Quest, 1).ItemName(OutcomeFeedbackType::Positive), "New quest");
    EXPECT_EQ(OutcomeItem(Type::Fuel, 3).ItemName(OutcomeFeedbackType::Positive), "Fuel: +3");
    EXPECT_EQ(OutcomeItem(Type::Officer, 1, "gunner").ToString(), "Officer: " + officer);

    EXPECT_EQ(OutcomeItem(Type::Fuel, 5).AmountToString(), "+5");
    EXPECT_EQ(OutcomeItem(Type::Fuel, -5).AmountToString(), "-5");
    // A plus needs an amount above zero, so 0 is written with a minus.
    EXPECT_EQ(OutcomeItem(Type::Fuel, 0).AmountToString(), "-0");

    // Items are written in the order they were added, one per line and with no newline after the
    // last.
    OutcomeResult result(OutcomeContext::EventOutcome);
    result.Add(Type::Scrap, 4);
    result.Add(Type::Commando, -1);
    EXPECT_EQ(result.ToString(), "Scrap: +4\nCommandos: -1");
}

TEST_F(OutcomeTexts, IconsAndColours) {
    LogCapture log;
    // The expected message is a fragment that ends before the prefab id; the whole text is
    // compared further down. An expected message still lands in log.asserts.
    log.Expect("Icon not found for outcome type: Fuel from prefabId:");
    // Fight gives no prefab and an empty icon name without a report, which the empty assert list
    // below confirms.
    EXPECT_EQ(OutcomeItem(Type::Fight, 1).GetIconPrefab(), nullptr);
    EXPECT_EQ(OutcomeItem(Type::Fight, 1).GetIcon(), "");
    ASSERT_NE(OutcomeItem(Type::Scrap, 1).GetIconPrefab(), nullptr);
    EXPECT_EQ(OutcomeItem(Type::Scrap, 1).GetIconPrefab()->Id(), "OutcomeScrapIcon");
    EXPECT_TRUE(log.asserts.empty());
    EXPECT_EQ(OutcomeItem(Type::Fuel, 1).GetIconPrefab(), nullptr);
    ASSERT_EQ(log.asserts.size(), 1u);
    EXPECT_EQ(log.asserts[0], "Icon not found for outcome type: Fuel from prefabId: OutcomeFuelIcon");

    EXPECT_FALSE(OutcomeItemTypeExtensions::HasIcon(Type::InhibitedFight));
    EXPECT_TRUE(OutcomeItemTypeExtensions::HasIcon(Type::HealSquadron));
    EXPECT_EQ(OutcomeFeedbacktypeExtensions::ToColor(OutcomeFeedbackType::None), (Engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(OutcomeFeedbacktypeExtensions::ToColor(OutcomeFeedbackType::Positive),
              game.Config().ColorsConfiguration().DefaultPositive());
    // Positive text comes back without a tag, which is why the positive labels in the other test
    // are compared as bare strings.
    EXPECT_EQ(OutcomeItem::WrapWithColorCode("x", OutcomeFeedbackType::Positive), "x");
}

}  // namespace
}  // namespace Velmora::Outcomes
