#pragma once

#include "1_foundation/engine/Json.h"
#include "1_foundation/tools/FallbackMatch.h"
#include "1_foundation/tools/PlatformGroup.h"
#include "1_foundation/tools/PlatformIdentifier.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Tools {

// The table that says whose variant a platform borrows when a value, text or layout has none of
// its own: a platform entry (optionally for one kind of device) or a group entry, each pointing
// at a platform or a group. The lookup answers one step; a fallback's own fallback is never
// followed. The game's table is the data asset "PlatformOverrideFallbacks", loaded at first use.
class PlatformOverrideFallbacks {
public:
    static constexpr std::string_view FILENAME = "PlatformOverrideFallbacks";

    std::vector<FallbackMatch> fallbackMatches;

    // The game's table, loaded at the first call; nothing when the asset is missing or unreadable
    // (reported once; no fallback applies then).
    static const PlatformOverrideFallbacks* Instance();
    // Puts `table` in place of the game's (tests); nothing means "missing".
    static void Replace(std::optional<PlatformOverrideFallbacks> table);
    // Forgets the loaded table; the next Instance() loads it again.
    static void Reset();

    // Reads a table from its JSON form. Entries naming an unknown identifier type, group or
    // device kind are reported in `errors` and left out; so are unknown fields.
    static PlatformOverrideFallbacks FromJson(const Engine::Json& json, std::vector<std::string>& errors);

    // The fallback for a device: the first platform entry matching it, else the first group entry
    // for its group (the overriding group when a group override is set). Entries without a
    // fallback are skipped.
    std::optional<PlatformIdentifier> TryGetFallback(
        RuntimePlatform platform, std::optional<RuntimePlatformSubCategory> subCategory) const;
    std::optional<PlatformIdentifier> TryGetFallback(PlatformGroup group) const;

    template <class V>
    void Visit(V& v) {
        v("fallbackMatches", fallbackMatches);
    }
};

}  // namespace Velmora::Tools
