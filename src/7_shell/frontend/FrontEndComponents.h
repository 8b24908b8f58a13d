#pragma once

namespace Velmora::FrontEnd {

// Registers the front end's scene components, its graph actions and the methods its graphs call.
class FrontEndComponents {
public:
    static void Register();
};

}  // namespace Velmora::FrontEnd
