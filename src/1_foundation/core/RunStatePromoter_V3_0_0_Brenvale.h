#pragma once

#include "1_foundation/core/AbstractSerializableStatePromoter.h"

namespace Velmora::Core {

// Run 3.0.0: generated officers and squadrons keep the abilities the older generators rolled for
// their seeds, as ability overrides, since the current generators roll differently.
class RunStatePromoter_V3_0_0_Brenvale : public AbstractSerializableStatePromoter {
public:
    RunStatePromoter_V3_0_0_Brenvale() : AbstractSerializableStatePromoter("2.0.0", "3.0.0") {}

    Engine::Json Promote(Engine::Json _tree) override;
    std::string_view Name() const override { return "RunStatePromoter_V3_0_0_Brenvale"; }

private:
    void SaveOfficerDetails(Engine::Json& _tree);
    void SaveSquadronDetails(Engine::Json& _tree);
};

}  // namespace Velmora::Core
