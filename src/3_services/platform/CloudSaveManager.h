#pragma once

#include "3_services/platform/ICloudSaveFetchGameCallbackHandler.h"
#include "3_services/platform/ICloudSaveHandler.h"
#include "3_services/platform/ICloudSavePanel.h"

#include <string>
#include <string_view>

namespace Velmora::Platform {

// Hands the local save bundle to the platform's cloud-save service and brings a more recent cloud
// save back, with the player's consent. The service (the handler) decides what is more recent
// than the last cloud timestamp this device knows ("lastCloudSaveTimestamp", always kept in UTC,
// without fraction, ending in "Z"). A fetch shows a waiting panel, retries 10 s apart while the
// service finds nothing, offers the game, and writes it over the local save only once both of
// its documents have been read and checked; every other end dismisses, so the asking screen goes
// on with its local save.
//
// This edition installs no handler: HasCloudSave() is false, the menu never fetches, and a save
// counts as done. Tests install a handler through InstallHandlerForTests. Process-wide.
class CloudSaveManager {
public:
    static constexpr int DEFAULT_REMAINING_TRIES = 3;
    static constexpr float DELAY_BETWEEN_RETRIES = 10.0f;
    static constexpr float MINIMUM_DELAY_BEFORE_SAVES_SECONDS = 60.0f;
    static constexpr float MINIMUM_WAITING_PANEL_SECONDS = 2.0f;
    static constexpr float DELETE_DELAY = 0.5f;

    static bool HasHandler();
    static std::string HandlerKey();
    static bool HasCloudSave();

    static std::string LastCloudSaveTimestamp();
    static void SetLastCloudSaveTimestamp(std::string_view timestamp);
    // The stored form of a timestamp: a readable date in UTC, then every fraction of a second and
    // trailing "Z" after a digit removed, and one "Z" appended.
    static std::string NormalizeTimestamp(std::string_view timestamp);

    // After each local save, with the bundle as pretty-printed JSON.
    static void Save(std::string_view saveData);
    static void FetchMostRecentGame(ICloudSaveFetchGameCallbackHandler* callbackHandler, int remainingTries,
                                    float delay);
    static void DeleteSaveGame();

    static void InstallHandlerForTests(ICloudSaveHandler* handler);
    // The panels of the fetch; none uses the confirm panel (the waiting message is not shown).
    static void SetPanel(ICloudSavePanel* panel);
    static void Reset();

private:
    static void AnswerFetch(bool success, std::int64_t errorCode, std::optional<std::string> timestamp,
                            std::optional<std::string> data, std::optional<std::string> resolvedTimestamp);
    static void Decide(bool success, std::int64_t errorCode, const std::optional<std::string>& timestamp,
                       const std::optional<std::string>& data,
                       const std::optional<std::string>& resolvedTimestamp);
    static void Offer(const std::string& timestamp, const std::string& resolvedTimestamp, std::string data);
    static void LoadGame(const std::string& resolvedTimestamp, const std::string& data);
    static void Dismiss();
};

}  // namespace Velmora::Platform
