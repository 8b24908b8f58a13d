#pragma once

#include "1_foundation/engine/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora {

class Configuration;

// The root scene's link to the configuration root. In a scene layout its field "gameConfig" names
// the configuration asset by resource path ("Configuration"), loaded with its databases when the
// layout is read.
class ConfigurationHolder : public Engine::ComponentOf<ConfigurationHolder> {
public:
    const std::shared_ptr<Configuration>& GameConfig() const { return gameConfig; }
    void SetGameConfig(std::shared_ptr<Configuration> _gameConfig) { gameConfig = std::move(_gameConfig); }

    // The configuration of the first active holder of the loaded scenes, kept once found; nothing,
    // with an error, while there is no holder or its configuration is not set.
    static std::shared_ptr<Configuration> Config();
    // Forgets the configuration found (tests).
    static void Reset();
    // Makes "ConfigurationHolder" available to scene layouts.
    static void Register();

    void Read(Engine::FieldReader& _fields) override;

    // What keeps the game from starting on the configuration this holder read (see
    // ConfigurationLoader::StartFaults), and the first errors its loader reported. Empty for a
    // holder given its configuration in code.
    const std::vector<std::string>& StartFaults() const { return startFaults; }
    const std::vector<std::string>& FirstLoadErrors() const { return firstLoadErrors; }

private:
    std::shared_ptr<Configuration> gameConfig;
    std::vector<std::string> startFaults;
    std::vector<std::string> firstLoadErrors;
};

}  // namespace Velmora
