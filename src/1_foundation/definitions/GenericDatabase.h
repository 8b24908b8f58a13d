#pragma once

#include "1_foundation/definitions/GenericDefinition.h"
#include "1_foundation/definitions/IDatabaseKeyProvider.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/PoolList.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/TagFilter.h"
#include "1_foundation/tools/TagFilterLeaf.h"
#include "1_foundation/tools/TagFilterOperator.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Velmora {

template <class T = void>
class GenericDatabase;

namespace Detail {
// The filter of the named filter (TagFilters database of the configuration in use) of that id,
// or null without a report.
Tools::TagFilter* FindNamedTagFilter(std::string_view _filterId);
}  // namespace Detail

// Hash of ids that accepts string views, so lookups do not build strings.
struct DefinitionIdHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view _id) const noexcept { return std::hash<std::string_view>{}(_id); }
};

// The id index of a list of definitions: ids in the order they were added, and the entry of each.
template <class T>
struct DefinitionDictionary {
    std::unordered_map<std::string, const T*, DefinitionIdHash, std::equal_to<>> entries;
    std::vector<std::string> order;

    const T* Find(std::string_view _id) const {
        const auto found = entries.find(_id);
        return found == entries.end() ? nullptr : found->second;
    }
};

// Builds the id index of a list, in list order: a null element is skipped with a warning, and a
// second element with an id already indexed is skipped with a report (the first one wins).
template <class T>
DefinitionDictionary<T> ListToDictionary(const std::vector<std::shared_ptr<T>>& _list) {
    DefinitionDictionary<T> dictionary;
    std::unordered_map<std::string, int, DefinitionIdHash, std::equal_to<>> positions;
    const std::string typeName = _list.empty() || _list.front() == nullptr
                                     ? std::string(T().ClassName())
                                     : std::string(_list.front()->ClassName());
    for (int index = 0; index < static_cast<int>(_list.size()); ++index) {
        const T* element = _list[static_cast<std::size_t>(index)].get();
        if (element == nullptr) {
            Engine::PlatformLog::Write(Engine::LogType::Warning,
                                       "Definition dictionary building: null found in the list :List<" +
                                           typeName + "> at unklnown_in_prod");
            continue;
        }
        const auto kept = positions.find(element->Id());
        if (kept != positions.end()) {
            Engine::PlatformLog::Assert(
                "Definition dict: Duplicate found at indices " + std::to_string(kept->second) + " et " +
                std::to_string(index) + " - Id " + element->Id() + " (file: " + element->AssetName() +
                ") will not be added to definitions in Dictionary<string, " + typeName + ">");
            continue;
        }
        positions.emplace(element->Id(), index);
        dictionary.entries.emplace(element->Id(), element);
        dictionary.order.push_back(element->Id());
    }
    return dictionary;
}

// The entry of that id in a dictionary, or nothing with a warning.
template <class T>
const T* GetFrom(std::string_view _id, const DefinitionDictionary<T>& _dictionary) {
    const T* found = _dictionary.Find(_id);
    if (found == nullptr) {
        Engine::PlatformLog::Write(
            Engine::LogType::Warning,
            "Unable to find definition of " + std::string(T().ClassName()) + " with id " + std::string(_id));
    }
    return found;
}

// What every database offers whatever its definition class. A database is itself a definition
// (an id and tags). Lookups index the entries by id lazily, on first use.
template <>
class GenericDatabase<void> : public GenericDefinition, public IDatabaseKeyProvider {
public:
    bool ShouldTestDatabasePresence() const override { return false; }
    std::string_view ClassName() const override { return "GenericDatabase"; }

    virtual bool IdExists(std::string_view _id) const = 0;
    // The position of that very definition in the entries, or -1.
    virtual int GetDefinitionIndex(const GenericDefinition* _def) const = 0;
    virtual void EnsureDictionaryGenerated(bool _force = false) const = 0;
    virtual const GenericDefinition* GetGenericDefinition(std::string_view _definitionId) const = 0;
    virtual const GenericDefinition* GetGenericDefinitionAt(int _index) const = 0;
    virtual const GenericDefinition* GetGenericDefinitionFromFilterId(Tools::SeededRandomizer& _randomizer,
                                                                      std::string_view _filterId) const = 0;
    virtual const GenericDefinition* GetGenericDefinitionFromFilter(Tools::SeededRandomizer& _randomizer,
                                                                    Tools::TagFilter* _filter) const = 0;
    virtual int Count() const = 0;
    // The class of the entries.
    virtual const std::type_info& DefinitionTypeInfo() const = 0;
    // Every entry as a generic definition, in authored order (null where the list holds none).
    virtual std::vector<const GenericDefinition*> GenericEntries() const = 0;
    void ForceDictionaryUpdate() const { EnsureDictionaryGenerated(true); }
    // Reads one field of the database file besides its id, tags and entries; false when the
    // database has no such field. Reports go to `_errors`.
    virtual bool ReadDatabaseField(const std::string& /*_key*/, const Engine::Json& /*_value*/,
                                   std::vector<std::string>& /*_errors*/) {
        return false;
    }

    // Replaces the entries with those of a JSON list; each element is read as the database's
    // definition class and remembers `_assetName`. Reports go to `_errors`, each starting with the
    // element's path ("entries[3].life: ...").
    virtual void ReadEntries(const Engine::Json& _entries, const std::string& _assetName,
                             std::vector<std::string>& _errors) = 0;
};

// A typed database: the authored definitions of one class, in authored order, which is the order
// of every walk and pick.
template <class T>
class GenericDatabase : public GenericDatabase<void> {
public:
    using DefinitionType = T;
    using Iterator = typename std::vector<std::shared_ptr<T>>::const_iterator;

    std::vector<std::shared_ptr<T>>& Entries() { return entries; }
    const std::vector<std::shared_ptr<T>>& Entries() const { return entries; }
    std::span<const std::shared_ptr<T>> ReadOnlyEntries() const { return entries; }
    Iterator begin() const { return entries.begin(); }
    Iterator end() const { return entries.end(); }
    int Count() const override { return static_cast<int>(entries.size()); }
    const std::type_info& DefinitionTypeInfo() const override { return typeid(T); }

    // The indexed ids. The same array is refreshed and handed out on each call.
    const std::vector<std::string>& Keys() const override {
        EnsureDictionaryGenerated(false);
        keys = entryDictionary.order;
        return keys;
    }

    void EnsureDictionaryGenerated(bool _force = false) const override {
        if (_force || !dictionaryGenerated) {
            entryDictionary = ListToDictionary(entries);
            dictionaryGenerated = true;
        }
    }

    // The entry of that id, or nothing with a report.
    const T* Item(std::string_view _id) const {
        EnsureDictionaryGenerated(false);
        if (_id.empty()) {
            Engine::PlatformLog::Assert("Trying to retrieve a def from a null Id in '" + ToString() + "'");
            return nullptr;
        }
        const T* found = entryDictionary.Find(_id);
        if (found == nullptr) {
            Engine::PlatformLog::Assert("Entry with Id '" + std::string(_id) + "' was not found in '" +
                                        ToString() + "'");
        }
        return found;
    }
    const T* operator[](std::string_view _id) const { return Item(_id); }

    bool IdExists(std::string_view _id) const override {
        EnsureDictionaryGenerated(false);
        return !_id.empty() && entryDictionary.Find(_id) != nullptr;
    }

    int GetDefinitionIndex(const GenericDefinition* _def) const override {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (_def != nullptr && entries[i].get() == _def) return static_cast<int>(i);
        }
        return -1;
    }

    const GenericDefinition* GetGenericDefinition(std::string_view _definitionId) const override {
        return Item(_definitionId);
    }

    const GenericDefinition* GetGenericDefinitionAt(int _index) const override {
        if (_index < 0) {
            Engine::PlatformLog::Assert("_index " + std::to_string(_index) + " under zero and should not.");
            return nullptr;
        }
        if (_index >= Count()) {
            Engine::PlatformLog::Assert("_index " + std::to_string(_index) +
                                        " is higher than element count " + std::to_string(Count()) +
                                        "  and should not.");
            return nullptr;
        }
        return entries[static_cast<std::size_t>(_index)].get();
    }

    const GenericDefinition* GetGenericDefinitionFromFilterId(Tools::SeededRandomizer& _randomizer,
                                                              std::string_view _filterId) const override {
        return GetDefinitionFromFilterId(_randomizer, _filterId);
    }

    const GenericDefinition* GetGenericDefinitionFromFilter(Tools::SeededRandomizer& _randomizer,
                                                            Tools::TagFilter* _filter) const override {
        return GetDefinitionFromFilter(_randomizer, _filter);
    }

    std::vector<const GenericDefinition*> GenericEntries() const override {
        std::vector<const GenericDefinition*> generic;
        generic.reserve(entries.size());
        for (const auto& entry : entries) generic.push_back(entry.get());
        return generic;
    }

    // The filter's weighted pick (one draw, even when nothing can be picked); nothing and no draw
    // without a filter.
    const T* GetDefinitionFromFilter(Tools::SeededRandomizer& _randomizer,
                                     Tools::TagFilter* _tagFilter) const {
        if (_tagFilter == nullptr) return nullptr;
        return _tagFilter->Pick(entries, _randomizer);
    }

    // The pick of the named filter of that id; nothing and no draw when no filter has it.
    const T* GetDefinitionFromFilterId(Tools::SeededRandomizer& _randomizer,
                                       std::string_view _tagFilterId) const {
        return GetDefinitionFromFilter(_randomizer, Detail::FindNamedTagFilter(_tagFilterId));
    }

    // The id of the filter's pick, or nothing with a report.
    const std::string* GetDefinitionIdFromFilter(Tools::SeededRandomizer& _randomizer,
                                                 Tools::TagFilter* _tagFilter) const {
        const T* picked = GetDefinitionFromFilter(_randomizer, _tagFilter);
        if (picked == nullptr) {
            Engine::PlatformLog::Assert(
                "Could not find a definition from filter: " +
                (_tagFilter != nullptr ? _tagFilter->ToString() : std::string("null")) + " for " +
                ToString());
            return nullptr;
        }
        return &picked->Id();
    }

    const std::string* GetDefinitionIdFromFilterId(Tools::SeededRandomizer& _randomizer,
                                                   std::string_view _tagFilterId) const {
        return GetDefinitionIdFromFilter(_randomizer, Detail::FindNamedTagFilter(_tagFilterId));
    }

    // With a filter, its pick; without one, a uniform pick (one draw; none on an empty database).
    const T* GetRandomDefinition(Tools::SeededRandomizer& _randomizer,
                                 Tools::TagFilter* _filter = nullptr) const {
        if (_filter != nullptr) return GetDefinitionFromFilter(_randomizer, _filter);
        if (entries.empty()) return nullptr;
        return entries[static_cast<std::size_t>(_randomizer.Range(0, Count()))].get();
    }

    // The pick of the And of the leaves; a uniform pick when there are none.
    const T* GetRandomDefinition(Tools::SeededRandomizer& _randomizer,
                                 std::span<const Tools::TagFilterLeaf> _tagsFilterItems) const {
        if (_tagsFilterItems.empty()) return GetRandomDefinition(_randomizer, nullptr);
        std::vector<std::unique_ptr<Tools::TagFilterLeaf>> leaves;
        leaves.reserve(_tagsFilterItems.size());
        for (const Tools::TagFilterLeaf& leaf : _tagsFilterItems) {
            leaves.push_back(
                std::make_unique<Tools::TagFilterLeaf>(leaf.GetTag(), leaf.IsExcluded(), leaf.Type()));
        }
        Tools::TagFilterOperator filter(std::move(leaves), Tools::TagFilterOperatorType::And);
        return GetDefinitionFromFilter(_randomizer, &filter);
    }

    const std::string* GetRandomDefinitionId(Tools::SeededRandomizer& _randomizer,
                                             std::span<const Tools::TagFilterLeaf> _tagsFilterItem) const {
        const T* picked = GetRandomDefinition(_randomizer, _tagsFilterItem);
        return picked == nullptr ? nullptr : &picked->Id();
    }

    // Appends every entry the filter keeps, in entry order; no draw.
    void FillWithDefinitionFromFilter(std::vector<const T*>& _listToFill, Tools::TagFilter& _filter) const {
        _filter.FilterAndFill(entries, _listToFill);
    }

    // Empties the list, then appends the ids of the entries the filter keeps; no draw.
    void FillWithDefinitionIdsFromFilter(std::vector<std::string>& _listToFill,
                                         Tools::TagFilter& _filter) const {
        _listToFill.clear();
        const auto kept = Tools::PoolList<const T*>::Reserve();
        _filter.FilterAndFill(entries, *kept);
        for (const T* entry : *kept) _listToFill.push_back(entry->Id());
        Tools::PoolList<const T*>::Free(kept);
    }

    void ReadEntries(const Engine::Json& _entries, const std::string& _assetName,
                     std::vector<std::string>& _errors) override {
        entries.clear();
        dictionaryGenerated = false;
        if (!_entries.is_array()) {
            _errors.push_back("entries: expected a list of definitions");
            return;
        }
        entries.reserve(_entries.size());
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if (_entries[i].is_null()) {
                entries.push_back(nullptr);
                continue;
            }
            auto entry = std::make_shared<T>();
            std::vector<std::string> errors;
            Engine::JsonRecord::FromJson(_entries[i], *entry, &errors);
            const std::string prefix = "entries[" + std::to_string(i) + "]";
            for (const std::string& error : errors) {
                _errors.push_back(prefix + (error.starts_with("[") ? "" : ".") + error);
            }
            entry->SetAssetName(_assetName);
            entry->OnAfterLoad();
            entries.push_back(std::move(entry));
        }
    }

protected:
    std::vector<std::shared_ptr<T>> entries;
    mutable std::vector<std::string> keys;
    mutable DefinitionDictionary<T> entryDictionary;
    mutable bool dictionaryGenerated = false;
};

}  // namespace Velmora
