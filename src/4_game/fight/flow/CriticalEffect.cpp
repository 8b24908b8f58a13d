/*
 * Ties an effect to one battleship and one room, and builds the texts the player reads about it.
 * The team is asked of the battleship on each call, not stored. Fire and breach texts depend on
 * the type alone, while damages also needs the room. The delay, damage and slowdown figures come
 * from the same tuning and constants the effects apply, so text and behaviour change together.
 */
#include "4_game/fight/flow/CriticalEffect.h"

#include "2_rules/fight/model/FightTuning.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/CriticalEffectDamages.h"
#include "4_game/fight/flow/CriticalEffectTypeExtensions.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/FloatExtensions.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/playerstatus/BattleshipRoomExtensions.h"

#include <sstream>

namespace Velmora::Fight {

namespace {

using PlayerStatus::BattleshipRoom;
using Tools::Internationalization::i18n;

// Default stream formatting drops trailing zeros and keeps six significant digits: 5.0f gives "5"
// and 2.5f gives "2.5".
std::string DefaultText(float _value) {
    std::ostringstream out;
    out << _value;
    return out.str();
}

}  // namespace

CriticalEffect::CriticalEffect(BattleshipStateForFight& _battleship, BattleshipRoom _room,
                               CriticalEffectType _type)
    : type(_type), battleshipRoom(_room), battleship(_battleship) {}

PlayerStatus::Team CriticalEffect::Team() const {
    return battleship.Team();
}

std::string CriticalEffect::GetIconPrefabKey() const {
    return CriticalEffectTypeExtensions::GetIconPrefabKey(type);
}

std::string CriticalEffect::TranslatedName() const {
    const std::string key = CriticalEffectTypeExtensions::GetNameKey(type);
    if (type != CriticalEffectType::damages) return i18n::t(key);
    // Damages has one name per room, so the room's name is appended to the key.
    return i18n::t(key + "." + std::string(PlayerStatus::BattleshipRoomExtensions::Name(battleshipRoom)));
}

std::string CriticalEffect::TranslatedDescription() const {
    const std::string typeName(CriticalEffectTypeExtensions::Name(type));
    const FightConfiguration& fight = FightTuning::Fight();
    switch (type) {
        case CriticalEffectType::fire: {
            const std::string delay = DefaultText(fight.FirePropagationDelay());
            const std::string damages = DefaultText(fight.FireDamageByCritic());
            // The quantity is a literal, so a change to CriticalEffectFire::MAX_EFFECTS has to be
            // repeated here.
            return i18n::t("velx.fight.critical." + typeName + ".description",
                           {"DELAY", delay, "DAMAGES", damages, "FIRE_EFFECT_MAX_QTY", "3"});
        }
        case CriticalEffectType::breach:
            return i18n::t("velx.fight.critical." + typeName + ".description");
        case CriticalEffectType::damages:
            break;
    }
    // Only damages gets this far, as fire and breach have returned.
    const std::string key = "velx.fight.critical." + typeName + "." +
                            std::string(PlayerStatus::BattleshipRoomExtensions::Name(battleshipRoom)) +
                            ".description";
    switch (battleshipRoom) {
        case BattleshipRoom::Hull:
            return i18n::t(key);
        case BattleshipRoom::Weapons: {
            // The constant multiplies reload speed but the text speaks of cooldown, hence the
            // conversion before formatting: at 0.715 of the speed, a reload takes 1 / 0.715, about
            // 1.4 times as long.
            const std::string percent = Tools::FloatExtensions::EToAdditionalPercentStr(
                Configuration::ConvertSpeedFactorToCooldownPercent(
                    CriticalEffectDamages::WEAPON_DOWN_FACTOR));
            return i18n::t(key, {"PERCENT", percent});
        }
        case BattleshipRoom::Squadrons: {
            // Speed and both reload attributes take the same factor, so one string fills both
            // placeholders.
            const std::string percent =
                Tools::FloatExtensions::EToAdditionalPercentStr(CriticalEffectDamages::SQUADRON_DOWN_FACTOR);
            return i18n::t(key, {"SPEED_PERCENT", percent, "FIRING_PERCENT", percent});
        }
        default:
            Engine::PlatformLog::Assert("Unimplemented");
            return "not translated";
    }
}

}  // namespace Velmora::Fight
