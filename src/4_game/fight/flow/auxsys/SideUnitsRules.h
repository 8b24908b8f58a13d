#pragma once

#include "4_game/fight/flow/auxsys/AuxiliarySystemFightRules.h"

#include "1_foundation/engine/Subscription.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Velmora::Fight {

class HexCellObject;

// Rules that hook each battlefield unit of the system's side: units already there (when asked),
// units created later on that side, and units that change to it; a unit that leaves the side or
// the battlefield is unhooked. A hooked unit's subscriptions end with its unhooking.
class SideUnitsRules : public AuxiliarySystemFightRules {
public:
    using AuxiliarySystemFightRules::AuxiliarySystemFightRules;

protected:
    using Subscriptions = std::vector<Engine::Subscription>;

    // Follows the battlefield's unit creation and side changes; hooks the side's units first when asked.
    void ListenToSide(bool _hookUnitsAlreadyThere);
    void StopListeningToSide() { battlefieldSubscriptions.clear(); }
    void HookUnit(const std::shared_ptr<HexCellObject>& _unit);
    void UnhookUnit(HexCellObject& _unit);
    void UnhookAll();
    bool IsHooked(const HexCellObject& _unit) const { return hooked.count(&_unit) > 0; }

    // Subscribes what the kind follows on the unit (its removal is followed already) and marks it.
    virtual void OnHook(HexCellObject& _unit, Subscriptions& _subscriptions) = 0;
    // Takes the kind's marks back; the unit's subscriptions are already gone.
    virtual void OnUnhook(HexCellObject& /*_unit*/) {}

private:
    struct Hooked {
        std::weak_ptr<HexCellObject> unit;
        Subscriptions subscriptions;
    };

    std::unordered_map<const HexCellObject*, Hooked> hooked;
    std::vector<Engine::Subscription> battlefieldSubscriptions;
};

}  // namespace Velmora::Fight
