/*
 * Guards the level of one upgrade and builds the texts that describe it. Description requests end
 * in GetLevelDescription, which forms a translation key from the type and level, then fills in
 * numbers from the configuration and, for Hull, from the current run's battleship. The texts are
 * built anew on each call, so they follow the configuration and run of that moment. An instance
 * supplies only its type and levels; the static methods also work without one.
 */
#include "2_rules/playerstatus/UpgradeItem.h"

#include "1_foundation/definitions/UpgradeTypeExtensions.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/IPlayerResources.h"
#include "2_rules/playerstatus/IPlayerRun.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/AsciiText.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/FloatExtensions.h"
#include "1_foundation/tools/NumberText.h"
#include "1_foundation/tools/i18n.h"

#include <cmath>

namespace Velmora::PlayerStatus {

namespace {

using Tools::Internationalization::i18n;

// The definition of the current run's player battleship, or none.
const Fight::BattleshipDefinition* PlayerBattleshipDefinition() {
    // Each link of the chain may be absent, for example with no run in progress, so each is tested
    // before the next is followed.
    IPlayerRun* run = IPlayerRun::Get();
    const IPlayerResources* player = run != nullptr ? run->CurrentPlayerState() : nullptr;
    const std::shared_ptr<BattleshipState> battleship = player != nullptr ? player->Battleship() : nullptr;
    return battleship != nullptr ? battleship->BattleshipDef() : nullptr;
}

std::string LowerName(UpgradeType _type) {
    return Engine::AsciiText::ToLower(UpgradeTypeExtensions::Name(_type));
}

// Type keys use the lower-cased name, whereas GetUpgradeTitle keeps the name's own letter case;
// translation entries must match each form.
std::string TypeKey(UpgradeType _type) {
    return "velx.upgrade.type." + LowerName(_type);
}

std::string Decimal(float _value) {
    return Tools::NumberText::Float(_value);
}

}  // namespace

void UpgradeItem::SetCurrentLevel(int _level) {
    // Setting the same level again is dropped too, so listeners hear only of real changes.
    if (_level < 0 || _level > maxLevel || _level == currentlevel) return;
    currentlevel = _level;
    onLevelChanged.Raise(*this);
}

std::string UpgradeItem::NextLevelDescription(FactionName _faction, int _level) const {
    // At level 2 of 3, the default -1 asks for level 3; at level 3 it asks for 4 and gets the "no
    // more" text. Only -1 has this meaning: other negative levels fail the range check below.
    const int level = _level == -1 ? currentlevel + 1 : _level;
    if (level < 0 || level > maxLevel) return i18n::t("velx.upgrade.nomore");
    return GetLevelDescription(type, level, _faction);
}

std::string UpgradeItem::GetCurrentLevelDescription(FactionName _faction) const {
    return GetLevelDescription(type, currentlevel, _faction);
}

std::string UpgradeItem::GetUpgradeTitle(UpgradeType _type) {
    return i18n::t("velx.upgrade.title." + std::string(UpgradeTypeExtensions::Name(_type)));
}

std::string UpgradeItem::GetDescription(UpgradeType _type, int) {
    return i18n::t(TypeKey(_type) + ".description");
}

std::string UpgradeItem::GetLevelDescription(UpgradeType _type, int _level, FactionName _faction) {
    const std::string key = TypeKey(_type) + ".level-" + std::to_string(_level);
    // This check comes before the type check, so a type or level without its own entry falls back
    // to the generic text and is not reported.
    if (!i18n::HasT(key)) return i18n::t(TypeKey(_type));
    if (!UpgradeTypeExtensions::IsDefined(_type)) {
        Engine::PlatformLog::Assert("Not Not Not an upgrade " + std::to_string(static_cast<int>(_type)));
        return "This is not an upgrade";
    }

    const Configuration* configuration = GameConfig::Configuration();
    // Without a configuration there are no numbers to give, so the text is fetched with no
    // arguments.
    if (configuration == nullptr) return i18n::t(key);
    const UpgradeConfiguration& upgrades = configuration->UpgradeConfiguration();

    switch (_type) {
        case UpgradeType::Hull: {
            float life = 0.0f;
            if (const Fight::BattleshipDefinition* player = PlayerBattleshipDefinition()) {
                // Base life plus a fixed gain per level: 450 with 30 per level gives 510 at level
                // 2. The battleship's actual upgrade level plays no part, which lets the text
                // describe a level not yet bought.
                life = player->StructuresLife() + static_cast<float>(upgrades.GetLifeAdded() * _level);
            }
            const std::string text = i18n::t(key, {"NUMBER", Decimal(life)});
            if (_faction != FactionName::pragmah) return text;
            // The shield is a share of the life just computed, rounded down: 510 with a factor of
            // 0.25 gives 127. The faction comes from the caller, not from the battleship that
            // supplied the life.
            const float shield =
                std::floor(life * configuration->AuxiliarySystemsConfig().ZavozadShieldLifeFactor());
            return text + "\n" + i18n::t(TypeKey(_type) + ".zavozad", {"NUMBER", Decimal(shield)});
        }
        case UpgradeType::Refuel: {
            const auto& rows = upgrades.AdditionalRefuelPercentsByLevel();
            // Rows start at level 1, so level 3 reads row 2. Level 0 shares the first row with
            // level 1. A level past the last row is reported and shows default percents instead of
            // reading outside the table.
            const std::size_t row = static_cast<std::size_t>(_level > 0 ? _level - 1 : 0);
            Exploration::RefuelPercents percents{};
            if (row < rows.size()) {
                percents = rows[row];
            } else {
                Engine::PlatformLog::Assert("No additional refuel percents for Refuel level " +
                                            std::to_string(_level));
            }
            return i18n::t(
                key, {"PERCENT1", Decimal(percents.oneFuelPercent), "PERCENT2",
                      Decimal(percents.twoFuelPercent), "PERCENT3", Decimal(percents.threeFuelPercent)});
        }
        case UpgradeType::ExpeditionImprovedRetreat: {
            const ExpeditionConfiguration& expedition = configuration->ExpeditionConfiguration();
            // The configured value is a fraction: 0.255 is shown as 25, since the decimals are
            // cut.
            const int lossPercent = static_cast<int>(
                std::floor(upgrades.GetExpeditionRetreatPercent(_level, expedition) * 100.0f));
            return i18n::t(key, {"NUMBER_OF_RETREAT", std::to_string(_level), "RETREAT_LOSS_PERCENT",
                                 std::to_string(lossPercent), "BUY_SKILL_COST",
                                 std::to_string(expedition.GetExpeditionSkillBuyingCost(_level))});
        }
        case UpgradeType::HullBar:
            // Shows one more than the level, so level 0 reads as 1.
            return i18n::t(key, {"NUMBER", std::to_string(_level + 1)});
        case UpgradeType::SquadronLockReduction: {
            const float lockTime = upgrades.GetSquadronLockTime(_level);
            if (_faction != FactionName::phalanx) return i18n::t(key, {"NUMBER", Decimal(lockTime)});
            const float factor = configuration->AuxiliarySystemsConfig().MutatorPhalanxLockTimeFactor();
            // The number ends the colour in force and opens its own without closing it, so the
            // surrounding translated text must supply the matching opening and closing marks. A
            // lock time of 10 with a factor of 0.75 gives 7.5.
            const std::string number =
                "</color><color=#FF3C3CFF>" + Tools::FloatExtensions::ERoundStr(lockTime * factor, 1);
            return i18n::t(key, {"NUMBER", number});
        }
        case UpgradeType::HeatCapacitor:
            return i18n::t(key, {"NUMBER", std::to_string(upgrades.GetMaxHeat(_level))});
        case UpgradeType::SquadronDock:
        case UpgradeType::WeaponDock:
        case UpgradeType::LongRangeScanner:
        case UpgradeType::SquadronsSupportDock:
        case UpgradeType::WeaponsSupportDock:
        case UpgradeType::HullSupportDock:
            // For these types the level itself is the number shown.
            return i18n::t(key, {"NUMBER", std::to_string(_level)});
    }
    // Reached by defined types with no case above; their level text gets no arguments.
    return i18n::t(key);
}

}  // namespace Velmora::PlayerStatus
