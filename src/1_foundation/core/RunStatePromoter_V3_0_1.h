#pragma once

#include "1_foundation/core/AbstractSerializableStatePromoter.h"

namespace Velmora::Core {

// Run 3.0.1: the document records whether the battleship carries a vanguard squadron.
class RunStatePromoter_V3_0_1 : public AbstractSerializableStatePromoter {
public:
    RunStatePromoter_V3_0_1() : AbstractSerializableStatePromoter("3.0.0", "3.0.1") {}

    Engine::Json Promote(Engine::Json _tree) override;
    std::string_view Name() const override { return "RunStatePromoter_V3_0_1"; }

    static constexpr const char* VANGUARD = "vanguard";

private:
    void SaveVanguardOwnership(Engine::Json& _tree);
};

}  // namespace Velmora::Core
