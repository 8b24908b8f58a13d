#pragma once

namespace Velmora::UI {
class ClickThroughOverlay;
}

namespace Velmora::InfoPanels {

class UnitInfoPopupUI;

// What the info panels ask of the command centre they sit in: its popup and click-through overlay,
// whether a shop is open, and the bridge elements that make room while a panel is large or a popup
// shows (the anomaly indicator, the upgrade button, the core system, the inhibited-fight marker, the
// room control panels). The hub implements it and registers itself; without a host those steps
// are skipped, as outside the command centre.
class IInfoPanelsHost {
public:
    virtual ~IInfoPanelsHost() = default;
    virtual UnitInfoPopupUI* UnitInfoPopup() = 0;
    virtual UI::ClickThroughOverlay* ClickThroughOverlay() = 0;
    virtual bool IsShopShown() const = 0;
    virtual void RefreshAnomalyIndicator(bool _show) = 0;
    virtual void RefreshUpgradeButton() = 0;
    // The mutator badge and the inhibited-fight marker.
    virtual void HideCoreSystem() = 0;
    virtual void ShowCoreSystem(float _delay) = 0;
    virtual void HideInhibitedFight() = 0;
    virtual void ShowInhibitedFightIfPossible(float _delay) = 0;
    // Folds the room control panels of both sides.
    virtual void MinifyRoomControlUI() = 0;
};

// The registered host, if any.
class InfoPanelsHost {
public:
    static IInfoPanelsHost* Get() { return Slot(); }
    static void Set(IInfoPanelsHost* _host) { Slot() = _host; }
    // Clears the host only if it is still this one (a host going away after its replacement came).
    static void Unset(const IInfoPanelsHost* _host) {
        if (Slot() == _host) Slot() = nullptr;
    }
    static void Reset() { Slot() = nullptr; }

private:
    static IInfoPanelsHost*& Slot() {
        static IInfoPanelsHost* host = nullptr;
        return host;
    }
};

}  // namespace Velmora::InfoPanels
