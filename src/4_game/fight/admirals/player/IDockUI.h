#pragma once

#include <memory>

namespace Velmora::Fight {

class AbstractDeployable;
class Dock;

// A dock button of the battleship panel.
class IDockUI {
public:
    virtual ~IDockUI() = default;

    virtual std::shared_ptr<Fight::Dock> Dock() const = 0;
    virtual std::shared_ptr<AbstractDeployable> Deployable() const = 0;
    // The platform handlers of the button.
    virtual void ClickLeft() = 0;
    virtual void ClickRight() = 0;
    // Opens the dock's candidate panel.
    virtual void ShowCandidates(bool _forced) = 0;
};

}  // namespace Velmora::Fight
