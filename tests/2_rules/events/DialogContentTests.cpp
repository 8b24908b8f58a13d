/*
 * Loads the shipped configuration anew for each test and puts its dialogs through the content
 * check, a headless driver that plays one path, and a simulation that walks the paths of a dialog.
 * Two tests install a small built dialog instead, to pin down the messages the check reports.
 * Expected choice texts, outcome ids and entry positions are those of the shipped content, so an
 * edit to a dialog can call for an edit here. The two language tests change state outside the
 * fixture and set it back as their last step.
 */
#include "2_rules/events/DialogContentCheck.h"
#include "2_rules/events/DialogTestSupport.h"

#include "1_foundation/definitions/ConfigurationLoader.h"
#include "1_foundation/definitions/DialogDatabase.h"
#include "1_foundation/definitions/EventDatabase.h"
#include "1_foundation/definitions/EventDefinition.h"
#include "1_foundation/definitions/NameGenerator.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/StoredSettings.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/events/AllPathDialogSimulation.h"
#include "2_rules/events/SimulationGameState.h"
#include "2_rules/exploration/ShopCatalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace Velmora::Dialogs {
namespace {

using namespace TestSupport;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The shipped content, loaded as the game loads it and installed as the configuration in use.
class ShippedDialogs : public ::testing::Test {
protected:
    // The content root has to be in place before the load. Load errors are recorded without
    // stopping, so the test body still runs and shows its own findings, while a null configuration
    // ends the set-up because the game is built on it.
    void SetUp() override {
        Engine::Assets::Reset();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        ShopCatalogue::Registered();  // the pack's shops: these tests use none themselves
        std::vector<std::string> errors;
        std::shared_ptr<Configuration> configuration;
        {
            // The capture lives for this block alone, so what is logged after the load is not held
            // by it.
            LogCapture log;
            configuration = ConfigurationLoader::Load("Configuration", &errors);
        }
        ASSERT_NE(configuration, nullptr);
        EXPECT_THAT(errors, IsEmpty());
        game = std::make_unique<Velmora::TestSupport::ConfiguredGame>(configuration);
    }
    // The game goes first, while the assets and the content root it was loaded from are still set.
    void TearDown() override {
        game.reset();
        Engine::Assets::Reset();
        Engine::ContentPaths::Reset();
    }

    // The lookup is static and so reads the configuration installed by SetUp. It takes a localizer
    // id, which is why the loops below can pass localizer->Id() straight in.
    const DialogDefinition& Dialog(std::string_view _id) {
        const DialogDefinition* dialog = DialogDatabase::GetRealDialog(_id, "test");
        EXPECT_NE(dialog, nullptr) << _id;
        return *dialog;
    }

    std::unique_ptr<Velmora::TestSupport::ConfiguredGame> game;
};

// The two loops check opposite directions: the first finds an event whose dialog is missing, the
// second a dialog that no event is named after. Either one alone would let the other kind of gap
// through.
TEST_F(ShippedDialogs, HoldTogetherAndEveryEventHasOne) {
    EXPECT_THAT(DialogContentCheck::Run(game->Config()), IsEmpty());
    // Every event has its dialog, and every dialog is named after its event.
    for (const auto& event : game->Defs().Events()->Entries()) {
        EXPECT_TRUE(game->Defs().Dialogs()->IdExists(event->DialogLocalizerId())) << event->Id();
    }
    for (const auto& localizer : game->Defs().Dialogs()->Entries()) {
        const Events::EventDefinition* event = game->Defs().Events()->Item(localizer->Id());
        ASSERT_NE(event, nullptr) << localizer->Id();
        // Addresses are compared: asked for French, the event gives the very definition the plain
        // lookup gives. The languages share one dialog, and the texts come from the translation
        // table.
        EXPECT_EQ(event->GetLocalizedDialog(Tools::SupportedLanguages::FR), &Dialog(localizer->Id()));
    }
    const Events::EventDefinition* phalanx = game->Defs().Events()->Item("story-phalanx-start");
    // The two paths are the win and the loss of the dialog's risky choice, traced in
    // RiskyOnlyEventSimulatesWinThenLoss.
    EXPECT_EQ(phalanx->GetSimulation(false, 4).Count(), 2);
    EXPECT_NE(phalanx->InstantiateLocalizedDialogModel(std::make_shared<Tools::SeededRandomizer>(1),
                                                       Tools::SupportedLanguages::EN),
              nullptr);
}

// One entry breaks three rules at once: it has a choice but no Waiting trigger, its own trigger
// names an unknown outcome, and its choice jumps to a bookmark no entry has. ElementsAre also
// fixes the order, with the entry's problems before those of its choice. Replacing just the dialog
// database keeps the shipped outcomes in place for the id lookup.
TEST_F(ShippedDialogs, CheckReportsChoicesWithoutAWait) {
    using Type = DialogTriggerType;
    auto broken = MakeDialog(
        "broken",
        {Entry("DIALOG_0#1", {"pick"}, {Trigger(Type::Outcome, "nothing-such")},
               {Choice("go", DialogChoiceEntryType::Neutral, {Trigger(Type::GoToBookmark, "DIALOG_9#9")})})});
    auto localizer = std::make_shared<DialogLocalizerDefinition>();
    localizer->Init("broken", Tools::TagsList());
    localizer->Entries().push_back(broken);
    game->Defs().SetDatabase(DatabaseType::Dialogs,
                             Velmora::TestSupport::MakeDatabase<DialogDatabase>({localizer}));
    EXPECT_THAT(
        DialogContentCheck::Run(game->Config()),
        ElementsAre("test-dialog.json: broken DIALOG_0#1: offers choices without a Waiting end trigger",
                    "test-dialog.json: broken DIALOG_0#1: no Outcomes definition 'nothing-such'",
                    "test-dialog.json: broken DIALOG_0#1 choice 0: no entry has the bookmark 'DIALOG_9#9'"));
}

TEST_F(ShippedDialogs, CheckReportsAChoiceTheDialogComesBackToThatCannotBeTakenAgain) {
    using Type = DialogTriggerType;
    // The dialog is a circle: DIALOG_0#1 offers "buy", which jumps to DIALOG_0.1#1, whose trigger
    // jumps back to DIALOG_0#1. The type of that choice is the one thing that varies. "leave" goes
    // nowhere, so it is not reported in any of the cases.
    const auto loop = [](DialogChoiceEntryType _type) {
        return MakeDialog("loop",
                          {Entry("DIALOG_0#1", {"buy?"}, {Trigger(Type::Waiting)},
                                 {Choice("buy", _type, {Trigger(Type::GoToBookmark, "DIALOG_0.1#1")}),
                                  Choice("leave", DialogChoiceEntryType::Exit, {}, {}, true)}),
                           Entry("DIALOG_0.1#1", {"sold"}, {Trigger(Type::GoToBookmark, "DIALOG_0#1")})});
    };
    // Neutral has to give exactly one message, for choice 0; Redoable and Lore have to give an
    // empty list for the same circle.
    for (const auto& [type, reported] :
         {std::pair{DialogChoiceEntryType::Neutral, true}, std::pair{DialogChoiceEntryType::Redoable, false},
          std::pair{DialogChoiceEntryType::Lore, false}}) {
        auto localizer = std::make_shared<DialogLocalizerDefinition>();
        localizer->Init("loop", Tools::TagsList());
        localizer->Entries().push_back(loop(type));
        game->Defs().SetDatabase(DatabaseType::Dialogs,
                                 Velmora::TestSupport::MakeDatabase<DialogDatabase>({localizer}));
        const std::vector<std::string> expected = {
            "test-dialog.json: loop DIALOG_0#1 choice 0: the dialog comes back to this choice once it is "
            "taken; only "
            "a Lore, Redoable or Back choice can be taken again"};
        EXPECT_EQ(DialogContentCheck::Run(game->Config()), reported ? expected : std::vector<std::string>{});
    }
}

// Choices 0, 0 and 2 have to read as two purchases and a refusal. The second 0 works only if the
// dialog returns to its offer with the bought choice still open. Two outcomes mean one for each
// purchase and none for leaving.
TEST_F(ShippedDialogs, TheTradingPostSellsFuelAsOftenAsItIsAsked) {
    FakeDialogRunState run;
    LogCapture log;
    HeadlessDialogDriver driver(Dialog("trading-post"), 3, &run);
    driver.scriptedChoices = {0, 0, 2};
    ASSERT_TRUE(driver.Play());
    EXPECT_EQ(driver.choicesTaken, (std::vector<std::string>{"Buy fuel.", "Buy fuel.", "Not today."}));
    EXPECT_EQ(driver.outcomes.size(), 2u);
    EXPECT_THAT(log.asserts, IsEmpty());
}

TEST_F(ShippedDialogs, DriverPlaysTheTradeThroughItsConditionToOneResult) {
    const DialogDefinition& trade = Dialog("story-c1-beacon-again");
    FakeDialogRunState run;
    // Each play is kept as its number of random draws and its choices. Comparing both means that a
    // replay with the same seed fails if it reaches the same choice but spends a different number
    // of draws.
    std::vector<std::pair<int, std::vector<std::string>>> plays;
    for (int i = 0; i < 2; ++i) {
        HeadlessDialogDriver driver(trade, 1234, &run);
        ASSERT_TRUE(driver.Play());
        EXPECT_EQ(driver.choicesTaken, std::vector<std::string>{"Buy fuel."});
        ASSERT_EQ(driver.outcomes.size(), 1u);
        EXPECT_EQ(driver.outcomes[0].outcomeResultContext, Outcomes::OutcomeContext::EventOutcome);
        plays.emplace_back(driver.Randomizer().GenerationCount(), driver.choicesTaken);
    }
    EXPECT_EQ(plays[0], plays[1]);

    // Without the scrap to pay and without the charts, only leaving remains.
    run.canApply = false;
    HeadlessDialogDriver poor(trade, 1234, &run);
    ASSERT_TRUE(poor.Play());
    EXPECT_EQ(poor.choicesTaken, std::vector<std::string>{"Nothing today."});
    EXPECT_TRUE(poor.outcomes.empty());
}

TEST_F(ShippedDialogs, DriverPlaysAConditionedPathToOneResultDrawForDraw) {
    // Hearing about the mines first opens the choice that needs it; the cache is a seeded pick.
    const DialogDefinition& arrival = Dialog("story-c1-arrival");
    FakeDialogRunState run;
    // Choice 0 records "heard-about-mines", which choice 2 then needs, so the order of the script
    // matters. The count of outcomes is checked without stopping the test, hence the guard before
    // the first outcome is read; a play without one returns an empty string.
    const auto play = [&](int _seed) {
        HeadlessDialogDriver driver(arrival, _seed, &run);
        driver.scriptedChoices = {0, 2};
        EXPECT_TRUE(driver.Play());
        EXPECT_EQ(driver.choicesTaken,
                  (std::vector<std::string>{"Tell me about this system.", "Search the old mine shafts."}));
        EXPECT_EQ(driver.Model().SeenTriggers, std::vector<std::string>{"heard-about-mines"});
        EXPECT_EQ(driver.outcomes.size(), 1u);
        // One draw picks the cache, one the amount found in it.
        EXPECT_EQ(driver.Randomizer().GenerationCount(), 2);
        return driver.outcomes.empty() ? std::string() : driver.outcomes[0].Ids.value_or("");
    };
    const std::string result = play(2024);
    // Which of the two caches seed 2024 gives is left open; what counts is that it is one of them
    // and that the same seed gives it again.
    EXPECT_TRUE(result == "treasure-scrap-cache" || result == "treasure-fuel-pod") << result;
    EXPECT_EQ(play(2024), result);
    // Seeds 0 to 19 fill a set, so a size of 2 shows that both caches can turn up and that no
    // third result does.
    std::set<std::string> results;
    for (int seed = 0; seed < 20; ++seed) results.insert(play(seed));
    EXPECT_EQ(results.size(), 2u);

    // Before the lore is heard the mine shafts are closed.
    HeadlessDialogDriver eager(arrival, 1, &run);
    eager.Play(1);
    // This is the choice the script above takes as its second step, at the same index 2. Its
    // condition reads the seen triggers of this driver's own model, so the earlier plays do not
    // open it even though they share the run state.
    DialogChoiceEntry& mines = eager.Model().CurrentClonedDefinition().Entries()[1].ChoiceEntries()[2];
    EXPECT_FALSE(mines.AllConditionsAreFullfilled(&run, &eager.Model().SeenTriggers));
}

TEST_F(ShippedDialogs, DriverPlaysARiskyChoiceIntoAFight) {
    FakeDialogRunState run;
    HeadlessDialogDriver driver(Dialog("story-c1-beacon"), 5, &run);
    // The loss is asked for through this switch instead of being sought through a seed. The fight
    // is then recorded by its trigger data.
    driver.winRisky = false;
    ASSERT_TRUE(driver.Play());
    EXPECT_EQ(driver.choicesTaken,
              std::vector<std::string>{"Board the wreck: raiders may be waiting for whoever does."});
    EXPECT_EQ(driver.fights, std::vector<std::string>{"cosmetic=scrapper"});
}

// In the step text, 0 is the choice and the sign its result: "0+" is choice 0 won, "0-" the same
// choice lost. The won path lists an outcome id, while the lost one ends in a fight and lists the
// marker "##fightOutcome##" instead.
TEST_F(ShippedDialogs, RiskyOnlyEventSimulatesWinThenLoss) {
    const AllPathDialogSimulation simulation =
        AllPathDialogSimulation::RunSimulation(Dialog("story-phalanx-start"), 11);
    ASSERT_EQ(simulation.Count(), 2);
    EXPECT_EQ(simulation[0]->StepsText(), "0+");
    EXPECT_EQ(simulation[1]->StepsText(), "0-");
    EXPECT_EQ(simulation[0]->PathOutcomes(), std::vector<std::string>{"treasure-fuel-pod"});
    EXPECT_EQ(simulation[1]->PathOutcomes(), std::vector<std::string>{"##fightOutcome##"});
}

TEST_F(ShippedDialogs, EveryDialogSimulatesWithinTheLimits) {
    for (const auto& localizer : game->Defs().Dialogs()->Entries()) {
        // A new capture for each dialog keeps the messages of one simulation apart from the next.
        LogCapture log;
        const AllPathDialogSimulation simulation =
            AllPathDialogSimulation::RunSimulation(Dialog(localizer->Id()), 3);
        EXPECT_GE(simulation.Count(), 1) << localizer->Id();
        // The bound is one above the constant, so a simulation that holds a single path more than
        // the maximum still passes.
        EXPECT_LE(simulation.Count(), SimulatedDialogPathSummary::MAXIMUM_PATH_CHECK_BY_EVENT + 1);
        // Other asserts logged by a simulation are let through; just those that begin with its
        // error banner fail the test.
        for (const std::string& message : log.asserts) {
            EXPECT_FALSE(message.starts_with("------------------------------- Error during simulation"))
                << message;
        }
    }
}

TEST_F(ShippedDialogs, FrenchTextsCoverEveryDialogAndShowOnce) {
    Engine::StoredSettings::SetString("SelectedLanguage", "FR");
    Tools::Internationalization::i18n& table = game->Config().EventsI18n();
    // Checked before any lookup, since in another language the questions below would be answered
    // from the wrong table.
    ASSERT_EQ(table.LanguageKey(), "FR");
    for (const auto& localizer : game->Defs().Dialogs()->Entries()) {
        for (const DialogEntry& entry : Dialog(localizer->Id()).Entries()) {
            // Asking for the first main piece is enough: the translation of an entry stands under
            // that piece's path and covers the whole entry. Alternatives and choices have paths of
            // their own and are asked one by one.
            EXPECT_TRUE(table.HasTranslation(entry.MainSubEntries()[0].fullPathId))
                << entry.MainSubEntries()[0].fullPathId;
            for (const DialogSubEntry& alternative : entry.AlternativeSubEntries()) {
                EXPECT_TRUE(table.HasTranslation(alternative.fullPathId)) << alternative.fullPathId;
            }
            for (const DialogChoiceEntry& choice : entry.ChoiceEntries()) {
                EXPECT_TRUE(table.HasTranslation(choice.fullPathId)) << choice.fullPathId;
            }
        }
    }
    // An entry typed in two pieces shows its translation once, its markup split as in English.
    LogCapture log;
    // The model is built while French is selected, so the definition it clones carries the French
    // texts.
    DialogModel model(Dialog("story-c1-beacon"), std::make_shared<Tools::SeededRandomizer>(1));
    EXPECT_EQ(model.CurrentClonedDefinition().Entries()[2].RawText(),
              "Les pillards attendaient. Des pillards ferrailleurs s'allument autour de l'épave\u00a0!");
    EXPECT_EQ(model.CurrentClonedDefinition().Entries()[0].ChoiceEntries()[0].RawText(),
              "Aborder l'épave\u00a0: des pillards attendent peut-être qui s'y risque.");
    EXPECT_THAT(log.asserts, IsEmpty());

    // TearDown does not touch this setting. Left on French, it would reach later tests, which
    // compare English choice texts.
    Engine::StoredSettings::SetString("SelectedLanguage", "EN");
    EXPECT_EQ(game->Config().EventsI18n().LanguageKey(), "EN");
}

// Every speaker of the shipped dialogs gets a name on screen, in every language: a name drawn for
// its faction and gender, or its own "speaker." text. The hero is named by its officer.
TEST_F(ShippedDialogs, EverySpeakerIsNamedInEveryLanguage) {
    std::set<std::string> speakers;
    for (const auto& localizer : game->Defs().Dialogs()->Entries())
        for (const DialogEntry& entry : Dialog(localizer->Id()).Entries()) speakers.insert(entry.Speaker());
    speakers.erase("HERO");
    speakers.erase("HEROAWAY");
    // With no speakers left, the loops below would pass without having checked anything.
    ASSERT_FALSE(speakers.empty());
    for (const char* language : {"EN", "FR"}) {
        SCOPED_TRACE(language);
        Tools::Internationalization::i18n::SetLang(std::string_view(language));
        for (const std::string& speaker : speakers) {
            // A new randomizer for each speaker keeps a result from depending on the names drawn
            // before it.
            Tools::SeededRandomizer randomizer(5);
            const bool drawn =
                Tools::NameGenerator::PickRandomFullNameForNpc(speaker, &randomizer).has_value();
            EXPECT_TRUE(drawn || Tools::Internationalization::i18n::HasT("speaker." + speaker)) << speaker;
        }
    }
    // The loop ends on French, so the language is reset for the tests that follow.
    Tools::Internationalization::i18n::Reset();
}

}  // namespace
}  // namespace Velmora::Dialogs
