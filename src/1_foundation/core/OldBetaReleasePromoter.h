#pragma once

#include "1_foundation/core/AbstractSerializableStatePromoter.h"

namespace Velmora::Core {

// Second step of both chains: documents of the early beta versions (below 1.0.3) cannot be read;
// they get a BetaVersionChange entry and the tree is left as it is.
class OldBetaReleasePromoter : public AbstractSerializableStatePromoter {
public:
    OldBetaReleasePromoter() : AbstractSerializableStatePromoter("0.0.0", "1.0.3") {}

    Engine::Json Promote(Engine::Json _tree) override;
    std::string_view Name() const override { return "OldBetaReleasePromoter"; }
};

}  // namespace Velmora::Core
