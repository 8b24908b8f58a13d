/*
 * Reads typed values out of a JSON tree that may be damaged, falling back to defaults and logging
 * what does not fit. The accessors are layered: GetJsonData finds a value, the typed Get calls
 * convert it, and the EnsureGet and IfNotNull forms check for presence before they delegate to
 * those. While they run they hold an Operation, and the names on runningOperations form the path
 * stored with an error. LogError sets the shared condition to Failed, Reset returns it to Empty,
 * and FinalizeCondition completes it. Returned Json pointers lead into the caller's tree and last
 * no longer than it does.
 */
#include "1_foundation/core/AbstractSerializableStateBase.h"

#include "1_foundation/engine/PlatformLog.h"

#include <cstdint>

namespace Velmora::Core {

namespace {

using Json = Engine::Json;

// Converts nothing: the number 1 and the text "true" are both refused.
std::optional<bool> ToBool(const Json& _value) {
    if (!_value.is_boolean()) return std::nullopt;
    return _value.get<bool>();
}

// A 64-bit integer keeps its low 32 bits, as the older saves were read.
std::optional<int> ToInt(const Json& _value) {
    // Tested first because is_number_integer also holds for unsigned values, and the parser stores
    // non-negative integers as unsigned. 4294967297 becomes 1.
    if (_value.is_number_unsigned())
        return static_cast<int>(static_cast<std::uint32_t>(_value.get<std::uint64_t>()));
    // Going through the unsigned types drops the high bits without changing small values: -1 stays
    // -1, while -4294967295 becomes 1.
    if (_value.is_number_integer())
        return static_cast<int>(
            static_cast<std::uint32_t>(static_cast<std::uint64_t>(_value.get<std::int64_t>())));
    return std::nullopt;
}

// Takes only numbers stored as reals: 2.0 is accepted, while 2 is parsed as an integer and
// refused. Narrowing from double may round the value.
std::optional<float> ToFloat(const Json& _value) {
    if (!_value.is_number_float()) return std::nullopt;
    return static_cast<float>(_value.get<double>());
}

std::optional<std::string> ToText(const Json& _value) {
    if (!_value.is_string()) return std::nullopt;
    return _value.get<std::string>();
}

// The kind found is named by the JSON library, which says "number" for integers and reals alike,
// so 1.5 read as an integer gives "expected integer, found number".
std::string KindError(const Json& _value, const char* _wanted) {
    return std::string("expected ") + _wanted + ", found " + _value.type_name();
}

}  // namespace

// Clears entries and condition so that the same object can serve another load. runningOperations
// is left alone, since an Operation still alive will pop its own name.
void AbstractSerializableStateBase::Reset(std::optional<std::string> _initialVersion) {
    loggedErrors.clear();
    condition = SerializableStateCondition::Empty;
    initialVersion = std::move(_initialVersion);
}

// Meant for the end of a reading: only Empty moves on to Complete, so a Failed set by LogError
// survives.
void AbstractSerializableStateBase::FinalizeCondition() {
    if (condition == SerializableStateCondition::Empty) condition = SerializableStateCondition::Complete;
}

std::string AbstractSerializableStateBase::ErrorStr() const {
    std::string text;
    for (const SerializationErrorEntry& entry : loggedErrors) text += entry.ToString() + "\n";
    return text;
}

// Marks the state Failed, then stores an entry whose message is the running operation names
// followed by the part. A wrong kind met by EnsureGetInt under the key "hp" is stored as
// "EnsureGetInt/GetInt/hp", while the platform log gets only "hp" and the reason.
void AbstractSerializableStateBase::LogError(std::string_view _erroneousPart,
                                             std::optional<std::string> _error,
                                             SerializationErrorType _type) {
    condition = SerializableStateCondition::Failed;
    std::string path;
    for (const char* name : runningOperations) path += std::string(name) + "/";
    loggedErrors.push_back({path + std::string(_erroneousPart), _error, _type});
    Engine::PlatformLog::Write(Engine::LogType::Error, "Save error: " + std::string(_erroneousPart));
    if (_error) Engine::PlatformLog::Write(Engine::LogType::Exception, *_error);
}

// Empties the list once it is written, so a second call does not repeat the entries. The condition
// is not touched: a Failed state stays Failed after its errors are written.
void AbstractSerializableStateBase::FlushErrors(std::ostream& _writer) {
    for (const SerializationErrorEntry& entry : loggedErrors) {
        _writer << entry.message << "\n";
        if (entry.exception) _writer << *entry.exception << "\n";
        _writer << "\n";
    }
    loggedErrors.clear();
}

// The pointer is stored, not the text, so the name must outlive the Operation; the string literals
// passed in this code do.
AbstractSerializableStateBase::Operation::Operation(AbstractSerializableStateBase& _owner, const char* _name)
    : owner(_owner) {
    owner.runningOperations.push_back(_name);
}

// Removes the last name, which is its own only when Operations end in reverse order of their
// creation. Locals do so, even when an exception leaves the accessor.
AbstractSerializableStateBase::Operation::~Operation() {
    owner.runningOperations.pop_back();
}

// ---- by key

const Json* AbstractSerializableStateBase::GetJsonData(const Json* _object, std::string_view _key) {
    Operation op(*this, "GetJsonData");
    // A parent that is missing or no object is logged as an error. An absent key and a null value
    // are not errors: both give nullptr without an entry.
    if (_object == nullptr || !_object->is_object()) {
        LogError(_key, _object == nullptr ? "no object" : KindError(*_object, "object"));
        return nullptr;
    }
    auto it = _object->find(_key);
    if (it == _object->end() || it->is_null()) return nullptr;
    return &*it;
}

bool AbstractSerializableStateBase::GetBool(const Json* _object, std::string_view _key, bool _default) {
    Operation op(*this, "GetBool");
    const Json* value = GetJsonData(_object, _key);
    // nullptr stands for an absent key, a null or a bad parent. GetJsonData has already logged the
    // last of these, so a second entry here would only double it.
    if (value == nullptr) return _default;
    if (auto converted = ToBool(*value)) return *converted;
    LogError(_key, KindError(*value, "boolean"));
    return _default;
}

// A number held as text is not parsed: for the value "5" an error is logged and the default
// returned.
int AbstractSerializableStateBase::GetInt(const Json* _object, std::string_view _key, int _default) {
    Operation op(*this, "GetInt");
    const Json* value = GetJsonData(_object, _key);
    if (value == nullptr) return _default;
    if (auto converted = ToInt(*value)) return *converted;
    LogError(_key, KindError(*value, "integer"));
    return _default;
}

float AbstractSerializableStateBase::GetFloat(const Json* _object, std::string_view _key, float _default) {
    Operation op(*this, "GetFloat");
    const Json* value = GetJsonData(_object, _key);
    if (value == nullptr) return _default;
    if (auto converted = ToFloat(*value)) return *converted;
    LogError(_key, KindError(*value, "real"));
    return _default;
}

std::optional<std::string> AbstractSerializableStateBase::GetString(const Json* _object,
                                                                    std::string_view _key,
                                                                    std::optional<std::string> _default) {
    Operation op(*this, "GetString");
    const Json* value = GetJsonData(_object, _key);
    if (value == nullptr) return _default;
    // An empty text is a valid value and comes back as an empty string, not as the default.
    if (auto converted = ToText(*value)) return converted;
    LogError(_key, KindError(*value, "string"));
    return _default;
}

// Throws for a parent that is missing or no object, where GetJsonData would log and go on. A key
// whose value is null counts as present.
bool AbstractSerializableStateBase::HasKeyOrThrow(const Json* _object, std::string_view _key) {
    if (_object == nullptr) throw SaveReadError("looking for " + std::string(_key) + " in no object");
    if (!_object->is_object())
        throw SaveReadError("looking for " + std::string(_key) + " in " + _object->type_name());
    return _object->contains(_key);
}

// Opens no Operation of its own, so the stored path ends with the EnsureGet call that found the
// key missing.
void AbstractSerializableStateBase::LogMissingKey(std::string_view _key) {
    LogError(_key, "EnsureGet of " + std::string(_key) + " returned null.");
}

// Logs an absent key, for which GetBool would quietly return the default. A key present with null
// still gives the default without an entry, and a wrong kind is logged by GetBool.
bool AbstractSerializableStateBase::EnsureGetBool(const Json* _object, std::string_view _key, bool _default) {
    Operation op(*this, "EnsureGetBool");
    if (HasKeyOrThrow(_object, _key)) return GetBool(_object, _key, _default);
    LogMissingKey(_key);
    return _default;
}

int AbstractSerializableStateBase::EnsureGetInt(const Json* _object, std::string_view _key, int _default) {
    Operation op(*this, "EnsureGetInt");
    if (HasKeyOrThrow(_object, _key)) return GetInt(_object, _key, _default);
    LogMissingKey(_key);
    return _default;
}

float AbstractSerializableStateBase::EnsureGetFloat(const Json* _object, std::string_view _key,
                                                    float _default) {
    Operation op(*this, "EnsureGetFloat");
    if (HasKeyOrThrow(_object, _key)) return GetFloat(_object, _key, _default);
    LogMissingKey(_key);
    return _default;
}

std::optional<std::string> AbstractSerializableStateBase::EnsureGetString(
    const Json* _object, std::string_view _key, std::optional<std::string> _default) {
    Operation op(*this, "EnsureGetString");
    // The default is moved from only on the branch that returns here, so it is still intact for
    // the return below.
    if (HasKeyOrThrow(_object, _key)) return GetString(_object, _key, std::move(_default));
    LogMissingKey(_key);
    return _default;
}

const Json* AbstractSerializableStateBase::EnsureGetJsonData(const Json* _object, std::string_view _key,
                                                             const Json* _default) {
    Operation op(*this, "EnsureGetJsonData");
    if (HasKeyOrThrow(_object, _key)) {
        const Json* value = GetJsonData(_object, _key);
        // GetJsonData turns a JSON null into nullptr, so a present null also ends in _default.
        return value != nullptr ? value : _default;
    }
    LogMissingKey(_key);
    return _default;
}

namespace {
// Throws for a bad parent as HasKeyOrThrow does, but counts a null as absent.
bool HasNonNull(const Json* _object, std::string_view _key) {
    if (_object == nullptr) throw SaveReadError("looking for " + std::string(_key) + " in no object");
    if (!_object->is_object())
        throw SaveReadError("looking for " + std::string(_key) + " in " + _object->type_name());
    auto it = _object->find(_key);
    return it != _object->end() && !it->is_null();
}
}  // namespace

// An absent or null value gives the default without an entry, while a value of the wrong kind
// passes the check and is logged by GetBool. A parent that is no object throws, where GetBool
// alone would log it.
bool AbstractSerializableStateBase::GetBoolIfNotNull(const Json* _object, std::string_view _key,
                                                     bool _default) {
    Operation op(*this, "GetBoolIfNotNull");
    return HasNonNull(_object, _key) ? GetBool(_object, _key, _default) : _default;
}

int AbstractSerializableStateBase::GetIntIfNotNull(const Json* _object, std::string_view _key, int _default) {
    Operation op(*this, "GetIntIfNotNull");
    return HasNonNull(_object, _key) ? GetInt(_object, _key, _default) : _default;
}

float AbstractSerializableStateBase::GetFloatIfNotNull(const Json* _object, std::string_view _key,
                                                       float _default) {
    Operation op(*this, "GetFloatIfNotNull");
    return HasNonNull(_object, _key) ? GetFloat(_object, _key, _default) : _default;
}

std::optional<std::string> AbstractSerializableStateBase::GetStringIfNotNull(
    const Json* _object, std::string_view _key, std::optional<std::string> _default) {
    Operation op(*this, "GetStringIfNotNull");
    return HasNonNull(_object, _key) ? GetString(_object, _key, _default) : _default;
}

const Json* AbstractSerializableStateBase::GetJsonDataIfNotNull(const Json* _object, std::string_view _key,
                                                                const Json* _default) {
    Operation op(*this, "GetJsonDataIfNotNull");
    // HasNonNull has ruled out each case in which GetJsonData gives nullptr, so its result needs
    // no fallback.
    return HasNonNull(_object, _key) ? GetJsonData(_object, _key) : _default;
}

// ---- by index

const Json* AbstractSerializableStateBase::GetJsonData(const Json* _array, int _index) {
    Operation op(*this, "GetJsonData");
    // The message below is chosen in this order for a reason: the pointer is tested for null
    // before the array check reads through it.
    if (_array == nullptr || !_array->is_array() || _index < 0) {
        LogError(std::to_string(_index), _array == nullptr     ? std::string("no array")
                                         : !_array->is_array() ? KindError(*_array, "array")
                                                               : std::string("negative index"));
        return nullptr;
    }
    // An index past the end gives nullptr without an entry and leaves the caller to judge it.
    // Unlike the lookup by key, a null element comes back as a pointer to that null.
    if (static_cast<std::size_t>(_index) >= _array->size()) return nullptr;
    return &(*_array)[static_cast<std::size_t>(_index)];
}

namespace {
// Treats nullptr and a JSON null alike, so KindError is reached only with an element whose kind
// can be named.
std::string ElementError(const Json* _element, const char* _wanted) {
    return _element == nullptr || _element->is_null() ? std::string("no value")
                                                      : KindError(*_element, _wanted);
}
}  // namespace

// Stricter than the read by key: a null element or an index past the end is logged too. A negative
// index leaves two entries, one from GetJsonData and one from here.
bool AbstractSerializableStateBase::GetBool(const Json* _array, int _index, bool _default) {
    Operation op(*this, "GetBool");
    const Json* element = GetJsonData(_array, _index);
    if (element != nullptr)
        if (auto converted = ToBool(*element)) return *converted;
    LogError(std::to_string(_index), ElementError(element, "boolean"));
    return _default;
}

int AbstractSerializableStateBase::GetInt(const Json* _array, int _index, int _default) {
    Operation op(*this, "GetInt");
    const Json* element = GetJsonData(_array, _index);
    if (element != nullptr)
        if (auto converted = ToInt(*element)) return *converted;
    LogError(std::to_string(_index), ElementError(element, "integer"));
    return _default;
}

float AbstractSerializableStateBase::GetFloat(const Json* _array, int _index, float _default) {
    Operation op(*this, "GetFloat");
    const Json* element = GetJsonData(_array, _index);
    if (element != nullptr)
        if (auto converted = ToFloat(*element)) return *converted;
    LogError(std::to_string(_index), ElementError(element, "real"));
    return _default;
}

std::optional<std::string> AbstractSerializableStateBase::GetString(const Json* _array, int _index,
                                                                    std::optional<std::string> _default) {
    Operation op(*this, "GetString");
    const Json* element = GetJsonData(_array, _index);
    // A null element or an index past the end gives nothing rather than _default, which serves
    // only an element of the wrong kind.
    if (element == nullptr || element->is_null()) return std::nullopt;
    if (auto converted = ToText(*element)) return converted;
    LogError(std::to_string(_index), KindError(*element, "string"));
    return _default;
}

bool AbstractSerializableStateBase::HasIndexOrThrow(const Json* _array, int _index) {
    if (_array == nullptr)
        throw SaveReadError("looking for index " + std::to_string(_index) + " in no array");
    if (!_array->is_array())
        throw SaveReadError("looking for index " + std::to_string(_index) + " in " + _array->type_name());
    // Tests the upper end only, as signed numbers: for an array of three, 3 gives false, while -1
    // gives true and is then logged by GetJsonData.
    return _index < static_cast<int>(_array->size());
}

void AbstractSerializableStateBase::LogMissingIndex(int _index) {
    LogError(std::to_string(_index), "EnsureGet of index " + std::to_string(_index) + " returned null.");
}

// A parent that is no array throws here, where GetBool alone would log it and return the default.
bool AbstractSerializableStateBase::EnsureGetBool(const Json* _array, int _index, bool _default) {
    Operation op(*this, "EnsureGetBool");
    if (HasIndexOrThrow(_array, _index)) return GetBool(_array, _index, _default);
    LogMissingIndex(_index);
    return _default;
}

int AbstractSerializableStateBase::EnsureGetInt(const Json* _array, int _index, int _default) {
    Operation op(*this, "EnsureGetInt");
    if (HasIndexOrThrow(_array, _index)) return GetInt(_array, _index, _default);
    LogMissingIndex(_index);
    return _default;
}

float AbstractSerializableStateBase::EnsureGetFloat(const Json* _array, int _index, float _default) {
    Operation op(*this, "EnsureGetFloat");
    if (HasIndexOrThrow(_array, _index)) return GetFloat(_array, _index, _default);
    LogMissingIndex(_index);
    return _default;
}

std::optional<std::string> AbstractSerializableStateBase::EnsureGetString(
    const Json* _array, int _index, std::optional<std::string> _default) {
    Operation op(*this, "EnsureGetString");
    if (HasIndexOrThrow(_array, _index)) return GetString(_array, _index, std::move(_default));
    LogMissingIndex(_index);
    return _default;
}

const Json* AbstractSerializableStateBase::EnsureGetJsonData(const Json* _array, int _index,
                                                             const Json* _default) {
    Operation op(*this, "EnsureGetJsonData");
    if (HasIndexOrThrow(_array, _index)) {
        const Json* element = GetJsonData(_array, _index);
        // After HasIndexOrThrow only a negative index can leave element at nullptr. A JSON null in
        // the array is returned as itself and not replaced by _default.
        return element != nullptr ? element : _default;
    }
    LogMissingIndex(_index);
    return _default;
}

// ---- lists

namespace {
// Turns a value of another kind into nullptr, so the list readers give an empty list for it
// without an entry, just as for an absent key.
const Json* ArrayUnder(const Json* _value) {
    return _value != nullptr && _value->is_array() ? _value : nullptr;
}
}  // namespace

// Adds one item per element, so positions match the array: [true, "x", false] gives true, false,
// false and one entry for index 1.
std::vector<bool> AbstractSerializableStateBase::GetBoolList(const Json* _object, std::string_view _key) {
    Operation op(*this, "GetBoolList");
    std::vector<bool> list;
    if (const Json* array = ArrayUnder(GetJsonData(_object, _key)))
        for (int i = 0; i < static_cast<int>(array->size()); ++i) list.push_back(GetBool(array, i, false));
    return list;
}

std::vector<int> AbstractSerializableStateBase::GetIntList(const Json* _object, std::string_view _key) {
    Operation op(*this, "GetIntList");
    std::vector<int> list;
    if (const Json* array = ArrayUnder(GetJsonData(_object, _key)))
        for (int i = 0; i < static_cast<int>(array->size()); ++i) list.push_back(GetInt(array, i, 0));
    return list;
}

// For [1.5, 2] the list is 1.5 and 0, with an entry "GetFloatList/GetFloat/1", because 2 is stored
// as an integer.
std::vector<float> AbstractSerializableStateBase::GetFloatList(const Json* _object, std::string_view _key) {
    Operation op(*this, "GetFloatList");
    std::vector<float> list;
    if (const Json* array = ArrayUnder(GetJsonData(_object, _key)))
        for (int i = 0; i < static_cast<int>(array->size()); ++i) list.push_back(GetFloat(array, i, 0.0f));
    return list;
}

std::vector<std::optional<std::string>> AbstractSerializableStateBase::GetStringList(const Json* _object,
                                                                                     std::string_view _key) {
    // A null element keeps its place as an empty optional without an entry; an element of the
    // wrong kind gives the same but is logged.
    Operation op(*this, "GetStringList");
    std::vector<std::optional<std::string>> list;
    if (const Json* array = ArrayUnder(GetJsonData(_object, _key)))
        for (int i = 0; i < static_cast<int>(array->size()); ++i)
            list.push_back(GetString(array, i, std::nullopt));
    return list;
}

std::vector<const Json*> AbstractSerializableStateBase::GetJsonDataList(const Json* _object,
                                                                        std::string_view _key) {
    // Elements are handed out unconverted. The loop stays within the array, so no pointer in the
    // list is nullptr, though one may lead to a JSON null.
    Operation op(*this, "GetJsonDataList");
    std::vector<const Json*> list;
    if (const Json* array = ArrayUnder(GetJsonData(_object, _key)))
        for (int i = 0; i < static_cast<int>(array->size()); ++i) list.push_back(GetJsonData(array, i));
    return list;
}

// ---- records

const Json* AbstractSerializableStateBase::SubTreeOrNone(const Json* _object, std::string_view _key) const {
    // Opens no Operation and logs nothing, so the condition is unchanged whatever is found. A
    // present null comes back as a pointer to that null, unlike in GetJsonData by key.
    if (_object == nullptr || !_object->is_object()) return nullptr;
    auto it = _object->find(_key);
    return it == _object->end() ? nullptr : &*it;
}

const Json* AbstractSerializableStateBase::ElementOrNone(const Json* _array, int _index) const {
    // The sign is tested before the cast, which would turn -1 into a huge size. A bad parent and
    // an index outside the array both give nullptr without an entry.
    if (_array == nullptr || !_array->is_array() || _index < 0 ||
        static_cast<std::size_t>(_index) >= _array->size())
        return nullptr;
    return &(*_array)[static_cast<std::size_t>(_index)];
}

}  // namespace Velmora::Core
