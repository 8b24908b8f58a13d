#pragma once

#include "3_services/platform/ICloudSaveFetchGameCallbackHandler.h"

#include "2_rules/save/LoggingSerializationErrorHandler.h"

#include <functional>

namespace Velmora::Frontend {

// The main menu's side of its one cloud fetch per launch: without a game taken the menu finishes
// starting; with one, the save files are read again (their errors go to the root scene's answers)
// and the game goes back to the main menu with what was fetched. The menu keeps it alive until
// the fetch has answered.
class CloudSaveFetchGameInMainMenuCallbackHandler final
    : public Platform::ICloudSaveFetchGameCallbackHandler {
public:
    explicit CloudSaveFetchGameInMainMenuCallbackHandler(std::function<void()> _completeCallback);

    // The root scene; a logging handler when there is none (a screen started alone).
    ISerializationErrorHandler& SerializationErrorHandler() override;
    void OnDismissFetchedGameCb() override;
    void OnValidFetchedGameCb() override;

    // Reads the save files again, routing their errors to the root scene; true when they loaded.
    static bool ReloadFetchedGame();

private:
    std::function<void()> completeCallback;
};

}  // namespace Velmora::Frontend
