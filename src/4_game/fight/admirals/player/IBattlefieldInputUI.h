#pragma once

#include "1_foundation/engine/Event.h"

namespace Velmora::Fight {

class HexCellObject;
class HcoSquadron;
class IHcoSquadronViz;
class IHcoUI;
class IHcoViz;
class ISelectable;

// The fight view's hub as the admirals see it: the visual and the HUD of each unit, information
// requests, whether the speed may change, and the pause-status event.
class IBattlefieldInputUI {
public:
    virtual ~IBattlefieldInputUI() = default;

    // The fight view on screen, or null. The view registers itself.
    static IBattlefieldInputUI* Instance() { return Slot(); }
    static void SetInstance(IBattlefieldInputUI* _view) { Slot() = _view; }

    virtual IHcoSquadronViz* GetSquadronVizFromSquadron(const HcoSquadron* _squadron) const = 0;
    virtual IHcoViz* GetHcoVizFromHco(const HexCellObject* _unit) const = 0;
    virtual IHcoUI* GetHcoUIFromHco(const HexCellObject* _unit) const = 0;
    // Forwarded to the modal battlefield controller while it is active.
    virtual void RequestInfo(ISelectable* _selectable) = 0;
    // False unless a fight is in progress, and while a tutorial pop-up, a bug report, a confirm
    // panel or a menu is open.
    virtual bool CanChangeSpeed() const = 0;
    // Raised on every speed change of the battlefield with whether the fight is paused.
    virtual Engine::Event<bool>& OnPauseStatusChanged() = 0;

private:
    static IBattlefieldInputUI*& Slot() {
        static IBattlefieldInputUI* instance = nullptr;
        return instance;
    }
};

}  // namespace Velmora::Fight
