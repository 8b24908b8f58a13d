#pragma once

#include "1_foundation/core/AbstractSerializableStatePromoter.h"

namespace Velmora::Core {

// Run 1.0.4: auxiliary systems become objects {"auxSysKey", "paramInt1"} instead of bare ids.
class RunStatePromoter_V1_0_4 : public AbstractSerializableStatePromoter {
public:
    RunStatePromoter_V1_0_4() : AbstractSerializableStatePromoter("1.0.3", "1.0.4") {}

    Engine::Json Promote(Engine::Json _tree) override;
    std::string_view Name() const override { return "RunStatePromoter_V1_0_4"; }

private:
    void UpdateAuxiliarySystems(Engine::Json& _tree);
};

}  // namespace Velmora::Core
