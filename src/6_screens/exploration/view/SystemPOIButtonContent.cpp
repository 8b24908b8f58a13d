/*
 * Turns a point of interest into the plain data its button shows, without touching a widget.
 * DescribePoiButton starts from the struct's defaults, with lines off and texts empty, and fills
 * them in from the point, using BeaconIcon for the beacon category. NavigateButtonLabelKey stands
 * apart and maps a set of lock reasons to a translation key.
 */
#include "6_screens/exploration/view/SystemPOIButtonContent.h"

#include "1_foundation/tools/i18n.h"
#include "2_rules/expedition/ExpeditionModel.h"
#include "2_rules/exploration/Shop.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/navigation/POICategoryExtensions.h"
#include "2_rules/navigation/POIMiddleGroundType.h"

namespace Velmora::Exploration {

namespace {

using Tools::Internationalization::i18n;

// Raises `_missing` but does not clear it, so the caller passes a flag that is already false.
// `none` is a valid answer without an icon and is not reported, whereas `unknown` and values
// outside the switch give the Unknown icon and set the flag.
PoiTypeIcon BeaconIcon(Navigation::POIMiddleGroundType _type, bool& _missing) {
    using T = Navigation::POIMiddleGroundType;
    switch (_type) {
        case T::undiscovered:
            return PoiTypeIcon::Undiscovered;
        case T::none:
            return PoiTypeIcon::None;
        case T::satellite:
            return PoiTypeIcon::Satellite;
        case T::beacon:
            return PoiTypeIcon::Beacon;
        case T::containers:
            return PoiTypeIcon::Wreckage;
        case T::escapePod:
            return PoiTypeIcon::Pod;
        case T::station:
            return PoiTypeIcon::Station;
        case T::omniforge:
            return PoiTypeIcon::Omniforge;
        case T::unknown:
            break;
    }
    _missing = true;
    return PoiTypeIcon::Unknown;
}

}  // namespace

PoiButtonContent DescribePoiButton(Navigation::POI& _poi, const Navigation::POI* _currentPoi) {
    using Navigation::POICategory;
    PoiButtonContent content;
    content.threat = _poi.HasPotentialThreat();
    content.title = _poi.VisibleName();
    content.type = Navigation::POICategoryExtensions::GeneratePOItypeDescription(_poi.Category(), _poi);
    switch (_poi.Category()) {
        case POICategory::Sun:
            content.icon = PoiTypeIcon::Sun;
            break;
        case POICategory::Planet:
            content.icon = PoiTypeIcon::Planet;
            break;
        case POICategory::Station:
            content.icon = PoiTypeIcon::Station;
            break;
        case POICategory::Beacon:
            content.icon = BeaconIcon(_poi.GetMiddleGroundType(), content.missingIcon);
            break;
        // A category added without a case here still gets an icon, and the flag makes Refresh
        // report it.
        default:
            content.icon = PoiTypeIcon::Unknown;
            content.missingIcon = true;
            break;
    }

    content.expeditionLine = _poi.HasVisibleExpedition();
    // The line depends on HasVisibleExpedition alone; the expedition is tested because the key is
    // read through it. Without one, the line shows with an empty text.
    if (content.expeditionLine && _poi.Expedition() != nullptr)
        content.expeditionText =
            i18n::t("expedition.modifier." + _poi.Expedition()->MainArtefactModifierKey());
    content.forgeLine = _poi.HasForge();
    if (content.forgeLine) content.forgeText = i18n::t("velx.omniforge.title");
    content.zavozadLine = _poi.HasVisibleZavozadEvent();
    content.phalanxLine = _poi.HasPhalanxEvent();

    if (_poi.HasVisibleShop()) {
        // The shop can be null even when HasVisibleShop holds; line and text then keep their empty
        // defaults.
        if (const Shop* shop = _poi.GetShop()) {
            const std::string kind = shop->Type();
            // The kind picks the line and also ends the translation key: "Mecano" gives the Ship
            // line and "velx.navigation.poi.trader.type.Mecano". Another kind leaves shopLine at
            // None but still gets its text.
            if (kind == "ArmyDepot") content.shopLine = PoiShopLine::Army;
            if (kind == "SlavePost") content.shopLine = PoiShopLine::Mercenary;
            if (kind == "Mecano") content.shopLine = PoiShopLine::Ship;
            content.shopText = i18n::t("velx.navigation.poi.trader.type." + kind);
        }
    }

    content.questLine = _poi.HasQuest();
    // The event id is optional and must be present before it is dereferenced. The text takes two
    // lines, the quest label above the event's own entry.
    if (content.questLine && _poi.EventId().has_value())
        content.questText =
            i18n::t("velx.navigation.quest") + "\n" + i18n::t("velx.event.quest." + *_poi.EventId());

    // A point that cannot generate fuel shows neither line; one that can shows exactly one of
    // them, depending on whether it already has.
    if (_poi.CanGenerateFuel()) {
        content.fuelDepletedLine = _poi.HasGeneratedFuel();
        content.fuelLine = !_poi.HasGeneratedFuel();
    }

    // Compared by address, so a null `_currentPoi` matches no point. Being current wins over
    // having been visited.
    if (_currentPoi == &_poi) {
        content.status = PoiButtonStatus::Current;
    } else {
        content.status = _poi.visited ? PoiButtonStatus::Visited : PoiButtonStatus::Unvisited;
    }
    content.lockOverlay = _poi.lockedForTuto;
    return content;
}

// Compares whole values, not single bits: Fuel with Event is 1 | 2 = 3, which equals neither None
// nor Fuel and so gets the disabled label.
const char* NavigateButtonLabelKey(NavigateLockContext _lockContext) {
    if (_lockContext == NavigateLockContext::None) return "velx.ui.miniSystem.navigateButton.label";
    if (_lockContext == NavigateLockContext::Fuel) return "velx.ui.miniSystem.navigateButton.noFuelLabel";
    return "velx.ui.miniSystem.navigateButton.disabledLabel";
}

}  // namespace Velmora::Exploration
