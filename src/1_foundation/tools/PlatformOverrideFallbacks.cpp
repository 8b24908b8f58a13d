/*
 * Keeps the game's fallback table and answers from which platform or group a value may be
 * borrowed. Instance() loads the asset at first use, passes it through FromJson, which drops the
 * entries it cannot use, and logs what was wrong. Lookups walk the table in order and take the
 * first match, by platform before group. Replace and Reset change the same stored table that
 * Instance() hands out, so a pointer from Instance() must not be kept across them.
 */
#include "1_foundation/tools/PlatformOverrideFallbacks.h"

#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/PlatformGroupExtensions.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/RuntimePlatformSubCategoryExtensions.h"

#include <algorithm>

namespace Velmora::Tools {

namespace {

struct FallbacksState {
    bool loaded = false;
    std::optional<PlatformOverrideFallbacks> table;
};

FallbacksState& State() {
    static FallbacksState state;
    return state;
}

// What is wrong with an identifier read from data, or nothing.
std::optional<std::string> IdentifierFault(const PlatformIdentifier& identifier) {
    // There is no default case: data can hold a number outside the enum, and that ends up at the
    // last return.
    switch (identifier.type) {
        case PlatformIdentifierType::Empty:
            return std::nullopt;
        case PlatformIdentifierType::Group:
            if (PlatformGroupExtensions::GetName(identifier.platformGroup).empty()) {
                return "platformGroup: " + std::to_string(static_cast<int>(identifier.platformGroup)) +
                       " is not a platform group";
            }
            return std::nullopt;
        case PlatformIdentifierType::Platform: {
            // Checked even when considerSubCategory is off. The platform itself is not checked
            // here; FromJson handles a platform number that the reader refused.
            const auto subCategory = identifier.platformWithSubCategory.subCategory;
            if (!RuntimePlatformSubCategoryExtensions::GetKey(subCategory)) {
                return "platformWithSubCategory.subCategory: " +
                       std::to_string(static_cast<int>(subCategory)) + " is not a device kind";
            }
            return std::nullopt;
        }
    }
    return "type: " + std::to_string(static_cast<int>(identifier.type)) + " is not an identifier type";
}

}  // namespace

const PlatformOverrideFallbacks* PlatformOverrideFallbacks::Instance() {
    FallbacksState& s = State();
    if (!s.loaded) {
        // A missing or broken table is reported once and stays missing, rather than being
        // loaded (and reported) again by every value that resolves.
        s.loaded = true;
        const std::shared_ptr<const Engine::Json> json = Engine::Assets::LoadJson(FILENAME);
        if (json) {
            std::vector<std::string> errors;
            // Errors do not discard the table: the entries that passed stay in use.
            s.table = FromJson(*json, errors);
            for (const std::string& error : errors) {
                Engine::PlatformLog::Write(Engine::LogType::Error, std::string(FILENAME) + ".json: " + error,
                                           "PlatformOverrideFallbacks");
            }
        }
    }
    return s.table ? &*s.table : nullptr;
}

void PlatformOverrideFallbacks::Replace(std::optional<PlatformOverrideFallbacks> table) {
    FallbacksState& s = State();
    // Counts as loaded even when `table` is empty, so that Instance() returns null instead of
    // loading the asset.
    s.loaded = true;
    s.table = std::move(table);
}

void PlatformOverrideFallbacks::Reset() {
    State() = FallbacksState{};
}

PlatformOverrideFallbacks PlatformOverrideFallbacks::FromJson(const Engine::Json& json,
                                                              std::vector<std::string>& errors) {
    PlatformOverrideFallbacks read;
    // The caller's list may already hold messages; just those added from here on are searched
    // below. An index is kept because push_back can invalidate iterators.
    const std::size_t firstError = errors.size();
    Engine::JsonRecord::FromJson(json, read, &errors);
    PlatformOverrideFallbacks table;
    for (std::size_t i = 0; i < read.fallbackMatches.size(); ++i) {
        const FallbackMatch& match = read.fallbackMatches[i];
        // The closing bracket and dot keep entries apart: "fallbackMatches[1]." is no prefix of
        // "fallbackMatches[10].source.".
        const std::string path = "fallbackMatches[" + std::to_string(i) + "].";
        // A value the reader could not take (a number naming no platform) was replaced by its
        // default, which would match other platforms than the one meant: the entry is left out.
        const bool unreadable = std::any_of(errors.begin() + static_cast<std::ptrdiff_t>(firstError),
                                            errors.end(), [&path](const std::string& _error) {
                                                return _error.starts_with(path + "source.") ||
                                                       _error.starts_with(path + "fallback.");
                                            });
        if (unreadable) {
            errors.push_back(path.substr(0, path.size() - 1) + ": entry left out");
            continue;
        }
        // Both sides are examined before the entry is dropped, so one with two faults gets two
        // messages.
        auto sourceFault = IdentifierFault(match.source);
        auto fallbackFault = IdentifierFault(match.fallback);
        if (sourceFault) errors.push_back(path + "source." + *sourceFault + "; entry left out");
        if (fallbackFault) errors.push_back(path + "fallback." + *fallbackFault + "; entry left out");
        if (!sourceFault && !fallbackFault) table.fallbackMatches.push_back(match);
    }
    return table;
}

std::optional<PlatformIdentifier> PlatformOverrideFallbacks::TryGetFallback(
    RuntimePlatform platform, std::optional<RuntimePlatformSubCategory> subCategory) const {
    for (const FallbackMatch& match : fallbackMatches) {
        // An entry without a fallback does not end the search; a later entry for the same source
        // can still answer.
        if (!match.fallback.HasValue()) continue;
        if (match.source.MatchesPlatform(platform, subCategory)) return match.fallback;
    }
    // Reached only after no entry matched by platform, so such a match wins even if a group match
    // stands earlier in the table. The group override is process-wide state, so the result can
    // change for the same arguments.
    const std::optional<PlatformGroup> groupOverride = PlatformOverride::PlatformGroupOverride();
    return TryGetFallback(groupOverride ? *groupOverride
                                        : PlatformGroupExtensions::FromRuntimePlatform(platform));
}

// Takes the group as given, without consulting the group override.
std::optional<PlatformIdentifier> PlatformOverrideFallbacks::TryGetFallback(PlatformGroup group) const {
    for (const FallbackMatch& match : fallbackMatches) {
        if (!match.fallback.HasValue()) continue;
        if (match.source.MatchesPlatformGroup(group)) return match.fallback;
    }
    return std::nullopt;
}

}  // namespace Velmora::Tools
