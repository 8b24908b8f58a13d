/*
 * Checks the data side of dialogs: end triggers, entries with their texts and choices, the links
 * between them, and lookup by id. Triggers and single entries are built by hand, while MakeDialog
 * supplies finished definitions on which path ids, neighbours and bookmarks can be examined. Each
 * test creates a DialogGame first, and those that provoke messages register the expected texts
 * with a LogCapture before making the call.
 */
#include "2_rules/events/DialogTestSupport.h"

#include "1_foundation/definitions/DialogDatabase.h"
#include "1_foundation/definitions/DialogDefinition.h"

#include <gtest/gtest.h>

namespace Velmora::Dialogs {
namespace {

using namespace TestSupport;
using Type = DialogTriggerType;

// An entry built without end triggers already reports one Waiting trigger, which acts as a
// placeholder. The first Outcome added takes its place, so the count stays at 1.
TEST(DialogDefinition, AddEndTriggerGivesWayToTheFirstOtherTrigger) {
    DialogGame game;
    DialogEntry entry("narrator", "DIALOG_0#1", {});
    EXPECT_EQ(entry.Speaker(), "NARRATOR");
    ASSERT_EQ(entry.EndTriggers().size(), 1u);
    EXPECT_EQ(entry.EndTriggers()[0].TriggerType(), Type::Waiting);
    entry.AddEndTrigger(DialogTrigger(Type::Outcome, "a"));
    ASSERT_EQ(entry.EndTriggers().size(), 1u);
    EXPECT_EQ(entry.EndTriggers()[0].TriggerType(), Type::Outcome);
    entry.AddEndTrigger(DialogTrigger(Type::Waiting, ""));
    EXPECT_EQ(entry.EndTriggers().size(), 2u);
}

TEST(DialogDefinition, WaitingAnswersByTriggerList) {
    DialogGame game;
    struct Case {
        std::vector<DialogTrigger> triggers;
        bool waits;
    };
    // Seen or Outcome alone makes the entry wait, but a None beside Seen cancels the wait, so the
    // answer depends on the whole list and not on its first trigger. A default-constructed entry
    // with nothing added does not wait either.
    const std::vector<Case> cases = {
        {{DialogTrigger(Type::Seen, "k")}, true},
        {{DialogTrigger(Type::Seen, "k"), DialogTrigger(Type::None, "")}, false},
        {{DialogTrigger(Type::WinFail, "a|b")}, false},
        {{DialogTrigger(Type::Outcome, "a")}, true},
        {{}, false},
    };
    for (const Case& c : cases) {
        DialogEntry entry;
        for (const DialogTrigger& trigger : c.triggers) entry.AddEndTrigger(trigger);
        EXPECT_EQ(entry.ShouldWaitForTrigger(), c.waits)
            << (c.triggers.empty() ? "none" : c.triggers[0].ToString());
    }
}

TEST(DialogDefinition, TriggerDataAndPhases) {
    DialogGame game;
    LogCapture log;
    log.Expect("Event data for WinFail trigger should match");
    const DialogTrigger winFail(Type::WinFail, "win|fail");
    EXPECT_EQ(winFail.GetWinFailBookmark(true), "win");
    EXPECT_EQ(winFail.GetWinFailBookmark(false), "fail");
    // Without a bar there is no second part, so the lookup yields nullopt plus an assert, and
    // callers must handle an absent bookmark.
    const DialogTrigger broken(Type::WinFail, "only");
    EXPECT_EQ(broken.GetWinFailBookmark(false), std::nullopt);
    EXPECT_EQ(log.asserts.back(), "Event data for WinFail trigger should match winBookmark|failBookmark");
    EXPECT_EQ(DialogTrigger(Type::Fight, "a/b").GetFightData(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(DialogTrigger(Type::Outcome, "").GetOutcomeIds().empty());

    // The phase is read from the word before the colon, and spaces around that word do not matter.
    EXPECT_TRUE(DialogTrigger(Type::Custom, " preAttitudeBlocking : angry")
                    .NeedsProcessingForPhase(DialogTriggerProcessingPhase::Pre));
    EXPECT_TRUE(DialogTrigger(Type::Custom, "postAttitude:angry")
                    .NeedsProcessingForPhase(DialogTriggerProcessingPhase::Post));
    EXPECT_FALSE(
        DialogTrigger(Type::Waiting, "").NeedsProcessingForPhase(DialogTriggerProcessingPhase::Post));
    EXPECT_FALSE(DialogTrigger(Type::Waiting, "").NeedsProcessingForPhase(DialogTriggerProcessingPhase::Pre));
}

// Path ids join the dialog id, the bookmark and the kind of child with dots. Choices also get
// their index, which keeps two choices of one entry apart; the sub-entry id checked here carries
// no number.
TEST(DialogDefinition, LinkingGivesPathIdsAndNeighbours) {
    DialogGame game;
    const auto dialog = MakeDialog(
        "d", {Entry("DIALOG_0#1", {"One", "Two."}, {Trigger(Type::Waiting)},
                    {Choice("x", DialogChoiceEntryType::Neutral, {Trigger(Type::GoToBookmark, "b")}),
                     Choice("y", DialogChoiceEntryType::Neutral, {Trigger(Type::GoToBookmark, "b")})}),
              Entry("b", {"End."}, {Trigger(Type::Waiting)})});
    const DialogEntry& first = dialog->Entries()[0];
    EXPECT_EQ(first.nextEntry, &dialog->Entries()[1]);
    EXPECT_EQ(dialog->Entries()[1].nextEntry, nullptr);
    EXPECT_EQ(first.SubEntries()[0].fullPathId, "d.DIALOG_0#1.sub-entry");
    EXPECT_EQ(first.SubEntries()[0].nextSubEntry, &first.SubEntries()[1]);
    EXPECT_EQ(first.SubEntries()[1].siblingIndex, 1);
    EXPECT_EQ(first.ChoiceEntries()[0].fullPathId, "d.DIALOG_0#1.dialogchoice-entry.0");
    EXPECT_EQ(first.ChoiceEntries()[1].fullPathId, "d.DIALOG_0#1.dialogchoice-entry.1");

    // A copy is linked to itself, not to the dialog it was made from.
    const DialogDefinition copy = *dialog;
    // The links are addresses inside the owner's entries. Copying the pointers unchanged would
    // leave the copy pointing into dialog, and dangling once dialog is destroyed, so a copy has to
    // be linked again.
    EXPECT_EQ(copy.Entries()[0].nextEntry, &copy.Entries()[1]);
    EXPECT_EQ(copy.Entries()[0].ChoiceEntries()[1].parentEntry, &copy.Entries()[0]);
    EXPECT_EQ(copy.Entries()[0].parentDefinition, &copy);
    // Choice texts count too: One, Two, x, y and End make 5, where the entry texts alone would
    // give 3.
    EXPECT_EQ(dialog->TotalENCountWord(), 5);
}

TEST(DialogDefinition, ShownEntryUsesItsAlternativeTextWhenItHasOne) {
    DialogGame game;
    DialogEntry entry;
    entry.SetSubEntries({DialogSubEntry("first", &entry)}, {});
    entry.SetEntryHasBeenShown(true);
    EXPECT_EQ(entry.RawText(), "first");
    // The shown flag set earlier survives this second call, so the presence of alternatives is the
    // only difference between the two checks.
    entry.SetSubEntries({DialogSubEntry("first", &entry)}, {DialogSubEntry("again", &entry)});
    EXPECT_EQ(entry.RawText(), "again");
}

TEST(DialogDefinition, MarkupSplitsIntoColouredPieces) {
    DialogGame game;
    struct Case {
        std::vector<std::string> texts;
        std::vector<std::string> pieces;
        std::vector<bool> coloured;
    };
    // Both hl and nhl colour their text. A b tag is removed without colouring, and a pair whose
    // names differ stays in the text as written. In the last case three texts become four pieces,
    // because the third is cut in two.
    const std::vector<Case> cases = {
        {{"Take <hl>the fuel</hl> and run"}, {"Take ", "the fuel", " and run"}, {false, true, false}},
        {{"<hl>A</hl><nhl>B</nhl>"}, {"A", "B"}, {true, true}},
        {{"<b>x</b>"}, {"x"}, {false}},
        {{"<hl>x</nhl>"}, {"<hl>x</nhl>"}, {false}},
        {{"plain ", "<hl>a</hl>", "tail <nhl>b</nhl>"},
         {"plain ", "a", "tail ", "b"},
         {false, true, false, true}},
    };
    LogCapture log;
    log.Expect("Missing asset \"LanguagePacksEvents/EN_TranslationPack\"");
    log.Expect("Unable to find translation pack EN in LanguagePacksEvents/");
    log.Expect("No translation pack found at \"LanguagePacksEvents/\" path");
    log.Expect("tags found in dialogs should exists within tagColors");
    for (const Case& c : cases) {
        DialogEntry entry;
        std::vector<DialogSubEntry> subEntries;
        for (const std::string& text : c.texts) subEntries.emplace_back(text, &entry);
        entry.SetSubEntries(std::move(subEntries), {});
        entry.PrepareForRuntime();
        ASSERT_EQ(entry.SubEntryCount(), static_cast<int>(c.pieces.size())) << c.texts[0];
        for (std::size_t i = 0; i < c.pieces.size(); ++i) {
            const DialogSubEntry& piece = entry.SubEntries()[i];
            EXPECT_EQ(piece.RawText(), c.pieces[i]);
            EXPECT_EQ(piece.Colorized(), c.coloured[i]) << c.pieces[i];
            // Indexes and next links run across the whole entry after the split: in the last case
            // "b" has index 3 and a null next link.
            EXPECT_EQ(piece.siblingIndex, static_cast<int>(i));
            EXPECT_EQ(piece.nextSubEntry, i + 1 < c.pieces.size() ? &entry.SubEntries()[i + 1] : nullptr);
        }
    }
    // The whole list is searched because cases after the b tag, the third of five, may add
    // messages of their own.
    EXPECT_NE(std::find(log.asserts.begin(), log.asserts.end(),
                        "tags found in dialogs should exists within tagColors values, <b> didn't"),
              log.asserts.end());
}

TEST(DialogDefinition, FormattedTextWrapsItalicThenColour) {
    DialogGame game;
    DialogSubEntry subEntry("hi", nullptr);
    // The green value 0.5 becomes 80 in hexadecimal: 0.5 times 255 is 127.5, rounded up to 128.
    // Alpha is not written out.
    subEntry.SetStyle(true, Engine::Color{1.0f, 0.5f, 0.0f, 1.0f});
    EXPECT_EQ(subEntry.FormattedText(), "<color=#FF8000><i>hi</i></color>");
}

TEST(DialogDefinition, DepthPathsAndBookmarks) {
    DialogGame game;
    const auto dialog =
        MakeDialog("d", {Entry("DIALOG_0#1", {"a"}, {}), Entry("DIALOG_0.1#1", {"b"}, {}),
                         Entry("DIALOG_0.1.2#3", {"c"}, {}), Entry("DIALOG_0.2#1", {"d"}, {})});
    const auto& entries = dialog->Entries();
    EXPECT_EQ(entries[2].GetDepthPath(), "0.1.2");
    // The relation follows the depth path: 0.2 lies under 0, and 0.1.2 under 0.1. Sharing the
    // parent 0 is not enough, so 0.2 is unrelated to 0.1.
    EXPECT_TRUE(entries[3].IsChildOrSiblingOf(entries[0]));
    EXPECT_TRUE(entries[2].IsChildOrSiblingOf(entries[1]));
    EXPECT_FALSE(entries[3].IsChildOrSiblingOf(entries[1]));
    EXPECT_EQ(dialog->GetBookmarkedEntry("DIALOG_0.2#1"), &dialog->Entries()[3]);
    LogCapture log;
    log.Expect("Bookmark 'nope' unfound in d/test-dialog.json");
    log.Expect("Index must be positive or zero and strictly inferior to the");
    EXPECT_EQ(dialog->AtBookmark("nope"), nullptr);
    // Read before At(4), which reports a message of its own: four entries allow indexes 0 to 3.
    EXPECT_EQ(log.asserts.back(), "Bookmark 'nope' unfound in d/test-dialog.json");
    EXPECT_EQ(dialog->At(4), nullptr);
}

TEST(DialogDefinition, RealDialogPrefersEnglishThenFallsBackToTheFirst) {
    DialogGame game;
    auto make = [](std::string _id, int _locale) {
        auto dialog = std::make_shared<DialogDefinition>();
        dialog->Init(std::move(_id), Tools::TagsList(), {}, static_cast<Tools::SupportedLanguages>(_locale),
                     "", false);
        return dialog;
    };
    auto mixed = std::make_shared<DialogLocalizerDefinition>();
    mixed->Init("mixed", Tools::TagsList());
    // French stands first, so a lookup that merely took the first entry would return mixed-fr and
    // fail the check.
    mixed->Entries() = {make("mixed-fr", 2), make("mixed-en", 1)};
    auto french = std::make_shared<DialogLocalizerDefinition>();
    french->Init("french", Tools::TagsList());
    french->Entries() = {make("french-fr", 2), make("french-de", 3)};
    game.Defs().SetDatabase(DatabaseType::Dialogs,
                            Velmora::TestSupport::MakeDatabase<DialogDatabase>({mixed, french}));

    LogCapture log;
    log.Expect("localizer not found for id missing");
    EXPECT_EQ(DialogDatabase::GetRealDialog("mixed")->Id(), "mixed-en");
    EXPECT_EQ(DialogDatabase::GetRealDialog("french")->Id(), "french-fr");
    // The fallback is reported among the other messages, not as an assert. The entry it calls
    // random is the first in the list.
    EXPECT_EQ(log.others.back(),
              "expected localized dialog with lang EN was not found in localizer : french , switching to "
              "random entry french-fr");
    EXPECT_EQ(DialogDatabase::GetRealDialog("missing"), nullptr);
    EXPECT_EQ(log.asserts.back(), "localizer not found for id missing");
    EXPECT_EQ(mixed->GetDialogForLang(Tools::SupportedLanguages::FR)->Id(), "mixed-fr");
}

TEST(DialogDefinition, DialogsReadFromContentJsonAndWriteBack) {
    DialogGame game;
    const auto dialog =
        MakeDialog("d",
                   {Entry("DIALOG_0#1", {"Hello."}, {Trigger(Type::Waiting)},
                          {Choice("Go", DialogChoiceEntryType::Risky, {Trigger(Type::WinFail, "w|f")},
                                  {Condition(DialogChoiceConditionType::Skill, {"Hack"})})})},
                   {"test"});
    const DialogChoiceEntry& choice = dialog->Entries()[0].ChoiceEntries()[0];
    // A choice authored as Risky reads back as Positive with a separate risky flag, so code that
    // compares Type with Risky would miss it.
    EXPECT_TRUE(choice.Risky());
    EXPECT_EQ(choice.Type(), DialogChoiceEntryType::Positive);
    EXPECT_EQ(choice.Conditions()[0].ToString(), "Skill|Hack");
    EXPECT_TRUE(dialog->HasTestTag());
    // The two written forms are compared, not the objects. A value dropped while reading would be
    // absent from the second form, or back at its default, and the comparison would fail.
    const Engine::Json written = Engine::JsonRecord::ToJson(*dialog);
    const auto again = DialogFromJson(written.dump());
    EXPECT_EQ(Engine::JsonRecord::ToJson(*again), written);
}

}  // namespace
}  // namespace Velmora::Dialogs
