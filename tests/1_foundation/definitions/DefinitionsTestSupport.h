#pragma once

#include "support/LogCapture.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/ConfigurationHolder.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/GenericDatabase.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/StoredSettings.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace Velmora::TestSupport {

// A definition made by code with an id and tags.
template <class T>
std::shared_ptr<T> MakeDefinition(std::string _id, std::initializer_list<std::string_view> _tags = {}) {
    auto definition = std::make_shared<T>();
    definition->Init(std::move(_id), Tools::TagsList(_tags));
    return definition;
}

// A database of the given entries (nulls allowed), each read from "test.json".
template <class D>
std::shared_ptr<D> MakeDatabase(std::initializer_list<std::shared_ptr<typename D::DefinitionType>> _entries) {
    auto database = std::make_shared<D>();
    database->Init("test-database", Tools::TagsList());
    for (const auto& entry : _entries) {
        if (entry != nullptr) entry->SetAssetName("test.json");
        database->Entries().push_back(entry);
    }
    return database;
}

// A root scene holding a configuration, as the game has at start-up; everything is forgotten at
// the end of the test.
class ConfiguredGame {
public:
    explicit ConfiguredGame(
        std::shared_ptr<Configuration> _configuration = std::make_shared<Configuration>()) {
        Reset();
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Root");
        scene.CreateGameObject("Configuration")
            .AddComponent<ConfigurationHolder>()
            .SetGameConfig(std::move(_configuration));
    }
    ~ConfiguredGame() { Reset(); }
    ConfiguredGame(const ConfiguredGame&) = delete;
    ConfiguredGame& operator=(const ConfiguredGame&) = delete;

    Configuration& Config() { return *GameConfig::Configuration(); }
    Definitions& Defs() { return GameConfig::Configuration()->GameDefinitions(); }

    static void Reset() {
        GameConfig::Reset();
        Engine::SceneManager::Reset();
        Engine::StoredSettings::DeleteAll();
    }
};

}  // namespace Velmora::TestSupport
