#pragma once

#include "1_foundation/tools/AbstractObjectModifier.h"

#include <cstdint>

namespace Velmora::Tools {

// Switches scene objects off on some platforms. With DisableAtRuntime it decides when it wakes,
// for the running device; DisableAtBuild objects are stripped by the content build, so the game
// leaves them alone.
class ObjectDisabler : public Engine::ComponentOf<ObjectDisabler, AbstractObjectModifier> {
public:
    enum class DisableStrategy : std::int32_t { DisableAtRuntime = 0, DisableAtBuild = 1 };

    DisableStrategy disableStrategy = DisableStrategy::DisableAtBuild;

    DisableStrategy Strategy() const { return disableStrategy; }
    bool ConsiderPlatformSubCategories() const override {
        return disableStrategy == DisableStrategy::DisableAtRuntime;
    }
    void Reset() override;

    // Switches the attached object (when asked) and then the targets off, when the change applies
    // to the platform `_identifierProvider` names, and, with platform fallbacks, to its fallback
    // too. Returns whether it switched.
    bool TryApply(const IPlatformIdentifierProvider& _identifierProvider);

    // Layout fields: those of the modifier, and "disableStrategy" (0 or 1).
    void Read(Engine::FieldReader& _fields) override;

protected:
    void Awake() override;
};

}  // namespace Velmora::Tools
