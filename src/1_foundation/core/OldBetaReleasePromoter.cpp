/*
 * Reports a tree whose version lies below the target 1.0.3 as a beta version change; whatever the
 * version, the tree goes back with its content and version number unchanged.
 */
#include "1_foundation/core/OldBetaReleasePromoter.h"

namespace Velmora::Core {

Engine::Json OldBetaReleasePromoter::Promote(Engine::Json _tree) {
    Operation op(*this, "Promote");
    LogApplying();
    const std::string version = TreeVersion(_tree);
    if (ParseVersion(version) < targetVersion)
        LogError("Different Beta versions found (Save: " + version +
                     ", Runtime: " + targetVersion.ToString() + ")",
                 std::nullopt, SerializationErrorType::BetaVersionChange);
    return _tree;
}

}  // namespace Velmora::Core
