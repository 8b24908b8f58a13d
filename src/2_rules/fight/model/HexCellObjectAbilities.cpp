// The unit's rules that its abilities read: tier and capture.
#include "2_rules/fight/model/HcoAbstractBattlefieldCapturable.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexCellObject.h"

#include "1_foundation/definitions/HcoDefinition.h"

namespace Velmora::Fight {

int HexCellObject::Tier() const {
    return Definition() ? Definition()->Tier() : 1;
}

bool HexCellObject::IsCapturingCapturable() const {
    if (MainCell() == nullptr || !HcoAbstractBattlefieldCapturable::AnyExists()) return false;
    return MainCell()->AtLeastOneHcoNeighbour(
        [this](IHexCellObject& _unit) {
            // Every unit's abilities ask this each frame: a capturable is a squadron that says so,
            // which two virtual calls tell without casting every neighbour.
            if (_unit.Kind() != HexCellObjectKind::Squadron ||
                !static_cast<const HcoSquadron&>(_unit).IsCapturable())
                return false;
            const auto* capturable = dynamic_cast<const HcoAbstractBattlefieldCapturable*>(&_unit);
            return capturable != nullptr && capturable->IsHcoCapturing(this);
        },
        1, 1);
}

}  // namespace Velmora::Fight
