#pragma once

namespace Velmora::RootView {

// Makes the root scene's views (overlays, transition, question box, screen cards, the tooltip
// panel and the pointer's feedback) known to scene layouts.
class RootViewComponents {
public:
    static void Register();
};

}  // namespace Velmora::RootView
