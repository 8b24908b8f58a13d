/*
 * Decides whether scene objects are switched off for a platform, and does it. On waking, the
 * component passes itself as the identifier provider, but only under the runtime strategy; other
 * callers can run the same decision with a provider of their own.
 */
#include "1_foundation/tools/ObjectDisabler.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/tools/PlatformOverrideFallbacks.h"

#include <string>

namespace Velmora::Tools {

void ObjectDisabler::Reset() {
    AbstractObjectModifier::Reset();
    disableStrategy = DisableStrategy::DisableAtBuild;
}

bool ObjectDisabler::TryApply(const IPlatformIdentifierProvider& _identifierProvider) {
    if (!ShouldApplyToPlatform(_identifierProvider)) return false;
    if (usePlatformFallbacks) {
        const std::optional<RuntimePlatform> platform = _identifierProvider.IdentifierPlatform();
        const PlatformOverrideFallbacks* table = PlatformOverrideFallbacks::Instance();
        if (platform && table != nullptr) {
            // A fallback can only veto: the provider's own platform has already passed, and the
            // change is dropped if the fallback platform does not pass as well. Without a
            // platform, a table or a fallback entry, the first check alone decides.
            const std::optional<PlatformIdentifier> fallback =
                table->TryGetFallback(*platform, _identifierProvider.IdentifierPlatformSubCategory());
            if (fallback && !ShouldApplyToPlatform(*fallback)) return false;
        }
    }
    if (applyToAttachedGameObject) gameObject().SetActive(false);
    if (targetGameObjects) {
        for (const Engine::ObjectHandle<Engine::GameObject>& target : *targetGameObjects) {
            // Handles that resolve to no object are skipped, and the remaining targets are still
            // switched off.
            if (Engine::GameObject* object = target.Get()) object->SetActive(false);
        }
    }
    return true;
}

void ObjectDisabler::Read(Engine::FieldReader& _fields) {
    AbstractObjectModifier::Read(_fields);
    int strategy = static_cast<int>(disableStrategy);
    if (_fields.Read("disableStrategy", strategy)) {
        // The number is checked before the cast, so a 2 in the data is reported and the earlier
        // strategy stays.
        if (strategy == 0 || strategy == 1) {
            disableStrategy = static_cast<DisableStrategy>(strategy);
        } else {
            _fields.Report("disableStrategy: " + std::to_string(strategy) + " is out of range; kept " +
                           std::to_string(static_cast<int>(disableStrategy)));
        }
    }
}

void ObjectDisabler::Awake() {
    if (disableStrategy == DisableStrategy::DisableAtRuntime) TryApply(*this);
}

}  // namespace Velmora::Tools
