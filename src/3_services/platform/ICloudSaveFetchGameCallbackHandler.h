#pragma once

namespace Velmora {
class ISerializationErrorHandler;
}

namespace Velmora::Platform {

// The screen waiting for a cloud fetch: told once, whether a game was taken or not.
class ICloudSaveFetchGameCallbackHandler {
public:
    virtual ~ICloudSaveFetchGameCallbackHandler() = default;
    // Where save errors of the fetched game's load go.
    virtual ISerializationErrorHandler& SerializationErrorHandler() = 0;
    // No game was taken: go on with the local save.
    virtual void OnDismissFetchedGameCb() = 0;
    // The fetched game was written over the local save.
    virtual void OnValidFetchedGameCb() = 0;
};

}  // namespace Velmora::Platform
