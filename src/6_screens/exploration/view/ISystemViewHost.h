#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Velmora::Tools {
class SeededRandomizer;
}

namespace Velmora::Exploration {

class AnomalyIndicator;

// What the system view asks of the command centre that hosts it: the mode switches, the HUD and
// star-map button refreshes, the officers' hover panel, the glass, the music after a move, the
// anomaly indicator and the refuelling hints. The command centre registers itself with
// SystemViewHost; while none is registered every step that needs it is skipped.
class ISystemViewHost {
public:
    using Callback = std::function<void()>;
    virtual ~ISystemViewHost() = default;

    virtual void SetSystemViewMode(Callback _onShown) = 0;
    virtual void SetNavigationMode() = 0;
    // The expedition mode; the callback runs once it has taken over. Without a hub nothing happens.
    virtual void SetExpeditionMode(Callback) {}
    virtual void RefreshPlayerBattleshipStateUIAndResources() = 0;
    virtual void RefreshToggleStarMap() = 0;
    virtual bool IsToggleStarMapButtonActive() const = 0;
    virtual void ActivateOfficerHoverPanel() = 0;
    virtual void RefreshOfficerHoverActivation() = 0;
    virtual void DarkenCommandCenter() = 0;
    virtual void LightenCommandCenter() = 0;
    virtual void TryResetMusicAtMove() = 0;
    // The view's anomaly indicator, or none.
    virtual AnomalyIndicator* Anomaly() = 0;
    // Shows the anomaly indicator group (after its default delay) or hides it at once.
    virtual void RefreshAnomalyIndicator(bool _shown) = 0;
    // A transit between points starts: refuelling hints, popups, docks and the indicator go.
    virtual void OnTransitingBetweenPOI() = 0;
    virtual void TryShowRefuellingElements() = 0;
    virtual void HideRefuellingElements() = 0;
    virtual void StopStarMapGlowing() = 0;
    // Plays the point of interest's event as a dialog on the bridge, its draws from `_randomizer`.
    virtual void PlayEventDialog(const std::string& _eventId,
                                 std::shared_ptr<Tools::SeededRandomizer> _randomizer) = 0;
    // The upgrade screen: toggled (the callback runs when it next closes), or hidden at once.
    virtual void ToggleUpgradeView(Callback _onClosed) { (void)_onClosed; }
    virtual void HideUpgradeView() {}
    // Whether the bridge's auxiliary systems list is open (it hides the upgrade button).
    virtual bool IsAuxiliarySystemsListOpen() const { return false; }
    // Whether an outcome panel of the dialog waits for the player (its acknowledgement resumes it).
    virtual bool IsOutcomeAwaited() const { return false; }
};

// Where the system view finds its host: the registered one, or none.
class SystemViewHost {
public:
    static ISystemViewHost* Get() { return Slot(); }
    static void Set(ISystemViewHost* _host) { Slot() = _host; }
    static void Reset() { Slot() = nullptr; }

private:
    static ISystemViewHost*& Slot() {
        static ISystemViewHost* host = nullptr;
        return host;
    }
};

}  // namespace Velmora::Exploration
