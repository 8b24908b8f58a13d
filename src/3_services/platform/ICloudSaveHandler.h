#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Platform {

// (success, error code, timestamp)
using CloudSaveSaveGameCallback = std::function<void(bool, std::int64_t, std::optional<std::string>)>;
// (success, error code, timestamp, data, resolved timestamp)
using CloudSaveFetchGameCallback = std::function<void(
    bool, std::int64_t, std::optional<std::string>, std::optional<std::string>, std::optional<std::string>)>;
// (success, error code)
using CloudSaveDeleteGameCallback = std::function<void(bool, std::int64_t)>;

// A platform's cloud-save service. It owns the cloud copy and decides whether it holds a game more
// recent than a given timestamp. Error code 0 means no error (or, on a failure, "not enabled" or
// "nothing more recent"). Callbacks arrive on the main thread.
class ICloudSaveHandler {
public:
    virtual ~ICloudSaveHandler() = default;
    // Names the service; selects the texts of its panels.
    virtual std::string Key() const = 0;
    virtual bool Enabled() const = 0;
    virtual bool HasCloudSave() const = 0;
    virtual void SaveGame(std::string_view saveData, CloudSaveSaveGameCallback callback) = 0;
    virtual void FetchMostRecentGame(std::string_view lastCloudSaveTimestamp,
                                     CloudSaveFetchGameCallback callback) = 0;
    virtual void DeleteSaveGame(CloudSaveDeleteGameCallback callback) = 0;
};

}  // namespace Velmora::Platform
