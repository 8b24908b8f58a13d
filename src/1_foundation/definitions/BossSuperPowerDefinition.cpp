/*
 * Produces the translated name and description of a boss super power. The description gathers name
 * and value pairs, first the delay and then at most one figure chosen by the power's type, and
 * hands them to the translation as variables. The figures are read at each call, so the text
 * follows the tuning passed in.
 */
#include "1_foundation/definitions/BossSuperPowerDefinition.h"

#include "1_foundation/definitions/BossSuperPowerConfiguration.h"
#include "1_foundation/definitions/DifficultyConfiguration.h"
#include "1_foundation/tools/FloatExtensions.h"
#include "1_foundation/tools/i18n.h"

#include <algorithm>
#include <vector>

namespace Velmora::Fight {

std::string BossSuperPowerDefinition::I18nName() const {
    return Tools::Internationalization::i18n::t(I18nNameKey());
}

std::string BossSuperPowerDefinition::I18nDescription(
    const Velmora::BossSuperPowerConfiguration& _configuration,
    const Velmora::DifficultyConfiguration& _difficulty) const {
    // A flat list in which each name is followed by its value; the add helper pushes both together
    // to keep that order.
    std::vector<std::string> pairs = {"DELAY", Tools::FloatExtensions::EGeneralStr(timerDuration)};
    auto add = [&pairs](std::string _name, std::string _value) {
        pairs.push_back(std::move(_name));
        pairs.push_back(std::move(_value));
    };
    switch (bossSuperWeaponType) {
        case BossSuperPowerType::ScrapperReinforcement:
            // The smaller of the two limits: a maximum of 5 with 3 coordinates shows 3. The cast
            // gives std::min two arguments of the same type.
            add("QTY",
                std::to_string(std::min(_difficulty.ScrapperBossReinforcementMaxCount(),
                                        static_cast<int>(_configuration.ScReinforcementsCoords().size()))));
            break;
        case BossSuperPowerType::ChurchFreeze:
            add("DURATION", Tools::FloatExtensions::EGeneralStr(_configuration.ChEffectDuration()));
            break;
        case BossSuperPowerType::AKCriticals:
            add("QTY", std::to_string(_configuration.ASCriticalsProjectileCount()));
            break;
        case BossSuperPowerType::KBMissiles:
            add("DAMAGES",
                Tools::FloatExtensions::EGeneralStr(_configuration.KBMissileData().damagesUponEntering));
            break;
        case BossSuperPowerType::EmpireInvicibility:
            add("DURATION", Tools::FloatExtensions::EGeneralStr(_configuration.EMInvincibilityDuration()));
            break;
        case BossSuperPowerType::ZavozadInhibitor:
            add("AMOUNT", std::to_string(_configuration.ZavozadInhibitedFightCount()));
            break;
        // A power of type None has no figure of its own, so its text receives DELAY alone.
        default:
            break;
    }
    // The views point into the strings of pairs, so they are made once the list is complete: a
    // later push could move the strings and leave the views dangling.
    const std::vector<std::string_view> variables(pairs.begin(), pairs.end());
    return Tools::Internationalization::i18n::t(I18nDescriptionKey(),
                                                Tools::Internationalization::i18n::TransVars(variables));
}

}  // namespace Velmora::Fight
