/*
 * Turns a root JSON file and the files it names into a filled Configuration. Load reads the root
 * first, since its fields hold the paths of the other files, then checks it, loads one database
 * per kind that has a field, and ends with the price list. The helpers append their reports to one
 * error list, which Load logs and passes on at the end. StartFaults is a separate, later check: it
 * looks at what ended up set in the configuration, not at the error list.
 */
#include "1_foundation/definitions/ConfigurationLoader.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/Definitions.h"
#include "1_foundation/definitions/IShopCatalogue.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/PlatformLog.h"

namespace Velmora {
namespace {

// "definitions/Squadrons" becomes "definitions/Squadrons.json". The result serves reports and
// asset names; LoadText is given the path without the extension.
std::string FileName(std::string_view _resourcePath) {
    return std::string(_resourcePath) + ".json";
}

// The parsed file, or nothing with a report.
std::optional<Engine::Json> ReadFile(std::string_view _resourcePath, std::vector<std::string>& _errors) {
    const std::string fileName = FileName(_resourcePath);
    const std::shared_ptr<const std::string> text = Engine::Assets::LoadText(_resourcePath);
    if (text == nullptr) {
        _errors.push_back(fileName + ": missing or unreadable");
        return std::nullopt;
    }
    std::string error;
    std::optional<Engine::Json> json = Engine::ParseJson(*text, fileName, &error);
    if (!json) {
        _errors.push_back(error);
        return std::nullopt;
    }
    // Valid JSON can still be a list or a bare value; the callers look up keys, so only an object
    // gets through.
    if (!json->is_object()) {
        _errors.push_back(fileName + ": expected an object");
        return std::nullopt;
    }
    return json;
}

void AddErrors(const std::string& _fileName, const std::vector<std::string>& _fieldErrors,
               std::vector<std::string>& _errors) {
    for (const std::string& error : _fieldErrors) _errors.push_back(_fileName + ": " + error);
}

// The view is not a copy, so the asset paths must outlive it. A kind without a case here gives an
// empty path, which Load reports as "no database file named" if that kind has a field name.
std::string_view PathOf(const DefinitionsAssets& _assets, DatabaseType _type) {
    switch (_type) {
        case DatabaseType::Battleships:
            return _assets.battleships;
        case DatabaseType::BattleshipWeapons:
            return _assets.battleshipWeapons;
        case DatabaseType::Dialogs:
            return _assets.dialogs;
        case DatabaseType::Events:
            return _assets.events;
        case DatabaseType::TagFilters:
            return _assets.tagFilters;
        case DatabaseType::FightConfigurations:
            return _assets.fightConfigurations;
        case DatabaseType::Officers:
            return _assets.officers;
        case DatabaseType::Outcomes:
            return _assets.outcomes;
        case DatabaseType::Prefabs:
            return _assets.prefabs;
        case DatabaseType::Squadrons:
            return _assets.squadrons;
        case DatabaseType::SystemAmbiances:
            return _assets.systemAmbiances;
        case DatabaseType::AiConfigs:
            return _assets.aiConfigs;
        case DatabaseType::Shops:
            return _assets.shops;
        case DatabaseType::Battlegrounds:
            return _assets.battlegrounds;
        case DatabaseType::Environments:
            return _assets.environments;
        case DatabaseType::AuxiliarySystems:
            return _assets.auxiliarySystems;
        case DatabaseType::ExpeditionModifiers:
            return _assets.expeditionModifiers;
        case DatabaseType::BossSuperPower:
            return _assets.bossSuperPower;
        case DatabaseType::Achievements:
            return _assets.achievements;
        case DatabaseType::BattleshipCosmetics:
            return _assets.battleshipCosmetics;
        default:
            return {};
    }
}

}  // namespace

std::shared_ptr<GenericDatabase<>> ConfigurationLoader::LoadDatabase(DatabaseType _type,
                                                                     std::string_view _resourcePath,
                                                                     std::vector<std::string>& _errors) {
    const std::string fileName = FileName(_resourcePath);
    // Null for a kind without a database class, and for Shops while no catalogue is available.
    // This is tested before the file is read, so such a call makes one report and touches no file.
    std::shared_ptr<GenericDatabase<>> database = Definitions::CreateDatabase(_type);
    if (database == nullptr) {
        _errors.push_back(fileName + ": " + std::string(DatabaseTypeName(_type)) + " has no database");
        return nullptr;
    }
    const std::optional<Engine::Json> json = ReadFile(_resourcePath, _errors);
    if (!json) return nullptr;

    // Keys are handled in whatever order the object yields them, so id and tags wait here until
    // Init can take both at once. A wrong value is reported and leaves its default, an empty id or
    // no tags.
    std::string id;
    DefinitionTags tags;
    for (const auto& [key, value] : json->items()) {
        if (key == "id") {
            if (value.is_string()) {
                id = value.get<std::string>();
            } else {
                _errors.push_back(fileName + ": id: expected a string");
            }
        } else if (key == "tags") {
            std::string error;
            if (!DefinitionTags::FromJsonValue(value, tags, error))
                _errors.push_back(fileName + ": tags: " + error);
        } else if (key != "entries") {
            // Any key other than id, tags and entries is offered to the database itself. False
            // means it does not know the key; a known key with a bad value is reported through
            // fieldErrors instead.
            std::vector<std::string> fieldErrors;
            if (!database->ReadDatabaseField(key, value, fieldErrors)) {
                _errors.push_back(fileName + ": " + key + ": unknown field");
            }
            for (const std::string& error : fieldErrors) _errors.push_back(fileName + ": " + error);
        }
    }
    database->Init(id, tags);
    database->SetAssetName(fileName);
    const auto entries = json->find("entries");
    // A file without entries still yields a database with its id and tags. It is reported, but
    // StartFaults counts it as loaded because the pointer is not null.
    if (entries == json->end()) {
        _errors.push_back(fileName + ": entries: missing");
        return database;
    }
    std::vector<std::string> entryErrors;
    database->ReadEntries(*entries, fileName, entryErrors);
    AddErrors(fileName, entryErrors, _errors);
    return database;
}

std::shared_ptr<Shop> ConfigurationLoader::LoadPriceList(std::string_view _resourcePath,
                                                         std::vector<std::string>& _errors) {
    const std::optional<Engine::Json> json = ReadFile(_resourcePath, _errors);
    if (!json) return nullptr;
    // The file is read first, so an unreadable price list is reported as such even when there is
    // no catalogue.
    const IShopCatalogue* catalogue = IShopCatalogue::Get();
    if (catalogue == nullptr) {
        _errors.push_back(FileName(_resourcePath) + ": no shop catalogue to read the price list");
        return nullptr;
    }
    std::vector<std::string> fieldErrors;
    std::shared_ptr<Shop> shop = catalogue->ReadShop(*json, FileName(_resourcePath), fieldErrors);
    // Field errors do not discard the shop: whatever ReadShop returned goes back to the caller
    // along with the reports.
    AddErrors(FileName(_resourcePath), fieldErrors, _errors);
    return shop;
}

std::vector<std::string> ConfigurationLoader::StartFaults(const Configuration* _configuration,
                                                          std::string_view _resourcePath) {
    std::vector<std::string> faults;
    const std::string fileName = FileName(_resourcePath);
    // The later checks dereference the configuration, so this fault is returned alone.
    if (_configuration == nullptr) {
        faults.push_back(fileName + ": the configuration did not load");
        return faults;
    }
    const Definitions& definitions = _configuration->GameDefinitions();
    for (int kind = 0; kind < kDatabaseTypeCount; ++kind) {
        const auto type = static_cast<DatabaseType>(kind);
        // Of the 23 kinds, StationSprites, none and any have no field name and are skipped; each
        // of the other 20 must have a database. One that loaded with field errors passes.
        if (Definitions::FieldName(type).empty() || definitions.HasDatabase(type)) continue;
        faults.push_back(fileName + ": definitions." + std::string(Definitions::FieldName(type)) +
                         ": the database did not load");
    }
    if (definitions.PriceList() == nullptr)
        faults.push_back(fileName + ": definitions.priceList: did not load");
    // Without the battleship database the ids cannot be checked. The loop above has already
    // reported it, so they are skipped rather than each reported as unknown.
    if (const GenericDatabase<>* battleships = definitions.HasDatabase(DatabaseType::Battleships)
                                                   ? definitions.GetDatabase(DatabaseType::Battleships)
                                                   : nullptr) {
        for (const std::string& id : _configuration->StartingBattleshipIds()) {
            if (!battleships->IdExists(id))
                faults.push_back(fileName + ": startingBattleshipIds: '" + id + "' names no battleship");
        }
    }
    if (_configuration->StartingBattleshipIds().empty())
        faults.push_back(fileName + ": startingBattleshipIds: no starting battleship");
    return faults;
}

std::shared_ptr<Configuration> ConfigurationLoader::Load(std::string_view _resourcePath,
                                                         std::vector<std::string>* _errors) {
    std::vector<std::string> errors;
    std::shared_ptr<Configuration> configuration;
    if (const std::optional<Engine::Json> json = ReadFile(_resourcePath, errors)) {
        configuration = std::make_shared<Configuration>();
        // Declared outside the try so that reports gathered before an exception are kept. After
        // one, the configuration object stays in use and the load goes on to the databases.
        std::vector<std::string> fieldErrors;
        try {
            Engine::JsonRecord::FromJson(*json, *configuration, &fieldErrors);
        } catch (const std::exception& e) {
            fieldErrors.push_back(std::string("the reading stopped: ") + e.what());
        }
        AddErrors(FileName(_resourcePath), fieldErrors, errors);
        configuration->SetAssetName(FileName(_resourcePath));
        // Runs after the fields are read, because it works on ids taken from them; each id
        // returned is one without a matching record.
        for (const std::string& id : configuration->LinkDifficulties()) {
            errors.push_back(FileName(_resourcePath) + ": no difficulty record with id '" + id + "'");
        }
        const Exploration::ShopConfiguration& shops = configuration->ShopConfiguration();
        // The navigation settings are checked against forge limits from the shop settings, so both
        // sections must have been read by now.
        for (const std::string& problem : configuration->NavigationConfiguration().Validate(
                 shops.ForgeDistMinFromEntrance(), shops.ForgeSystemPoiCountMin(),
                 shops.ForgeSystemPoiCountMax())) {
            errors.push_back(FileName(_resourcePath) + ": navigationConfiguration: " + problem);
        }

        const DefinitionsAssets& assets = configuration->DefinitionsAssetPaths();
        Definitions& definitions = configuration->GameDefinitions();
        for (int kind = 0; kind < kDatabaseTypeCount; ++kind) {
            const auto type = static_cast<DatabaseType>(kind);
            // Skips the kinds that have no place in the definitions; SetDatabase would refuse them
            // with an assert.
            if (Definitions::FieldName(type).empty()) continue;
            const std::string_view path = PathOf(assets, type);
            if (path.empty()) {
                errors.push_back(FileName(_resourcePath) + ": definitions." +
                                 std::string(Definitions::FieldName(type)) + ": no database file named");
                continue;
            }
            // Each file has its own try, so an exception costs only that database: SetDatabase is
            // not reached and the slot stays as it was. A load that returns null is stored as
            // null, which HasDatabase reports as missing.
            try {
                definitions.SetDatabase(type, LoadDatabase(type, path, errors));
            } catch (const std::exception& e) {
                errors.push_back(FileName(path) + ": the reading stopped: " + e.what());
            }
        }
        if (assets.priceList.empty()) {
            errors.push_back(FileName(_resourcePath) + ": definitions.priceList: no file named");
        } else {
            try {
                definitions.SetPriceList(LoadPriceList(assets.priceList, errors));
            } catch (const std::exception& e) {
                errors.push_back(FileName(assets.priceList) + ": the reading stopped: " + e.what());
            }
        }
    }
    // Reports are written in the order they were found, root file first, whether or not the caller
    // passed a list. What the caller's list already holds is kept.
    for (const std::string& error : errors) Engine::PlatformLog::Write(Engine::LogType::Error, error);
    if (_errors != nullptr) _errors->insert(_errors->end(), errors.begin(), errors.end());
    return configuration;
}

}  // namespace Velmora
