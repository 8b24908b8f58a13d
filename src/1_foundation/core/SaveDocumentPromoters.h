#pragma once

#include "1_foundation/core/AbstractSerializableStatePromoter.h"

#include <span>

namespace Velmora::Core {

// The promotion chains of the two save documents, sorted once by target version (equal targets
// keep their registration order). The steps live for the whole process and are reset when applied.
class SaveDocumentPromoters {
public:
    static constexpr const char* RUN_CURRENT_VERSION = "3.0.1";
    static constexpr const char* PROFILE_CURRENT_VERSION = "3.0.0";

    static std::span<AbstractSerializableStatePromoter* const> RunStatePromoters();
    static std::span<AbstractSerializableStatePromoter* const> SaveStatePromoters();
};

}  // namespace Velmora::Core
