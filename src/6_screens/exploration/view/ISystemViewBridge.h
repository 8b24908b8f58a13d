#pragma once

#include "1_foundation/engine/Subscription.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace Velmora::Engine {
class GameObject;
class RectTransform;
}  // namespace Velmora::Engine

namespace Velmora::PlayerStatus {
class OfficerState;
}

namespace Velmora::Fight {
class InhibitedFightUI;
}

namespace Velmora::InfoPanels {
class AuxiliarySystemsListUI;
class UnitInfoPopupUI;
}  // namespace Velmora::InfoPanels

namespace Velmora::Exploration {

// What the system view's pad and keyboard inputs reach on the command centre's bridge: the
// officers' figures in the roster's order and their selection, and the heads-up parts the player
// can step through (the mutator badge, the inhibited-fight indicator, the auxiliary systems list)
// with the info popup they open. The command centre registers one with SystemViewBridge; while
// none is registered the inputs do nothing.
class ISystemViewBridge {
public:
    virtual ~ISystemViewBridge() = default;

    virtual std::size_t OfficerCount() const = 0;
    // The object of the officer's figure at `_index` (the UI selection lands on it), or none.
    virtual Engine::GameObject* OfficerObject(std::size_t _index) const = 0;
    virtual void EnableOfficerSelection(bool _showSelector, bool _isClickable) = 0;
    virtual void DisableOfficerSelection() = 0;
    // Makes the figure at `_index` the UI selection, its officer's card showing.
    virtual void SelectOfficer(std::size_t _index) = 0;
    // Calls `_figure` with the officer whose figure the pointer hovers (tapped on touch devices,
    // selected with the pad) and the figure's rectangle, and with none when it leaves them, for
    // as long as the subscription lives.
    using OfficerFigureCallback =
        std::function<void(const std::shared_ptr<PlayerStatus::OfficerState>&, const Engine::RectTransform*)>;
    virtual Engine::Subscription WatchOfficerFigures(OfficerFigureCallback _figure) = 0;

    // The heads-up parts, each none when the bridge has not built it.
    virtual Engine::GameObject* MutatorPanel() const = 0;
    virtual Fight::InhibitedFightUI* InhibitedFight() const = 0;
    virtual InfoPanels::AuxiliarySystemsListUI* AuxiliarySystems() const = 0;
    virtual InfoPanels::UnitInfoPopupUI* InfoPopup() const = 0;
};

// Where the system view finds the bridge: the registered one, or none.
class SystemViewBridge {
public:
    static ISystemViewBridge* Get() { return Slot(); }
    static void Set(ISystemViewBridge* _bridge) { Slot() = _bridge; }
    static void Reset() { Slot() = nullptr; }

private:
    static ISystemViewBridge*& Slot() {
        static ISystemViewBridge* bridge = nullptr;
        return bridge;
    }
};

}  // namespace Velmora::Exploration
