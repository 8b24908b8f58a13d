#pragma once

namespace Velmora::Frontend {

// Makes the options screen known to scene layouts.
class OptionsComponents {
public:
    static void Register();
};

}  // namespace Velmora::Frontend
