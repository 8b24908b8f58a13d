#pragma once

namespace Velmora::Fight {

class IHudInfoPopup;

// What the battleship HUD's widgets need of the command centre: its unit information popup and
// its core-system panels (the mutator and inhibited-fight widgets), which hangars and widgets hide
// while they cover them. The command centre registers itself; without one these do nothing.
class IHudCommandCenter {
public:
    virtual ~IHudCommandCenter() = default;
    virtual IHudInfoPopup* UnitInfoPopup() = 0;
    virtual void ShowCoreSystemPanels(float _delay) = 0;
    virtual void HideCoreSystemPanels() = 0;

    static IHudCommandCenter* Get() { return Slot(); }
    // The live command centre, or none (tests reset it so).
    static void Set(IHudCommandCenter* _commandCenter) { Slot() = _commandCenter; }

private:
    static IHudCommandCenter*& Slot() {
        static IHudCommandCenter* instance = nullptr;
        return instance;
    }
};

}  // namespace Velmora::Fight
