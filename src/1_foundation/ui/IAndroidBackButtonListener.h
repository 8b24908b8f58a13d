#pragma once

namespace Velmora::UI {

// Anything that answers the device's back key; the topmost registered listener gets it.
class IAndroidBackButtonListener {
public:
    virtual ~IAndroidBackButtonListener() = default;

    // Takes the back key even while the in-game menu is open, and keeps the menu from reacting to
    // it while this listener is on top.
    virtual bool IsOverridingInGameMenu() const = 0;
    virtual void TriggerAndroidBackButtonReaction() = 0;
};

}  // namespace Velmora::UI
