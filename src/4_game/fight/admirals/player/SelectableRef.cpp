/*
 * Remembers a selected object across frames without owning it. The constructor finds out which
 * kind of object it was given and watches it by the means that kind offers, and Get hands out the
 * raw pointer only while the watched object still exists.
 */
#include "4_game/fight/admirals/player/SelectableRef.h"

#include "2_rules/fight/model/HexCellObject.h"
#include "4_game/fight/flow/DeployableSquadron.h"
#include "4_game/fight/flow/DeployableWeapon.h"

namespace Velmora::Fight {

SelectableRef::SelectableRef(ISelectable* _selectable) : selectable(_selectable) {
    if (_selectable == nullptr) return;
    if (auto* component = dynamic_cast<Engine::Component*>(_selectable)) {
        view = component;
        isView = true;
    } else if (auto* unit = dynamic_cast<HexCellObject*>(_selectable)) {
        // weak_from_this is empty for an object that no shared_ptr owns, so Get would read null
        // from the start.
        model = unit->weak_from_this();
    } else if (auto* squadron = dynamic_cast<DeployableSquadron*>(_selectable)) {
        model = squadron->weak_from_this();
    } else if (auto* weapon = dynamic_cast<DeployableWeapon*>(_selectable)) {
        model = weapon->weak_from_this();
    } else {
        selectable = nullptr;  // nothing to watch it by: not kept
    }
}

ISelectable* SelectableRef::Get() const {
    if (selectable == nullptr) return nullptr;
    if (isView) return view.Get() != nullptr ? selectable : nullptr;
    return model.expired() ? nullptr : selectable;
}

}  // namespace Velmora::Fight
