#pragma once

#include <functional>
#include <string_view>

namespace Velmora::Engine {

// What the scene actions of state machines need from the scene manager: load a scene (additively
// beside the others, or alone) and hear when it is ready, and unload a scene by name.
class IFsmSceneService {
public:
    // Called once when the load ends: true when the scene is loaded, false when it could not be.
    using LoadedCb = std::function<void(bool loaded)>;

    virtual ~IFsmSceneService() = default;
    virtual void LoadSceneAsync(std::string_view sceneName, bool additive, LoadedCb loaded) = 0;
    // Returns false when no scene of that name is loaded.
    virtual bool UnloadScene(std::string_view sceneName) = 0;
};

}  // namespace Velmora::Engine
