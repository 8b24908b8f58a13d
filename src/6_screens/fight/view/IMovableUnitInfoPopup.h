#pragma once

namespace Velmora::Engine {
class Transform;
}

namespace Velmora::Fight {

class HexCellObject;

// The command centre's popup that follows a hovered unit on the battlefield (desktop play).
class IMovableUnitInfoPopup {
public:
    virtual ~IMovableUnitInfoPopup() = default;

    // Shows the unit's information next to `_anchor` (the unit's visual), placed through the
    // fight's reference camera.
    virtual void ShowFor(HexCellObject& _unit, Engine::Transform& _anchor) = 0;
    // Hides it with its default duration.
    virtual void Hide() = 0;
    // Whether it shows that unit now.
    virtual bool IsLinkedTo(const HexCellObject& _unit) const = 0;
};

}  // namespace Velmora::Fight
