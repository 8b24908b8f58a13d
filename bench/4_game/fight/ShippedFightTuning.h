#pragma once

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/ConfigurationHolder.h"
#include "1_foundation/definitions/ConfigurationLoader.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Velmora::Fight {

// The shipped fight tuning, so that a benchmark's battlefield runs on the delays and ranges of the
// game (a battlefield without tuning reports every lookup of it).
inline std::shared_ptr<FightConfiguration> ShippedFightConfiguration() {
    auto configuration = std::make_shared<FightConfiguration>();
    std::ifstream file(std::string(VELMORA_CONTENT_DIR) + "/Configuration.json");
    std::stringstream text;
    text << file.rdbuf();
    if (const auto json = Engine::ParseJson(text.str(), "Configuration.json")) {
        if (json->contains("fightConfiguration"))
            Engine::JsonRecord::FromJson((*json)["fightConfiguration"], *configuration);
    }
    return configuration;
}

// The shipped configuration in a scene's holder for as long as it lives, as the game has it while a
// fight is played (the shots' impacts read it); the scenes and the holder's copy go with it.
struct ShippedGameConfiguration {
    ShippedGameConfiguration() {
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        std::vector<std::string> errors;
        configuration = ConfigurationLoader::Load("Configuration", &errors);
        if (configuration == nullptr) return;
        Engine::SceneManager::CreateScene("Configuration")
            .CreateGameObject("Configuration")
            .AddComponent<ConfigurationHolder>()
            .SetGameConfig(configuration);
    }
    ~ShippedGameConfiguration() {
        Engine::SceneManager::Reset();
        ConfigurationHolder::Reset();
        GameConfig::Reset();
        Engine::ContentPaths::Reset();
    }
    ShippedGameConfiguration(const ShippedGameConfiguration&) = delete;
    ShippedGameConfiguration& operator=(const ShippedGameConfiguration&) = delete;

    std::shared_ptr<Configuration> configuration;
};

}  // namespace Velmora::Fight
