/*
 * Turns the states of the docks into the movement of two door leaves. Build makes the leaves and
 * listens for their completions, then Init listens to the docks; each dock change leads to an open
 * or close command, and Move plays it on both leaves. OnLeafComplete waits for the whole pair
 * before it ends the movement, and the last command received then decides whether the opposite
 * movement starts at once.
 */
#include "6_screens/battleship/BattleshipDoorController.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/battleship/DoorLeaf.h"

#include "4_game/fight/flow/Dock.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/UIImage.h"

namespace Velmora::Fight {

using Widgets::Palette;
using Widgets::WidgetKit;

BattleshipDoorController::~BattleshipDoorController() {
    Reset();
}

void BattleshipDoorController::Build() {
    if (!leaves.empty()) return;
    WidgetKit::Image(gameObject(), Palette::WithAlpha(Palette::SPACE, 0.9f));
    for (int side = 0; side < 2; ++side) {
        Engine::GameObject& leafObject =
            WidgetKit::Rect(gameObject(), side == 0 ? "TopLeaf" : "BottomLeaf", {0, side == 0 ? 0.5f : 0.0f},
                            {1, side == 0 ? 1.0f : 0.5f}, {0, 0}, {0, 0});
        WidgetKit::Image(leafObject, Palette::Hex(0x39435C));
        auto& leaf = leafObject.AddComponent<DoorLeaf>();
        leaf.Build(side == 0 ? -18.0f : 18.0f);
        leaf.SetAnimation("Open", 0.0f, 0.0f);
        leafSubscriptions.push_back(
            leaf.OnAnimationComplete.Subscribe([this](DoorLeaf&) { OnLeafComplete(); }));
        leaves.push_back(&leaf);
    }
}

void BattleshipDoorController::Init(const std::vector<std::shared_ptr<Dock>>& _docks) {
    Reset();
    docks = _docks;
    for (const std::shared_ptr<Dock>& dock : docks) {
        subscriptions.push_back(dock->OnStateChanged().Subscribe(
            [this](Core::ModelState<DockState>&, DockState, DockState) { OnStateChangedCb(); }));
    }
}

void BattleshipDoorController::Reset() {
    // The leaves and their own subscriptions stay, so Init can follow again without another Build.
    subscriptions.clear();
    docks.clear();
}

void BattleshipDoorController::OnStateChangedCb() {
    // The dock that changed does not decide alone: when one of two deploying docks finishes, the
    // other still holds the doors open.
    for (const std::shared_ptr<Dock>& dock : docks) {
        if (dock->State() == DockState::deploying || dock->State() == DockState::undeploying) {
            StartOpeningDoors();
            return;
        }
    }
    StartClosingDoors();
}

void BattleshipDoorController::StartOpeningDoors() {
    // This flag is the state asked for, not the place of the leaves: it turns true before the
    // movement has begun.
    doorsAreOpened = true;
    lastReceivedCommand = CommandType::Open;
    if (!moving) Move(true);
}

void BattleshipDoorController::StartClosingDoors() {
    doorsAreOpened = false;
    lastReceivedCommand = CommandType::Close;
    if (!moving) Move(false);
}

void BattleshipDoorController::Move(bool _open) {
    moving = true;
    movingOpen = _open;
    completed = 0;
    for (DoorLeaf* leaf : leaves) {
        // A leaf already at the asked end starts its animation at its last moment instead of
        // replaying it from 0.
        const bool alreadyThere = _open ? leaf->Openness() >= 1.0f : leaf->Openness() <= 0.0f;
        leaf->SetAnimation(_open ? "Open" : "Close", alreadyThere ? DoorLeaf::ANIMATION_DURATION : 0.0f,
                           1.0f);
    }
    // Without leaves no completion would ever arrive, and a lasting `moving` would block every
    // later command.
    if (leaves.empty()) {
        moving = false;
        if (_open) {
            SetDoorsAsOpen();
        } else {
            SetDoorsAsClosed();
        }
    }
}

void BattleshipDoorController::OnLeafComplete() {
    // Of two leaves the first completion only brings the count to 1; the second ends the movement.
    if (!moving || ++completed < static_cast<int>(leaves.size())) return;
    moving = false;
    if (movingOpen) {
        SetDoorsAsOpen();
    } else {
        SetDoorsAsClosed();
    }
}

void BattleshipDoorController::SetDoorsAsOpen() {
    // Open, then Close during the opening, leaves Close here, so the doors turn back. `moving` is
    // cleared before this call, or Move would not start.
    if (lastReceivedCommand == CommandType::Close) {
        StartClosingDoors();
    } else {
        lastReceivedCommand = CommandType::None;
    }
}

void BattleshipDoorController::SetDoorsAsClosed() {
    if (lastReceivedCommand == CommandType::Open) {
        StartOpeningDoors();
    } else {
        lastReceivedCommand = CommandType::None;
    }
}

}  // namespace Velmora::Fight
