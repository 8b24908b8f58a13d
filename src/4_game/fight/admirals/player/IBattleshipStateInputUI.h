#pragma once

#include <span>

namespace Velmora::Fight {

class IDockUI;

// The player's battleship panel: its squadron and weapon dock buttons, in dock order.
class IBattleshipStateInputUI {
public:
    virtual ~IBattleshipStateInputUI() = default;

    virtual std::span<IDockUI* const> SquadronDockUIs() const = 0;
    virtual std::span<IDockUI* const> WeaponDockUIs() const = 0;
};

}  // namespace Velmora::Fight
