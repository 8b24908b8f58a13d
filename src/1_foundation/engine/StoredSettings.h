#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Velmora::Engine {

// The player's key-value settings (options, language, a few device-local flags). A key holds an
// int, a float or a string; reading it as another type gives the default. The store lives in
// "settings.json" in the configuration directory (DataDirectories::ConfigPath), is read on first
// use and reaches the disk on Save, which replaces the file atomically: a write cut short leaves
// the previous file whole. A damaged file is reported and the game starts with no settings; the
// first Save keeps the damaged file as "settings.json.corrupt" before replacing it.
class StoredSettings {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    // Keys and texts must be UTF-8; anything else is reported and not stored.
    static void SetInt(std::string_view key, int value);
    // NaN and infinities cannot be stored; they are reported and the key keeps its value.
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the settings to disk if they changed. Returns false, with a logged error, when the
    // file could not be written; the changes stay in memory for the next Save.
    static bool Save();

    // The settings file, as chosen on first use.
    static std::filesystem::path FilePath();

    // Forgets the settings in memory without saving; the next use reads the file again.
    static void Reset();
};

}  // namespace Velmora::Engine
