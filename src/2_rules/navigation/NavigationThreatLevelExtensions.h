#pragma once

#include "1_foundation/definitions/NavigationAlertLevel.h"
#include "1_foundation/engine/Color.h"

#include <string>

namespace Velmora::Navigation {

// What each alert level looks like and how it spreads. A value outside the enumeration reports
// and answers as Neutral (or false).
class NavigationThreatLevelExtensions {
public:
    static Engine::Color GetColor(NavigationAlertLevel _threatLevel);
    static Engine::Color GetDarkColorWithAlpha(NavigationAlertLevel _threatLevel, float _alpha);
    static std::string GetStringColor(NavigationAlertLevel _threatLevel);
    static bool WillPropagate(NavigationAlertLevel _threatLevel);
    static bool IsSuspicious(NavigationAlertLevel _threatLevel);
    // Only a hostile level spreads, and only to a level that is neither allied nor hostile.
    static bool WillPropagateTo(NavigationAlertLevel _threatLevel, NavigationAlertLevel _otherThreatLevel);
    static std::string GetSystemThreatDescription(NavigationAlertLevel _threatLevel);

private:
    static bool IsKnown(NavigationAlertLevel _threatLevel);
};

}  // namespace Velmora::Navigation
