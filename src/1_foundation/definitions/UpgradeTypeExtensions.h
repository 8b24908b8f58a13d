#pragma once

#include "1_foundation/definitions/UpgradeType.h"

#include <array>
#include <optional>
#include <string_view>

namespace Velmora::PlayerStatus {

// Names, parsing and the display order of the upgrade types.
class UpgradeTypeExtensions {
public:
    // Every type, in ascending value.
    static constexpr std::array<UpgradeType, 12> All = {UpgradeType::Hull,
                                                        UpgradeType::SquadronDock,
                                                        UpgradeType::WeaponDock,
                                                        UpgradeType::Refuel,
                                                        UpgradeType::LongRangeScanner,
                                                        UpgradeType::ExpeditionImprovedRetreat,
                                                        UpgradeType::HullBar,
                                                        UpgradeType::SquadronLockReduction,
                                                        UpgradeType::SquadronsSupportDock,
                                                        UpgradeType::WeaponsSupportDock,
                                                        UpgradeType::HullSupportDock,
                                                        UpgradeType::HeatCapacitor};

    // The sort key of the upgrade screen (HullBar 1 first, ExpeditionImprovedRetreat 11 last); any
    // other value reports and sorts last (2^31).
    static float GetOrder(UpgradeType _type);
    static bool IsDefined(UpgradeType _type);
    // The value's name ("HullBar"); empty for a value that is no type.
    static std::string_view Name(UpgradeType _type);
    // The type a name gives, ignoring letter case; nothing when it names none.
    static std::optional<UpgradeType> TryParse(std::string_view _name);
};

// The value's name, or empty; for messages and model texts.
inline std::string_view ToString(UpgradeType _type) {
    return UpgradeTypeExtensions::Name(_type);
}

}  // namespace Velmora::PlayerStatus
