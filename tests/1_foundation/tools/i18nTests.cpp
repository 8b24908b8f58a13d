#include <gtest/gtest.h>

#include "1_foundation/engine/FilesTestSupport.h"
#include "1_foundation/tools/FallbackMatch.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/PlatformOverrideFallbacks.h"
#include "1_foundation/tools/i18n.h"

#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::Tools::Internationalization {
namespace {

using Engine::Testing::LogCapture;

Engine::Json Entry(std::string_view id, std::optional<std::string_view> text) {
    Engine::Json entry = Engine::Json::object();
    entry["translationId"] = id;
    entry["translationText"] = text ? Engine::Json(*text) : Engine::Json(nullptr);
    entry["lastModificationTicks"] = 0;
    entry["humanlyReadableDate"] = "0001-01-01T00:00:00";
    return entry;
}

std::shared_ptr<TranslationPack> MakePack(
    std::initializer_list<std::pair<std::string_view, std::optional<std::string_view>>> entries,
    std::string_view languageKey = "EN") {
    Engine::Json json = Engine::Json::object();
    json["languageKey"] = languageKey;
    json["serializedTranslations"] = Engine::Json::array();
    for (const auto& [id, text] : entries) json["serializedTranslations"].push_back(Entry(id, text));
    auto pack = TranslationPack::FromJson(json, "test pack");
    pack->SetPackPath("LanguagePacks/");
    return pack;
}

// Platform and fallback state back to the build's own, the language packs from the game's content.
class I18nTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }
    static void ResetAll() {
        i18n::Reset();
        PlatformOverride::Reset();
        PlatformOverrideFallbacks::Replace(PlatformOverrideFallbacks{});
        Engine::Assets::Reset();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    }
};

// tvOS belongs to no group; the table lends it the iOS variants. PS4 borrows the mobile ones.
PlatformOverrideFallbacks Fallbacks() {
    PlatformOverrideFallbacks table;
    table.fallbackMatches.push_back(
        {PlatformIdentifier::ForPlatform(
             {RuntimePlatform::tvOS, false, RuntimePlatformSubCategory::Undefined}),
         PlatformIdentifier::ForPlatform(
             {RuntimePlatform::IOS, false, RuntimePlatformSubCategory::Undefined})});
    table.fallbackMatches.push_back({PlatformIdentifier::ForPlatform({RuntimePlatform::PS4, false,
                                                                      RuntimePlatformSubCategory::Undefined}),
                                     PlatformIdentifier::ForGroup(PlatformGroup::Mobile)});
    return table;
}

TEST_F(I18nTest, LookupTable) {
    const auto pack = MakePack({
        {"greet", "Hello"},
        {"greet~mobile", "Hi from a phone"},
        {"greet~android", "Hi from Android"},
        {"menu.quit", "Quit"},
        {"menu.quit~beta~gamma", "Quit (beta)"},
        {"menu.back~gamma", "Back (gamma)"},
        {"menu.back", "Back"},
        {"tv.hint~ios", "Swipe the remote"},
        {"tv.hint", "Use the pointer"},
        {"Mixed.Case.Key", "found"},
        {"no.text", std::nullopt},
        {"no.text~mobile", std::nullopt},
        {"fuel.$none", "No fuel"},
        {"fuel.$one", "{{COUNT}} unit"},
        {"fuel.$plural", "{{COUNT}} units"},
        {"hello", "Hi {{Name}}, {{rank}} {{missing}} {{count}}"},
        {"braces", "{{{name}}} {{}} {{a{b}}"},
    });
    PlatformOverrideFallbacks::Replace(Fallbacks());

    struct Case {
        std::string_view platform;  // override text
        std::string_view key;
        std::string_view amountName;
        int amount;
        std::vector<std::string_view> vars;
        bool exact;
        std::string_view expected;
    };
    const std::vector<Case> cases = {
        // Platform variants of a plain key: the platform beats its group, the group beats the key.
        {"none", "greet", {}, 0, {}, false, "Hello"},
        {"rp:ios", "greet", {}, 0, {}, false, "Hi from a phone"},
        {"rp:android", "greet", {}, 0, {}, false, "Hi from Android"},
        {"rp:android", "greet", {}, 0, {}, true, "Hello"},
        {"pg:mobile", "greet", {}, 0, {}, false, "Hi from a phone"},
        // Fallbacks: tvOS borrows iOS's variant, PS4 the mobile group's; one step only.
        {"rp:tvos", "tv.hint", {}, 0, {}, false, "Swipe the remote"},
        {"rp:ps4", "greet", {}, 0, {}, false, "Hi from a phone"},
        {"rp:ps4", "tv.hint", {}, 0, {}, false, "Use the pointer"},
        // Group suffixes in the key: tried in written order, no platform variant, then the whole key.
        {"none", "menu.quit~beta", {}, 0, {}, false, "Quit (beta)"},
        {"none", "menu.back~beta~gamma", {}, 0, {}, false, "Back (gamma)"},
        {"none", "menu.back~delta", {}, 0, {}, false, "MT:menu.back~delta"},
        {"rp:android", "greet~beta", {}, 0, {}, false, "MT:greet~beta"},
        {"none", "greet~mobile", {}, 0, {}, false, "Hi from a phone"},
        {"none", "GREET~MOBILE", {}, 0, {}, false, "Hi from a phone"},
        // Group names ignore case too.
        {"none", "tv.hint~IOS", {}, 0, {}, false, "Swipe the remote"},
        // Case never matters for keys.
        {"none", "mixed.case.key", {}, 0, {}, false, "found"},
        // An entry without text is absent, at every step.
        {"rp:ios", "no.text", {}, 0, {}, false, "MT:no.text"},
        // Plurals: the amount picks the form and prints where the amount name is, same case only.
        {"none", "fuel", "COUNT", 0, {}, false, "No fuel"},
        {"none", "fuel", "COUNT", 1, {}, false, "1 unit"},
        {"none", "fuel", "COUNT", 2, {}, false, "2 units"},
        {"none", "fuel", "COUNT", -3, {}, false, "No fuel"},
        {"none", "hello", "COUNT", -3, {"NAME", "Ada", "rank", "Admiral"}, false, "MT:hello"},
        {"none", "fuel.$plural", "", 0, {}, false, "{{COUNT}} units"},
        // Variables: pair names ignore case, unknown names stay, the amount name does not.
        {"none",
         "hello",
         {},
         0,
         {"NAME", "Ada", "rank", "Admiral", "count", "7"},
         false,
         "Hi Ada, Admiral {{missing}} 7"},
        {"none",
         "hello",
         {},
         0,
         {"name", "Ada", "name", "Bo", "rank"},
         false,
         "Hi Ada, {{rank}} {{missing}} {{count}}"},
        {"none", "braces", {}, 0, {"name", "x", "a", "y"}, false, "{x} {{}} {{a{b}}"},
        // A missing key comes back as written, without plural suffix, nothing filled.
        {"none", "gone.{{name}}", "COUNT", 2, {"other", "x"}, false, "MT:gone.{{name}}"},
        {"none", "", {}, 0, {}, false, "MT:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " / " + std::string(c.key));
        PlatformOverride::ApplyOverrideText(c.platform);
        LogCapture log;
        log.Allow("Unable to find key: 'menu.back~delta' from language 'EN' in");
        log.Allow("Unable to find key: 'greet~beta' from language 'EN' in pack");
        log.Allow("Unable to find key: 'no.text' from language 'EN' in pack");
        log.Allow("Unable to find key: 'hello' from language 'EN' in pack");
        log.Allow("_transVars must have an even count");
        log.Allow("Unable to find key: 'gone.{{name}}' from language 'EN' in");
        log.Allow("Unable to find key: '' from language 'EN' in pack");
        EXPECT_EQ(i18n::Translate(pack.get(), c.exact, c.key, c.amountName, c.amount, c.vars), c.expected);
        EXPECT_EQ(log.Contains("Unable to find key: '" + std::string(c.key) +
                               "' from language 'EN' in pack "
                               "'LanguagePacks/'"),
                  c.expected.starts_with("MT:"));
    }
}

TEST_F(I18nTest, ExistenceFallsBackToTheBaseKeyWhereLookupDoesNot) {
    const auto pack =
        MakePack({{"menu.back", "Back"}, {"menu.quit~beta", "Quit"}, {"no.text", std::nullopt}});
    struct Case {
        std::string_view key;
        bool exists;
        bool translates;
    };
    const Case cases[] = {
        {"menu.back~alpha~beta", true, false},  // no group holds it, the base key does
        {"menu.quit~beta", true, true},
        {"menu.quit", false, false},
        {"MENU.BACK", true, true},
        {"no.text", true, false},  // known, but nothing to show
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(pack->Exists(c.key), c.exists);
        EXPECT_EQ(i18n::TryTranslate(pack.get(), c.key).has_value(), c.translates);
    }
}

TEST_F(I18nTest, OddPairsAreReportedAndTheLookupGoesOn) {
    LogCapture log;
    log.Expect("_transVars must have an even count");
    const std::string_view vars[] = {"a", "1", "b"};
    EXPECT_EQ(i18n::ReplaceVariables("{{a}}{{b}}", {}, 0, vars), "1{{b}}");
    EXPECT_TRUE(log.Contains("_transVars must have an even count"));
    // Neither pairs nor amount: the text comes back as it is, braces and all.
    EXPECT_EQ(i18n::ReplaceVariables("{{a}}", {}, 0, {}), "{{a}}");
    EXPECT_EQ(i18n::GetAllReplacementsVarFromString("{{a}} {{b}} {{a}} {{}} {{{c}}"),
              (std::vector<std::string>{"a", "b", "a", "c"}));
}

// Russian counts in three forms: one for 1, 21, 101 (not 11), few for 2-4, 22-24 (not 12-14),
// the plural for the rest. A text not written in its few form reads as the plural; the other
// languages keep one form for 1 and the plural above.
TEST_F(I18nTest, RussianCountsPickOneFewOrManyAndTheOthersOneOrMany) {
    const auto russian = MakePack({{"ship.$none", "нет"},
                                   {"ship.$one", "{{N}} корабль"},
                                   {"ship.$few", "{{N}} корабля"},
                                   {"ship.$plural", "{{N}} кораблей"},
                                   {"turn.$one", "ход"},
                                   {"turn.$plural", "ходов"}},
                                  "RU");
    const auto english = MakePack({{"ship.$one", "one"}, {"ship.$few", "few"}, {"ship.$plural", "many"}});
    struct Case {
        int count;
        std::string_view ship;
        std::string_view turn;
        std::string_view english;
    };
    const Case cases[] = {
        {0, "нет", "MT:turn", "MT:ship"},        {1, "1 корабль", "ход", "one"},
        {2, "2 корабля", "ходов", "many"},       {4, "4 корабля", "ходов", "many"},
        {5, "5 кораблей", "ходов", "many"},      {11, "11 кораблей", "ходов", "many"},
        {12, "12 кораблей", "ходов", "many"},    {14, "14 кораблей", "ходов", "many"},
        {21, "21 корабль", "ход", "many"},       {22, "22 корабля", "ходов", "many"},
        {111, "111 кораблей", "ходов", "many"},  {112, "112 кораблей", "ходов", "many"},
        {1004, "1004 корабля", "ходов", "many"},
    };
    LogCapture log;
    log.Allow("Unable to find key: 'turn' from language 'RU'");
    log.Allow("Unable to find key: 'ship' from language 'EN'");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(i18n::Translate(russian.get(), "ship", "N", c.count), c.ship);
        EXPECT_EQ(i18n::Translate(russian.get(), "turn", "N", c.count), c.turn);
        EXPECT_EQ(i18n::Translate(english.get(), "ship", "N", c.count), c.english);
    }

    // The key the process-wide pack holds for a count, as the star map's turn counters take it.
    i18n::SetLang("ru");
    EXPECT_EQ(i18n::PluralKey("velx.navigation.counter.delayed", 3), "velx.navigation.counter.delayed.$few");
    EXPECT_EQ(i18n::PluralKey("velx.ui.fuel", 3), "velx.ui.fuel.$plural");
    EXPECT_EQ(i18n::PluralKey("velx.ui.fuel", 21), "velx.ui.fuel.$one");
    EXPECT_EQ(i18n::t("velx.navigation.specials.anomaly", "COUNT", 3), "3 аномалии");
    i18n::SetLang("en");
    EXPECT_EQ(i18n::PluralKey("velx.ui.fuel", 21), "velx.ui.fuel.$plural");
}

TEST_F(I18nTest, TheGameLanguagePacksTranslateWithVariantsPluralsAndVariables) {
    EXPECT_EQ(i18n::Instance().LanguageKey(), "EN");
    EXPECT_EQ(i18n::t("velx.ui.welcome", {"name", "Ada"}), "Welcome aboard, Admiral Ada.");
    EXPECT_EQ(i18n::t("velx.ui.fuel", "COUNT", 3), "3 units of fuel");
    EXPECT_EQ(i18n::t("velx.ui.quit"), "Quit");  // this build runs on a desktop
    PlatformOverride::ApplyOverrideText("rp:android");
    EXPECT_EQ(i18n::t("velx.ui.quit"), "Close");

    i18n::SetLang("fr");
    EXPECT_EQ(i18n::Instance().LanguageKey(), "FR");
    EXPECT_EQ(i18n::t("velx.ui.quit"), "Fermer");
    EXPECT_EQ(i18n::t("velx.ui.fuel", "COUNT", 1), "1 unité de carburant");
    EXPECT_TRUE(i18n::HasT("velx.ui.cancel"));
    EXPECT_TRUE(i18n::CanTranslate("velx.ui.cancel"));
    EXPECT_TRUE(i18n::HasLanguagePack("FR"));

    i18n::SetLang("de");
    EXPECT_EQ(i18n::t("velx.ui.welcome", {"name", "Ada"}), "Willkommen an Bord, Admiral Ada.");
    EXPECT_EQ(i18n::t("velx.ui.fuel", "COUNT", 1), "1 Einheit Treibstoff");
    EXPECT_EQ(i18n::t("velx.ui.fuel", "COUNT", 4), "4 Einheiten Treibstoff");

    // Japanese puts the title after the name and counts without plural forms.
    i18n::SetLang("ja");
    EXPECT_EQ(i18n::t("velx.ui.welcome", {"name", "Ada"}), "ようこそ、Ada提督。");
    EXPECT_EQ(i18n::t("velx.ui.fuel", "COUNT", 1), "燃料 1");
    EXPECT_EQ(i18n::t("velx.ui.fuel", "COUNT", 4), "燃料 4");
    // Russian names the amount after the noun, so one form reads right for every number.
    i18n::SetLang("ru");
    EXPECT_EQ(i18n::t("velx.ui.welcome", {"name", "Ada"}), "Добро пожаловать на борт, адмирал Ada.");
    for (const int count : {1, 3, 5, 21})
        EXPECT_EQ(i18n::t("velx.ui.fuel", "COUNT", count), "Топливо: " + std::to_string(count)) << count;
    // Spanish counts with its plural forms, and says when nothing is left.
    i18n::SetLang("es");
    EXPECT_EQ(i18n::t("velx.ui.welcome", {"name", "Ada"}), "Le damos la bienvenida a bordo, almirante Ada.");
    EXPECT_EQ(i18n::t("velx.ui.fuel", "COUNT", 0), "No queda combustible");
    EXPECT_EQ(i18n::t("velx.ui.fuel", "COUNT", 1), "1 unidad de combustible");
    EXPECT_EQ(i18n::t("velx.ui.fuel", "COUNT", 4), "4 unidades de combustible");
    // Chinese counts without a plural: one form for one and for many.
    i18n::SetLang("zh");
    EXPECT_EQ(i18n::t("velx.ui.welcome", {"name", "Ada"}), "欢迎登舰，Ada提督。");
    EXPECT_EQ(i18n::t("velx.ui.fuel", "COUNT", 1), "1单位燃料");
    EXPECT_EQ(i18n::t("velx.ui.fuel", "COUNT", 4), "4单位燃料");
    EXPECT_EQ(i18n::t("velx.ui.fuel", "COUNT", 0), "燃料已耗尽");
    i18n::SetLang("fr");

    // The events instance reads its own folder, in the shared default language until told (here
    // the tests' small event packs, whose lines carry a variable).
    Engine::Assets::Reset();
    Engine::ContentPaths::SetRoot(VELMORA_TEST_DATA_DIR);
    i18n events(std::nullopt, "LanguagePacksEvents/");
    EXPECT_EQ(events.Translate("velx.event.distress.title"), "Distress beacon");
    EXPECT_FALSE(events.HasTranslation("velx.ui.quit"));
    events.SetDefaultLanguage("fr");
    const std::string_view vars[] = {"name", "Ada"};
    EXPECT_EQ(events.Translate("velx.event.distress.intro", vars),
              "Un faible signal appelle depuis la ceinture d'astéroïdes, amiral Ada.");
}

TEST_F(I18nTest, AMissingPackIsReportedAndLookupsReadAsMissingKeys) {
    LogCapture log;
    log.Expect("Missing asset \"LanguagePacks/XX_TranslationPack\"");
    log.Expect("Unable to find translation pack XX in LanguagePacks/");
    log.Expect("No translation pack found at \"LanguagePacks/\" path for");
    log.Expect("Unable to find key: 'velx.ui.ok' from language '' in pack ''");
    log.Expect("Invalid asset path");
    log.Expect("Unable to find translation pack ../LanguagePacks/EN in");
    log.Expect("LanguagePacks/BROKEN_TranslationPack.json:2:1: parse error");
    log.Expect("Unable to find translation pack BROKEN in LanguagePacks/");
    log.Expect("LanguagePacks/LIST_TranslationPack: a translation pack must");
    log.Expect("Unable to find translation pack LIST in LanguagePacks/");
    log.Expect("LanguagePacks/ODD_TranslationPack:");
    log.Expect("LanguagePacks/ODD_TranslationPack: colour: unknown field");
    i18n::SetLang("xx");
    EXPECT_FALSE(i18n::Instance().HasPack());
    EXPECT_TRUE(log.Contains("Unable to find translation pack XX in LanguagePacks/"));
    EXPECT_TRUE(log.Contains("No translation pack found at \"LanguagePacks/\" path for language \"XX\""));
    EXPECT_EQ(i18n::t("velx.ui.ok", {"a", "b"}), "MT:velx.ui.ok");
    EXPECT_FALSE(i18n::HasT("velx.ui.ok"));
    EXPECT_FALSE(i18n::CanTranslate("velx.ui.ok"));
    std::vector<std::string> keys{"old"};
    i18n::FillWithIterativeKeys("velx.ui.tip{0}", keys);
    EXPECT_TRUE(keys.empty());

    // A language key cannot lead out of the pack folder, and a broken pack is a missing one.
    EXPECT_EQ(i18n::GetPack("../LanguagePacks/EN", "LanguagePacks/"), nullptr);
    Engine::Assets::Reset();
    Engine::ContentPaths::SetRoot(VELMORA_TEST_DATA_DIR);
    EXPECT_EQ(i18n::GetPack("BROKEN", "LanguagePacks/"), nullptr);
    EXPECT_EQ(i18n::GetPack("LIST", "LanguagePacks/"), nullptr);
    EXPECT_TRUE(log.Contains("Unable to find translation pack LIST in LanguagePacks/"));
    // Fields of the wrong kind are reported; the rest of the pack is used.
    log.messages.clear();
    const auto odd = i18n::GetPack("ODD", "LanguagePacks/");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(i18n::Translate(odd.get(), "kept"), "still here");
    EXPECT_TRUE(log.Contains("serializedTranslations[1].translationText"));
    EXPECT_TRUE(log.Contains("colour: unknown field"));
}

TEST_F(I18nTest, ReloadsOnlyWhenLanguageOrFolderChange) {
    i18n& instance = i18n::Instance();
    const TranslationPack* english = instance.Pack();
    ASSERT_NE(english, nullptr);
    instance.ChangeLanguage("en", true);
    EXPECT_EQ(instance.Pack(), english);
    // A new folder is a new pack even for the same language (the tests' event packs).
    Engine::ContentPaths::SetRoot(VELMORA_TEST_DATA_DIR);
    instance.ChangePath("LanguagePacksEvents/", true);
    ASSERT_TRUE(instance.HasPack());
    EXPECT_EQ(instance.Pack()->PackPath(), "LanguagePacksEvents/");
    EXPECT_EQ(instance.Translate("velx.event.distress.title"), "Distress beacon");
    // Without reload the pack stays until asked.
    instance.ChangeLanguage("FR", false);
    EXPECT_EQ(instance.Translate("velx.event.distress.title"), "Distress beacon");
    instance.LoadOrUpdateTranslations();
    EXPECT_EQ(instance.Translate("velx.event.distress.title"), "Balise de détresse");
    EXPECT_TRUE(instance.PackExists());
    EXPECT_FALSE(instance.PackExists("ES"));

    Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    i18n::CleanSingleton();
    EXPECT_EQ(i18n::Instance().PackPath(), "LanguagePacks/");
    EXPECT_EQ(i18n::t("velx.ui.ok"), "OK");
}

TEST_F(I18nTest, NumberedKeysStopAtTheFirstGap) {
    Engine::Assets::Reset();
    Engine::ContentPaths::SetRoot(VELMORA_TEST_DATA_DIR);
    i18n::SetLang("TIPS");
    ASSERT_TRUE(i18n::Instance().HasPack());
    std::vector<std::string> keys;
    i18n::FillWithIterativeKeys("tip.{0}.title", keys);
    EXPECT_EQ(keys, (std::vector<std::string>{"tip.0.title", "tip.1.title", "tip.2.title"}));
    i18n::FillWithIterativeKeys("hint.{0}", keys);  // no hint.0
    EXPECT_TRUE(keys.empty());

    LogCapture log;
    log.Expect("String must contains \"{0}\" to use this method.");
    log.Expect("FillWithIterativeKeys: every number of \"tip~pc{0}\" names a");
    keys = {"kept"};
    i18n::FillWithIterativeKeys("tip.title", keys);
    EXPECT_TRUE(log.Contains("String must contains \"{0}\" to use this method."));
    EXPECT_EQ(keys, std::vector<std::string>{"kept"});
    // The number lands after a group suffix, where every number names the same base key: the
    // list ends instead of growing for ever.
    i18n::FillWithIterativeKeys("tip~pc{0}", keys);
    EXPECT_EQ(keys.size(), i18n::Instance().Pack()->Translations().Count());
    EXPECT_TRUE(log.Contains("names a known key"));
}

TEST_F(I18nTest, KeyPartsAndCase) {
    struct Case {
        std::string_view input;
        std::string_view expected;
    };
    const Case sanitized[] = {
        {"Hello world-foo", "helloWorldFoo"},
        {"  3 stars", "3Stars"},
        {"abc!", "abc"},
        {"ÉCOLE de guerre", "cOLEDeGuerre"},
        {"", ""},
        {"--", ""},
    };
    for (const Case& c : sanitized) EXPECT_EQ(i18n::SanitizeKeyPart(c.input), c.expected) << c.input;

    EXPECT_EQ(i18n::UpperCaseFirst("élan vital"), "Élan vital");
    EXPECT_EQ(i18n::LowerCaseFirst("ÉLAN"), "éLAN");
    EXPECT_EQ(i18n::UpperCaseFirst(""), "");
    EXPECT_EQ(i18n::PluralKeyFromCount("k", -1), "k.$none");
}

}  // namespace
}  // namespace Velmora::Tools::Internationalization
