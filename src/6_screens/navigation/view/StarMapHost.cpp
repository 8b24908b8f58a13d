#include "6_screens/navigation/view/StarMapHost.h"

namespace Velmora::Navigation {

namespace {

// The host while no command centre is registered: nothing switches and nothing is allowed.
class NullStarMapHost : public IStarMapHost {
public:
    void SetSystemViewMode(Callback) override {}
    void SetNavigationMode() override {}
    void LightenCommandCenter(Callback _onDone) override {
        // Runs at once, since there is nothing to lighten and a caller may be waiting to go on.
        if (_onDone) _onDone();
    }
    void MoveIntoInterstice() override {}
    void MoveFromInterstice() override {}
    bool HasDialogActiveOrPending() const override { return false; }
    bool TryStartingStoryDialog(Callback) override { return false; }
    void RefreshStarMapButton() override {}
    bool IsStarMapButtonActive() const override { return false; }
    void LockStarMap(const void*) override {}
    void UnlockStarMap(const void*) override {}
    void RefreshPlayerBattleshipStateUIAndResources() override {}
    void RefreshOfficerHoverActivation() override {}
    bool RefuelBlockedByPropagation() const override { return refuelBlocked; }
    void SetRefuelBlockedByPropagation(bool _blocked) override { refuelBlocked = _blocked; }
    bool IsInGameMenuOpen() const override { return false; }

private:
    bool refuelBlocked = false;
};

// Returns the pointer by reference so that Set and Reset can assign through it.
IStarMapHost*& Registered() {
    static IStarMapHost* host = nullptr;
    return host;
}

NullStarMapHost& FallbackHost() {
    static NullStarMapHost host;
    return host;
}

}  // namespace

IStarMapHost& StarMapHost::Get() {
    IStarMapHost* host = Registered();
    return host != nullptr ? *host : FallbackHost();
}

bool StarMapHost::IsSet() {
    return Registered() != nullptr;
}

void StarMapHost::Set(IStarMapHost* _host) {
    Registered() = _host;
}

void StarMapHost::Reset() {
    Registered() = nullptr;
    // Assigning a fresh value clears refuelBlocked, which Set leaves as it was, while references
    // to the fallback stay valid.
    FallbackHost() = NullStarMapHost();
}

}  // namespace Velmora::Navigation
