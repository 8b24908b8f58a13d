#pragma once

namespace Velmora::CommandCenter {

// Names the small bridge and scene behaviours for scene layouts (the command bars, the music, the
// boss figures, the civilian ship labels).
struct BridgeBehaviours {
    static void Register();
};

}  // namespace Velmora::CommandCenter
