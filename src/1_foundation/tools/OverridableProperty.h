#pragma once

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/IPlatformIdentifierProvider.h"
#include "1_foundation/tools/PlatformGroup.h"
#include "1_foundation/tools/PlatformGroupExtensions.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/PlatformOverrideFallbacks.h"
#include "1_foundation/tools/PlatformWithSubCategory.h"
#include "1_foundation/tools/RuntimePlatformExtensions.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Velmora::Tools {

// A value with variants per platform (optionally per kind of device), per platform group and for
// the editor. Readers only read Value; the property picks the variant for the running device at
// the first read and keeps it from then on, so later reads are a flag test. The order is: editor
// variant, the first platform key for this platform (unnarrowed or narrowed to this device), the
// group's variant, the fallback table's variant (one step only), then the default.
//
// Each value list holds one value per key of its key list. Lists are absent in a property made in
// code and present (maybe empty) in a stored one; the two differ when a group is looked for.
template <typename T>
class OverridableProperty : public IPlatformIdentifierProvider {
public:
    T defaultValue{};
    std::optional<std::vector<PlatformWithSubCategory>> platformOverrides;
    std::optional<std::vector<T>> platformValueOverrides;
    std::optional<std::vector<PlatformGroup>> platformGroupOverrides;
    std::optional<std::vector<T>> platformGroupValueOverrides;
    bool hasEditorOverride = false;
    T editorValueOverride{};

    OverridableProperty() = default;
    explicit OverridableProperty(T value) : defaultValue(std::move(value)) {}
    OverridableProperty(const OverridableProperty&) = default;
    OverridableProperty(OverridableProperty&&) = default;
    OverridableProperty& operator=(const OverridableProperty&) = default;
    OverridableProperty& operator=(OverridableProperty&&) = default;
    ~OverridableProperty() override = default;

    // The value for the running device, resolved at the first read.
    const T& Value() const {
        if (!runtimeValueHasBeenSet_) Resolve();
        return runtimeValue_;
    }
    operator const T&() const { return Value(); }  // NOLINT: reads as its value by design
    // Fixes `value` as the answer from now on, whatever the variants say.
    void SetValue(T value) { SetRuntimeOrDefaultValue(std::move(value), true); }
    const T& DefaultValue() const { return defaultValue; }
    bool RuntimeValueHasBeenSet() const { return runtimeValueHasBeenSet_; }

    // The running device, as PlatformOverride sees it.
    std::optional<PlatformGroup> GetIdentifierGroup(bool deductFromPlatform) const override {
        if (deductFromPlatform) return PlatformOverride::GetCurrentPlatformGroup(hasEditorOverride);
        return PlatformOverride::PlatformGroupOverride();
    }
    std::optional<RuntimePlatform> IdentifierPlatform() const override {
        return PlatformOverride::GetCurrentRuntimePlatform(hasEditorOverride);
    }
    std::optional<RuntimePlatformSubCategory> IdentifierPlatformSubCategory() const override {
        return PlatformOverride::GetCurrentSubCategory(hasEditorOverride);
    }

    template <class V>
    void Visit(V& v) {
        v("defaultValue", defaultValue);
        v("platformOverrides", platformOverrides);
        v("platformValueOverrides", platformValueOverrides);
        v("platformGroupOverrides", platformGroupOverrides);
        v("platformGroupValueOverrides", platformGroupValueOverrides);
        v("hasEditorOverride", hasEditorOverride);
        v("editorValueOverride", editorValueOverride);
        v("runtimeValueHasBeenSet", runtimeValueHasBeenSet_);
        v("runtimeValue", runtimeValue_);
    }

private:
    void Resolve() const {
        std::optional<T> found = TryGetValue(*this);
        if (!found) {
            const std::optional<RuntimePlatform> platform = IdentifierPlatform();
            const PlatformOverrideFallbacks* table = PlatformOverrideFallbacks::Instance();
            if (platform && table != nullptr) {
                if (const auto fallback = table->TryGetFallback(*platform, IdentifierPlatformSubCategory())) {
                    found = TryGetValue(*fallback);
                }
            }
        }
        SetRuntimeOrDefaultValue(found ? std::move(*found) : defaultValue, false);
    }

    // The variant that applies from the point of view of `provider`, or nothing. Answered by value:
    // the value lists of switches are packed bit lists, whose entries have no address.
    std::optional<T> TryGetValue(const IPlatformIdentifierProvider& provider) const {
        const std::optional<RuntimePlatform> platform = provider.IdentifierPlatform();
        const std::optional<RuntimePlatformSubCategory> subCategory =
            provider.IdentifierPlatformSubCategory();
        const std::optional<PlatformGroup> namedGroup = provider.GetIdentifierGroup(false);

        if (platform && RuntimePlatformExtensions::IsEditorPlatform(*platform) && hasEditorOverride) {
            return editorValueOverride;
        }
        if (runtimeValueHasBeenSet_) return std::nullopt;

        if (namedGroup && platformGroupOverrides) {
            if (std::optional<T> value = GroupValue(*namedGroup)) return value;
        } else if (platformOverrides) {
            const std::vector<PlatformWithSubCategory>& keys = *platformOverrides;
            for (std::size_t i = 0; i < keys.size(); ++i) {
                const PlatformWithSubCategory& key = keys[i];
                const bool matches =
                    namedGroup ? PlatformGroupExtensions::FromRuntimePlatform(key.platform) == *namedGroup
                               : platform && *platform == key.platform &&
                                     (!key.Narrows() || (subCategory && *subCategory == key.subCategory));
                if (!matches) continue;
                if (std::optional<T> value = ValueAt(platformValueOverrides, i, "platform")) return value;
            }
        }

        if (const std::optional<PlatformGroup> group = provider.GetIdentifierGroup(true)) {
            if (platformGroupOverrides) return GroupValue(*group);
        }
        return std::nullopt;
    }

    std::optional<T> GroupValue(PlatformGroup group) const {
        const std::vector<PlatformGroup>& keys = *platformGroupOverrides;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] != group) continue;
            if (std::optional<T> value = ValueAt(platformGroupValueOverrides, i, "group")) return value;
        }
        return std::nullopt;
    }

    // The value belonging to key `index`. A key without a value (lists of different lengths in
    // data) is reported and passed over.
    static std::optional<T> ValueAt(const std::optional<std::vector<T>>& values, std::size_t index,
                                    const char* kind) {
        if (values && index < values->size()) return T((*values)[index]);
        Engine::PlatformLog::Assert(std::string("overridable property: ") + kind + " key " +
                                        std::to_string(index) + " has no value; the key is passed over",
                                    "OverridableProperty");
        return std::nullopt;
    }

    // The game never runs inside the authoring tool, so the value is always fixed.
    void SetRuntimeOrDefaultValue(T value, bool /*setDefaultIfEditor*/) const {
        runtimeValue_ = std::move(value);
        runtimeValueHasBeenSet_ = true;
    }

    // Resolved on the first read, which may come through a const owner (shared definitions).
    mutable bool runtimeValueHasBeenSet_ = false;
    mutable T runtimeValue_{};
};

}  // namespace Velmora::Tools
