#pragma once

namespace Velmora::Root {

// Makes the root scene's components known to scene layouts and its "LoadScreen" action known to
// state-machine graphs.
class RootComponents {
public:
    static void Register();
};

}  // namespace Velmora::Root
