/*
 * Last step of the profile's promotion chain, taking it from 2.0.0 to 3.0.0.
 */
#pragma once

#include "1_foundation/core/AbstractSerializableStatePromoter.h"

namespace Velmora::Core {

// Profile 3.0.0: the starting battleship prototype seed appears, at 0.
class SaveStatePromoter_V3_0_0_Brenvale : public AbstractSerializableStatePromoter {
public:
    // The target has to match PROFILE_CURRENT_VERSION, or the chain would end at another version
    // than the current one.
    SaveStatePromoter_V3_0_0_Brenvale() : AbstractSerializableStatePromoter("2.0.0", "3.0.0") {}

    Engine::Json Promote(Engine::Json _tree) override;
    std::string_view Name() const override { return "SaveStatePromoter_V3_0_0_Brenvale"; }

    static constexpr const char* ATTNAME_STARTING_BATTLESHIP_PROTOTYPE_SEED =
        "startingBattleshipPrototypeSeed";
};

}  // namespace Velmora::Core
