#pragma once

#include "1_foundation/core/SerializableStateCondition.h"
#include "1_foundation/core/SerializationErrorEntry.h"

#include "1_foundation/engine/Json.h"

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Core {

// Raised by a reading operation whose object test fails outright (the object is none or not an
// object): it is not logged where it happens but escapes to the reader's Load, which logs it.
class SaveReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Base of the save document readers and of the version promotion steps: the error entries of the
// latest load, the condition of that load, and the tolerant reading operations. A failed read
// logs an entry (path of the running reading operations + the key or index) and gives a default;
// JSON null under a key counts as absent. Integers read only from JSON integers (cut to their low
// 32 bits), reals only from JSON reals, booleans and strings only from their own kinds.
class AbstractSerializableStateBase {
public:
    virtual ~AbstractSerializableStateBase() = default;
    AbstractSerializableStateBase(const AbstractSerializableStateBase&) = delete;
    AbstractSerializableStateBase& operator=(const AbstractSerializableStateBase&) = delete;

    SerializableStateCondition Condition() const { return condition; }
    bool HasErrors() const { return !loggedErrors.empty(); }
    const std::vector<SerializationErrorEntry>& LoggedErrors() const { return loggedErrors; }
    // The version the document had in its file, as given to the latest Reset.
    const std::optional<std::string>& InitialVersion() const { return initialVersion; }

    // Clears the entries, sets Empty and keeps the version found in the file.
    void Reset(std::optional<std::string> _initialVersion = std::nullopt);
    // Empty becomes Complete; other conditions stay.
    void FinalizeCondition();
    // The text form of every entry, each followed by "\n".
    std::string ErrorStr() const;
    // Sets Failed and appends {path + erroneous part, error, type}; logs "Save error: " + part.
    void LogError(std::string_view _erroneousPart, std::optional<std::string> _error = std::nullopt,
                  SerializationErrorType _type = SerializationErrorType::UnknownErrorType);
    // Writes each entry's message, its error's message when there is one, and an empty line;
    // then clears the entries.
    void FlushErrors(std::ostream& _writer);

protected:
    using Json = Engine::Json;

    AbstractSerializableStateBase() = default;

    // Names a reading operation for the duration of a scope, so that entries logged inside name
    // the chain of running operations ("Load/EnsureGetInt/chapterNumber").
    class Operation {
    public:
        Operation(AbstractSerializableStateBase& _owner, const char* _name);
        ~Operation();
        Operation(const Operation&) = delete;
        Operation& operator=(const Operation&) = delete;

    private:
        AbstractSerializableStateBase& owner;
    };

    // By key. `_object` may be none.
    const Json* GetJsonData(const Json* _object, std::string_view _key);
    bool GetBool(const Json* _object, std::string_view _key, bool _default);
    int GetInt(const Json* _object, std::string_view _key, int _default);
    float GetFloat(const Json* _object, std::string_view _key, float _default);
    std::optional<std::string> GetString(const Json* _object, std::string_view _key,
                                         std::optional<std::string> _default);

    bool EnsureGetBool(const Json* _object, std::string_view _key, bool _default);
    int EnsureGetInt(const Json* _object, std::string_view _key, int _default);
    float EnsureGetFloat(const Json* _object, std::string_view _key, float _default);
    std::optional<std::string> EnsureGetString(const Json* _object, std::string_view _key,
                                               std::optional<std::string> _default);
    const Json* EnsureGetJsonData(const Json* _object, std::string_view _key, const Json* _default = nullptr);

    bool GetBoolIfNotNull(const Json* _object, std::string_view _key, bool _default);
    int GetIntIfNotNull(const Json* _object, std::string_view _key, int _default);
    float GetFloatIfNotNull(const Json* _object, std::string_view _key, float _default);
    std::optional<std::string> GetStringIfNotNull(const Json* _object, std::string_view _key,
                                                  std::optional<std::string> _default);
    const Json* GetJsonDataIfNotNull(const Json* _object, std::string_view _key,
                                     const Json* _default = nullptr);

    // By index. `_array` may be none.
    const Json* GetJsonData(const Json* _array, int _index);
    bool GetBool(const Json* _array, int _index, bool _default);
    int GetInt(const Json* _array, int _index, int _default);
    float GetFloat(const Json* _array, int _index, float _default);
    std::optional<std::string> GetString(const Json* _array, int _index, std::optional<std::string> _default);

    bool EnsureGetBool(const Json* _array, int _index, bool _default);
    int EnsureGetInt(const Json* _array, int _index, int _default);
    float EnsureGetFloat(const Json* _array, int _index, float _default);
    std::optional<std::string> EnsureGetString(const Json* _array, int _index,
                                               std::optional<std::string> _default);
    const Json* EnsureGetJsonData(const Json* _array, int _index, const Json* _default = nullptr);

    // Lists under a key: the elements of a JSON array through the index readers; an absent key or
    // a value of another kind gives the empty list without an entry.
    std::vector<bool> GetBoolList(const Json* _object, std::string_view _key);
    std::vector<int> GetIntList(const Json* _object, std::string_view _key);
    std::vector<float> GetFloatList(const Json* _object, std::string_view _key);
    std::vector<std::optional<std::string>> GetStringList(const Json* _object, std::string_view _key);
    std::vector<const Json*> GetJsonDataList(const Json* _object, std::string_view _key);

    // The sub-tree mapped onto a fresh record by field names (its from_json); any failure logs and
    // gives the default.
    template <class T>
    T ToObject(const Json* _object, std::string_view _key, T _default) {
        Operation op(*this, "ToObject");
        return MapObject(SubTreeOrNone(_object, _key), std::string(_key), std::move(_default));
    }
    template <class T>
    T ToObject(const Json* _array, int _index, T _default) {
        Operation op(*this, "ToObject");
        return MapObject(ElementOrNone(_array, _index), std::to_string(_index), std::move(_default));
    }

    // Runs a reader's field reads: an error escaping them is logged as "Loading error" and the rest
    // is skipped; an Empty condition then becomes Complete.
    template <class F>
    void GuardedLoad(F&& _body) {
        Operation op(*this, "Load");
        try {
            _body();
        } catch (const std::exception& e) {
            LogError("Loading error", e.what());
        }
        FinalizeCondition();
    }

private:
    const Json* SubTreeOrNone(const Json* _object, std::string_view _key) const;
    const Json* ElementOrNone(const Json* _array, int _index) const;
    template <class T>
    T MapObject(const Json* _tree, const std::string& _part, T _default) {
        try {
            if (_tree == nullptr) throw SaveReadError("no value");
            return Json::parse(_tree->dump()).get<T>();
        } catch (const std::exception& e) {
            LogError(_part, e.what());
            return _default;
        }
    }
    // Throws SaveReadError when `_object` is none or not an object.
    static bool HasKeyOrThrow(const Json* _object, std::string_view _key);
    static bool HasIndexOrThrow(const Json* _array, int _index);
    void LogMissingKey(std::string_view _key);
    void LogMissingIndex(int _index);

    std::vector<SerializationErrorEntry> loggedErrors;
    SerializableStateCondition condition = SerializableStateCondition::Unknown;
    std::optional<std::string> initialVersion;
    std::vector<const char*> runningOperations;
};

}  // namespace Velmora::Core
