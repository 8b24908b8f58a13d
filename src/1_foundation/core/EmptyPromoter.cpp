/*
 * Logs the step's version range and stamps the target version on the tree it was given.
 */
#include "1_foundation/core/EmptyPromoter.h"

#include "1_foundation/engine/PlatformLog.h"

namespace Velmora::Core {

// The base parses both texts before the members move them away, because bases are initialised
// first.
EmptyPromoter::EmptyPromoter(std::string _versionMin, std::string _versionMax)
    : AbstractSerializableStatePromoter(_versionMin, _versionMax),
      versionMin(std::move(_versionMin)),
      versionMax(std::move(_versionMax)) {}

Engine::Json EmptyPromoter::Promote(Engine::Json _tree) {
    Engine::PlatformLog::Write(Engine::LogType::Log,
                               "Applying EmptyPromoter " + versionMin + "-" + versionMax);
    SetToMaxVersion(_tree);
    return _tree;
}

}  // namespace Velmora::Core
