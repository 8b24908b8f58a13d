#pragma once

#include <functional>

namespace Velmora::Fight {

class HexCellObject;
class IMovableUnitInfoPopup;
class IUnitInfoPopupUI;

// The unit information popups around a fight. Both unit popups are hidden when a fight is set up
// and when it is won, and every popup when a modal offer covers the fight. On desktop, hovering a
// unit the player can see shows the movable popup for it, anchored at its visual (for a unit that
// parasites another, the parasited unit's), unless such an offer is up; leaving it hides the popup
// when the popup still shows that unit. Each popup is a scene link that may be left empty.
class BattlefieldInfoPopups {
public:
    std::function<IUnitInfoPopupUI*()> enemyUnitInfoPopupUI;
    std::function<IUnitInfoPopupUI*()> playerUnitInfoPopupUI;
    std::function<IMovableUnitInfoPopup*()> movableUnitInfoPopup;
    // Whether hovering routes to the movable popup; desktop play unless told otherwise.
    std::function<bool()> isDesktop;

    void HideUnitPopups();
    // The unit popups and the movable one.
    void HideAll();
    void OnHoveredChangedCb(HexCellObject& _hovered);
};

}  // namespace Velmora::Fight
