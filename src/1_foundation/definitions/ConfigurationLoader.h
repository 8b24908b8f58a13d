#pragma once

#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/GenericDatabase.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

class Configuration;
class Shop;

// Reads the configuration root and the database files it names from content/ through the engine's
// assets. A fault is reported with its file and position ("definitions/Squadrons.json:
// entries[3].life: expected a real, got a string"; a malformed file with its line and column) and
// never stops the load: a missing or unreadable database is left unset, a wrong field keeps its
// default. A reader that throws is reported as its file's fault.
class ConfigurationLoader {
public:
    // The configuration, or nothing when its own file cannot be read. Each report is also logged
    // as an error, and appended to `_errors` when given.
    static std::shared_ptr<Configuration> Load(std::string_view _resourcePath,
                                               std::vector<std::string>* _errors = nullptr);
    // One database file: {"id": ..., "tags": [...], "entries": [...]}.
    static std::shared_ptr<GenericDatabase<>> LoadDatabase(DatabaseType _type, std::string_view _resourcePath,
                                                           std::vector<std::string>& _errors);
    // What keeps the game from starting on this configuration, one text each: no configuration,
    // a database or the price list that did not load, a starting battleship that names none.
    // Empty when the game can start.
    static std::vector<std::string> StartFaults(const Configuration* _configuration,
                                                std::string_view _resourcePath);
    // The price list file: one shop definition.
    static std::shared_ptr<Shop> LoadPriceList(std::string_view _resourcePath,
                                               std::vector<std::string>& _errors);
};

}  // namespace Velmora
