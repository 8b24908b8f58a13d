/*
 * Turns platform values into display names and lower-case keys, and keys back into platforms. Two
 * tables, built together on first use, hold the names and the keys, and lookups scan them in
 * order. A value missing from a table falls back to its member name, or to its number when it has
 * no member. Only eligible platforms enter the key table, so an editor gets a key that cannot be
 * read back.
 */
#include "1_foundation/tools/RuntimePlatformExtensions.h"

#include "1_foundation/engine/AsciiText.h"

#include <array>
#include <utility>
#include <vector>

namespace Velmora::Tools {

namespace {

constexpr std::array eligiblePlatforms{
    RuntimePlatform::Windows, RuntimePlatform::MacOS,       RuntimePlatform::Linux, RuntimePlatform::IOS,
    RuntimePlatform::Android, RuntimePlatform::tvOS,        RuntimePlatform::PS4,   RuntimePlatform::Switch,
    RuntimePlatform::XboxOne, RuntimePlatform::WebGLPlayer,
};

constexpr std::array editorPlatforms{
    RuntimePlatform::WindowsEditor,
    RuntimePlatform::MacEditor,
    RuntimePlatform::LinuxEditor,
};

struct Tables {
    std::vector<std::pair<RuntimePlatform, std::string>> names;
    std::vector<std::pair<RuntimePlatform, std::string>> keys;  // in eligible order
};

// The pointer refers into the table and is good only until the table grows, so the code that
// builds the names uses it at once.
const std::string* Find(const std::vector<std::pair<RuntimePlatform, std::string>>& table,
                        RuntimePlatform platform) {
    for (const auto& [entry, text] : table) {
        if (entry == platform) return &text;
    }
    return nullptr;
}

// The tables are filled once, on the first call. The initialiser must not call GetName or GetKey,
// which would enter this function again before the static is ready; it uses MemberName and
// PlatformNameToKey, which need no tables.
const Tables& GetTables() {
    static const Tables tables = [] {
        Tables t;
        t.names = {
            {RuntimePlatform::Windows, "Windows"},      {RuntimePlatform::MacOS, "macOS"},
            {RuntimePlatform::Linux, "Linux"},          {RuntimePlatform::IOS, "iOS"},
            {RuntimePlatform::WindowsEditor, "Editor"}, {RuntimePlatform::MacEditor, "Editor"},
            {RuntimePlatform::LinuxEditor, "Editor"},
        };
        for (const RuntimePlatform platform : eligiblePlatforms) {
            // Android has no entry above, so its member name is added and its key becomes
            // "android"; macOS keeps its listed name and gets "macos". After this step the lookup
            // for the key cannot return null.
            if (Find(t.names, platform) == nullptr) {
                t.names.emplace_back(platform, RuntimePlatformExtensions::MemberName(platform));
            }
            t.keys.emplace_back(platform,
                                RuntimePlatformExtensions::PlatformNameToKey(*Find(t.names, platform)));
        }
        return t;
    }();
    return tables;
}

}  // namespace

std::string RuntimePlatformExtensions::MemberName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::MacEditor:
            return "MacEditor";
        case RuntimePlatform::MacOS:
            return "MacOS";
        case RuntimePlatform::Windows:
            return "Windows";
        case RuntimePlatform::WindowsEditor:
            return "WindowsEditor";
        case RuntimePlatform::IOS:
            return "IOS";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::Linux:
            return "Linux";
        case RuntimePlatform::LinuxEditor:
            return "LinuxEditor";
        case RuntimePlatform::WebGLPlayer:
            return "WebGLPlayer";
        case RuntimePlatform::PS4:
            return "PS4";
        case RuntimePlatform::XboxOne:
            return "XboxOne";
        case RuntimePlatform::tvOS:
            return "tvOS";
        case RuntimePlatform::Switch:
            return "Switch";
    }
    // Reached by values without a member: 5 gives "5".
    return std::to_string(static_cast<std::int32_t>(platform));
}

std::string RuntimePlatformExtensions::GetName(RuntimePlatform platform) {
    if (const std::string* name = Find(GetTables().names, platform)) return *name;
    return MemberName(platform);
}

std::string RuntimePlatformExtensions::GetKey(RuntimePlatform platform) {
    if (const std::string* key = Find(GetTables().keys, platform)) return *key;
    // Editors come here because they have no stored key: WindowsEditor gives "windowseditor", not
    // a key made from the shared display name "Editor".
    return PlatformNameToKey(MemberName(platform));
}

std::optional<RuntimePlatform> RuntimePlatformExtensions::TryFromKey(std::string_view key) {
    for (const auto& [platform, text] : GetTables().keys) {
        // Stored keys are lower case, so "Android" matches nothing while "android" does.
        if (text == key) return platform;
    }
    return std::nullopt;
}

bool RuntimePlatformExtensions::IsEditorPlatform(RuntimePlatform platform) {
    for (const RuntimePlatform editor : editorPlatforms) {
        if (editor == platform) return true;
    }
    return false;
}

std::string RuntimePlatformExtensions::PlatformNameToKey(std::string_view name) {
    return Engine::AsciiText::ToLower(name);
}

std::span<const RuntimePlatform> RuntimePlatformExtensions::EligiblePlatforms() {
    // The span views a constant array that lives as long as the program, so callers may keep it.
    return eligiblePlatforms;
}

std::span<const RuntimePlatform> RuntimePlatformExtensions::EditorPlatforms() {
    return editorPlatforms;
}

}  // namespace Velmora::Tools
