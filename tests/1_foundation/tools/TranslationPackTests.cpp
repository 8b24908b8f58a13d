/*
 * Checks a pack of translations that can be looked up by id and group, and the entries it holds.
 * An id may end in suffixes such as "~mobile~consoles", which list the text under the base id in
 * those groups instead of the default one. The pack watches its live entries, so changing an
 * entry's id or text updates what the lookups return. Other tests store a pack as JSON, reload it,
 * copy missing keys from another pack, and check how entries stamp and compare themselves.
 */
#include <gtest/gtest.h>

#include "1_foundation/tools/TranslationPack.h"

#include "1_foundation/engine/DateTime.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::Tools::Internationalization {
namespace {

class TranslationPackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is frozen so that change stamps can be compared exactly, both as ticks and as
        // text.
        Engine::DateTime::SetNowOverride(Engine::DateTime::FromParts({2024, 5, 1, 10, 20, 30, 1234567}));
    }
    void TearDown() override { Engine::DateTime::Reset(); }
    static std::shared_ptr<Translation> Make(std::string id, std::optional<std::string> text) {
        return std::make_shared<Translation>(std::move(id), std::move(text));
    }
};

// The base id is what stands before the first tilde that is followed by a letter. In "a~1~x" the
// "~1" does not qualify, so the search moves on to "~x" and the base stays "a~1". When no group is
// found the result is nullopt, not an empty list, and the base is the whole id.
TEST_F(TranslationPackTest, GroupSuffixesSplitAtTheFirstLetterRun) {
    struct Case {
        std::string_view id;
        std::string_view base;
        std::optional<std::vector<std::string>> groups;
    };
    const Case cases[] = {
        {"velx.ui.quit", "velx.ui.quit", std::nullopt},
        {"velx.ui.quit~mobile~Consoles", "velx.ui.quit", std::vector<std::string>{"mobile", "Consoles"}},
        {"a~ps4", "a", std::vector<std::string>{"ps"}},      // a digit ends the name
        {"a~b.rest~c", "a", std::vector<std::string>{"b"}},  // what follows the run is ignored
        {"a~1~x", "a~1", std::vector<std::string>{"x"}},     // "~1" names no group
        {"a~", "a~", std::nullopt},
        {"~mobile", "", std::vector<std::string>{"mobile"}},
    };
    for (const Case& c : cases) {
        std::string base;
        EXPECT_EQ(TranslationPack::ExtractGroups(c.id, base), c.groups) << c.id;
        EXPECT_EQ(base, c.base) << c.id;
    }
}

TEST_F(TranslationPackTest, EntriesAreIndexedInTheirGroupsAndRaw) {
    TranslationPack pack;
    EXPECT_TRUE(pack.AddTranslation(Make("quit", "Quit")));
    EXPECT_TRUE(pack.AddTranslation(Make("quit~mobile~consoles", "Close")));
    EXPECT_FALSE(pack.AddTranslation(Make("quit", "Quit")));  // equal entry already live
    EXPECT_TRUE(pack.AddTranslation(Make("quit", "Leave")));  // same id, other text: replaces in the index

    // The empty group name means the default group. Ids and group names are looked up without
    // regard to case.
    EXPECT_EQ(pack.Translate("QUIT", ""), "Leave");
    EXPECT_EQ(pack.Translate("quit", "Mobile"), "Close");
    EXPECT_EQ(pack.Translate("quit", "consoles"), "Close");
    EXPECT_EQ(pack.Translate("quit~mobile~consoles", ""),
              std::nullopt);  // a variant is not in the default group
    // The "RAW" group is keyed by the full id with its suffixes, so a variant can be reached
    // exactly as it was written.
    EXPECT_EQ(pack.Translate("quit~mobile~consoles", "RAW"), "Close");
    EXPECT_EQ(pack.Translate("quit", "web"), std::nullopt);
    ASSERT_NE(pack.TryGetRawTranslation("QUIT~MOBILE~CONSOLES"), nullptr);
    // A raw lookup needs every suffix; part of the list finds nothing.
    EXPECT_EQ(pack.TryGetRawTranslation("quit~mobile"), nullptr);
    EXPECT_EQ(pack.GetAllIds(), (std::set<std::string>{"quit", "quit~mobile~consoles"}));
}

TEST_F(TranslationPackTest, EditsOfTheLiveEntriesKeepTheIndexInStep) {
    TranslationPack pack;
    const auto entry = Make("hint~mobile", "Tap");
    pack.AddTranslation(entry);
    pack.AddTranslation(Make("other", "Other"));

    // The pack holds this same entry, so changing its id must drop the old group listing and the
    // old raw key as well as add the new ones.
    entry->SetId("hint~consoles");
    EXPECT_EQ(pack.Translate("hint", "mobile"), std::nullopt);
    EXPECT_EQ(pack.Translate("hint", "consoles"), "Tap");
    EXPECT_EQ(pack.TryGetRawTranslation("hint~mobile"), nullptr);
    // Setting a text trims the white space around it, line breaks included, before the index takes
    // it.
    entry->SetText("  Press  \n");
    EXPECT_EQ(pack.Translate("hint", "consoles"), "Press");

    EXPECT_TRUE(pack.Translations().Remove(entry));
    EXPECT_FALSE(pack.Exists("hint~consoles"));
    EXPECT_EQ(pack.TryGetRawTranslation("hint~consoles"), nullptr);
    entry->SetText("gone");  // no longer watched
    EXPECT_FALSE(pack.Exists("hint~consoles"));

    // Clearing has to empty the index too, not only the collection of live entries.
    pack.Translations().Clear();
    EXPECT_FALSE(pack.Exists("other"));
    EXPECT_EQ(pack.TryGetRawTranslation("other"), nullptr);
}

TEST_F(TranslationPackTest, StoredFormRoundTripsAndMissingKeysAreCopied) {
    TranslationPack master;
    master.AddTranslation(Make("ok", "OK"));
    master.AddTranslation(Make("quit~mobile", "Close"));
    // A missing text is stored as null. After loading, the id still exists but translates to
    // nullopt, which keeps an untranslated key apart from an unknown one.
    master.AddTranslation(Make("cancel", std::nullopt));

    const Engine::Json stored = master.ToJson();
    EXPECT_EQ(stored.at("masterLanguageKey"), "EN");
    EXPECT_TRUE(stored.at("serializedTranslations")[2].at("translationText").is_null());
    const auto copy = TranslationPack::FromJson(stored, "copy");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetAllIds(), master.GetAllIds());
    EXPECT_EQ(copy->Translate("quit", "mobile"), "Close");
    EXPECT_EQ(copy->Translate("cancel", ""), std::nullopt);
    EXPECT_TRUE(copy->Exists("cancel"));

    // Loading again rebuilds the live set: edits to the old entries no longer reach the index.
    const auto before = copy->TryGetRawTranslation("ok");
    // Without a fresh set of entries, the edit made to the old one below would change what
    // Translate returns.
    copy->AfterLoad();
    before->SetText("changed");
    EXPECT_EQ(copy->Translate("ok", ""), "OK");

    Engine::Json frenchJson = Engine::Json::object();
    frenchJson["languageKey"] = "FR";
    const auto french = TranslationPack::FromJson(frenchJson, "fr");
    french->AddTranslation(Make("ok", "D'accord"));
    // Only ids that are absent get added, and without a text, so the French "ok" keeps its own
    // translation. A null pack is ignored.
    french->CopyKeyFromPack(&master);
    french->CopyKeyFromPack(nullptr);
    EXPECT_EQ(french->GetAllIds(), (std::set<std::string>{"ok", "quit~mobile", "cancel"}));
    EXPECT_EQ(french->Translate("ok", ""), "D'accord");
    const auto added = french->TryGetRawTranslation("quit~mobile");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Text(), std::nullopt);
    // A copied key carries the time of copying, whereas an entry made with the constructor starts
    // at zero ticks.
    EXPECT_EQ(added->HumanlyReadableDate(), "2024-05-01T10:20:30");
}

TEST_F(TranslationPackTest, EntriesStampTheirChangesAndCompareByValue) {
    Translation fresh("id", "  padded  ");
    EXPECT_EQ(fresh.Text(), "  padded  ");  // the constructor keeps the text as given
    EXPECT_EQ(fresh.LastModificationTicks(), 0);
    EXPECT_EQ(fresh.HumanlyReadableDate(), "0001-01-01T00:00:00");

    int updates = 0;
    const auto subscription = fresh.OnUpdated().Subscribe([&](Translation&) { ++updates; });
    // The new text is compared before trimming. If it were trimmed first, "padded" would differ
    // from the stored text and count as a change.
    fresh.SetText("  padded  ");  // unchanged: no stamp
    fresh.SetId("id");
    EXPECT_EQ(updates, 0);
    // Trimming also covers white space outside ASCII: the no-break space in front and the
    // ideographic space behind.
    fresh.SetText("\u00A0new text\u3000 ");
    EXPECT_EQ(fresh.Text(), "new text");
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(fresh.LastModificationTicks(), Engine::DateTime::UtcNow().UtcTicks());
    EXPECT_EQ(fresh.HumanlyReadableDate(), "2024-05-01T10:20:30");

    // Equality is by value; two entries that only share a hash would not be equal.
    Translation copy(fresh);
    EXPECT_EQ(copy, fresh);
    copy.SetText("other");
    EXPECT_NE(copy, fresh);
    EXPECT_EQ(updates, 1);  // the copy has its own listeners
    // A missing text and an empty text are different values.
    EXPECT_NE(Translation("a", std::nullopt), Translation("a", ""));
}

}  // namespace
}  // namespace Velmora::Tools::Internationalization
