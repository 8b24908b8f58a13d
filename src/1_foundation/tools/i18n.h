#pragma once

#include "1_foundation/tools/TranslationPack.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Tools::Internationalization {

// Looks text keys up in the player's language. Each instance holds one language pack of one pack
// folder: the process-wide instance (Instance(), used through i18n::t) reads "LanguagePacks/",
// and the event dialogs have their own instance on "LanguagePacksEvents/".
//
// A lookup tries, in order: the groups a key names with "~group" suffixes (the first that holds
// the base key wins); for a plain key the variant of the running platform, of its platform group
// and of the platform's fallback; then the key itself in the default group. An amount name turns
// the key into its plural form (".$none", ".$one", ".$plural") and prints the amount wherever the
// text says {{NAME}}; variable pairs (name, value, name, value ...) fill the other {{...}}.
// A key that cannot be found is reported and reads "MT:" + key, also while no pack is loaded.
class i18n {
public:
    // Variable pairs: name, value, name, value ...
    using TransVars = std::span<const std::string_view>;

    static constexpr std::string_view defaultPackPath = "LanguagePacks/";

    // Stores the folder, then the language (upper-cased), and loads the pack. No language means
    // the shared default language; no folder means "LanguagePacks/".
    i18n(std::optional<std::string_view> languageKey, std::optional<std::string_view> packPath);
    i18n(const i18n&) = delete;
    i18n& operator=(const i18n&) = delete;

    // --- The process-wide instance -------------------------------------------------------------

    // Made, and its pack loaded, at first use.
    static i18n& Instance();
    static std::string t(std::string_view key, std::initializer_list<std::string_view> transVars = {});
    static std::string t(std::string_view key, TransVars transVars);
    static std::string t(std::string_view key, std::string_view amountName, int amount,
                         std::initializer_list<std::string_view> transVars = {});
    static std::string t(std::string_view key, std::string_view amountName, int amount, TransVars transVars);
    // Whether the key translates (reports nothing either way).
    static bool CanTranslate(std::string_view key);
    // Whether the instance's pack knows the key; unlike a lookup this also accepts a key whose
    // group suffixes are all missing when its base key exists.
    static bool HasT(std::string_view key);
    // Sets the folder (when given) and language of the process-wide instance and loads its pack.
    static i18n& SetLang(std::optional<std::string_view> languageKey,
                         std::optional<std::string_view> packPath = std::nullopt);
    static bool HasLanguagePack(std::string_view languageKey);
    // Drops the process-wide instance; the next use makes a new one.
    static void CleanSingleton();
    // CleanSingleton, and the shared default language back to "EN" (tests).
    static void Reset();

    // --- Packs and lookups ---------------------------------------------------------------------

    // The pack of a language (the process-wide instance's when none is given) in a folder
    // ("LanguagePacks/" when none is given); reported and nothing when it is missing.
    static std::shared_ptr<TranslationPack> GetPack(std::optional<std::string_view> languageKey,
                                                    std::optional<std::string_view> packPath);
    static std::string Translate(const TranslationPack* pack, bool exactMatchOnly, std::string_view key,
                                 std::string_view amountName, int amount, TransVars transVars);
    static std::string Translate(const TranslationPack* pack, std::string_view key,
                                 std::string_view amountName, int amount, TransVars transVars = {});
    static std::string Translate(const TranslationPack* pack, std::string_view key, TransVars transVars = {});
    // The text with its variables filled, or nothing (and no report) when the key is not found.
    static std::optional<std::string> TryTranslate(const TranslationPack* pack, std::string_view key,
                                                   std::string_view amountName, int amount,
                                                   TransVars transVars = {});
    static std::optional<std::string> TryTranslate(const TranslationPack* pack, std::string_view key,
                                                   TransVars transVars = {});
    // The text as the pack holds it, variables unfilled; nothing when not found. With
    // `exactMatchOnly` no platform variant is tried. An empty amount name means no amount.
    static std::optional<std::string> GetRawText(const TranslationPack* pack, bool exactMatchOnly,
                                                 std::string_view key, std::string_view amountName = {},
                                                 int amount = 0);

    // --- Text helpers --------------------------------------------------------------------------

    // key + ".$none" for a count of 0 or less, then the language's form: ".$one" for 1 and
    // ".$plural" above; in Russian ".$one" for 1, 21, 31 ... but not 11, ".$few" for 2-4, 22-24 ...
    // but not 12-14, ".$plural" for the rest. A lookup of a "few" form the pack lacks reads the plural.
    static std::string PluralKeyFromCount(std::string_view baseKey, int count,
                                          std::string_view languageKey = {});
    // The form of the key the process-wide instance's pack holds for the count.
    static std::string PluralKey(std::string_view baseKey, int count);
    // Fills every {{NAME}} in one pass: the amount where NAME is the amount name (same case),
    // else the value of the first pair whose name matches ignoring case; others stay as written.
    static std::string ReplaceVariables(std::string_view input, std::string_view amountName, int amount,
                                        TransVars transVars);
    // The names of the text's variables, in order, repeats kept.
    static std::vector<std::string> GetAllReplacementsVarFromString(std::string_view text);
    static std::string UpperCaseFirst(std::string_view text);
    static std::string LowerCaseFirst(std::string_view text);
    // A camel-case key part from free text: "Hello world-foo" gives "helloWorldFoo".
    static std::string SanitizeKeyPart(std::string_view text);
    // Fills the list with the format's keys for 0, 1, 2 ... ("{0}" is the number) as long as the
    // process-wide instance knows them.
    static void FillWithIterativeKeys(std::string_view keyFormat, std::vector<std::string>& keysToFill);

    // --- This instance -------------------------------------------------------------------------

    // The instance's language, else the shared default.
    std::string LanguageKey() const;
    // The instance's folder, else "LanguagePacks/".
    std::string PackPath() const;
    void ChangeLanguage(std::optional<std::string_view> languageKey, bool reload);
    void ChangePath(std::optional<std::string_view> packPath, bool reload);
    // Makes `languageKey` the shared default language of every instance, then loads.
    void SetDefaultLanguage(std::string_view languageKey);
    // Loads the pack of the instance's language and folder unless it is the one loaded.
    void LoadOrUpdateTranslations();
    bool HasPack() const { return translationPack != nullptr; }
    const TranslationPack* Pack() const { return translationPack.get(); }
    bool PackExists(std::optional<std::string_view> languageKey = std::nullopt) const;
    bool HasTranslation(std::string_view key) const;
    std::string Translate(std::string_view key, TransVars transVars = {}) const;
    std::string Translate(std::string_view key, std::string_view amountName, int amount,
                          TransVars transVars = {}) const;

private:
    std::shared_ptr<TranslationPack> translationPack;
    std::optional<std::string> languageKey;
    std::optional<std::string> packPath;
};

}  // namespace Velmora::Tools::Internationalization
