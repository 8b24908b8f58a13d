/*
 * Fills one row of a hover panel from a point of interest. UpdatePoiData drives it: it builds the
 * child renderers on first use, writes the name and stripe, clears what the previous point left,
 * then sets presence flags, shop details and one icon. The flags are only stored as they are set,
 * and a last pass turns them into the marks text, so that pass has to follow every flag change.
 * What the parent system's visibility allows decides whether the shop, the ground signal and the
 * real icon appear.
 */
#include "6_screens/navigation/view/PoiDescriptionHover.h"

#include "6_screens/navigation/view/StarMapStyle.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/engine/VectorShape.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/exploration/Shop.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "5_kit/widgets/Palette.h"

#include <string>

namespace Velmora::Navigation {

using Widgets::Palette;

namespace {

using Tools::Internationalization::i18n;

// The text offsets in Build derive from the width: with 3.0 the row runs from -1.5 to 1.5, the
// icon sits at -1.34, the name starts at -1.16 and the marks end at 1.4.
constexpr float ROW_WIDTH = 3.0f;
constexpr float ROW_HEIGHT = 0.26f;

// Has no default case; a value outside the enum falls through to the empty string at the end.
const char* IconGlyph(PoiDescriptionHover::Icon _icon) {
    switch (_icon) {
        case PoiDescriptionHover::Icon::None:
            return "";
        case PoiDescriptionHover::Icon::Unknown:
            return "?";
        case PoiDescriptionHover::Icon::Sun:
            return "\u2600";
        case PoiDescriptionHover::Icon::Planet:
            return "\u25CF";
        case PoiDescriptionHover::Icon::Station:
            return "\u25A0";
        case PoiDescriptionHover::Icon::Beacon:
            return "\u25C6";
        case PoiDescriptionHover::Icon::Satellite:
            return "\u25C8";
        case PoiDescriptionHover::Icon::Wreckage:
            return "\u2716";
        case PoiDescriptionHover::Icon::Pod:
            return "\u25CB";
        case PoiDescriptionHover::Icon::Undiscovered:
            return "\u2059";
        case PoiDescriptionHover::Icon::Omniforge:
            return "\u2692";
    }
    return "";
}

// The table is indexed by the Presence value, so its order must match that enum and it needs one
// entry for each value before Count. A negative index or one past the last entry would read
// outside the array.
const char* PresenceGlyph(int _presence) {
    static const char* glyphs[] = {"$", "\u25B3", "!", "\u2692", "Z", "P"};
    return glyphs[_presence];
}

// Falls back to the palette's neutral while no configuration is available, so a row can still be
// coloured.
Engine::Color DefaultNeutral() {
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->ColorsConfiguration().DefaultNeutral()
                                    : Palette::NEUTRAL;
}

}  // namespace

// Only the base is copied. The renderer pointers start null rather than pointing at the source's
// children, so Build will run for the copy, and flags and texts start at their defaults.
PoiDescriptionHover::PoiDescriptionHover(const PoiDescriptionHover& _other) : ComponentOf(_other) {}

void PoiDescriptionHover::Awake() {
    Build();
}

// Runs from both Awake and UpdatePoiData, whichever comes first. The name renderer serves as the
// built marker, so a second call adds no duplicate children.
void PoiDescriptionHover::Build() {
    if (poiName != nullptr) return;
    Engine::GameObject& self = gameObject();
    backgroundImage = &self.CreateChild("Background").AddComponent<Engine::VectorShapeRenderer>();
    Engine::VectorShapeStyle style;
    style.filled = true;
    style.stroked = false;
    backgroundImage->Add(Engine::VectorShape::Rectangle({}, ROW_WIDTH, ROW_HEIGHT, style));
    // One below the 42 given to the three texts, which keeps them drawn over the stripe.
    backgroundImage->sortingOrder = 41;
    iconText = &StarMapStyle::Text(self, "Icon", {-ROW_WIDTH / 2.0f + 0.16f, 0.0f, 0.0f}, 15.0f,
                                   Palette::TEXT, Engine::TextAlignment::Center, 42);
    poiName = &StarMapStyle::Text(self, "PoiName", {-ROW_WIDTH / 2.0f + 0.34f, 0.0f, 0.0f}, 15.0f,
                                  Palette::TEXT, Engine::TextAlignment::Left, 42);
    marksText = &StarMapStyle::Text(self, "Marks", {ROW_WIDTH / 2.0f - 0.1f, 0.0f, 0.0f}, 14.0f,
                                    Palette::ACCENT, Engine::TextAlignment::Right, 42);
}

// Returns a reference, so the fallback used before Build is a static string that outlives the
// call.
const std::string& PoiDescriptionHover::PoiName() const {
    static const std::string empty;
    return poiName != nullptr ? poiName->Text() : empty;
}

// Works before Build too, since the helpers test their renderers for null. The shop and ground
// signal texts are left alone; with the Shop flag down the type text cannot reach the marks
// anyway.
void PoiDescriptionHover::resetPoiImages() {
    ShowIcon(Icon::None);
    for (int i = 0; i < static_cast<int>(Presence::Count); ++i) presence[i] = false;
    shopIcon = ShopIcon::None;
    RefreshMarks();
}

// Stores the flag without touching the text; the marks change only at the next RefreshMarks.
// Presence::Count is not a valid argument, as it would write past the array.
void PoiDescriptionHover::SetPresence(Presence _presence, bool _present) {
    presence[static_cast<int>(_presence)] = _present;
}

void PoiDescriptionHover::ShowIcon(Icon _icon) {
    shownIcon = _icon;
    if (iconText != nullptr) iconText->SetText(IconGlyph(_icon));
}

// Joins the glyphs in enum order with single spaces and puts the shop type in front when there is
// a shop. With Shop and Anomaly set and the type text "Arms", the result is "Arms  $ !"; with no
// flags it is empty.
void PoiDescriptionHover::RefreshMarks() {
    std::string marks;
    for (int i = 0; i < static_cast<int>(Presence::Count); ++i) {
        if (!presence[i]) continue;
        if (!marks.empty()) marks += " ";
        marks += PresenceGlyph(i);
    }
    if (!shopTypeText.empty() && presence[static_cast<int>(Presence::Shop)])
        marks = shopTypeText + "  " + marks;
    if (marksText != nullptr) marksText->SetText(marks);
}

void PoiDescriptionHover::UpdatePoiData(POI& _poi) {
    Build();
    const std::string name = _poi.VisibleName();
    poiName->SetText(name);
    gameObject().SetName("POI Description : " + name);
    // Stripes alternate rows by sibling index: index 0 gives (0 + 1) % 2 = 1 and alpha 0.125,
    // index 1 gives 0 and a clear background. The value is taken here only, so reordering rows
    // needs another update.
    backgroundAlpha = static_cast<float>((gameObject().SiblingIndex() + 1) % 2) * 0.125f;
    // The row's own alpha is in its shape, so the panel's fade keeps the stripes.
    if (Engine::VectorShape* shape = backgroundImage->ShapeAt(0)) {
        shape->style.fillColor = Palette::WithAlpha(DefaultNeutral(), backgroundAlpha);
    }
    // Everything from the previous point is cleared before the flags are set, because the code
    // below mostly raises flags and leaves the others untouched.
    shopTypeText.clear();
    groundSignalTypeText.clear();
    resetPoiImages();
    const NavigationSystem* system = _poi.ParentSystem();
    // A point without a parent system counts as not known, which withholds its shop and ground
    // signal. The faction, forge and threat marks do not depend on this.
    const bool known = system != nullptr && system->Visibility() == SystemVisibilityType::Known;
    if (known && _poi.HasExpedition() && _poi.Expedition() != nullptr) {
        SetPresence(Presence::GroundSignal, true);
        groundSignalTypeText = i18n::t("expedition.modifier." + _poi.Expedition()->MainArtefactModifierKey());
    }
    SetPresence(Presence::Zavozad, _poi.HasVisibleZavozadEvent());
    SetPresence(Presence::Phalanx, _poi.HasPhalanxEvent());
    SetPresence(Presence::OmniForge, _poi.HasVisibleForge());
    if (known && _poi.HasShopFlag()) {
        // Has to come before GetShop, whose result is still tested for null: with no shop, the row
        // shows neither mark nor type.
        _poi.GenerateShopOnPOIIfNeeded(nullptr);
        if (const Shop* shop = _poi.GetShop()) {
            SetPresence(Presence::Shop, true);
            const std::string type = shop->Type();
            shopTypeText = i18n::t("velx.navigation.poi.trader.type." + type);
            // Other types keep ShopIcon::None from the reset but still get their mark and
            // translated type text.
            if (type == "ArmyDepot")
                shopIcon = ShopIcon::Army;
            else if (type == "SlavePost")
                shopIcon = ShopIcon::Mercenary;
            else if (type == "Mecano")
                shopIcon = ShopIcon::Ship;
        }
    }
    SetPresence(Presence::Anomaly, _poi.HasVisibleThreat());
    // Tests the visibility last seen, not the current one used for the shop. A normal system that
    // is already Known but was last seen otherwise keeps the unknown icon. Other system types, and
    // points without a system, go straight to their category.
    if (system != nullptr && system->LastVisibilitySeen() != SystemVisibilityType::Known &&
        system->Type() == SystemType::Normal) {
        ShowIcon(Icon::Unknown);
    } else {
        switch (_poi.Category()) {
            case POICategory::Sun:
                ShowIcon(Icon::Sun);
                break;
            case POICategory::Planet:
                ShowIcon(Icon::Planet);
                break;
            case POICategory::Station:
                ShowIcon(Icon::Station);
                break;
            case POICategory::Beacon:
                switch (_poi.GetMiddleGroundType()) {
                    case POIMiddleGroundType::undiscovered:
                        ShowIcon(Icon::Undiscovered);
                        break;
                    case POIMiddleGroundType::satellite:
                        ShowIcon(Icon::Satellite);
                        break;
                    case POIMiddleGroundType::beacon:
                        ShowIcon(Icon::Beacon);
                        break;
                    case POIMiddleGroundType::containers:
                        ShowIcon(Icon::Wreckage);
                        break;
                    case POIMiddleGroundType::escapePod:
                        ShowIcon(Icon::Pod);
                        break;
                    case POIMiddleGroundType::station:
                        ShowIcon(Icon::Station);
                        break;
                    case POIMiddleGroundType::omniforge:
                        ShowIcon(Icon::Omniforge);
                        break;
                    case POIMiddleGroundType::unknown:
                    case POIMiddleGroundType::none:
                        ShowIcon(Icon::Unknown);
                        // Both values still show the unknown icon; the message tells them apart in
                        // the log.
                        Engine::PlatformLog::Assert(
                            std::string("No icon for a beacon whose middle ground is ") +
                            (_poi.GetMiddleGroundType() == POIMiddleGroundType::unknown ? "unknown"
                                                                                        : "none"));
                        break;
                }
                break;
            default:
                // No icon is set on this path, so the row keeps the None left by the reset.
                Engine::PlatformLog::Assert("This type of POI is not set YET");
                break;
        }
    }
    // The reset emptied the marks, so without this call the flags set above would never reach the
    // text.
    RefreshMarks();
}

}  // namespace Velmora::Navigation
