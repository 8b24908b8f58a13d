/*
 * Tests the conditions that a dialog choice can carry: how their text parameters are read, how
 * they are judged against a fake run and how the outcome behind a condition is picked and kept.
 * Each test opens with a DialogGame, whose definitions stay in place for the rest of its body.
 * Conditions that lead to an outcome are given a randomizer before they are asked about it. The
 * last two tests go one level up, to a choice with several conditions and to a DialogModel that
 * collects the seen keys.
 */
#include "2_rules/events/DialogTestSupport.h"

#include "1_foundation/definitions/DialogChoiceCondition.h"
#include "1_foundation/definitions/OutcomeItemGenerator.h"
#include "2_rules/events/DialogModel.h"

#include <gtest/gtest.h>

namespace Velmora::Dialogs {
namespace {

using namespace TestSupport;
using CondType = DialogChoiceConditionType;

TEST(DialogChoiceCondition, ParametersParseByNameIgnoringCase) {
    DialogGame game;
    const DialogChoiceCondition skill(CondType::Skill, {"sharpsenses"});
    EXPECT_EQ(skill.GetParam<Expedition::OfficerSkill>(0), Expedition::OfficerSkill::SharpSenses);
    const DialogChoiceCondition upgrade(CondType::Upgrade, {"LONGRANGESCANNER", "2", "x"});
    EXPECT_EQ(upgrade.GetParam<PlayerStatus::UpgradeType>(0), PlayerStatus::UpgradeType::LongRangeScanner);
    EXPECT_EQ(upgrade.GetParam<int>(1), 2);
    // Text that is no number and an index past the last parameter both give nullopt, so a caller
    // cannot tell the two apart.
    EXPECT_EQ(upgrade.GetParam<int>(2), std::nullopt);
    EXPECT_EQ(upgrade.GetParam<int>(5), std::nullopt);
    // Only names are accepted for an enum; a number written as text is not turned into a value.
    EXPECT_EQ(DialogChoiceCondition(CondType::Skill, {"3"}).GetParam<Expedition::OfficerSkill>(0),
              std::nullopt);
    // The parameters come back as they were written, not in the spelling of the enum.
    EXPECT_EQ(upgrade.ToString(), "Upgrade|LONGRANGESCANNER|2|x");
}

TEST(DialogChoiceCondition, TestsAgainstTheRun) {
    DialogGame game;
    FakeDialogRunState run;
    run.skills = {Expedition::OfficerSkill::Hack};
    // The cases ask for levels 2 and 3, one on each side of what the run can satisfy.
    run.upgrades[PlayerStatus::UpgradeType::LongRangeScanner] = 2;
    const std::vector<std::string> seen = {"met-the-trader"};
    struct Case {
        DialogChoiceCondition condition;
        bool fulfilled;
        // Empty when nothing may be asserted. An unmet condition is silent; only one that cannot
        // be read or is not known reports.
        std::string report;
    };
    // The message for the missing level has two blanks in a row, because the absent parameter is
    // printed as nothing.
    std::vector<Case> cases = {
        {DialogChoiceCondition(CondType::Skill, {"hack"}), true, ""},
        {DialogChoiceCondition(CondType::Skill, {"Piloting"}), false, ""},
        {DialogChoiceCondition(CondType::Skill, {"Juggling"}), false, "Officer Skill Juggling doesn't exist"},
        {DialogChoiceCondition(CondType::Upgrade, {"LongRangeScanner", "2"}), true, ""},
        {DialogChoiceCondition(CondType::Upgrade, {"LongRangeScanner", "3"}), false, ""},
        {DialogChoiceCondition(CondType::Upgrade, {"LongRangeScanner"}), false,
         "Upgrade Level  is malformed or undefined"},
        {DialogChoiceCondition(CondType::Upgrade, {"Warp", "1"}), false, "Upgrade Type Warp doesn't exist"},
        {DialogChoiceCondition(CondType::Seen, {"met-the-trader"}), true, ""},
        {DialogChoiceCondition(CondType::Seen, {"never"}), false, ""},
        {DialogChoiceCondition(CondType::Unit, {}), false, "unknown choice condition 'Unit'"},
    };
    for (Case& c : cases) {
        // Made anew for each case, so the asserts read below belong to that case alone.
        LogCapture log;
        // The four texts are allowed in each round; whether the right one came, or none, is
        // decided by the checks below.
        log.Allow("Officer Skill Juggling doesn't exist");
        log.Allow("Upgrade Level");
        log.Allow("Upgrade Type Warp doesn't exist");
        log.Allow("unknown choice condition 'Unit'");
        EXPECT_EQ(c.condition.IsFullfilled(&run, &seen), c.fulfilled) << c.condition.ToString();
        if (!c.report.empty()) {
            // Has to stop the test, as back() on an empty list is undefined.
            ASSERT_FALSE(log.asserts.empty()) << c.condition.ToString();
            EXPECT_EQ(log.asserts.back(), c.report);
        } else {
            EXPECT_TRUE(log.asserts.empty()) << c.condition.ToString();
        }
    }
}

TEST(DialogChoiceCondition, OutcomeIsGeneratedOnceFromTheDialogRandomizer) {
    DialogGame game;
    Tools::SeededRandomizer randomizer(3);
    DialogChoiceCondition picked(CondType::Resources, {"@treasure"});
    picked.SetRandomizer(&randomizer);
    // Only the prefix is checked, so the test does not depend on which treasure the seed picks.
    const std::string first = picked.GeneratedOutcomeResult().Ids.value_or("");
    EXPECT_TRUE(first.starts_with("treasure-"));
    // Asking again gives the same id, and the count of 1 shows that it was kept and not drawn a
    // second time.
    EXPECT_EQ(picked.GeneratedOutcomeResult().Ids.value_or(""), first);
    EXPECT_EQ(randomizer.GenerationCount(), 1);
    // A key with @ names no outcome directly, so there are no definitions to read and both
    // quantities fall back to -1.
    EXPECT_TRUE(picked.ConditionOutcomeDefinitions().empty());
    EXPECT_EQ(picked.GetWreckedConditionQty(), -1);
    EXPECT_EQ(picked.GetHurtConditionQty(), -1);

    // Blanks are trimmed and the empty part between the two & signs is dropped, which leaves "a"
    // and "b".
    DialogChoiceCondition listed(CondType::Resources, {" a & & b "});
    listed.SetRandomizer(&randomizer);
    ASSERT_EQ(listed.ConditionOutcomeDefinitions().size(), 2u);
    EXPECT_EQ(listed.ConditionOutcomeDefinitions()[1]->Id(), "b");
}

TEST(DialogChoiceCondition, QuantitiesComeFromTheFirstGeneratorOfTheirKind) {
    DialogGame game;
    auto risky = std::make_shared<Outcomes::OutcomeDefinition>();
    risky->Init("risky", Tools::TagsList());
    risky->AddGenerator(Outcomes::OutcomeItemGenerator(Outcomes::OutcomeItemType::Scrap, 5));
    risky->AddGenerator(Outcomes::OutcomeItemGenerator(Outcomes::OutcomeItemType::WreckSquadron, 1, 2));
    risky->AddGenerator(Outcomes::OutcomeItemGenerator(Outcomes::OutcomeItemType::WreckSquadron, 3, 4));
    risky->SetAssetName("test.json");
    // Replaces the outcomes with a database that holds only this one, before the condition looks
    // it up.
    game.Defs().SetDatabase(DatabaseType::Outcomes,
                            Velmora::TestSupport::MakeDatabase<Outcomes::OutcomeDatabase>({risky}));
    Tools::SeededRandomizer randomizer(1);
    DialogChoiceCondition condition(CondType::Resources, {"risky"});
    condition.SetRandomizer(&randomizer);
    // A result of 2 fits only the first WreckSquadron generator, with 1 and 2: the second starts
    // at 3, and the Scrap before it carries 5. Nothing here hurts anyone, hence the -1 below.
    EXPECT_EQ(condition.GetWreckedConditionQty(), 2);
    EXPECT_EQ(condition.GetHurtConditionQty(), -1);
}

TEST(DialogChoiceCondition, AllConditionsStopAtTheFirstFailure) {
    DialogGame game;
    FakeDialogRunState run;
    run.skills = {Expedition::OfficerSkill::Hack};
    DialogChoiceEntry choice(
        "x", nullptr,
        {DialogChoiceCondition(CondType::Skill, {"Hack"}), DialogChoiceCondition(CondType::Skill, {"Fight"}),
         DialogChoiceCondition(CondType::Resources, {"cost"})},
        DialogChoiceEntryType::Neutral);
    EXPECT_FALSE(choice.AllConditionsAreFullfilled(&run, nullptr));
    // Hack is met and Fight is not, so the third condition must stay untouched: no outcome drawn
    // for it and no question put to the run.
    EXPECT_FALSE(choice.Conditions()[2].HasGeneratedOutcomeResult());
    EXPECT_EQ(run.applyQueries, 0);
    // A choice without conditions answers false, unlike the usual rule that "all" holds for an
    // empty list.
    EXPECT_FALSE(DialogChoiceEntry("y", nullptr, {}, DialogChoiceEntryType::Neutral)
                     .AllConditionsAreFullfilled(&run, nullptr));
}

TEST(DialogChoiceCondition, SeenKeysBelongToOneRunOfTheDialog) {
    DialogGame game;
    using Type = DialogTriggerType;
    // The choice of the second entry needs the key "heard", which only the end trigger of the
    // first entry provides.
    const auto dialog = MakeDialog(
        "d", {Entry("DIALOG_0#1", {"a"}, {Trigger(Type::Seen, "heard")}),
              Entry("DIALOG_0#2", {"b"}, {Trigger(Type::Waiting)},
                    {Choice("ask", DialogChoiceEntryType::Lore, {Trigger(Type::GoToBookmark, "DIALOG_0#1")},
                            {Condition(CondType::Seen, {"heard"})})})});
    FakeDialogRunState run;
    DialogModel model(*dialog, std::make_shared<Tools::SeededRandomizer>(1));
    model.Update(10.0f);
    // A reference into the model's own copy of the dialog, valid only as long as the model is.
    DialogChoiceEntry& ask = model.CurrentClonedDefinition().Entries()[1].ChoiceEntries()[0];
    EXPECT_FALSE(ask.AllConditionsAreFullfilled(&run, &model.SeenTriggers));
    // The key is recorded when the first entry is left, not while its text is shown, so the same
    // condition is false before this call and true after it.
    model.AdvanceToNextEntry(false);
    EXPECT_TRUE(ask.AllConditionsAreFullfilled(&run, &model.SeenTriggers));

    // A second model of the same dialog starts with no seen keys, whatever the first one gathered.
    DialogModel again(*dialog, std::make_shared<Tools::SeededRandomizer>(1));
    DialogChoiceEntry& fresh = again.CurrentClonedDefinition().Entries()[1].ChoiceEntries()[0];
    EXPECT_FALSE(fresh.AllConditionsAreFullfilled(&run, &again.SeenTriggers));
}

}  // namespace
}  // namespace Velmora::Dialogs
