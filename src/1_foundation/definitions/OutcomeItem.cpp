/*
 * Turns an outcome item into what the game shows and weighs: its definition, its good or bad
 * feedback, its worth in scrap, its label and its icon. Definition() resolves the item by type on
 * first need and keeps the answer, and the worth, naming and icon text methods build on it. The
 * meaning of additionalInformation depends on the type: a seed for procedural officers and
 * squadrons, a roster index for wrecked or healed squadrons, an upgrade type, or fight data. Some
 * answers also depend on the run in progress, and each of those has a path for when there is none.
 * Lookups that fail end in null, 0 or empty text.
 */
#include "1_foundation/definitions/OutcomeItem.h"

#include "1_foundation/definitions/AuxiliarySystemDefinition.h"
#include "1_foundation/definitions/BattleshipWeaponDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/GenericDefinitionWithIcon.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/OutcomeFeedbacktypeExtensions.h"
#include "1_foundation/definitions/OutcomeItemTypeExtensions.h"
#include "1_foundation/definitions/OutcomeRun.h"
#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/definitions/ShopConfiguration.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/definitions/UpgradeType.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/i18n.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace Velmora::Outcomes {

namespace {

using Tools::Internationalization::i18n;

// A database entry held without ownership: the databases outlive every outcome.
template <class T>
std::shared_ptr<const GenericDefinition> Borrowed(const T* _definition) {
    // The aliasing constructor with an empty owner gives a pointer that counts no references and
    // deletes nothing. A null entry stays null, so the item still counts as unresolved.
    return std::shared_ptr<const GenericDefinition>(std::shared_ptr<const GenericDefinition>(), _definition);
}

// The decimal value of the text, or 0 after the report "Outcome type : {type} - Unable to parse
// {what} from "{text}"".
int ParseOrReport(const OutcomeItem& _item, std::string_view _what) {
    int value = 0;
    const std::string& text = _item.additionalInformation;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The whole text must be one number: "12" gives 12 and "-3" gives -3, while "12a" stops at the
    // "a", leaves ptr short of end and is reported. A value too large for int sets the error and
    // also gives 0.
    if (text.empty() || error != std::errc() || ptr != end) {
        Engine::PlatformLog::Assert(
            "Outcome type : " + std::string(OutcomeItemTypeExtensions::Name(_item.type)) +
            " - Unable to parse " + std::string(_what) + " from \"" + text + "\"");
        return 0;
    }
    return value;
}

// Without a configuration, prices come from a default-built shop. It is static because the
// function returns a reference, which must stay valid after the call.
const Exploration::ShopConfiguration& Shop() {
    static const Exploration::ShopConfiguration defaults;
    const Configuration* configuration = GameConfig::Configuration();
    return configuration == nullptr ? defaults : configuration->ShopConfiguration();
}

}  // namespace

const GenericDefinition* OutcomeItem::Definition() const {
    ComputeDefinition();
    return definition.get();
}

void OutcomeItem::ComputeDefinition() const {
    // A held definition is returned without reading type, id or additionalInformation again. A
    // failed lookup leaves null, so the next call tries again and repeats any report.
    if (definition != nullptr) return;
    const std::string typeName(OutcomeItemTypeExtensions::Name(type));
    switch (type) {
        // For weapons and auxiliary systems this method adds no report of its own when the id is
        // not found; the definition just stays null.
        case OutcomeItemType::BattleshipWeapon:
            definition = Borrowed(GameConfig::GetDefinition<Fight::BattleshipWeaponDefinition>(
                DatabaseType::BattleshipWeapons, id));
            return;
        case OutcomeItemType::AuxiliarySystem:
            definition = Borrowed(
                GameConfig::GetDefinition<AuxiliarySystemDefinition>(DatabaseType::AuxiliarySystems, id));
            return;
        // The four officer types share one lookup, so an item that hurts, heals or kills an
        // officer names the same officer as the item that gave it, provided id and seed are equal.
        case OutcomeItemType::Officer:
        case OutcomeItemType::HurtOfficer:
        case OutcomeItemType::KillOfficer:
        case OutcomeItemType::HealOfficer: {
            const auto* officer =
                GameConfig::GetDefinition<Fight::OfficerDefinition>(DatabaseType::Officers, id);
            if (officer == nullptr) {
                Engine::PlatformLog::Assert("Officer definition should be found using the outcome Item Id " +
                                            id + " (type " + typeName + ")");
                return;
            }
            if (officer->IsProcedural()) {
                // A clone is owned by this item, unlike the borrowed entries. The roll gets no
                // faction and no battleship, so the seed and the template alone are passed on, and
                // the same text gives the same officer again.
                definition = officer->CreateRandomOfficerDefinition(ParseOrReport(*this, "officer seed"));
                return;
            }
            definition = Borrowed(officer);
            return;
        }
        case OutcomeItemType::Squadron: {
            const auto* squadron =
                GameConfig::GetDefinition<Fight::SquadronDefinition>(DatabaseType::Squadrons, id);
            if (squadron == nullptr) {
                Engine::PlatformLog::Assert("Squadron definition should be found using the outcome Item Id " +
                                            id + " (type " + typeName + ")");
                return;
            }
            if (squadron->IsProcedural()) {
                const int seed = ParseOrReport(*this, "squadron seed");
                const IOutcomeRun* run = OutcomeRun::Get();
                // Without a run, the battleship counts as having no vanguard. The flag is read
                // once, at the first resolve; a later change to the battleship does not roll the
                // kept squadron again.
                definition = squadron->CreateRandomSquadronDefinition(
                    seed, run != nullptr && run->BattleshipHasVanguard());
                return;
            }
            definition = Borrowed(squadron);
            return;
        }
        // These types name a squadron by its place in the battleship's roster and ignore id. With
        // 3 squadrons, 0 to 2 are valid. The place is looked up at the first resolve, and the
        // squadron found then is kept even if the roster's order changes afterwards.
        case OutcomeItemType::WreckSquadron:
        case OutcomeItemType::HealSquadron: {
            const int index = ParseOrReport(*this, "squadron index");
            const IOutcomeRun* run = OutcomeRun::Get();
            // A roster index outside the current roster names no squadron.
            if (run == nullptr || index < 0 || index >= run->SquadronCount()) {
                Engine::PlatformLog::Assert("Outcome type : " + typeName + " - squadron index " +
                                            std::to_string(index) + " is outside the battleship's roster");
                return;
            }
            definition = Borrowed(run->SquadronDefinitionAt(index));
            return;
        }
        // Types such as Fuel, Scrap or Fight have no definition. They stay null without a report,
        // and the texts fall back on the amount.
        default:
            return;
    }
}

// The switch has no default, so a compiler that checks enum switches can point out a new type that
// has no feedback yet. Such a type is reported and shown as a warning.
OutcomeFeedbackType OutcomeItem::GetFeedbackType() const {
    switch (type) {
        case OutcomeItemType::Fuel:
        case OutcomeItemType::Scrap:
        case OutcomeItemType::Commando:
        case OutcomeItemType::HullChange:
        case OutcomeItemType::ScrapStolen:
        case OutcomeItemType::ScrapScrapper:
            // For these types a gain is good: +5 is Positive, while 0 and -5 are Negative.
            return amount >= 1 ? OutcomeFeedbackType::Positive : OutcomeFeedbackType::Negative;
        case OutcomeItemType::AlertChange:
        case OutcomeItemType::InhibitedFight:
            // Here the sign reads the other way round: an alert raised by 2 is Negative, while 0
            // or a drop is Positive.
            return amount > 0 ? OutcomeFeedbackType::Negative : OutcomeFeedbackType::Positive;
        case OutcomeItemType::Fight:
        case OutcomeItemType::Event:
            return OutcomeFeedbackType::None;
        case OutcomeItemType::WreckSquadron:
        case OutcomeItemType::HurtOfficer:
            return OutcomeFeedbackType::Warning;
        case OutcomeItemType::KillOfficer:
            return OutcomeFeedbackType::Negative;
        case OutcomeItemType::BattleshipWeapon:
        case OutcomeItemType::Officer:
        case OutcomeItemType::Squadron:
        case OutcomeItemType::AuxiliarySystem:
        case OutcomeItemType::HealOfficer:
        case OutcomeItemType::HealSquadron:
        case OutcomeItemType::Upgrade:
        case OutcomeItemType::Quest:
            return OutcomeFeedbackType::Positive;
    }
    Engine::PlatformLog::Assert("Unimplemented feedback type of " + std::to_string(static_cast<int>(type)));
    return OutcomeFeedbackType::Warning;
}

// Another type is reported, but its additionalInformation is still returned, whatever it holds for
// that type.
const std::string& OutcomeItem::GetFightData() const {
    if (type != OutcomeItemType::Fight) {
        Engine::PlatformLog::Assert("Should never call GetFightData for non fight outcome item");
    }
    return additionalInformation;
}

// A price for one unit is found first and multiplied by the amount at the end, so rounding happens
// per unit: a unit worth 2.5 counts as 2, and three of them give 6, not 7.
int OutcomeItem::EquivalentScrapValue() const {
    const Exploration::ShopConfiguration& shop = Shop();
    int unit = 0;
    switch (type) {
        case OutcomeItemType::BattleshipWeapon: {
            // dynamic_cast passes null through, so an unresolved definition and one of another
            // class both end as a worth of 0.
            const auto* weapon = dynamic_cast<const Fight::BattleshipWeaponDefinition*>(Definition());
            unit = weapon == nullptr ? 0 : shop.GetBattleshipWeaponPrice(*weapon);
            break;
        }
        case OutcomeItemType::Officer:
        case OutcomeItemType::KillOfficer: {
            const auto* officer = dynamic_cast<const Fight::OfficerDefinition*>(Definition());
            unit = officer == nullptr ? 0 : shop.GetOfficerPrice(*officer);
            // Losing an officer costs what gaining one is worth: at a price of 30, an amount of 1
            // gives -30.
            if (type == OutcomeItemType::KillOfficer) unit = -unit;
            break;
        }
        case OutcomeItemType::Squadron: {
            const auto* squadron = dynamic_cast<const Fight::SquadronDefinition*>(Definition());
            unit = squadron == nullptr ? 0 : shop.GetSquadronPrice(*squadron);
            break;
        }
        case OutcomeItemType::AuxiliarySystem: {
            const auto* system = dynamic_cast<const AuxiliarySystemDefinition*>(Definition());
            unit = system == nullptr ? 0 : shop.GetAuxiliarySystemPrice(*system);
            break;
        }
        case OutcomeItemType::Upgrade: {
            const IOutcomeRun* run = OutcomeRun::Get();
            unit = run == nullptr
                       ? 0
                       : static_cast<int>(run->GetAverageUpgradeCostForType(additionalInformation));
            break;
        }
        default:
            // floor rounds down, not towards zero, so a unit worth of -0.5 becomes -1. Hurt or
            // healed officers and wrecked or healed squadrons are valued here too, by type alone,
            // without resolving their definition.
            unit = static_cast<int>(std::floor(OutcomeItemTypeExtensions::EquivalentScrapValue(type, 1)));
            break;
    }
    return unit * amount;
}

std::string OutcomeItem::WrapWithColorCode(std::string_view _text, OutcomeFeedbackType _feedbackType) {
    const std::string_view code = OutcomeFeedbacktypeExtensions::ToAlternativeTextColor(_feedbackType);
    if (code.empty()) return std::string(_text);
    return "<color=" + std::string(code) + ">" + std::string(_text) + "</color>";
}

std::string OutcomeItem::AmountToString() const {
    // The amount is widened before abs because the lowest int has no positive counterpart in int.
    // The sign is written separately: 5 gives "+5" and -3 gives "-3".
    return (amount > 0 ? "+" : "-") + std::to_string(std::abs(static_cast<long long>(amount)));
}

// The translated name is reached through each concrete class in turn. A definition of another
// class shows its raw id, and an unresolved item gives empty text.
std::string OutcomeItem::DefinitionName() const {
    const GenericDefinition* resolved = Definition();
    if (resolved == nullptr) return {};
    if (const auto* officer = dynamic_cast<const Fight::OfficerDefinition*>(resolved))
        return officer->I18nName();
    if (const auto* squadron = dynamic_cast<const Fight::SquadronDefinition*>(resolved))
        return squadron->I18nName();
    if (const auto* weapon = dynamic_cast<const Fight::BattleshipWeaponDefinition*>(resolved))
        return weapon->I18nName();
    if (const auto* system = dynamic_cast<const AuxiliarySystemDefinition*>(resolved))
        return system->I18nName();
    return resolved->Id();
}

std::string OutcomeItem::ToString() const {
    std::string text = OutcomeItemTypeExtensions::I8nName(type) + ": ";
    // Testing id first keeps an item without one from being resolved, so an officer item with an
    // empty id raises no report here. It also means a squadron known only by its roster index
    // shows its amount, not its name.
    if (!id.empty() && Definition() != nullptr) return text + DefinitionName();
    return text + AmountToString();
}

// The feedback colour applies only to the names of officers and squadrons. Weapons, hull and alert
// changes, upgrades, quests and the types left to ToString ignore it.
std::string OutcomeItem::ItemName(OutcomeFeedbackType _feedbackType) const {
    auto prefixed = [&](std::string_view _key) {
        return i18n::t(_key) + " - " + WrapWithColorCode(DefinitionName(), _feedbackType);
    };
    // The sign moves into the choice of sentence and the number is passed without it: 3 uses
    // ".increase" with 3, and -3 uses ".decrease" with 3. An amount of 0 takes the decrease text.
    // Widening before the negation keeps the lowest int from overflowing.
    auto increaseOrDecrease = [&](const std::string& _base) {
        if (amount >= 1) return i18n::t(_base + ".increase", {"AMOUNT", std::to_string(amount)});
        return i18n::t(_base + ".decrease", {"AMOUNT", std::to_string(-static_cast<long long>(amount))});
    };
    switch (type) {
        case OutcomeItemType::BattleshipWeapon:
            return DefinitionName();
        case OutcomeItemType::Officer:
        case OutcomeItemType::Squadron:
            return WrapWithColorCode(DefinitionName(), _feedbackType);
        case OutcomeItemType::HurtOfficer:
            return prefixed("velx.outcome.type.OfficerInjuredShort");
        case OutcomeItemType::KillOfficer:
            return prefixed("velx.outcome.type.OfficerKilledShort");
        case OutcomeItemType::HealOfficer:
            return prefixed("velx.outcome.type.OfficerHealedShort");
        case OutcomeItemType::WreckSquadron:
            return prefixed("velx.outcome.type.SquadronWreckedShort");
        case OutcomeItemType::HealSquadron:
            return prefixed("velx.outcome.type.SquadronHealedShort");
        case OutcomeItemType::HullChange:
            return increaseOrDecrease("velx.outcome.type.HullChange");
        case OutcomeItemType::AlertChange:
            return increaseOrDecrease("velx.outcome.type.AlertChange");
        case OutcomeItemType::Upgrade:
            // additionalInformation completes the translation key, so it must match the ending of
            // an existing upgrade title.
            return i18n::t("velx.upgrade.title." + additionalInformation) + ": +" + std::to_string(amount);
        case OutcomeItemType::Quest:
            return i18n::t("velx.outcome.type.quest.added");
        default:
            return ToString();
    }
}

std::string OutcomeItem::GetIcon() const {
    // The type is checked before Definition() so that asking for the icon of an item without one
    // neither resolves anything nor causes a report.
    if (!OutcomeItemTypeExtensions::HasDefinitionWithIcon(type)) return {};
    const GenericDefinition* resolved = Definition();
    if (resolved == nullptr) return {};
    const auto* withIcon = dynamic_cast<const GenericDefinitionWithIcon*>(resolved);
    // A definition that resolved but carries no icon means the type check above and the definition
    // classes disagree, hence the report. An unresolved one returns empty text without a further
    // report.
    if (withIcon == nullptr) {
        Engine::PlatformLog::Assert("Unable to cast \"" + resolved->ToString() +
                                    "\" to GenericDefinitionWithIcon");
        return {};
    }
    return withIcon->Icon();
}

const PrefabDefinition* OutcomeItem::GetIconPrefab() const {
    if (!OutcomeItemTypeExtensions::IsInPrefabDatabase(type)) return nullptr;
    const std::string typeName(OutcomeItemTypeExtensions::Name(type));
    // The id is built from the type's name, so a type named "Scrap" looks for "OutcomeScrapIcon".
    // Changing a name there means renaming its prefab entry too, or the lookup reports and returns
    // null.
    const std::string prefabId = "Outcome" + typeName + "Icon";
    const auto* prefab = GameConfig::GetDefinition<PrefabDefinition>(DatabaseType::Prefabs, prefabId);
    if (prefab == nullptr) {
        Engine::PlatformLog::Assert("Icon not found for outcome type: " + typeName +
                                    " from prefabId: " + prefabId);
    }
    return prefab;
}

}  // namespace Velmora::Outcomes
