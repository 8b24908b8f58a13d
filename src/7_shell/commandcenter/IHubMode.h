#pragma once

#include <functional>

namespace Velmora::CommandCenter {

// One of the hub's modes as the mode switch sees it: entered (its main screen recorded, the screen
// before hidden through the switch, its own shown) and hidden when another mode is entered.
class IHubMode {
public:
    using Callback = std::function<void()>;
    virtual ~IHubMode() = default;

    // Enters the mode; `_onShown` runs once its screen is up.
    virtual void Enter(Callback _onShown) = 0;
    // Hides the mode's screen before another mode shows, then calls `_continuation`.
    virtual void Hide(Callback _continuation) = 0;
};

}  // namespace Velmora::CommandCenter
