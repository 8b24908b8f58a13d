/*
 * Holds the settings as one JSON object in memory, filled from disk by the first call that needs
 * it. Reads go through Find and writes through Store, and both reach the state through Loaded(),
 * which loads at most once until Reset. Changes mark the state dirty, and Save writes the whole
 * object back if it is. A file that cannot be used leaves the object empty and sets a flag that
 * makes the next Save copy that file aside first.
 */
#include "1_foundation/engine/StoredSettings.h"

#include "1_foundation/engine/DataDirectories.h"
#include "1_foundation/engine/Files.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonReading.h"
#include "1_foundation/engine/JsonRecordWriter.h"
#include "1_foundation/engine/PlatformLog.h"

#include <limits>

namespace Velmora::Engine {

namespace {

constexpr std::string_view kLogContext = "StoredSettings";
constexpr std::string_view kFileName = "settings.json";

struct SettingsState {
    bool loaded = false;
    std::filesystem::path file;
    Json values = Json::object();
    bool dirty = false;
    // The file on disk could not be read: copy it aside before the first Save replaces it.
    bool keepDamagedFile = false;
};

SettingsState& State() {
    static SettingsState state;
    return state;
}

// Keeps what the getters can return: floats, strings and integers within the range of int. The
// parser holds non-negative integers as unsigned, so they get their own test; 3000000000 is
// refused there, before get<int> could cut it down. Booleans, nulls, arrays and objects are
// refused.
bool IsStorable(const Json& value) {
    if (value.is_number_float() || value.is_string()) return true;
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    }
    return false;
}

void LoadFromDisk(SettingsState& s) {
    // No file is the normal first start: the values stay empty and nothing is logged.
    if (!Files::Exists(s.file)) return;
    std::string error;
    auto text = Files::ReadAllText(s.file, &error);
    std::optional<Json> json;
    if (text)
        json =
            ParseJsonWithin(*text, s.file.string(), JsonLimits{kMaxJsonDepth, kMaxSaveDocumentBytes}, &error);
    // Valid JSON of another shape, such as an array, leaves no parser error, so the message is
    // made here.
    if (json && !json->is_object()) error = s.file.string() + ": expected an object of settings";
    if (!json || !json->is_object()) {
        PlatformLog::Write(LogType::Error, "Stored settings are damaged, starting without them: " + error,
                           kLogContext);
        s.keepDamagedFile = true;
        return;
    }
    // Entries are judged one by one, so a bad value costs its own key and not the rest. Dropping
    // one does not mark the state dirty: the file keeps it until a later change is saved.
    for (auto& [key, value] : json->items()) {
        if (IsStorable(value)) {
            s.values[key] = std::move(value);
        } else {
            PlatformLog::Write(
                LogType::Error,
                "Stored setting \"" + key + "\" is not an int, a float or a string; it is dropped",
                kLogContext);
        }
    }
}

SettingsState& Loaded() {
    SettingsState& s = State();
    if (!s.loaded) {
        // Set before the read, so a missing or damaged file is not read again on each call.
        s.loaded = true;
        s.file = DataDirectories::ConfigPath() / kFileName;
        LoadFromDisk(s);
    }
    return s;
}

// The pointer leads into the stored object and holds until the next change or Reset, so the
// getters copy the value out at once.
const Json* Find(std::string_view key) {
    const Json& values = Loaded().values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &*found;
}

// Serialising is the test itself: dump() throws on a string that is not valid UTF-8. Checking on
// entry keeps one bad text from making the dump in Save throw.
bool IsUtf8(std::string_view text) {
    try {
        (void)Json(std::string(text)).dump();
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}

// The file is JSON text, so keys and strings must be UTF-8: anything else could not be saved.
void Store(std::string_view key, Json value) {
    if (!IsUtf8(key) || (value.is_string() && !IsUtf8(value.get_ref<const std::string&>()))) {
        PlatformLog::Assert("Stored setting keys and texts must be UTF-8; the setting is not stored",
                            kLogContext);
        return;
    }
    SettingsState& s = Loaded();
    s.values[std::string(key)] = std::move(value);
    s.dirty = true;
}

}  // namespace

int StoredSettings::GetInt(std::string_view key, int defaultValue) {
    const Json* value = Find(key);
    // True for signed and unsigned JSON integers alike; a stored 2.5 gives the default and is not
    // rounded.
    return value != nullptr && value->is_number_integer() ? value->get<int>() : defaultValue;
}

float StoredSettings::GetFloat(std::string_view key, float defaultValue) {
    const Json* value = Find(key);
    return value != nullptr && value->is_number_float() ? static_cast<float>(value->get<double>())
                                                        : defaultValue;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view defaultValue) {
    const Json* value = Find(key);
    return value != nullptr && value->is_string() ? value->get<std::string>() : std::string(defaultValue);
}

void StoredSettings::SetInt(std::string_view key, int value) {
    Store(key, Json(value));
}

void StoredSettings::SetFloat(std::string_view key, float value) {
    // The number is made as a JSON real, since GetFloat accepts nothing but a float.
    auto real = JsonRecordWriter::Real(value);
    if (!real) {
        PlatformLog::Assert("Stored setting \"" + std::string(key) + "\" cannot hold a non-finite number",
                            kLogContext);
        return;
    }
    Store(key, std::move(*real));
}

void StoredSettings::SetString(std::string_view key, std::string_view value) {
    Store(key, Json(std::string(value)));
}

bool StoredSettings::HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

void StoredSettings::DeleteKey(std::string_view key) {
    SettingsState& s = Loaded();
    const auto found = s.values.find(key);
    // Deleting an absent key leaves the state clean, so the next Save has no reason to touch the
    // disk.
    if (found == s.values.end()) return;
    s.values.erase(found);
    s.dirty = true;
}

void StoredSettings::DeleteAll() {
    SettingsState& s = Loaded();
    if (s.values.empty()) return;
    s.values = Json::object();
    s.dirty = true;
}

bool StoredSettings::Save() {
    SettingsState& s = Loaded();
    if (!s.dirty) return true;
    std::string error;
    if (!Files::CreateDirectories(s.file.parent_path(), &error)) {
        PlatformLog::Write(LogType::Error, "Cannot save stored settings: " + error, kLogContext);
        return false;
    }
    // The copy must come before the write below, which replaces the damaged file.
    if (s.keepDamagedFile) {
        std::filesystem::path copy = s.file;
        copy += ".corrupt";
        if (!Files::Copy(s.file, copy, &error)) {
            // The copy is a courtesy for whoever looks into the damage; the settings still save.
            PlatformLog::Write(LogType::Warning, "Cannot keep the damaged stored settings: " + error,
                               kLogContext);
        }
        // Cleared even when the copy failed. Otherwise a later Save would copy the new, good file
        // over the name meant for the damaged one.
        s.keepDamagedFile = false;
    }
    if (!Files::WriteAllTextAtomic(s.file, s.values.dump(2) + "\n", &error)) {
        PlatformLog::Write(LogType::Error, "Cannot save stored settings: " + error, kLogContext);
        return false;
    }
    // Reached after a successful write; the failure returns above leave the flag set, so the next
    // Save tries again.
    s.dirty = false;
    return true;
}

std::filesystem::path StoredSettings::FilePath() {
    return Loaded().file;
}

void StoredSettings::Reset() {
    // Uses State(), not Loaded(), so forgetting the settings does not first read them from disk.
    State() = SettingsState{};
}

}  // namespace Velmora::Engine
