/*
 * Checks how language-specific fonts are placed among the authored fallbacks of the four text
 * fonts. Applying a language asks a loader for fonts, disables the listed labels meanwhile, and on
 * completion updates the fallback lists, enables the labels and answers the callers. The loader
 * here finishes only when told to, so the tests can look at the state in between. The font table
 * and the loader pointer are static and are taken down with the fixture.
 */
#include "1_foundation/ui/FontManager.h"

#include "ManualFontLoader.h"
#include "WidgetFixture.h"

#include "1_foundation/engine/FontLibrary.h"
#include "1_foundation/engine/FontTable.h"
#include "1_foundation/tools/i18n.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::UI {
namespace {

using Tools::SupportedLanguages;
using Names = std::vector<std::string>;

class FontManagerTest : public Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        std::vector<std::string> errors;
        // The gaps in this table decide the expectations: Japanese and Chinese have no dialog
        // fonts of their own, and Russian has one dialog font but no bold one. The dialog fonts
        // also start with a shorter fallback list than the main ones.
        auto table = Engine::FontTable::Parse(R"({ "fonts": [
            { "name": "Main", "file": "a.ttf", "fallbacks": [ "Symbols", "Emoji", "Icons" ] },
            { "name": "MainBold", "file": "a.ttf", "fallbacks": [ "Symbols", "Emoji", "Icons" ] },
            { "name": "Dialog", "file": "a.ttf", "fallbacks": [ "Symbols" ] },
            { "name": "DialogBold", "file": "a.ttf", "fallbacks": [ "Symbols" ] },
            { "name": "Symbols", "file": "a.ttf" }, { "name": "Emoji", "file": "a.ttf" },
            { "name": "Icons", "file": "a.ttf" }, { "name": "MainJA", "file": "a.ttf" },
            { "name": "MainBoldJA", "file": "a.ttf" },
            { "name": "MainZH", "file": "a.ttf" }, { "name": "MainBoldZH", "file": "a.ttf" },
            { "name": "MainRU", "file": "a.ttf" },
            { "name": "MainBoldRU", "file": "a.ttf" }, { "name": "DialogRU", "file": "a.ttf" } ] })",
                                              "Fonts.json", errors);
        ASSERT_TRUE(table.has_value());
        Engine::FontLibrary::SetTable(std::move(*table));
        // Set before the manager exists, so that no font request can go to another loader.
        FontManager::SetLoader(&loader);
        auto& object = NewObject("Fonts");
        label = &object.AddComponent<Engine::UIText>();
        // Kept inactive until the label is in the manager's list, because activation is what
        // begins the first application of fallbacks.
        object.SetActive(false);
        manager = &object.AddComponent<FontManager>();
        manager->textComponentsToUpdate.emplace_back(label);
        object.SetActive(true);  // English: ready at once
    }
    void TearDown() override {
        // The manager class holds a raw pointer to a member of this fixture, so it is cleared
        // before that member goes away.
        FontManager::SetLoader(nullptr);
        Engine::FontLibrary::Reset();
        WidgetFixture::TearDown();
    }

    Testing::ManualFontLoader loader;
    FontManager* manager = nullptr;
    Engine::UIText* label = nullptr;
};

TEST_F(FontManagerTest, JapaneseThenRussianKeepOnlyTheLatestLanguageInFrontOfTheAuthoredFonts) {
    EXPECT_TRUE(manager->FirstFontFallbacksHaveBeenApplied());
    int answers = 0;
    manager->ApplyFontFallbacks(SupportedLanguages::JA, [&] { ++answers; });
    // While fonts are loading the label is disabled, so no text shows with missing glyphs, and the
    // caller has no answer yet.
    EXPECT_FALSE(label->Enabled());
    EXPECT_EQ(answers, 0);
    loader.CompleteAll();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(label->Enabled());
    EXPECT_EQ(Engine::FontLibrary::Fallbacks("Main"), (Names{"MainJA", "Symbols", "Emoji", "Icons"}));
    EXPECT_EQ(Engine::FontLibrary::Fallbacks("MainBold"), (Names{"MainBoldJA", "Symbols", "Emoji", "Icons"}));
    // With no Japanese dialog font in the table, the dialog fonts borrow the main ones, regular
    // for regular and bold for bold.
    EXPECT_EQ(Engine::FontLibrary::Fallbacks("Dialog"), (Names{"MainJA", "Symbols"}));
    EXPECT_EQ(Engine::FontLibrary::Fallbacks("DialogBold"), (Names{"MainBoldJA", "Symbols"}));

    manager->ApplyFontFallbacks(SupportedLanguages::RU, {});
    loader.CompleteAll();
    // The Japanese font is gone and not pushed down the list. Each application starts again from
    // the authored fallbacks, so languages do not pile up.
    EXPECT_EQ(Engine::FontLibrary::Fallbacks("Main"), (Names{"MainRU", "Symbols", "Emoji", "Icons"}));
    EXPECT_EQ(Engine::FontLibrary::Fallbacks("MainBold"), (Names{"MainBoldRU", "Symbols", "Emoji", "Icons"}));
    EXPECT_EQ(Engine::FontLibrary::Fallbacks("Dialog"), (Names{"DialogRU", "Symbols"}));
    // The exception in the order: for the bold dialog font the regular Russian one is put behind
    // the authored fallbacks, whereas for the regular dialog font it goes in front.
    EXPECT_EQ(Engine::FontLibrary::Fallbacks("DialogBold"), (Names{"Symbols", "DialogRU"}));

    // A language without fallbacks removes the previous ones and answers within the call.
    for (auto language : {SupportedLanguages::EN, SupportedLanguages::FR, SupportedLanguages::UNKNOWN}) {
        bool answered = false;
        manager->ApplyFontFallbacks(language, [&] { answered = true; });
        EXPECT_TRUE(answered);
        EXPECT_TRUE(label->Enabled());
        EXPECT_EQ(Engine::FontLibrary::Fallbacks("DialogBold"), (Names{"Symbols"}));
        EXPECT_EQ(Engine::FontLibrary::Fallbacks("Main"), (Names{"Symbols", "Emoji", "Icons"}));
    }
}

TEST_F(FontManagerTest, TwoAppliesBeforeCompletionAnswerBothOldestFirst) {
    std::vector<std::string> answers;
    manager->ApplyFontFallbacks(SupportedLanguages::JA, [&] { answers.push_back("JA"); });
    manager->ApplyFontFallbacks(SupportedLanguages::ZH, [&] { answers.push_back("ZH"); });
    // Both requests are outstanding at this point. The earlier caller still gets its answer, and
    // first, but only the Chinese fonts asked for last may end up in the lists.
    loader.CompleteAll();
    EXPECT_EQ(answers, (Names{"JA", "ZH"}));
    EXPECT_EQ(Engine::FontLibrary::Fallbacks("Main"), (Names{"MainZH", "Symbols", "Emoji", "Icons"}));
    EXPECT_EQ(Engine::FontLibrary::Fallbacks("MainBold"), (Names{"MainBoldZH", "Symbols", "Emoji", "Icons"}));
    EXPECT_EQ(Engine::FontLibrary::Fallbacks("Dialog"), (Names{"MainZH", "Symbols"}));
    EXPECT_EQ(Engine::FontLibrary::Fallbacks("DialogBold"), (Names{"MainBoldZH", "Symbols"}));
}

TEST_F(FontManagerTest, ReadinessIsRaisedOnceAtTheFirstCompletion) {
    // The language is changed before the second manager is activated, so that its first
    // application has to load fonts and cannot finish at once as it does in English.
    Tools::Internationalization::i18n::Instance().ChangeLanguage("JA", false);
    auto& object = NewObject("OtherFonts");
    object.SetActive(false);
    auto& late = object.AddComponent<FontManager>();
    int ready = 0;
    // Subscribed while the object is still inactive, so that an event raised during activation
    // could not be missed.
    auto sub = late.FirstFontFallbacksApplied.Subscribe([&] { ++ready; });
    object.SetActive(true);
    EXPECT_FALSE(late.FirstFontFallbacksHaveBeenApplied());
    loader.CompleteAll();
    // This application completes within the call but is the second one, so the readiness count
    // must stay at 1.
    late.ApplyFontFallbacks(SupportedLanguages::EN, {});
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(late.FirstFontFallbacksHaveBeenApplied());
    // The language is shared state too; clearing the choice keeps Japanese from carrying over into
    // later tests.
    Tools::Internationalization::i18n::Instance().ChangeLanguage(std::nullopt, false);
}

TEST_F(FontManagerTest, AFailedLoadInsertsNothing) {
    // Only this font fails. The callback must run all the same, or a caller waiting for the fonts
    // would hang on one bad file.
    loader.failing = "MainJA";
    bool answered = false;
    manager->ApplyFontFallbacks(SupportedLanguages::JA, [&] { answered = true; });
    loader.CompleteAll();
    EXPECT_TRUE(answered);
    // The list is exactly the authored one, with no empty or broken entry where the failed font
    // would have gone.
    EXPECT_EQ(Engine::FontLibrary::Fallbacks("Main"), (Names{"Symbols", "Emoji", "Icons"}));
    EXPECT_EQ(std::count_if(
                  messages.begin(), messages.end(),
                  [](const std::string& m) { return m.find("could not be loaded") != std::string::npos; }),
              2);  // the main and the dialog Japanese font
}

TEST_F(FontManagerTest, OnSwitchALoadedLanguageIsFoundAgainAtOnce) {
    Tools::PlatformOverride::ApplyOverrideText("rp:switch");
    manager->ApplyFontFallbacks(SupportedLanguages::JA, {});
    loader.CompleteAll();
    bool answered = false;
    // The same language is applied again, and this time CompleteAll is not called. The answer
    // within the call and the empty pending list show that the loaded fonts were reused without a
    // new request.
    manager->ApplyFontFallbacks(SupportedLanguages::JA, [&] { answered = true; });
    EXPECT_TRUE(answered);
    EXPECT_TRUE(loader.pending.empty());
}

}  // namespace
}  // namespace Velmora::UI
