#pragma once

#include "1_foundation/tools/RuntimePlatform.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Velmora::Tools {

// Names and keys of platforms. A key is how data and text keys name a platform ("android"); only
// the platforms a build can ship on (the eligible ones) have keys that read back.
class RuntimePlatformExtensions {
public:
    // Display name: "Windows", "macOS", "Linux", "iOS", "Editor" for the three editors, else the
    // member name ("Android", "XboxOne"); a value without a member is named by its number.
    static std::string GetName(RuntimePlatform platform);
    // The lower-case form of the name for eligible platforms, of the member name otherwise.
    static std::string GetKey(RuntimePlatform platform);
    // The eligible platform with this key (exact, case-sensitive comparison).
    static std::optional<RuntimePlatform> TryFromKey(std::string_view key);
    static bool IsEditorPlatform(RuntimePlatform platform);
    // The lower-case form of `name`, ASCII only so that no locale can change a key.
    static std::string PlatformNameToKey(std::string_view name);
    // Windows, macOS, Linux, iOS, Android, tvOS, PS4, Switch, Xbox One, web player.
    static std::span<const RuntimePlatform> EligiblePlatforms();
    // Windows editor, macOS editor, Linux editor.
    static std::span<const RuntimePlatform> EditorPlatforms();
    // The member name, or the number for a value without a member.
    static std::string MemberName(RuntimePlatform platform);
};

}  // namespace Velmora::Tools
