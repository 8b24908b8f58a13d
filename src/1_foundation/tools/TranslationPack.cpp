/*
 * Keeps a language's translations as a live set of entries and answers lookups from an index of
 * groups beside it. Loading goes from JSON to the stored list, then through AfterLoad to the live
 * set and the index; storing copies the live set back first. After a load the index follows the
 * set through its events: adding or editing an entry makes the set call the Index handlers, so the
 * methods that change entries never touch the index themselves. SplitId decides which groups an id
 * belongs to, for indexing and for Exists alike.
 */
#include "1_foundation/tools/TranslationPack.h"

#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/PlatformLog.h"

#include <algorithm>
#include <utility>

namespace Velmora::Tools::Internationalization {

namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

// Starts with an empty watched set, so `translations` is non-null from here on, and with the
// default group already in the map.
TranslationPack::TranslationPack() {
    translationMap.emplace(std::string(defaultGroup), Group{});
    Watch(std::make_unique<WatchedSet<Translation>>());
}

// Field errors are only logged: the pack is still returned with whatever could be read. Null comes
// back only when the JSON is no object.
std::shared_ptr<TranslationPack> TranslationPack::FromJson(const Engine::Json& json,
                                                           std::string_view source) {
    if (!json.is_object()) {
        Engine::PlatformLog::Write(Engine::LogType::Error,
                                   std::string(source) + ": a translation pack must be a JSON object");
        return nullptr;
    }
    auto pack = std::make_shared<TranslationPack>();
    std::vector<std::string> errors;
    Engine::JsonRecord::FromJson(json, *pack, &errors);
    for (const std::string& error : errors) {
        Engine::PlatformLog::Write(Engine::LogType::Error, std::string(source) + ": " + error);
    }
    // Reading fills just the stored list; without this step the live set and the index would stay
    // empty.
    pack->AfterLoad();
    return pack;
}

Engine::Json TranslationPack::ToJson() {
    // Visit writes the stored list, so it must first catch up with edits made to the live entries.
    BeforeStore();
    return Engine::JsonRecord::ToJson(*this);
}

const TranslationPack::Group* TranslationPack::FindGroup(std::string_view groupName) const {
    const auto found = translationMap.find(groupName);
    return found != translationMap.end() ? &found->second : nullptr;
}

TranslationPack::Group& TranslationPack::GetOrAddGroup(std::string_view groupName) {
    auto found = translationMap.find(groupName);
    if (found == translationMap.end()) found = translationMap.emplace(std::string(groupName), Group{}).first;
    return found->second;
}

// Looks in the named group alone, with no fall back to the default group; the caller picks the
// order of groups to try. A key whose entry has no text gives nothing here, though Exists reports
// it as known.
std::optional<std::string_view> TranslationPack::Translate(std::string_view key,
                                                           std::string_view groupName) const {
    const Group* group = FindGroup(groupName);
    if (group == nullptr) return std::nullopt;
    const auto found = group->find(key);
    if (found == group->end() || !found->second->Text()) return std::nullopt;
    return std::string_view(*found->second->Text());
}

// "quit~mobile" is known when "quit" is in the group "mobile" or in the default group. The reverse
// does not hold: an entry "quit~mobile" alone does not make plain "quit" known.
bool TranslationPack::Exists(std::string_view key) const {
    std::string_view baseKey = key;
    std::string_view suffixes;
    if (SplitId(key, baseKey, suffixes)) {
        const bool inAGroup = AnyGroup(suffixes, [&](std::string_view groupName) {
            const Group* group = FindGroup(groupName);
            return group != nullptr && group->contains(baseKey);
        });
        if (inAGroup) return true;
    }
    const Group* group = FindGroup(defaultGroup);
    return group != nullptr && group->contains(baseKey);
}

std::shared_ptr<Translation> TranslationPack::TryGetRawTranslation(std::string_view fullId) const {
    const Group* group = FindGroup(rawGroup);
    if (group == nullptr) return nullptr;
    const auto found = group->find(fullId);
    return found != group->end() ? found->second : nullptr;
}

// Reads the live set, not the index, so ids differing only in case are listed separately, in
// sorted order.
std::set<std::string> TranslationPack::GetAllIds() const {
    std::set<std::string> ids;
    for (const auto& entry : *translations) ids.insert(entry->Id());
    return ids;
}

bool TranslationPack::AddTranslation(std::shared_ptr<Translation> entry) {
    // Equality covers text and time stamp too, so a second entry with the same id but another text
    // is accepted, and the index then points to the newer one.
    if (entry == nullptr || translations->Contains(entry)) return false;
    translations->Add(entry);
    return true;
}

void TranslationPack::CopyKeyFromPack(const TranslationPack* other) {
    if (other == nullptr) return;
    // A snapshot: adding to this pack must not disturb the walk if `other` is this pack.
    const std::vector<std::shared_ptr<Translation>> entries(other->translations->begin(),
                                                            other->translations->end());
    for (const auto& entry : entries) {
        // The test goes through Exists, so a pack that has "quit" in its default group gets no
        // empty "quit~mobile" entry.
        if (!Exists(entry->Id()))
            AddTranslation(std::make_shared<Translation>(entry->Id(), std::nullopt, true));
    }
}

std::optional<std::vector<std::string>> TranslationPack::ExtractGroups(std::string_view id,
                                                                       std::string& baseKey) {
    std::string_view base = id;
    std::string_view suffixes;
    if (!SplitId(id, base, suffixes)) {
        baseKey = std::string(id);
        return std::nullopt;
    }
    baseKey = std::string(base);
    std::vector<std::string> groups;
    // Answering false each time keeps AnyGroup going to the last name: "~a~b" gives "a", then "b".
    AnyGroup(suffixes, [&](std::string_view groupName) {
        groups.emplace_back(groupName);
        return false;
    });
    return groups;
}

// "a~1~b" splits into "a~1" and "~b", since the first "~" has no letter after it. In "a~b1" the
// run is "~b" and the "1" lands in neither view. Both views point into `id` and last no longer
// than its characters.
bool TranslationPack::SplitId(std::string_view id, std::string_view& baseKey, std::string_view& suffixes) {
    // The first "~" followed by a letter starts the run; it goes on while "~" and letters follow.
    for (std::size_t start = id.find('~'); start != std::string_view::npos; start = id.find('~', start + 1)) {
        if (start + 1 >= id.size() || !IsAsciiLetter(id[start + 1])) continue;
        std::size_t end = start;
        while (end + 1 < id.size() && id[end] == '~' && IsAsciiLetter(id[end + 1])) {
            ++end;
            while (end < id.size() && IsAsciiLetter(id[end])) ++end;
        }
        baseKey = id.substr(0, start);
        suffixes = id.substr(start, end - start);
        return true;
    }
    baseKey = id;
    suffixes = {};
    return false;
}

void TranslationPack::BeforeStore() {
    std::vector<Translation> stored;
    stored.reserve(translations->Count());
    for (const auto& entry : *translations) stored.push_back(*entry);
    serializedTranslations = std::move(stored);
}

// The live entries are copies, so editing them leaves the stored list as it was until BeforeStore.
void TranslationPack::AfterLoad() {
    std::vector<std::shared_ptr<Translation>> entries;
    entries.reserve(serializedTranslations.size());
    for (const Translation& stored : serializedTranslations)
        entries.push_back(std::make_shared<Translation>(stored));
    Watch(std::make_unique<WatchedSet<Translation>>(std::span<const std::shared_ptr<Translation>>(entries)));
    // The groups are emptied but kept, which leaves the default group in place.
    for (auto& [name, group] : translationMap) group.clear();
    translationMap.insert_or_assign(std::string(rawGroup), Group{});
    // The set's constructor raises no event, so its entries are indexed by hand. When two share an
    // id, the later one wins the lookup.
    for (const auto& entry : *translations) IndexAdded(entry);
}

// The one place that replaces the live set. The old subscriptions go first, while the set they
// belong to still exists; the new handlers capture `this`, which relies on the pack never being
// copied or moved.
void TranslationPack::Watch(std::unique_ptr<WatchedSet<Translation>> set) {
    translationsSubscriptions.clear();
    translations = std::move(set);
    translationsSubscriptions.push_back(translations->OnItemAdded.Subscribe(
        [this](const std::shared_ptr<Translation>& e) { IndexAdded(e); }));
    translationsSubscriptions.push_back(translations->OnItemRemoved.Subscribe(
        [this](const std::shared_ptr<Translation>& e) { IndexRemoved(e); }));
    translationsSubscriptions.push_back(translations->OnItemUpdated.Subscribe(
        [this](const std::shared_ptr<Translation>& e) { IndexUpdated(e); }));
    translationsSubscriptions.push_back(translations->OnCleared.Subscribe([this] { IndexCleared(); }));
}

// "quit~mobile~consoles" lands under "quit" in "mobile" and in "consoles", and under its full id
// in "RAW", but not in the default group. Groups are created on demand.
void TranslationPack::IndexAdded(const std::shared_ptr<Translation>& entry) {
    std::string_view baseKey;
    std::string_view suffixes;
    if (SplitId(entry->Id(), baseKey, suffixes)) {
        AnyGroup(suffixes, [&](std::string_view groupName) {
            GetOrAddGroup(groupName).insert_or_assign(std::string(baseKey), entry);
            return false;
        });
    } else {
        GetOrAddGroup(defaultGroup).insert_or_assign(entry->Id(), entry);
    }
    GetOrAddGroup(rawGroup).insert_or_assign(entry->Id(), entry);
}

// Works from the entry's current id, which matches its place in the index because every change of
// id is reindexed by IndexUpdated. A group left empty stays in the map.
void TranslationPack::IndexRemoved(const std::shared_ptr<Translation>& entry) {
    std::string_view baseKey;
    std::string_view suffixes;
    const auto erase = [&](std::string_view groupName, std::string_view key) {
        const auto group = translationMap.find(groupName);
        if (group == translationMap.end()) return;
        const auto found = group->second.find(key);
        if (found != group->second.end()) group->second.erase(found);
    };
    if (SplitId(entry->Id(), baseKey, suffixes)) {
        AnyGroup(suffixes, [&](std::string_view groupName) {
            erase(groupName, baseKey);
            return false;
        });
    } else {
        erase(defaultGroup, entry->Id());
    }
    erase(rawGroup, entry->Id());
}

// Runs for any stamp, text edits included. Changing "a" to "b~x" takes the entry out of the
// default group and "RAW", then adds it as "b" in "x" and "b~x" in "RAW".
void TranslationPack::IndexUpdated(const std::shared_ptr<Translation>& entry) {
    // The entry sits under its former id: find it by identity. Every key holding it goes, so that
    // an entry listed twice in a group ("a~raw" is also "a" in "RAW") leaves nothing stale.
    for (auto& [name, group] : translationMap) {
        std::erase_if(group, [&](const auto& item) { return item.second == entry; });
    }
    IndexAdded(entry);
}

void TranslationPack::IndexCleared() {
    for (auto& [name, group] : translationMap) group.clear();
}

}  // namespace Velmora::Tools::Internationalization
