#pragma once

namespace Velmora::FrontEnd {

// Registers the scene-flow actions of the screens' and the root's graphs.
class SceneFlowActions {
public:
    static void Register();
};

}  // namespace Velmora::FrontEnd
