#pragma once

#include "1_foundation/engine/IFsmSceneService.h"

#include <string>
#include <string_view>

namespace Velmora::Engine {

// Lets the scene actions of state machines load and unload scenes through the SceneManager. A scene
// name without a folder ("CommandCenter") is the layout "scenes/CommandCenter"; a loaded scene is
// found again by its name. A load that is not additive first unloads every loaded scene.
class SceneManagerFsmService final : public IFsmSceneService {
public:
    void LoadSceneAsync(std::string_view sceneName, bool additive, LoadedCb loaded) override;
    bool UnloadScene(std::string_view sceneName) override;

    static std::string LayoutPath(std::string_view sceneName);
};

}  // namespace Velmora::Engine
