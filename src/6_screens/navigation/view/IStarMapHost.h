#pragma once

#include <functional>

namespace Velmora::Navigation {

// What the star map asks of the screen that hosts it (the command centre): switching to the
// system view, the glass and the jump of the stellar scene, the dialogs that may start when the
// map shows, the star-map button, the refuel information and the officers' hover panel. The host
// registers itself with StarMapHost; until one does, the map goes through the root flow.
class IStarMapHost {
public:
    using Callback = std::function<void()>;
    virtual ~IStarMapHost() = default;

    // Hides the map and shows the system view, then calls back.
    virtual void SetSystemViewMode(Callback _onShown) = 0;
    // Shows the map as the main screen (confined mode only calls it).
    virtual void SetNavigationMode() = 0;
    // Clears the command centre's glass, then calls back.
    virtual void LightenCommandCenter(Callback _onDone) = 0;
    // The stellar scene's jump into and out of the space between systems.
    virtual void MoveIntoInterstice() = 0;
    virtual void MoveFromInterstice() = 0;
    // A dialog is running or waiting to start on the host's dialog controller.
    virtual bool HasDialogActiveOrPending() const = 0;
    // Starts a story dialog when the story has one to tell; `_onCompleted` runs at its end.
    virtual bool TryStartingStoryDialog(Callback _onCompleted) = 0;
    virtual void RefreshStarMapButton() = 0;
    virtual bool IsStarMapButtonActive() const = 0;
    // Keeps the star-map button inactive while `_lock` holds it.
    virtual void LockStarMap(const void* _lock) = 0;
    virtual void UnlockStarMap(const void* _lock) = 0;
    virtual void RefreshPlayerBattleshipStateUIAndResources() = 0;
    virtual void RefreshOfficerHoverActivation() = 0;
    // True while a turn's propagation runs; setting it refreshes the refuel information.
    virtual bool RefuelBlockedByPropagation() const = 0;
    virtual void SetRefuelBlockedByPropagation(bool _blocked) = 0;
    virtual bool IsInGameMenuOpen() const = 0;
};

}  // namespace Velmora::Navigation
