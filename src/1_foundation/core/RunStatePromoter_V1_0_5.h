#pragma once

#include "1_foundation/core/AbstractSerializableStatePromoter.h"

namespace Velmora::Core {

// Run 1.0.5: squadrons get a unique id, and the withdrawn systems "RepairDrones" and "StealthEngine"
// become "QuarksCoolingSystem" aboard (moved to the end of the list) and in the shops.
class RunStatePromoter_V1_0_5 : public AbstractSerializableStatePromoter {
public:
    RunStatePromoter_V1_0_5() : AbstractSerializableStatePromoter("1.0.4", "1.0.5") {}

    Engine::Json Promote(Engine::Json _tree) override;
    std::string_view Name() const override { return "RunStatePromoter_V1_0_5"; }

    static constexpr const char* REPLACEMENT_AUXSYS_ID = "QuarksCoolingSystem";
    static constexpr std::string_view AUXSYSKEY_TO_REPLACE[] = {"RepairDrones", "StealthEngine"};

private:
    static bool IsReplaced(const Engine::Json& _id);
    void UpdateSquadrons(Engine::Json& _tree);
    void UpdateAuxSysInBattleship(Engine::Json& _tree);
    void UpdateAuxSysInShop(Engine::Json& _tree);
};

}  // namespace Velmora::Core
