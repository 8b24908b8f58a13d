#pragma once

#include "1_foundation/core/AbstractSerializableStatePromoter.h"
#include "1_foundation/core/UnlockableOfficers.h"

#include <array>

namespace Velmora::Core {

// Profile 1.0.5: the special officers are rebuilt from the unlocks, unlocked ones at the configured
// maximum growth level, and the list of recently unlocked battleships appears.
class SaveStatePromoter_V1_0_5 : public AbstractSerializableStatePromoter {
public:
    // The profile's unlockable officers, in the order the special officers list keeps.
    static constexpr const auto& UNLOCKABLE_OFFICERS = Core::UNLOCKABLE_OFFICERS;

    SaveStatePromoter_V1_0_5() : AbstractSerializableStatePromoter("1.0.4", "1.0.5") {}

    Engine::Json Promote(Engine::Json _tree) override;
    std::string_view Name() const override { return "SaveStatePromoter_V1_0_5"; }

private:
    void InitSpecialOfficers(Engine::Json& _tree);
    void InitRecentUnlockedBattleshipId(Engine::Json& _tree);
};

}  // namespace Velmora::Core
