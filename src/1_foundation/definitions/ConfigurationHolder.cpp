/*
 * Loads a configuration while a scene layout is read and hands it to the rest of the program
 * through one shared pointer. Read fills a holder; the first successful Config call copies that
 * holder's pointer into the static behind LoadedConfig, and later calls skip the scene search. A
 * holder changed after that goes unnoticed until Reset.
 */
#include "1_foundation/definitions/ConfigurationHolder.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/ConfigurationLoader.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/SceneManager.h"

#include <algorithm>

namespace Velmora {
namespace {

std::shared_ptr<Configuration>& LoadedConfig() {
    static std::shared_ptr<Configuration> loadedConfig;
    return loadedConfig;
}

}  // namespace

std::shared_ptr<Configuration> ConfigurationHolder::Config() {
    std::shared_ptr<Configuration>& loadedConfig = LoadedConfig();
    // A failed search leaves the pointer null, so the next call searches and logs again.
    if (loadedConfig != nullptr) return loadedConfig;
    const ConfigurationHolder* holder = Engine::SceneManager::FindFirstActive<ConfigurationHolder>();
    // Nothing works without the configuration, so its absence is an error, not a warning.
    if (holder == nullptr) {
        Engine::PlatformLog::Write(Engine::LogType::Error, "Unable to find ConfigurationHolder in the scene");
    } else if (holder->gameConfig == nullptr) {
        Engine::PlatformLog::Write(Engine::LogType::Error, "GameConfig not set in ConfigurationHolder");
    } else {
        loadedConfig = holder->gameConfig;
    }
    return loadedConfig;
}

void ConfigurationHolder::Reset() {
    LoadedConfig().reset();
}

void ConfigurationHolder::Register() {
    Engine::ComponentRegistry::Register<ConfigurationHolder>("ConfigurationHolder");
}

void ConfigurationHolder::Read(Engine::FieldReader& _fields) {
    std::string resourcePath;
    if (!_fields.Read("gameConfig", resourcePath)) return;
    std::vector<std::string> errors;
    gameConfig = ConfigurationLoader::Load(resourcePath, &errors);
    constexpr std::size_t kKeptErrors = 5;
    // With 8 errors the first 5 are kept, with 3 all 3; min keeps the end iterator inside the
    // list.
    firstLoadErrors.assign(
        errors.begin(), errors.begin() + static_cast<std::ptrdiff_t>(std::min(errors.size(), kKeptErrors)));
    // Runs even when the load gave null, which StartFaults turns into a fault of its own.
    startFaults = ConfigurationLoader::StartFaults(gameConfig.get(), resourcePath);
    if (gameConfig == nullptr)
        _fields.Report("gameConfig: the configuration \"" + resourcePath + "\" did not load");
}

}  // namespace Velmora
