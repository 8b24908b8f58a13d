#pragma once

#include <string>

namespace Velmora::Navigation {
class POI;
}

namespace Velmora::Exploration {

// The ten type icons of a point button; exactly one shows, or none for a beacon with nothing.
enum class PoiTypeIcon {
    None = -1,
    Sun = 0,
    Planet,
    Station,
    Omniforge,
    Satellite,
    Wreckage,
    Beacon,
    Pod,
    Unknown,
    Undiscovered,
};

enum class PoiShopLine { None, Mercenary, Ship, Army };

enum class PoiButtonStatus { Current, Visited, Unvisited };

// Everything a point button shows of its point, read from the point alone.
struct PoiButtonContent {
    std::string title;
    std::string type;
    PoiTypeIcon icon = PoiTypeIcon::Unknown;
    // The point's category or middle-ground type has no icon (reported, the unknown icon shows).
    bool missingIcon = false;
    bool expeditionLine = false;
    std::string expeditionText;
    bool forgeLine = false;
    std::string forgeText;
    bool zavozadLine = false;
    bool phalanxLine = false;
    PoiShopLine shopLine = PoiShopLine::None;
    std::string shopText;
    bool questLine = false;
    std::string questText;
    bool fuelLine = false;
    bool fuelDepletedLine = false;
    bool threat = false;
    PoiButtonStatus status = PoiButtonStatus::Unvisited;
    bool lockOverlay = false;
};

// `_currentPoi` is the player's current point, or none. Reading the shop generates it when it
// is still pending, as every reader of a point's shop does.
PoiButtonContent DescribePoiButton(Navigation::POI& _poi, const Navigation::POI* _currentPoi);

// The lock reasons of the navigate button: it is interactable when none is set.
enum class NavigateLockContext : unsigned {
    None = 0,
    Fuel = 1,
    Event = 2,
    Expedition = 4,
    DestinationSelection = 8,
};

constexpr NavigateLockContext operator|(NavigateLockContext _a, NavigateLockContext _b) {
    return static_cast<NavigateLockContext>(static_cast<unsigned>(_a) | static_cast<unsigned>(_b));
}
constexpr NavigateLockContext operator&(NavigateLockContext _a, NavigateLockContext _b) {
    return static_cast<NavigateLockContext>(static_cast<unsigned>(_a) & static_cast<unsigned>(_b));
}
constexpr NavigateLockContext operator~(NavigateLockContext _a) {
    return static_cast<NavigateLockContext>(~static_cast<unsigned>(_a));
}

// The label key for a set of lock reasons: the plain label without any, the no-fuel label when
// fuel is the only one, else the disabled label.
const char* NavigateButtonLabelKey(NavigateLockContext _lockContext);

}  // namespace Velmora::Exploration
