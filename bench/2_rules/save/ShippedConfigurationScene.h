#pragma once

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/ConfigurationHolder.h"
#include "1_foundation/definitions/ConfigurationLoader.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora {

// The shipped configuration in a scene's holder for as long as it lives, as the game has it when
// it writes and reads its documents; the scenes and the holder's copy go with it.
struct ShippedConfigurationScene {
    ShippedConfigurationScene() {
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        // The shops' catalogues belong to the game above the saves, which this benchmark does not
        // link: the loader's word that it has none stays out of the output.
        Engine::PlatformLog::SetEcho(false);
        std::vector<std::string> errors;
        configuration = ConfigurationLoader::Load("Configuration", &errors);
        Engine::PlatformLog::SetEcho(true);
        Engine::SceneManager::CreateScene("Configuration")
            .CreateGameObject("Configuration")
            .AddComponent<ConfigurationHolder>()
            .SetGameConfig(configuration);
    }
    ~ShippedConfigurationScene() {
        Engine::SceneManager::Reset();
        ConfigurationHolder::Reset();
        GameConfig::Reset();
        Engine::ContentPaths::Reset();
    }
    ShippedConfigurationScene(const ShippedConfigurationScene&) = delete;
    ShippedConfigurationScene& operator=(const ShippedConfigurationScene&) = delete;

    std::shared_ptr<Configuration> configuration;
};

}  // namespace Velmora
