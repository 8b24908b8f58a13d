#pragma once

#include "1_foundation/tools/Translation.h"
#include "1_foundation/tools/TranslationKeyComparer.h"
#include "1_foundation/tools/WatchedSet.h"

#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/Subscription.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Velmora::Tools::Internationalization {

// The texts of one language in one pack folder ("LanguagePacks/FR_TranslationPack"), as a list of
// entries and the index the lookups use. An entry id may carry group suffixes after its base key,
// "velx.ui.quit~mobile~consoles": such an entry answers for the base key in each named group
// (platform variants are groups named after a platform or platform group). The index holds
//   - the default group "": every entry without groups, under its id;
//   - one group per group name: the entries carrying that suffix, under their base key;
//   - the group "RAW": every entry under its full id.
// Keys and group names match whatever their case. Edits of the live entries (the translation
// tools add keys and texts) keep the index in step.
class TranslationPack {
public:
    TranslationPack();
    TranslationPack(const TranslationPack&) = delete;
    TranslationPack& operator=(const TranslationPack&) = delete;

    // A pack read from its stored form, its index built; nothing when the JSON holds no object.
    // Unknown fields and wrong types are reported as errors naming `source`, and the fields keep
    // their defaults.
    static std::shared_ptr<TranslationPack> FromJson(const Engine::Json& json, std::string_view source);
    // The stored form, made from the live entries.
    Engine::Json ToJson();

    const std::string& LanguageKey() const { return languageKey; }
    const std::string& MasterLanguageKey() const { return masterLanguageKey; }
    bool HasMasterLanguage() const { return !masterLanguageKey.empty(); }
    // The folder the pack was loaded from; set by the loader.
    const std::string& PackPath() const { return packPath; }
    void SetPackPath(std::string path) { packPath = std::move(path); }

    // The live entries, in the order they were added. Adding, removing, clearing or editing an
    // entry through the set keeps the index in step; the set is replaced at each load.
    WatchedSet<Translation>& Translations() { return *translations; }
    const WatchedSet<Translation>& Translations() const { return *translations; }

    // The text under `key` in group `groupName`; nothing when the group, the key or the text is
    // missing. The view lasts until the entry changes.
    std::optional<std::string_view> Translate(std::string_view key, std::string_view groupName) const;
    // Whether the key is known: a key with groups is also found through its base key alone.
    bool Exists(std::string_view key) const;
    // The entry under exactly this id (suffixes included); null when there is none.
    std::shared_ptr<Translation> TryGetRawTranslation(std::string_view fullId) const;
    std::set<std::string> GetAllIds() const;
    // False when an equal entry is already live; else adds and indexes it.
    bool AddTranslation(std::shared_ptr<Translation> entry);
    // Adds, unstamped text and all, every key of `other` that this pack lacks (an empty entry
    // stamped now), so translators see what is left to do.
    void CopyKeyFromPack(const TranslationPack* other);

    // The group names of an id in written order, with its base key in `baseKey`; nothing (and the
    // whole id as base key) when it has no group suffix.
    static std::optional<std::vector<std::string>> ExtractGroups(std::string_view id, std::string& baseKey);
    // The same split without copies: the base key and the run of suffixes ("~a~b"); false when the
    // id has none. Group names hold letters only, so a digit ends the run.
    static bool SplitId(std::string_view id, std::string_view& baseKey, std::string_view& suffixes);
    // Calls `ask(groupName)` for each group of a suffix run in order until one answers true.
    template <class F>
    static bool AnyGroup(std::string_view suffixes, F&& ask) {
        std::size_t start = 1;
        while (start <= suffixes.size()) {
            std::size_t end = suffixes.find('~', start);
            if (end == std::string_view::npos) end = suffixes.size();
            if (ask(suffixes.substr(start, end - start))) return true;
            start = end + 1;
        }
        return false;
    }

    // Makes the stored list a copy of the live entries (before the pack is stored).
    void BeforeStore();
    // Rebuilds the live entries and the index from the stored list (after the pack is loaded).
    void AfterLoad();

    template <class V>
    void Visit(V& v) {
        v("languageKey", languageKey);
        v("masterLanguageKey", masterLanguageKey);
        v("serializedTranslations", serializedTranslations);
    }

    static constexpr std::string_view defaultGroup = "";
    static constexpr std::string_view rawGroup = "RAW";

private:
    using Group = std::unordered_map<std::string, std::shared_ptr<Translation>, TranslationKeyComparer,
                                     TranslationKeyComparer>;
    using GroupMap = std::unordered_map<std::string, Group, TranslationKeyComparer, TranslationKeyComparer>;

    const Group* FindGroup(std::string_view groupName) const;
    Group& GetOrAddGroup(std::string_view groupName);
    void Watch(std::unique_ptr<WatchedSet<Translation>> set);
    void IndexAdded(const std::shared_ptr<Translation>& entry);
    void IndexRemoved(const std::shared_ptr<Translation>& entry);
    void IndexUpdated(const std::shared_ptr<Translation>& entry);
    void IndexCleared();

    std::string languageKey;
    std::string masterLanguageKey = "EN";
    std::vector<Translation> serializedTranslations;
    std::unique_ptr<WatchedSet<Translation>> translations;
    std::vector<Engine::Subscription> translationsSubscriptions;
    GroupMap translationMap;
    std::string packPath;
};

}  // namespace Velmora::Tools::Internationalization
