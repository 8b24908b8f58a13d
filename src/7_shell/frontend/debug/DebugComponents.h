#pragma once

namespace Velmora::Platform {

// Makes the developer layer and the build overlay known to scene layouts ("DebugShortcuts",
// "BuildManifest").
class DebugComponents {
public:
    static void Register();
};

}  // namespace Velmora::Platform
