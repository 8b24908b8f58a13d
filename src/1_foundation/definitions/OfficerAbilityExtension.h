#pragma once

#include "1_foundation/definitions/BattleshipRoom.h"
#include "1_foundation/definitions/OfficerAbilityType.h"

#include <array>
#include <string>
#include <string_view>

namespace Velmora::InfoPanels {

// Everything the game says about an officer ability, in one place: the room it works on, its icons,
// its name and its description with the officer tuning's numbers filled in, and whether it comes
// with the Brenvale add-on. The officer card, the HUD's ability and status panels, the support
// docks and the modifier icons all read it from here.
class OfficerAbilityExtension {
public:
    static constexpr std::array<OfficerAbilityType, 22> officerAbilities = [] {
        std::array<OfficerAbilityType, 22> all{};
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<OfficerAbilityType>(i);
        return all;
    }();

    // The enumeration value's name ("repairHull"), which is also its key part in texts; empty
    // outside the enumeration.
    static std::string_view GetName(OfficerAbilityType _type);

    // The room the ability boosts; an unknown value is logged and gives None.
    static PlayerStatus::BattleshipRoom GetBoostedRoom(OfficerAbilityType _type);
    // True when the ability works on every room or on this one.
    static bool IsBoostingRoom(OfficerAbilityType _type, PlayerStatus::BattleshipRoom _room);
    // The abilities that came with the Brenvale add-on (drill sergeant, lone wolf, quick hands).
    static bool IsFromBrenvaleAddon(OfficerAbilityType _type);

    // The resource path of the ability's icon in the officer configuration (the no-ability icon for
    // none, and, logged, for a value outside the enumeration); empty without a configuration.
    static std::string GetIcon(OfficerAbilityType _type);
    // The icon of the support dock's critical-repair button: the ability's own for the critical
    // repair speed-up, the ordinary one otherwise.
    static std::string GetCriticalRepairIcon(OfficerAbilityType _type);

    // "velx.officer.ability.<name>.name", translated.
    static std::string GetI18nName(OfficerAbilityType _type);
    // "velx.officer.ability.<name><suffix>.description", translated with the ability's tuning
    // numbers; the status panels pass ".effect" for the text of the running effect.
    static std::string GetI18nDescription(OfficerAbilityType _type,
                                          std::string_view _i18nSuffixModifier = {});
};

}  // namespace Velmora::InfoPanels
