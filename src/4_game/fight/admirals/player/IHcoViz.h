#pragma once

#include <memory>

namespace Velmora::Fight {

class HexCellObject;

// The visual of a battlefield unit (turret, asteroid, capturable, battleship part, squadron). The
// pointer picking keeps its hover flag; the view shows it.
class IHcoViz {
public:
    virtual ~IHcoViz() = default;

    // The unit shown, or null once it is gone.
    virtual std::shared_ptr<HexCellObject> Hco() const = 0;
    virtual bool IsHovered() const = 0;
    virtual void SetHovered(bool _hovered) = 0;
};

}  // namespace Velmora::Fight
