/*
 * Turns an officer ability into the strings the HUD shows and tells which room it boosts. Name is
 * the base of both translation lookups: its result is placed inside a key that is handed to i18n.
 * The room test does not use the names and asks OfficerAbilityExtension instead.
 */
#include "fight/hud/OfficerAbilityTexts.h"

#include "definitions/OfficerAbilityExtension.h"
#include "tools/i18n.h"

#include <array>

namespace Velmora::Fight {

using InfoPanels::OfficerAbilityType;
using PlayerStatus::BattleshipRoom;

std::string_view OfficerAbilityTexts::Name(OfficerAbilityType _type) {
    // Entries are found by position, so their order must follow the numeric values of
    // OfficerAbilityType. The spelling matters too, because it becomes part of the translation
    // keys: correcting a word here changes the key that is looked up.
    static constexpr std::array<std::string_view, 22> names{"none",
                                                            "repairHull",
                                                            "speedUpCriticalRepair",
                                                            "weaponCritical",
                                                            "advancedDeployment",
                                                            "speedUpWeaponCharge",
                                                            "boostSquadronFire",
                                                            "boostSquadronSpeed",
                                                            "goldenBoy",
                                                            "laserFocus",
                                                            "proximityDefense",
                                                            "weaponLongLaster",
                                                            "battleshipShielder",
                                                            "squadronHealer",
                                                            "mintKiller",
                                                            "squadronRecycler",
                                                            "boostSquadronStealthSpeed",
                                                            "weaponDestroyer",
                                                            "copycat",
                                                            "sergentInstructor",
                                                            "invincibleLoneWolf",
                                                            "hcoAbilitySpeedImprove"};
    const auto index = static_cast<std::size_t>(_type);
    // With 22 names, index 21 is the last one found and 22 yields an empty view. A negative value
    // turns into a huge index in the cast and also ends up empty.
    return index < names.size() ? names[index] : std::string_view{};
}

bool OfficerAbilityTexts::IsBoostingRoom(OfficerAbilityType _type, BattleshipRoom _room) {
    const BattleshipRoom boosted = InfoPanels::OfficerAbilityExtension::GetBoostedRoom(_type);
    // All works as a wildcard on the ability's side only: passing All as _room matches just the
    // abilities that boost All.
    return boosted == BattleshipRoom::All || boosted == _room;
}

std::string OfficerAbilityTexts::GetI18nName(OfficerAbilityType _type) {
    return Tools::Internationalization::i18n::t("velx.officer.ability." + std::string(Name(_type)) + ".name");
}

std::string OfficerAbilityTexts::GetI18nDescription(OfficerAbilityType _type, std::string_view _suffix) {
    // The suffix follows the name with no dot between them: repairHull with "2" gives
    // "velx.officer.ability.repairHull2.description".
    return Tools::Internationalization::i18n::t("velx.officer.ability." + std::string(Name(_type)) +
                                                std::string(_suffix) + ".description");
}

}  // namespace Velmora::Fight
