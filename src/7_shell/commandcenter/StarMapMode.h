#pragma once

#include "1_foundation/engine/Subscription.h"
#include "6_screens/navigation/view/IStarMapHost.h"
#include "7_shell/commandcenter/IHubMode.h"

#include <functional>
#include <memory>

namespace Velmora::Dialogs {
class StoryDialogStarter;
}

namespace Velmora::CommandCenter {

class CommandCenterController;

// The hub's star-map mode: the map drawn over the darkened bridge, and the host the map asks
// (registered with StarMapHost while the hub lives): the way to the system view, the glass, the
// stellar scene's jump between systems, the story dialog that may start over the map, the
// star-map button, the refuel information and the officers' hover panel.
class StarMapMode final : public IHubMode, public Navigation::IStarMapHost {
public:
    using Callback = std::function<void()>;

    explicit StarMapMode(CommandCenterController& _hub);
    ~StarMapMode() override;
    StarMapMode(const StarMapMode&) = delete;
    StarMapMode& operator=(const StarMapMode&) = delete;

    // --- Mode: entering it from the system view (or at a new run's start) darkens the glass and
    // shows the map; leaving it hides the map and the bridge comes back.
    void Enter(Callback _onShown) override;
    void Hide(Callback _continuation) override;

    // --- Star-map host
    void SetSystemViewMode(Callback _onShown) override;
    void SetNavigationMode() override;
    void LightenCommandCenter(Callback _onDone) override;
    void MoveIntoInterstice() override;
    void MoveFromInterstice() override;
    bool HasDialogActiveOrPending() const override;
    bool TryStartingStoryDialog(Callback _onCompleted) override;
    void RefreshStarMapButton() override;
    bool IsStarMapButtonActive() const override;
    void LockStarMap(const void* _lock) override;
    void UnlockStarMap(const void* _lock) override;
    void RefreshPlayerBattleshipStateUIAndResources() override;
    // The officer's card on the bridge crew (BridgeCrew).
    void RefreshOfficerHoverActivation() override;
    bool RefuelBlockedByPropagation() const override;
    void SetRefuelBlockedByPropagation(bool _blocked) override;
    bool IsInGameMenuOpen() const override;

    // The hub goes: the story dialog over the map is no longer followed.
    void Release();

private:
    void Show(Callback _callback);

    CommandCenterController& hub;
    // The story progression speaks to the bridge's dialog through this for as long as a story
    // dialog started on the star map lasts.
    std::unique_ptr<Dialogs::StoryDialogStarter> mapStoryDialog;
    Engine::Subscription mapStoryCompleted;
};

}  // namespace Velmora::CommandCenter
