/*
 * Keeps the loaded databases in a table indexed by DatabaseType number, with the price list held
 * beside it. FieldName decides which kinds have a slot, and Raw, SetDatabase and HasDatabase all
 * rely on it through HasField. The loader makes an empty database with CreateDatabase, fills it
 * and stores it with SetDatabase; the typed accessors then fetch it through Raw and cast it with
 * As. A new kind needs its case in both FieldName and CreateDatabase, besides its path in the
 * loader.
 */
#include "1_foundation/definitions/Definitions.h"

#include "1_foundation/definitions/AchievementDatabase.h"
#include "1_foundation/definitions/AiConfigDatabase.h"
#include "1_foundation/definitions/AuxiliarySystemDatabase.h"
#include "1_foundation/definitions/BattlegroundDatabase.h"
#include "1_foundation/definitions/BattleshipCosmeticDatabase.h"
#include "1_foundation/definitions/BattleshipDatabase.h"
#include "1_foundation/definitions/BattleshipWeaponDatabase.h"
#include "1_foundation/definitions/BossSuperPowerDatabase.h"
#include "1_foundation/definitions/DialogDatabase.h"
#include "1_foundation/definitions/EnvironmentDatabase.h"
#include "1_foundation/definitions/EventDatabase.h"
#include "1_foundation/definitions/ExpeditionModifierDatabase.h"
#include "1_foundation/definitions/FightDatabase.h"
#include "1_foundation/definitions/IShopCatalogue.h"
#include "1_foundation/definitions/OfficerDatabase.h"
#include "1_foundation/definitions/OutcomeDatabase.h"
#include "1_foundation/definitions/PrefabDatabase.h"
#include "1_foundation/definitions/SquadronDatabase.h"
#include "1_foundation/definitions/SystemAmbianceDatabase.h"
#include "1_foundation/definitions/TagFilterDatabase.h"
#include "1_foundation/engine/PlatformLog.h"

namespace Velmora {
namespace {

// Null for a null pointer and also for a database of another class, so a caller of the typed
// accessors cannot tell an unset slot from a wrongly filled one.
template <class T>
const T* As(const GenericDatabase<>* _database) {
    return dynamic_cast<const T*>(_database);
}

}  // namespace

// This and the accessors below log nothing when they return null. The pointer is not owned by the
// caller and can dangle once SetDatabase replaces the slot.
const Fight::BattleshipDatabase* Definitions::Battleships() const {
    return As<Fight::BattleshipDatabase>(Raw(DatabaseType::Battleships));
}
const Fight::BattleshipWeaponDatabase* Definitions::BattleshipWeapons() const {
    return As<Fight::BattleshipWeaponDatabase>(Raw(DatabaseType::BattleshipWeapons));
}
const Dialogs::DialogDatabase* Definitions::Dialogs() const {
    return As<Dialogs::DialogDatabase>(Raw(DatabaseType::Dialogs));
}
const Events::EventDatabase* Definitions::Events() const {
    return As<Events::EventDatabase>(Raw(DatabaseType::Events));
}
const Tools::TagFilterDatabase* Definitions::TagFilters() const {
    return As<Tools::TagFilterDatabase>(Raw(DatabaseType::TagFilters));
}
// The kind and the class differ in name here: the slot is FightConfigurations, the class
// FightDatabase.
const Fight::FightDatabase* Definitions::FightConfigurations() const {
    return As<Fight::FightDatabase>(Raw(DatabaseType::FightConfigurations));
}
const Fight::OfficerDatabase* Definitions::Officers() const {
    return As<Fight::OfficerDatabase>(Raw(DatabaseType::Officers));
}
const Outcomes::OutcomeDatabase* Definitions::Outcomes() const {
    return As<Outcomes::OutcomeDatabase>(Raw(DatabaseType::Outcomes));
}
const PrefabDatabase* Definitions::Prefabs() const {
    return As<PrefabDatabase>(Raw(DatabaseType::Prefabs));
}
const Fight::SquadronDatabase* Definitions::Squadrons() const {
    return As<Fight::SquadronDatabase>(Raw(DatabaseType::Squadrons));
}
const Space::SystemAmbianceDatabase* Definitions::SystemAmbiances() const {
    return As<Space::SystemAmbianceDatabase>(Raw(DatabaseType::SystemAmbiances));
}
const AiConfigDatabase* Definitions::AiConfigs() const {
    return As<AiConfigDatabase>(Raw(DatabaseType::AiConfigs));
}
const BattlegroundDatabase* Definitions::Battlegrounds() const {
    return As<BattlegroundDatabase>(Raw(DatabaseType::Battlegrounds));
}
const EnvironmentDatabase* Definitions::Environments() const {
    return As<EnvironmentDatabase>(Raw(DatabaseType::Environments));
}
const AuxiliarySystemDatabase* Definitions::AuxiliarySystems() const {
    return As<AuxiliarySystemDatabase>(Raw(DatabaseType::AuxiliarySystems));
}
const Expedition::ExpeditionModifierDatabase* Definitions::ExpeditionModifiers() const {
    return As<Expedition::ExpeditionModifierDatabase>(Raw(DatabaseType::ExpeditionModifiers));
}
const BossSuperPowerDatabase* Definitions::BossSuperPower() const {
    return As<BossSuperPowerDatabase>(Raw(DatabaseType::BossSuperPower));
}
const Achievements::AchievementDatabase* Definitions::Achievements() const {
    return As<Achievements::AchievementDatabase>(Raw(DatabaseType::Achievements));
}
const Fight::BattleshipCosmeticDatabase* Definitions::BattleshipCosmetics() const {
    return As<Fight::BattleshipCosmeticDatabase>(Raw(DatabaseType::BattleshipCosmetics));
}

// False for StationSprites, none and any, and for a number outside the enumeration, since
// FieldName gives an empty text for all of them.
bool Definitions::HasField(DatabaseType _type) {
    return !FieldName(_type).empty();
}

const GenericDatabase<>* Definitions::Raw(DatabaseType _type) const {
    // Guards the index below: a value outside the enumeration returns null here instead of
    // reaching the table.
    if (!HasField(_type)) return nullptr;
    return databases[static_cast<std::size_t>(_type)].get();
}

bool Definitions::HasDatabase(DatabaseType _type) const {
    return Raw(_type) != nullptr;
}

// Searches by definition, asking each set database for its index in enumeration order; the first
// that gives 0 or more wins. If Battleships answers -1 and BattleshipWeapons answers 4, the result
// is BattleshipWeapons with _index 4.
DatabaseType Definitions::Find(const GenericDefinition* _def, int& _index) const {
    for (int kind = 0; kind < kDatabaseTypeCount; ++kind) {
        const GenericDatabase<>* database = Raw(static_cast<DatabaseType>(kind));
        // Covers both the kinds without a slot and the slots not filled yet.
        if (database == nullptr) continue;
        const int index = database->GetDefinitionIndex(_def);
        if (index >= 0) {
            _index = index;
            return static_cast<DatabaseType>(kind);
        }
    }
    // Written on failure too, so the caller never keeps an index from an earlier search.
    _index = -1;
    return DatabaseType::none;
}

// Unlike Find, this goes by the definition's type alone, so it also answers for a definition that
// is in no database. It can only name kinds whose database is set, because the type to compare
// with comes from the database.
DatabaseType Definitions::GetDatabaseType(const GenericDefinition* _def) const {
    // typeid on a dereferenced null pointer of a polymorphic type throws, so null is answered
    // first.
    if (_def == nullptr) return DatabaseType::none;
    for (int kind = 0; kind < kDatabaseTypeCount; ++kind) {
        const GenericDatabase<>* database = Raw(static_cast<DatabaseType>(kind));
        // The types must be equal; a type derived from the database's definition type does not
        // match.
        if (database != nullptr && database->DefinitionTypeInfo() == typeid(*_def)) {
            return static_cast<DatabaseType>(kind);
        }
    }
    return DatabaseType::none;
}

// Takes a share in the database and lets go of the one held before. Null is accepted and empties
// the slot. The class is not compared with the kind here; a mismatch shows up later as null from
// the typed accessor.
void Definitions::SetDatabase(DatabaseType _type, std::shared_ptr<GenericDatabase<>> _database) {
    if (!HasField(_type)) {
        ReportUnrecognized(_type);
        return;
    }
    databases[static_cast<std::size_t>(_type)] = std::move(_database);
}

void Definitions::SetPriceList(std::shared_ptr<Shop> _priceList) {
    // Null is accepted, as when the price list failed to load; StartFaults then reports it.
    priceList = std::move(_priceList);
}

// The text is both the field's name in reports, as in "definitions.squadrons", and the test for
// whether a kind has a slot at all. Giving a kind a name here therefore makes the loader expect a
// file for it and StartFaults demand its database.
std::string_view Definitions::FieldName(DatabaseType _type) {
    switch (_type) {
        case DatabaseType::Battleships:
            return "battleships";
        case DatabaseType::BattleshipWeapons:
            return "battleshipWeapons";
        case DatabaseType::Dialogs:
            return "dialogs";
        case DatabaseType::Events:
            return "events";
        case DatabaseType::TagFilters:
            return "tagFilters";
        case DatabaseType::FightConfigurations:
            return "fightConfigurations";
        case DatabaseType::Officers:
            return "officers";
        case DatabaseType::Outcomes:
            return "outcomes";
        case DatabaseType::Prefabs:
            return "prefabs";
        case DatabaseType::Squadrons:
            return "squadrons";
        case DatabaseType::SystemAmbiances:
            return "systemAmbiances";
        case DatabaseType::AiConfigs:
            return "aiConfigs";
        case DatabaseType::Shops:
            return "shops";
        case DatabaseType::Battlegrounds:
            return "battlegrounds";
        case DatabaseType::Environments:
            return "environments";
        case DatabaseType::AuxiliarySystems:
            return "auxiliarySystems";
        case DatabaseType::ExpeditionModifiers:
            return "expeditionModifiers";
        case DatabaseType::BossSuperPower:
            return "bossSuperPower";
        case DatabaseType::Achievements:
            return "achievements";
        case DatabaseType::BattleshipCosmetics:
            return "battleshipCosmetics";
        // Listed by name instead of under a default, so a compiler that checks switches over
        // enumerations can point out a new kind that has no case.
        case DatabaseType::StationSprites:
        case DatabaseType::none:
        case DatabaseType::any:
            break;
    }
    return {};
}

// Makes a new, empty database on each call and does not store it; the caller fills it and passes
// it to SetDatabase.
std::shared_ptr<GenericDatabase<>> Definitions::CreateDatabase(DatabaseType _type) {
    switch (_type) {
        case DatabaseType::Battleships:
            return std::make_shared<Fight::BattleshipDatabase>();
        case DatabaseType::BattleshipWeapons:
            return std::make_shared<Fight::BattleshipWeaponDatabase>();
        case DatabaseType::Dialogs:
            return std::make_shared<Dialogs::DialogDatabase>();
        case DatabaseType::Events:
            return std::make_shared<Events::EventDatabase>();
        case DatabaseType::TagFilters:
            return std::make_shared<Tools::TagFilterDatabase>();
        case DatabaseType::FightConfigurations:
            return std::make_shared<Fight::FightDatabase>();
        case DatabaseType::Officers:
            return std::make_shared<Fight::OfficerDatabase>();
        case DatabaseType::Outcomes:
            return std::make_shared<Outcomes::OutcomeDatabase>();
        case DatabaseType::Prefabs:
            return std::make_shared<PrefabDatabase>();
        case DatabaseType::Squadrons:
            return std::make_shared<Fight::SquadronDatabase>();
        case DatabaseType::SystemAmbiances:
            return std::make_shared<Space::SystemAmbianceDatabase>();
        case DatabaseType::AiConfigs:
            return std::make_shared<AiConfigDatabase>();
        case DatabaseType::Shops: {
            // The shop database is made through the catalogue interface rather than from a class
            // named here. With no catalogue the result is null, which LoadDatabase reports as
            // "Shops has no database".
            const IShopCatalogue* catalogue = IShopCatalogue::Get();
            return catalogue != nullptr ? catalogue->CreateDatabase() : nullptr;
        }
        case DatabaseType::Battlegrounds:
            return std::make_shared<BattlegroundDatabase>();
        case DatabaseType::Environments:
            return std::make_shared<EnvironmentDatabase>();
        case DatabaseType::AuxiliarySystems:
            return std::make_shared<AuxiliarySystemDatabase>();
        case DatabaseType::ExpeditionModifiers:
            return std::make_shared<Expedition::ExpeditionModifierDatabase>();
        case DatabaseType::BossSuperPower:
            return std::make_shared<BossSuperPowerDatabase>();
        case DatabaseType::Achievements:
            return std::make_shared<Achievements::AchievementDatabase>();
        case DatabaseType::BattleshipCosmetics:
            return std::make_shared<Fight::BattleshipCosmeticDatabase>();
        case DatabaseType::StationSprites:
        case DatabaseType::none:
        case DatabaseType::any:
            break;
    }
    // Reached by the three kinds without a database and by numbers outside the enumeration.
    return nullptr;
}

// For a number outside the enumeration DatabaseTypeName is empty, so the message ends after the
// colon.
void Definitions::ReportUnrecognized(DatabaseType _type) const {
    Engine::PlatformLog::Assert("This type of database is not recognized : " +
                                std::string(DatabaseTypeName(_type)));
}

void Definitions::ReportNull(DatabaseType _type) const {
    Engine::PlatformLog::Assert("Database is null for type " + std::string(DatabaseTypeName(_type)) +
                                " on Definitions holder \"" + ToString());
}

// Names both sides of the mismatch, the type asked for and the database found. A null database is
// written as "null", so the method can be called without checking first.
void Definitions::ReportWrongType(DatabaseType _type, std::string_view _expected,
                                  const GenericDatabase<>* _database) const {
    Engine::PlatformLog::Assert("Generic Type parameter is wrong for type " +
                                std::string(DatabaseTypeName(_type)) + " on Definitions holder \"" +
                                ToString() + "\", Generic Type parameter was " + std::string(_expected) +
                                " database was " +
                                (_database != nullptr ? _database->ToString() : std::string("null")));
}

}  // namespace Velmora
