#pragma once

#include "1_foundation/core/AbstractSerializableStatePromoter.h"

namespace Velmora::Core {

// Run 1.0.7: every forge gains the "opened" flag (false) and keeps only its stock and forged squadrons.
class RunStatePromoter_V1_0_7 : public AbstractSerializableStatePromoter {
public:
    RunStatePromoter_V1_0_7() : AbstractSerializableStatePromoter("1.0.6", "1.0.7") {}

    Engine::Json Promote(Engine::Json _tree) override;
    std::string_view Name() const override { return "RunStatePromoter_V1_0_7"; }

    static constexpr const char* ATTNAME_OMNIFORGE_OPENED = "opened";

private:
    void UpdateForges(Engine::Json& _tree);
};

}  // namespace Velmora::Core
