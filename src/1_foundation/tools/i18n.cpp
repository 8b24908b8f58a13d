/*
 * Finds translated texts by key and fills in their variables. The static functions work on one
 * process-wide instance, made on first use, which holds the pack loaded for its language and
 * folder. A lookup runs through GetRawText, which picks the plural form and tries the pack's
 * groups from the current platform down to the default group, and then through ReplaceVariables.
 * Where no text is found, Translate reports it and returns the key marked with "MT:", while
 * TryTranslate returns nothing. Changes of language or folder end in LoadOrUpdateTranslations,
 * which loads only if the pack at hand does not match.
 */
#include "1_foundation/tools/i18n.h"

#include "1_foundation/tools/PlatformGroupExtensions.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/PlatformOverrideFallbacks.h"
#include "1_foundation/tools/RuntimePlatformExtensions.h"
#include "1_foundation/tools/TranslationKeyComparer.h"

#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Utf8.h"

#include <utf8proc.h>

#include <utility>

namespace Velmora::Tools::Internationalization {

namespace {

constexpr std::string_view initialDefaultLanguageKey = "EN";

// The default language sits beside the instance, not in it, so it survives CleanSingleton; Reset
// puts it back to its initial value.
struct SharedState {
    std::unique_ptr<i18n> singleInstance;
    std::string defaultLanguageKey{initialDefaultLanguageKey};
};

SharedState& Shared() {
    static SharedState state;
    return state;
}

// Changes the bytes a to z alone, so the result does not depend on the locale and multi-byte UTF-8
// characters pass through whole.
std::string AsciiUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

std::optional<std::string> UpperKey(std::optional<std::string_view> key) {
    // No key must stay no key: LanguageKey then follows the shared default, where an empty string
    // would count as a language of its own.
    if (!key) return std::nullopt;
    return AsciiUpper(*key);
}

bool IsKeyChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Calls found(start, end, nameStart, nameEnd) for each {{NAME}} of the text, left to right; NAME
// is one or more characters other than braces.
template <class F>
void ForEachVariable(std::string_view text, F&& found) {
    std::size_t i = 0;
    // Written with i + 1 because size() - 1 would wrap round for an empty text.
    while (i + 1 < text.size()) {
        if (text[i] != '{' || text[i + 1] != '{') {
            ++i;
            continue;
        }
        std::size_t j = i + 2;
        while (j < text.size() && text[j] != '{' && text[j] != '}') ++j;
        // The name needs at least one character and two closing braces. In "{{{A}}" the try at 0
        // stops on the third brace with an empty name; moving on by one finds the variable at 1,
        // with its name from 3 to 4. A jump past the failed braces would miss it.
        if (j > i + 2 && j + 1 < text.size() && text[j] == '}' && text[j + 1] == '}') {
            found(i, j + 2, i + 2, j);
            i = j + 2;
        } else {
            ++i;
        }
    }
}

std::string ChangeFirstCase(std::string_view text, bool upper) {
    std::size_t offset = 0;
    const auto first = Engine::Utf8::Next(text, offset);
    // An empty text, or one whose start cannot be decoded, comes back unchanged.
    if (!first) return std::string(text);
    const auto cp = static_cast<utf8proc_int32_t>(*first);
    const auto changed = static_cast<char32_t>(upper ? utf8proc_toupper(cp) : utf8proc_tolower(cp));
    std::string result;
    // A UTF-8 character takes 1 to 4 bytes, so a change of the first one adds at most 3.
    result.reserve(text.size() + 3);
    if (!Engine::Utf8::Append(result, changed)) return std::string(text);
    result.append(text.substr(offset));
    return result;
}

}  // namespace

// --- The process-wide instance -------------------------------------------------------------------

i18n::i18n(std::optional<std::string_view> key, std::optional<std::string_view> folder) {
    // The folder comes first because ChangeLanguage loads the pack at once and reads it.
    if (folder) packPath = std::string(*folder);
    ChangeLanguage(key, true);
}

i18n& i18n::Instance() {
    SharedState& shared = Shared();
    if (shared.singleInstance == nullptr)
        shared.singleInstance = std::make_unique<i18n>(std::nullopt, std::nullopt);
    return *shared.singleInstance;
}

std::string i18n::t(std::string_view key, std::initializer_list<std::string_view> transVars) {
    return t(key, TransVars(transVars.begin(), transVars.size()));
}

std::string i18n::t(std::string_view key, TransVars transVars) {
    return Instance().Translate(key, transVars);
}

std::string i18n::t(std::string_view key, std::string_view amountName, int amount,
                    std::initializer_list<std::string_view> transVars) {
    return t(key, amountName, amount, TransVars(transVars.begin(), transVars.size()));
}

std::string i18n::t(std::string_view key, std::string_view amountName, int amount, TransVars transVars) {
    return Instance().Translate(key, amountName, amount, transVars);
}

bool i18n::CanTranslate(std::string_view key) {
    // Runs the full lookup, platform groups and fallbacks included, and reports no missing key.
    // HasT asks the pack about the key directly instead.
    return TryTranslate(Instance().Pack(), key).has_value();
}

bool i18n::HasT(std::string_view key) {
    return Instance().HasTranslation(key);
}

i18n& i18n::SetLang(std::optional<std::string_view> languageKey, std::optional<std::string_view> packPath) {
    i18n& instance = Instance();
    // Set before the language so that a single load sees both. No folder keeps the current one,
    // whereas no language goes back to following the default.
    if (packPath) instance.packPath = std::string(*packPath);
    instance.ChangeLanguage(languageKey, true);
    return instance;
}

bool i18n::HasLanguagePack(std::string_view languageKey) {
    // Looks in the default folder, whatever folder the instance uses, and takes the key as given,
    // without upper-casing it. A missing pack also raises the assert in GetPack.
    return GetPack(languageKey, defaultPackPath) != nullptr;
}

void i18n::CleanSingleton() {
    // References taken from Instance() end here. The next use builds a new instance with the
    // default language and folder.
    Shared().singleInstance.reset();
}

void i18n::Reset() {
    CleanSingleton();
    Shared().defaultLanguageKey = std::string(initialDefaultLanguageKey);
}

// --- Packs and lookups ---------------------------------------------------------------------------

std::shared_ptr<TranslationPack> i18n::GetPack(std::optional<std::string_view> languageKey,
                                               std::optional<std::string_view> packPath) {
    const std::string folder(packPath.value_or(defaultPackPath));
    const std::string language = languageKey ? std::string(*languageKey) : Instance().LanguageKey();
    // No separator is added, so the folder must bring its own: "Texts/" and "EN" give
    // "Texts/EN_TranslationPack".
    const std::string resourcePath = folder + language + "_TranslationPack";
    std::shared_ptr<TranslationPack> pack;
    if (const auto json = Engine::Assets::LoadJson(resourcePath))
        pack = TranslationPack::FromJson(*json, resourcePath);
    // Covers both a resource that did not load and one that FromJson turned down.
    if (pack == nullptr) {
        Engine::PlatformLog::Assert("Unable to find translation pack " +
                                    std::string(languageKey.value_or("")) + " in " +
                                    std::string(packPath.value_or("")));
        return nullptr;
    }
    // LoadOrUpdateTranslations compares this folder with the wanted one; without it the pack would
    // not be known as already loaded.
    pack->SetPackPath(folder);
    return pack;
}

std::string i18n::Translate(const TranslationPack* pack, bool exactMatchOnly, std::string_view key,
                            std::string_view amountName, int amount, TransVars transVars) {
    std::optional<std::string> raw = GetRawText(pack, exactMatchOnly, key, amountName, amount);
    if (!raw) {
        const std::string language = pack != nullptr ? pack->LanguageKey() : std::string();
        const std::string path = pack != nullptr ? pack->PackPath() : std::string();
        Engine::PlatformLog::Assert("Unable to find key: '" + std::string(key) + "' from language '" +
                                    language + "' in pack '" + path + "'");
        // The marked key goes through ReplaceVariables as well, so a gap in the pack shows on
        // screen as text instead of stopping the caller.
        raw = "MT:" + std::string(key);
    }
    return ReplaceVariables(*raw, amountName, amount, transVars);
}

std::string i18n::Translate(const TranslationPack* pack, std::string_view key, std::string_view amountName,
                            int amount, TransVars transVars) {
    return Translate(pack, false, key, amountName, amount, transVars);
}

std::string i18n::Translate(const TranslationPack* pack, std::string_view key, TransVars transVars) {
    // An empty amount name switches plural forms off, and the 0 is then not read.
    return Translate(pack, false, key, {}, 0, transVars);
}

std::optional<std::string> i18n::TryTranslate(const TranslationPack* pack, std::string_view key,
                                              std::string_view amountName, int amount, TransVars transVars) {
    std::optional<std::string> raw = GetRawText(pack, false, key, amountName, amount);
    if (!raw) return std::nullopt;
    return ReplaceVariables(*raw, amountName, amount, transVars);
}

std::optional<std::string> i18n::TryTranslate(const TranslationPack* pack, std::string_view key,
                                              TransVars transVars) {
    return TryTranslate(pack, key, {}, 0, transVars);
}

std::optional<std::string> i18n::GetRawText(const TranslationPack* pack, bool exactMatchOnly,
                                            std::string_view key, std::string_view amountName, int amount) {
    if (key.empty() || pack == nullptr) return std::nullopt;
    std::string pluralKey;
    if (!amountName.empty()) {
        // The amount becomes a suffix of the key: "apple" with 3 asks for "apple.$plural" in an EN
        // pack and for "apple.$few" in an RU one.
        pluralKey = PluralKeyFromCount(key, amount, pack->LanguageKey());
        // A text not written in its "few" form reads as the plural.
        if (pluralKey.ends_with(".$few")) {
            // The few form is tried in all the groups before it is given up, so one in the default
            // group wins over a plural written for the current platform.
            if (auto few = GetRawText(pack, exactMatchOnly, pluralKey)) return few;
            pluralKey = PluralKeyFromCount(key, amount);
        }
        // From here key is a view of pluralKey, which must not change any more.
        key = pluralKey;
    }
    const auto fromGroup = [&](std::string_view lookupKey,
                               std::string_view groupName) -> std::optional<std::string> {
        if (const auto text = pack->Translate(lookupKey, groupName)) return std::string(*text);
        return std::nullopt;
    };

    if (key.find('~') != std::string_view::npos) {
        // Keys with suffixes name their groups themselves; platform variants are not tried.
        std::string_view baseKey;
        std::string_view suffixes;
        if (TranslationPack::SplitId(key, baseKey, suffixes)) {
            std::optional<std::string> found;
            TranslationPack::AnyGroup(suffixes, [&](std::string_view groupName) {
                found = fromGroup(baseKey, groupName);
                return found.has_value();
            });
            // If none of the named groups has the text, the last line still tries the whole key,
            // suffixes included, in the default group.
            if (found) return found;
        }
    } else if (!exactMatchOnly) {
        // Goes from narrow to wide: this platform, its group, the fallback set for it, then the
        // default group below. The first text found wins, so a platform's own wording hides the
        // general one.
        const RuntimePlatform platform = PlatformOverride::GetCurrentRuntimePlatform();
        if (auto found = fromGroup(key, RuntimePlatformExtensions::GetKey(platform))) return found;
        if (auto found = fromGroup(
                key, PlatformGroupExtensions::GetKey(PlatformOverride::GetCurrentPlatformGroup()))) {
            return found;
        }
        if (const PlatformOverrideFallbacks* fallbacks = PlatformOverrideFallbacks::Instance()) {
            const auto fallback =
                fallbacks->TryGetFallback(platform, PlatformOverride::GetCurrentSubCategory());
            // A fallback names either a platform or a group. Only one step is taken; the fallback
            // of a fallback is not looked up.
            if (fallback && fallback->type == PlatformIdentifierType::Platform) {
                if (auto found = fromGroup(
                        key, RuntimePlatformExtensions::GetKey(fallback->platformWithSubCategory.platform))) {
                    return found;
                }
            } else if (fallback && fallback->type == PlatformIdentifierType::Group) {
                if (auto found = fromGroup(key, PlatformGroupExtensions::GetKey(fallback->platformGroup)))
                    return found;
            }
        }
    }
    return fromGroup(key, TranslationPack::defaultGroup);
}

// --- Text helpers --------------------------------------------------------------------------------

std::string i18n::PluralKeyFromCount(std::string_view baseKey, int count, std::string_view languageKey) {
    std::string key(baseKey);
    // Zero and negative counts share this form in each language, so the remainders below are taken
    // of positive numbers only.
    if (count <= 0) return key + ".$none";
    if (TranslationKeyComparer{}(languageKey, "RU")) {
        // One for 1, 21, 31 ... (not 11), few for 2-4, 22-24 ... (not 12-14), the plural for the rest.
        const int units = count % 10;
        // These are the last two digits, needed to tell the teens apart: 121 gives units 1 and
        // tens 21, so ".$one", while 111 gives 1 and 11 and falls through to ".$plural".
        const int tens = count % 100;
        if (units == 1 && tens != 11) return key + ".$one";
        if (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) return key + ".$few";
        return key + ".$plural";
    }
    return key + (count == 1 ? ".$one" : ".$plural");
}

std::string i18n::PluralKey(std::string_view baseKey, int count) {
    const TranslationPack* pack = Instance().Pack();
    std::string key = PluralKeyFromCount(baseKey, count, pack != nullptr ? pack->LanguageKey() : "");
    // Takes the same step back as GetRawText, so the key returned is not a few form the pack has
    // no text for. Without a pack the language is empty and the few form does not come up.
    if (key.ends_with(".$few") && !GetRawText(pack, false, key)) key = PluralKeyFromCount(baseKey, count);
    return key;
}

std::string i18n::ReplaceVariables(std::string_view input, std::string_view amountName, int amount,
                                   TransVars transVars) {
    // An odd count is reported but does not stop the work: the pair loop ends before a last name
    // that has no value.
    if (transVars.size() % 2 != 0) Engine::PlatformLog::Assert("_transVars must have an even count");
    if (amountName.empty() && transVars.empty()) return std::string(input);
    const TranslationKeyComparer sameName;
    std::string output;
    output.reserve(input.size());
    // Marks how much of the input is already written. For "Hi {{A}}!" with A set to Bo, the
    // variable spans 3 to 8: "Hi " and "Bo" are written, this moves to 8, and the final append
    // adds "!".
    std::size_t copied = 0;
    ForEachVariable(input,
                    [&](std::size_t start, std::size_t end, std::size_t nameStart, std::size_t nameEnd) {
                        const std::string_view name = input.substr(nameStart, nameEnd - nameStart);
                        output.append(input.substr(copied, start - copied));
                        copied = end;
                        // The amount is tried before the pairs and its name must match exactly,
                        // while the pair names are matched by TranslationKeyComparer.
                        if (!amountName.empty() && name == amountName) {
                            output += std::to_string(amount);
                            return;
                        }
                        for (std::size_t i = 0; i + 1 < transVars.size(); i += 2) {
                            if (sameName(transVars[i], name)) {
                                // The scan runs over the input, not the output, so braces inside
                                // an inserted value are not replaced in turn.
                                output.append(transVars[i + 1]);
                                return;
                            }
                        }
                        // A variable without a value stays in the text, braces included.
                        output.append(input.substr(start, end - start));
                    });
    output.append(input.substr(copied));
    return output;
}

std::vector<std::string> i18n::GetAllReplacementsVarFromString(std::string_view text) {
    std::vector<std::string> names;
    ForEachVariable(text, [&](std::size_t, std::size_t, std::size_t nameStart, std::size_t nameEnd) {
        // Names come in text order, and a variable used twice is listed twice.
        names.emplace_back(text.substr(nameStart, nameEnd - nameStart));
    });
    return names;
}

std::string i18n::UpperCaseFirst(std::string_view text) {
    return ChangeFirstCase(text, true);
}

std::string i18n::LowerCaseFirst(std::string_view text) {
    return ChangeFirstCase(text, false);
}

std::string i18n::SanitizeKeyPart(std::string_view text) {
    // Runs of characters other than ASCII letters and digits go; the character after a run that
    // is not at the start is upper-cased.
    std::string part;
    part.reserve(text.size());
    bool afterRun = false;
    for (const char c : text) {
        if (!IsKeyChar(c)) {
            // A run at the start sets no flag, since nothing precedes it. "Big red-fox!" becomes
            // "BigRedFox" here, and the last step lowers the first letter to give "bigRedFox".
            afterRun = !part.empty();
            continue;
        }
        part += (afterRun && c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        afterRun = false;
    }
    if (!part.empty() && part[0] >= 'A' && part[0] <= 'Z') part[0] = static_cast<char>(part[0] - 'A' + 'a');
    return part;
}

void i18n::FillWithIterativeKeys(std::string_view keyFormat, std::vector<std::string>& keysToFill) {
    constexpr std::string_view placeholder = "{0}";
    if (keyFormat.find(placeholder) == std::string_view::npos) {
        Engine::PlatformLog::Assert("String must contains \"{0}\" to use this method.");
        return;
    }
    // A format without the placeholder leaves the caller's list as it was; past that check the
    // list is emptied, even when no pack is loaded.
    keysToFill.clear();
    const TranslationPack* pack = Instance().Pack();
    if (pack == nullptr) return;
    // Each number needs an entry of its own, so a pack of N entries holds at most N numbered
    // keys. A format whose number falls outside the base key (after a group suffix: "tip~pc{0}")
    // would otherwise be known for every number and never end.
    const std::size_t limit = pack->Translations().Count();
    for (std::size_t n = 0;; ++n) {
        std::string key;
        const std::string number = std::to_string(n);
        // Puts the number in place of each "{0}". For "tip{0}" and n = 2 it appends "tip", then
        // "2", and the next search finds nothing and appends the empty rest.
        for (std::size_t at = 0;;) {
            const std::size_t found = keyFormat.find(placeholder, at);
            key.append(
                keyFormat.substr(at, found == std::string_view::npos ? std::string_view::npos : found - at));
            if (found == std::string_view::npos) break;
            key += number;
            at = found + placeholder.size();
        }
        // Numbering starts at 0 and the first gap ends the list: with tip0, tip1 and tip3 in the
        // pack, the result is tip0 and tip1.
        if (!pack->Exists(key)) return;
        // Tested after Exists, so a pack made up of N numbered keys yields all N and leaves at the
        // line above without a report.
        if (n == limit) {
            Engine::PlatformLog::Assert("FillWithIterativeKeys: every number of \"" + std::string(keyFormat) +
                                        "\" names a known key; the list stops at " + std::to_string(limit));
            return;
        }
        keysToFill.push_back(std::move(key));
    }
}

// --- This instance -------------------------------------------------------------------------------

std::string i18n::LanguageKey() const {
    return languageKey ? *languageKey : Shared().defaultLanguageKey;
}

std::string i18n::PackPath() const {
    return packPath ? *packPath : std::string(defaultPackPath);
}

void i18n::ChangeLanguage(std::optional<std::string_view> key, bool reload) {
    languageKey = UpperKey(key);
    // Without a reload the old pack goes on answering lookups, although LanguageKey already gives
    // the new language.
    if (reload) LoadOrUpdateTranslations();
}

void i18n::ChangePath(std::optional<std::string_view> path, bool reload) {
    packPath = path ? std::optional<std::string>(std::string(*path)) : std::nullopt;
    if (reload) LoadOrUpdateTranslations();
}

void i18n::SetDefaultLanguage(std::string_view key) {
    Shared().defaultLanguageKey = AsciiUpper(key);
    // An instance with a language of its own keeps it, so with its pack loaded this call changes
    // nothing; one without follows the new default now.
    LoadOrUpdateTranslations();
}

void i18n::LoadOrUpdateTranslations() {
    const std::string language = LanguageKey();
    const std::string path = PackPath();
    // The folder counts as well as the language: after ChangePath the pack of the new folder is
    // wanted, not the one already loaded from the old folder.
    if (translationPack != nullptr && translationPack->LanguageKey() == language &&
        translationPack->PackPath() == path) {
        return;
    }
    // The language is passed outright. Without one GetPack would ask Instance(), which is not yet
    // stored while the first instance is being built, and the two would call each other without
    // end. A failed load leaves no pack, so the next call tries again.
    translationPack = GetPack(language, path);
    if (translationPack == nullptr) {
        Engine::PlatformLog::Write(Engine::LogType::Error, "No translation pack found at \"" + path +
                                                               "\" path for language \"" + language + "\"");
    }
}

bool i18n::PackExists(std::optional<std::string_view> key) const {
    // No key asks about the shared default language, not this instance's own. The folder is the
    // instance's, unlike in HasLanguagePack.
    const std::string language = key ? std::string(*key) : Shared().defaultLanguageKey;
    return GetPack(language, PackPath()) != nullptr;
}

bool i18n::HasTranslation(std::string_view key) const {
    return translationPack != nullptr && translationPack->Exists(key);
}

std::string i18n::Translate(std::string_view key, TransVars transVars) const {
    return Translate(translationPack.get(), false, key, {}, 0, transVars);
}

std::string i18n::Translate(std::string_view key, std::string_view amountName, int amount,
                            TransVars transVars) const {
    return Translate(translationPack.get(), false, key, amountName, amount, transVars);
}

}  // namespace Velmora::Tools::Internationalization
