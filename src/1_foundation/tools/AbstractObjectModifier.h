#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/tools/IPlatformIdentifierProvider.h"
#include "1_foundation/tools/PlatformWithSubCategory.h"

#include <optional>
#include <vector>

namespace Velmora::Tools {

// Base of the components that change scene objects on some platforms only (switch them off,
// strip components). It holds the platforms to skip and the targets, and decides whether the
// change applies from a given point of view on platforms. As a provider it stands for the
// running device, so a modifier can test itself against the current platform.
class AbstractObjectModifier : public Engine::Component, public IPlatformIdentifierProvider {
public:
    // When set, the skipped list is not consulted and the change applies everywhere.
    bool skipForDevOrDebugBuildOnly = false;
    // Passed to the platform queries when the modifier reports the current platform.
    bool considerEditorPlatform = true;
    // Read by subclasses: test the fallback identifier as well.
    bool usePlatformFallbacks = true;
    // Platforms on which the change does not apply; none by default.
    std::optional<std::vector<PlatformWithSubCategory>> skippedPlatforms;
    // Read by subclasses: act on the object carrying the component, and on these.
    bool applyToAttachedGameObject = true;
    std::optional<std::vector<Engine::ObjectHandle<Engine::GameObject>>> targetGameObjects;

    AbstractObjectModifier() = default;
    AbstractObjectModifier(const AbstractObjectModifier&) = default;

    // A modifier names no group.
    std::optional<PlatformGroup> GetIdentifierGroup(bool deductFromPlatform) const override;
    std::optional<RuntimePlatform> IdentifierPlatform() const override;
    std::optional<RuntimePlatformSubCategory> IdentifierPlatformSubCategory() const override;
    // Whether a skipped entry is narrowed by the device's kind.
    virtual bool ConsiderPlatformSubCategories() const = 0;
    // Editing-time reset: no skipped platforms, no targets, act on the attached object.
    virtual void Reset();

    // Whether the change applies on the platform `identifierProvider` names.
    bool ShouldApplyToPlatform(const IPlatformIdentifierProvider& identifierProvider) const;

    // Reads the settings from a scene layout ("skippedPlatforms" as a list of platform records).
    // Targets other than the attached object are set in code.
    void Read(Engine::FieldReader& fields) override;
};

}  // namespace Velmora::Tools
