#pragma once

#include <memory>

namespace Velmora::Fight {

class HexCellObject;
class IHexGabaritUI;

// The HUD of a battlefield unit: its range indicator.
class IHcoUI {
public:
    virtual ~IHcoUI() = default;

    virtual std::shared_ptr<Fight::HexCellObject> HexCellObject() const = 0;
    // The range template, made on first use; null when the unit has none.
    virtual IHexGabaritUI* RangeGabarit() = 0;
    virtual void RefreshRangeIndicatorVisibility(bool _forceHide) = 0;
};

}  // namespace Velmora::Fight
