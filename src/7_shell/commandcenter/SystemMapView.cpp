/*
 * Builds the system map and the controls around it in code, then ties them to the system view.
 * BuildSystemMapParts creates the object tree under two parents and returns handles to the parts
 * that others need. Planets, orbits and list entries are not built there: the map receives three
 * functions that make one on demand. LinkSystemMapParts runs second, hands the handles to the
 * controller and subscribes the clicks, which it keeps in a component on the map object so that
 * they end with the map. Parts that the handles do not cover are found again by child name or
 * through the map.
 */
#include "7_shell/commandcenter/SystemMapView.h"

#include "5_kit/widgets/ActionCaption.h"
#include "5_kit/widgets/ButtonHints.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/events/view/UIShape.h"
#include "6_screens/exploration/view/HoloShape.h"
#include "6_screens/exploration/view/NavigateButton.h"
#include "6_screens/exploration/view/NeonUnit.h"
#include "6_screens/exploration/view/PlanetViz.h"
#include "6_screens/exploration/view/RefuellingPanel.h"
#include "6_screens/exploration/view/SystemPOIButton.h"
#include "6_screens/exploration/view/SystemViewController.h"
#include "6_screens/exploration/view/SystemViz.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIParticles.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/UITranslate.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/GenericButton.h"
#include "1_foundation/ui/InputActionName.h"
#include "1_foundation/ui/InputActionNameExtensions.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "1_foundation/ui/UINavigationGroup.h"

#include <cmath>
#include <string>
#include <vector>

namespace Velmora::CommandCenter {

using Widgets::Palette;

namespace {

using W = Widgets::WidgetKit;
using Tools::Internationalization::i18n;

// Keeps the map controls' subscriptions for as long as the map lives.
class SystemMapLinks : public Engine::ComponentOf<SystemMapLinks> {
public:
    // Has to be spelled out because declaring the copy constructor removes the implicit default
    // one.
    SystemMapLinks() = default;
    // A copy starts without subscriptions; those of the source stay with the source.
    SystemMapLinks(const SystemMapLinks& _other) : ComponentOf(_other) {}
    std::vector<Engine::Subscription> subscriptions;

protected:
    // Dropping the subscriptions ends the links, so the buttons no longer call into the controller
    // once the map goes.
    void OnDestroy() override { subscriptions.clear(); }
};

// The map's look: planets by status (unvisited, current, unused, visited or locked).
constexpr Engine::Color MAP_UNVISITED = Palette::ACCENT;
// The current planet takes the text colour, which is also the colour of the marker above it and of
// the selection ring.
constexpr Engine::Color MAP_CURRENT = Palette::TEXT;
constexpr Engine::Color MAP_VISITED = Palette::NEUTRAL;
constexpr Engine::Color SUN_COLOR{1.0f, 0.78f, 0.30f, 1.0f};
// Measured from the middle of the map: the model stands 150 to the left, which leaves the right
// side to the list. The exit button repeats the -150 to stay under the model, so move both
// together.
constexpr Engine::Vector2 HOLO_CENTRE{-150.0f, -10.0f};
constexpr float ENTRY_WIDTH = 310.0f;
constexpr float ENTRY_HEIGHT = 52.0f;
// Height and spacing give a step of 58 per entry. Eight entries take 8 * 58 - 6 = 458 of the
// list's 470 units.
constexpr float ENTRY_SPACING = 6.0f;

// Falls back to the palette's accent while no configuration is loaded, so orbits can be made at
// any time. The colour is read when an orbit is made and is not followed afterwards.
Engine::Color MapPrimary() {
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->ColorsConfiguration().PrimaryColor() : Palette::ACCENT;
}

// Makes an empty square glyph that the caller fills. Shape points count from a corner of the
// square, not from its centre: in a size of 10 the middle is {5, 5}. The glyph ignores the pointer
// so that it does not cover the planet body below it.
Dialogs::UIShape& MapGlyph(Engine::GameObject& _parent, const std::string& _name, Engine::Vector2 _position,
                           float _size) {
    Engine::GameObject& object =
        W::Placed(_parent, _name, {0.5f, 0.5f}, {0.5f, 0.5f}, {_size, _size}, _position);
    auto& shape = object.AddComponent<Dialogs::UIShape>();
    shape.raycastTarget = false;
    return shape;
}

// A framed button with a label followed by the key or the pad button that presses it, for the
// device in use.
UI::GenericButton& MapButton(Engine::GameObject& _object, const std::string& _labelKey,
                             UI::InputActionName _action) {
    auto& frame = _object.AddComponent<Engine::UIImage>();
    frame.color = Palette::ACCENT;
    Engine::GameObject& inside = W::Fill(_object, "Inside");
    // Leaves a border of 2 units of the frame's colour on each side.
    W::RectOf(inside).SetSizeDelta({-4, -4});
    auto& fill = inside.AddComponent<Engine::UIImage>();
    fill.color = Palette::WithAlpha(Palette::PANEL, 1.0f);
    fill.raycastTarget = false;
    Engine::GameObject& caption = W::Fill(_object, "Label");
    // Keeps the caption 8 units clear of the button's left and right edges.
    W::RectOf(caption).SetSizeDelta({-16, 0});
    Engine::UIText& text = W::BoxText(caption, W::BODY_SIZE, Palette::TEXT, Engine::TextAlignment::Center);
    // The caption gets the same action as the button below, so the key it shows is the one that
    // presses the button. The label is translated once, at build time.
    Widgets::ActionCaption::Attach(text, i18n::t(_labelKey),
                                   std::string(UI::InputActionNameExtensions::Name(_action)), true);
    auto& button = _object.AddComponent<UI::GenericButton>();
    button.inputActionName = _action;
    // The tint goes to the frame, so hovering or selecting recolours the border and leaves the
    // panel fill as it is.
    button.targetGraphic = Engine::ObjectHandle<Engine::Graphic>(frame);
    return button;
}

// --- The point list's entry

Exploration::SystemPOIButton& MakePoiButton(Engine::GameObject& _list) {
    // Counted before the new entry is added, so the first gets index 0 and stands at the top, the
    // second at -58, the third at -116. This holds as long as the list has no children but
    // entries.
    const float index = static_cast<float>(_list.ChildCount());
    // The pivot is the entry's top centre, so REST_X names the middle of the entry and 155 units
    // lie on either side of it. At 125 the right edge is at 280 in the 300 wide list.
    Engine::GameObject& entry =
        W::Placed(_list, "SystemPOIButton", {0, 1}, {0.5f, 1}, {ENTRY_WIDTH, ENTRY_HEIGHT},
                  {Exploration::SystemPOIButton::REST_X, -index * (ENTRY_HEIGHT + ENTRY_SPACING)});
    W::HiddenGroup(entry, 0.2f);
    auto& background = entry.AddComponent<Engine::UIImage>();
    background.color = Palette::WithAlpha(Palette::ACCENT, 0.25f);
    Engine::GameObject& inside = W::Fill(entry, "Inside");
    // One unit of the background remains on each side and forms the entry's thin border.
    W::RectOf(inside).SetSizeDelta({-2, -2});
    auto& fill = inside.AddComponent<Engine::UIImage>();
    fill.color = Palette::WithAlpha(Palette::PANEL, 0.92f);
    // The background sits on the button's own object and takes the pointer for the whole entry.
    fill.raycastTarget = false;
    auto& button = entry.AddComponent<Exploration::SystemPOIButton>();
    // Status and button state share one graphic: both handles name the background, not the fill.
    button.statusBackground = Engine::ObjectHandle<Engine::Graphic>(background);
    button.targetGraphic = Engine::ObjectHandle<Engine::Graphic>(background);

    // The ten type icons: geometric glyphs at the left.
    Engine::GameObject& icons = W::Placed(entry, "TypeIcons", {0, 0.5f}, {0, 0.5f}, {32, 32}, {8, 0});
    // The middle of the 32 by 32 icon square, in which the glyph points below are given.
    const Engine::Vector2 c{16, 16};
    // The index is cast to the enum, so a slot in typeIcons and a PoiTypeIcon value must stay the
    // same number. Reordering the enum moves the glyphs with it, as the switch goes by name.
    for (std::size_t i = 0; i < button.typeIcons.size(); ++i) {
        Engine::GameObject& icon = W::Fill(icons, "TypeIcon" + std::to_string(i));
        auto& glyph = icon.AddComponent<Dialogs::UIShape>();
        glyph.raycastTarget = false;
        switch (static_cast<Exploration::PoiTypeIcon>(i)) {
            case Exploration::PoiTypeIcon::Sun:
                glyph.AddDisc(c, 11, SUN_COLOR, 20);
                break;
            case Exploration::PoiTypeIcon::Planet:
                // A disc crossed by a bar from 2 to 30 at its middle, which reads as a ringed
                // planet.
                glyph.AddDisc(c, 10, Palette::ACCENT, 20);
                glyph.AddRect({2, 15}, {28, 2}, Palette::TEXT);
                break;
            case Exploration::PoiTypeIcon::Station:
                // The second square is painted in the opaque panel colour over the first. It
                // covers 10 to 22 of 6 to 26 and leaves a rim 4 units wide, so the order of the
                // two calls matters.
                glyph.AddRect({6, 6}, {20, 20}, Palette::SECONDARY);
                glyph.AddRect({10, 10}, {12, 12}, Palette::WithAlpha(Palette::PANEL, 1.0f));
                break;
            case Exploration::PoiTypeIcon::Omniforge:
                glyph.AddPolygon({{16, 28}, {28, 16}, {16, 4}, {4, 16}}, Palette::WARNING);
                break;
            case Exploration::PoiTypeIcon::Satellite:
                // The disc covers 11 to 21, and the side panels end at 10 and start at 22, which
                // leaves a gap of 1 unit on both sides.
                glyph.AddDisc(c, 5, Palette::TEXT, 12);
                glyph.AddRect({2, 14}, {8, 4}, Palette::SECONDARY);
                glyph.AddRect({22, 14}, {8, 4}, Palette::SECONDARY);
                break;
            case Exploration::PoiTypeIcon::Wreckage:
                glyph.AddPolygon({{4, 8}, {14, 4}, {12, 14}}, Palette::SECONDARY);
                glyph.AddPolygon({{18, 12}, {28, 18}, {20, 26}}, Palette::SECONDARY);
                break;
            case Exploration::PoiTypeIcon::Beacon:
                glyph.AddPolygon({{16, 28}, {22, 6}, {10, 6}}, Palette::TEXT);
                break;
            case Exploration::PoiTypeIcon::Pod:
                glyph.AddDisc({16, 12}, 7, Palette::TEXT, 14);
                glyph.AddDisc({16, 22}, 4, Palette::TEXT, 10);
                break;
            case Exploration::PoiTypeIcon::Unknown:
                glyph.AddDisc(c, 10, Palette::NEUTRAL, 18);
                break;
            case Exploration::PoiTypeIcon::Undiscovered:
                // A faint ring made like the station's rim: the inner disc of radius 7 covers the
                // outer one of radius 10 and leaves 3 units. The hollow shape sets it apart from
                // the filled disc of Unknown.
                glyph.AddDisc(c, 10, Palette::WithAlpha(Palette::NEUTRAL, 0.5f), 18);
                glyph.AddDisc(c, 7, Palette::WithAlpha(Palette::PANEL, 1.0f), 18);
                break;
            // Nothing is drawn. Should this value fall within the array's range, its slot still
            // gets a valid, empty object.
            case Exploration::PoiTypeIcon::None:
                break;
        }
        // Built switched off, so choosing the point's type comes down to activating one object.
        icon.SetActive(false);
        button.typeIcons[i] = Engine::ObjectHandle<Engine::GameObject>(icon);
    }

    // Starts at 46: the icons take 8 to 40, and 6 units of space follow.
    Engine::GameObject& titleObject = W::Placed(entry, "Title", {0, 1}, {0, 1}, {200, 24}, {46, -4});
    Engine::UIText& titleText = W::BoxText(titleObject, 16.0f, Palette::TEXT);
    // The title has a single line of 24 units; a wrapped second line would run into the type text
    // below it.
    titleText.EditSettings().wrap = false;
    button.title = Engine::ObjectHandle<Engine::UIText>(titleText);
    Engine::GameObject& typeObject = W::Placed(entry, "Type", {0, 0}, {0, 0}, {150, 20}, {46, 4});
    button.type =
        Engine::ObjectHandle<Engine::UIText>(W::BoxText(typeObject, W::SMALL_SIZE, Palette::SECONDARY));

    // Status labels at the right.
    Engine::GameObject& current = W::Placed(entry, "Current", {1, 1}, {1, 1}, {60, 20}, {-6, -6});
    auto& currentText = W::BoxText(current, W::SMALL_SIZE, Palette::TEXT, Engine::TextAlignment::Right);
    currentText.SetText(i18n::t("velx.ui.miniSystem.currentPoi"));
    button.currentSystem = Engine::ObjectHandle<Engine::UIText>(currentText);
    Engine::GameObject& visited = W::Placed(entry, "Visited", {1, 1}, {1, 1}, {60, 20}, {-6, -6});
    auto& visitedText = W::BoxText(visited, W::SMALL_SIZE, Palette::SECONDARY, Engine::TextAlignment::Right);
    visitedText.SetText(i18n::t("velx.ui.miniSystem.visitedPoi"));
    button.alreadyVisitedText = Engine::ObjectHandle<Engine::UIText>(visitedText);

    // What is there: small glyphs at the bottom right, one line each.
    Engine::GameObject& lines = W::Placed(entry, "InfoLines", {1, 0}, {1, 0}, {90, 20}, {-6, 4});
    // Makes one 14 unit glyph at a slot counted leftwards from the right edge. Slots are 16 apart,
    // which leaves 2 units between neighbours. A hidden glyph keeps its slot, so the others do not
    // close up.
    auto line = [&](const std::string& _name, Engine::Color _color, float _x,
                    bool _diamond) -> Engine::GameObject& {
        Engine::GameObject& object = W::Placed(lines, _name, {1, 0.5f}, {1, 0.5f}, {14, 14}, {_x, 0});
        auto& shape = object.AddComponent<Dialogs::UIShape>();
        shape.raycastTarget = false;
        if (_diamond) {
            shape.AddPolygon({{7, 14}, {14, 7}, {7, 0}, {0, 7}}, _color);
        } else {
            shape.AddDisc({7, 7}, 6, _color, 12);
        }
        // Hidden at first: a new entry claims nothing about its point until the line is switched
        // on.
        object.SetActive(false);
        return object;
    };
    // The text starts inactive on its own account, so activating a line shows the glyph alone and
    // the text object has to be activated separately.
    auto text = [](Engine::GameObject& _line) {
        Engine::GameObject& object = W::Fill(_line, "Text");
        object.SetActive(false);
        return Engine::ObjectHandle<Engine::UIText>(W::BoxText(object, W::SMALL_SIZE, Palette::SECONDARY));
    };
    // Fuel and depleted fuel share slot 0 and differ in colour alone, so showing both would hide
    // one under the other.
    Engine::GameObject& fuel = line("FuelLine", Palette::ALLIED, 0, false);
    button.FuelLine = Engine::ObjectHandle<Engine::GameObject>(fuel);
    Engine::GameObject& depleted = line("FuelDepletedLine", Palette::NEUTRAL, 0, false);
    button.FuelDepletedLine = Engine::ObjectHandle<Engine::GameObject>(depleted);
    // The three shop lines share the slot at -16 and look alike. Any one of them shows the same
    // diamond; the separate handles and texts keep the kinds of shop apart.
    Engine::GameObject& army = line("ShopArmyInfoLine", Palette::TEXT, -16, true);
    button.ShopArmyInfoLine = Engine::ObjectHandle<Engine::GameObject>(army);
    button.ShopArmyInfoText = text(army);
    Engine::GameObject& mercenary = line("ShopMercenaryInfoLine", Palette::TEXT, -16, true);
    button.ShopMercenaryInfoLine = Engine::ObjectHandle<Engine::GameObject>(mercenary);
    button.ShopMercenaryInfoText = text(mercenary);
    Engine::GameObject& ship = line("ShopShipInfoLine", Palette::TEXT, -16, true);
    button.ShopShipInfoLine = Engine::ObjectHandle<Engine::GameObject>(ship);
    button.ShopShipInfoText = text(ship);
    Engine::GameObject& expedition = line("GroundAnomalyInfoLine", Palette::WARNING, -32, true);
    button.GroundAnomalyInfoLine = Engine::ObjectHandle<Engine::GameObject>(expedition);
    button.GroundAnomalyInfoText = text(expedition);
    // A disc between two diamonds of the same warning colour, which keeps it distinct from the
    // expedition at -32 and the quest at -64.
    Engine::GameObject& forge = line("OmniForgeInfoLine", Palette::WARNING, -48, false);
    button.OmniForgeInfoLine = Engine::ObjectHandle<Engine::GameObject>(forge);
    button.OmniForgeInfoText = text(forge);
    Engine::GameObject& quest = line("QuestInfoLine", Palette::WARNING, -64, true);
    button.QuestInfoLine = Engine::ObjectHandle<Engine::GameObject>(quest);
    button.QuestInfoText = text(quest);
    // This disc and the diamond of the next line share the slot at -80 and the colour, so the
    // shape tells them apart.
    button.zavozadPresenceInfoLine =
        Engine::ObjectHandle<Engine::GameObject>(line("ZavozadLine", Palette::ENEMY, -80, false));
    button.phalanxPresenceInfoLine =
        Engine::ObjectHandle<Engine::GameObject>(line("PhalanxLine", Palette::ENEMY, -80, true));
    // The leftmost slot, from -110 to -96, lies beyond the 90 units of the holder, whose width
    // does not limit the glyphs.
    Engine::GameObject& threat = line("ShipPresence", Palette::ENEMY, -96, true);
    button.shipPresence = Engine::ObjectHandle<Engine::GameObject>(threat);

    Engine::GameObject& lockObject =
        W::FillWith(entry, "LockOverlay", Palette::WithAlpha(Palette::SPACE, 0.6f));
    // Added after the other parts, the overlay lies on top of them; without this line it would
    // take the pointer away from the entry.
    lockObject.GetComponent<Engine::UIImage>()->raycastTarget = false;
    // Why the greyed point cannot be chosen, on a darker band across the foot of its entry (its
    // name stays readable above).
    Engine::GameObject& reason =
        W::FillWith(lockObject, "LockReason", Palette::WithAlpha(Palette::SPACE, 0.9f));
    reason.GetComponent<Engine::UIImage>()->raycastTarget = false;
    // The band was made to fill the overlay. New anchors pin it to the bottom edge at full width,
    // 22 units high and 1 unit up so that the entry's border stays visible.
    Engine::RectTransform& band = W::RectOf(reason);
    band.SetAnchorMin({0, 0});
    band.SetAnchorMax({1, 0});
    band.SetPivot({0.5f, 0});
    band.SetSizeDelta({0, 22});
    band.SetAnchoredPosition({0, 1});
    Engine::GameObject& reasonText = W::Fill(reason, "Text");
    W::BoxText(reasonText, W::SMALL_SIZE, Palette::WARNING, Engine::TextAlignment::Center)
        .SetText(i18n::t("velx.ui.miniSystem.lockedPoi"));
    // The reason is a child of the overlay, so hiding the overlay hides both, and the reason shows
    // only while the overlay does.
    lockObject.SetActive(false);
    button.lockOverlay = Engine::ObjectHandle<Engine::GameObject>(lockObject);
    button.lockReason = Engine::ObjectHandle<Engine::GameObject>(reason);
    return button;
}

// --- The planets

Navigation::PlanetViz& DressPlanet(Engine::GameObject& _object, float _radius, Engine::Color _unvisited,
                                   Engine::Color _current, Engine::Color _visited) {
    // Sizes follow from the radius: a planet of 13 gets a halo 52 across, the sun with 24 one of
    // 96, twice the width of the body in both cases.
    Engine::GameObject& haloObject = W::Centred(_object, "HaloHover", {_radius * 4.0f, _radius * 4.0f});
    auto& haloShape = haloObject.AddComponent<Dialogs::UIShape>();
    haloShape.AddDisc({_radius * 2.0f, _radius * 2.0f}, _radius * 2.0f,
                      Palette::WithAlpha(Palette::ACCENT, 0.25f), 28);
    // Otherwise the halo would widen the area that the pointer picks to twice the body's radius.
    haloShape.raycastTarget = false;
    auto& body = _object.AddComponent<Dialogs::UIShape>();
    // The body is what the pointer picks.
    body.raycastTarget = true;
    // Drawn in white, because a colour laid over white comes out unchanged. The disc is centred at
    // {_radius, _radius}, so the object must be twice the radius in size.
    body.AddDisc({_radius, _radius}, _radius, {1, 1, 1, 1}, 28);
    // A highlight off the centre: for radius 13 a disc of 3.9 at {9.1, 16.9}.
    body.AddDisc({_radius * 0.7f, _radius * 1.3f}, _radius * 0.3f, {1, 1, 1, 0.35f}, 12);
    auto& planet = _object.AddComponent<Navigation::PlanetViz>();
    planet.body = Engine::ObjectHandle<Engine::Graphic>(body);
    // The position in this list is the status: unvisited, current, the unused one, then visited or
    // locked. The unused place repeats the unvisited colour so that the list stays complete.
    planet.statusMaterial = {_unvisited, _current, _unvisited, _visited};
    planet.haloHover = Engine::ObjectHandle<Engine::GameObject>(haloObject);
    // A flat triangle above the body with its tip towards it. For radius 13 it is 36 wide, centred
    // 21 above the middle, and spans 18 to 24, which leaves 5 units over the body.
    Engine::GameObject& hereObject = W::Centred(_object, "Here", {_radius * 2.0f + 10, 6}, {0, _radius + 8});
    auto& hereShape = hereObject.AddComponent<Dialogs::UIShape>();
    hereShape.AddPolygon({{0, 6}, {_radius * 2.0f + 10, 6}, {_radius + 5, 0}}, Palette::TEXT);
    hereShape.raycastTarget = false;
    planet.here = Engine::ObjectHandle<Engine::GameObject>(hereObject);
    // Makes a 10 unit status icon, hidden until its state applies, and returns the handle that the
    // planet switches it by.
    auto icon = [&](const std::string& _name, Engine::Color _color, Engine::Vector2 _at, bool _diamond) {
        Dialogs::UIShape& shape = MapGlyph(_object, _name, _at, 10);
        if (_diamond) {
            shape.AddPolygon({{5, 10}, {10, 5}, {5, 0}, {0, 5}}, _color);
        } else {
            shape.AddDisc({5, 5}, 4.5f, _color, 10);
        }
        shape.gameObject().SetActive(false);
        return Engine::ObjectHandle<Engine::GameObject>(shape.gameObject());
    };
    // Puts the side icons clear of the body: at radius 13 the centre is at 22 and the icon covers
    // 17 to 27, 4 units outside the edge.
    const float side = _radius + 9;
    // Threat and quest both sit in the middle of the body, so if both are active the quest icon,
    // added later, covers the threat icon.
    planet.threatIcon = icon("ThreatIcon", Palette::ENEMY, {0, 0}, true);
    planet.questIcon = icon("QuestIcon", Palette::WARNING, {0, 0}, true);
    // At 6 above and 6 below the middle, two 10 unit icons on the same side are 2 units apart.
    planet.expeditionIcon = icon("ExpeditionIcon", Palette::WARNING, {side, 6}, true);
    planet.stationIcon = icon("StationIcon", Palette::TEXT, {side, -6}, false);
    planet.forgeIcon = icon("ForgeIcon", Palette::WARNING, {-side, 6}, false);
    planet.lockedIcon = icon("LockedIcon", Palette::NEUTRAL, {-side, -6}, true);
    // Halfway between the expedition and station icons, where it would overlap either of them if
    // shown together.
    planet.fuelIcon = icon("FuelIcon", Palette::ALLIED, {side, 0}, false);
    // The pick radius equals the drawn radius, so what reacts to the pointer matches what is seen.
    planet.colliderRadius = Tools::OverridableProperty<float>(_radius);
    return planet;
}

// The size of 26 is twice the radius of 13 passed on below; DressPlanet relies on that to centre
// the body, so change both together.
Navigation::PlanetViz& MakePlanet(Engine::GameObject& _planets) {
    Engine::GameObject& object = W::Centred(_planets, "PlanetViz", {26, 26});
    return DressPlanet(object, 13.0f, MAP_UNVISITED, MAP_CURRENT, MAP_VISITED);
}

// Makes an orbit without points or size; whoever asks for it has to supply the line. It stands at
// the middle of its parent, so points are relative to the model's centre.
Exploration::HoloShape& MakeOrbit(Engine::GameObject& _planets) {
    Engine::GameObject& object = W::Centred(_planets, "Elipsis", {0, 0});
    // Orbits draw under the planets.
    object.SetSiblingIndex(0);
    auto& line = object.AddComponent<Exploration::HoloShape>();
    line.lineWidth = 2.0f;
    line.raycastTarget = false;
    // At half strength, so that the orbits stay behind the planets in weight as well as in order.
    line.color = Palette::WithAlpha(MapPrimary(), 0.5f);
    return line;
}

// --- The refuel panel's gauge

Exploration::NeonUnit& MakeGauge(Engine::GameObject& _parent, const std::string& _name,
                                 Engine::Vector2 _position) {
    // The height of 184 holds the 160 unit frame at the top and the 22 unit counter at the bottom,
    // with 2 units between them.
    Engine::GameObject& object = W::Placed(_parent, _name, {0, 0}, {0, 0}, {56, 184}, _position);
    auto& gauge = object.AddComponent<Exploration::NeonUnit>();
    Engine::GameObject& frame = W::Placed(object, "Frame", {0.5f, 1}, {0.5f, 1}, {32, 160});
    auto& frameImage = frame.AddComponent<Engine::UIImage>();
    frameImage.color = Palette::BORDER;
    frameImage.raycastTarget = false;
    Engine::GameObject& barObject = W::Fill(frame, "Gauge");
    // Leaves a bar of 28 by 156 inside the frame, and the frame itself shows as a 2 unit border.
    W::RectOf(barObject).SetSizeDelta({-4, -4});
    auto& bar = barObject.AddComponent<Engine::UIImage>();
    bar.type = Engine::UIImage::Type::Filled;
    bar.fillMethod = Engine::UIImage::FillMethod::Vertical;
    bar.fillOrigin = 0;
    // Starts empty, so the gauge shows no level before a value is set.
    bar.fillAmount = 0.0f;
    bar.raycastTarget = false;
    gauge.gauge = Engine::ObjectHandle<Engine::UIImage>(bar);
    // The sections: outlines stacked bottom up; their heights follow the chances.
    Engine::GameObject& steps = W::Fill(frame, "Steps");
    W::RectOf(steps).SetSizeDelta({-4, -4});
    for (std::size_t i = 0; i < gauge.gaugeStep.size(); ++i) {
        // The sections start at one and the same place with a height of 38. They form a stack only
        // when their heights and positions are set later.
        Engine::GameObject& step =
            W::Placed(steps, "Step" + std::to_string(i), {0.5f, 0}, {0.5f, 0}, {28, 38});
        auto& image = step.AddComponent<Engine::UIImage>();
        // Very faint, because the sections lie over the bar and the filled level has to show
        // through.
        image.color = Palette::WithAlpha(Palette::ACCENT, 0.12f);
        image.raycastTarget = false;
        gauge.gaugeStep[i] = Engine::ObjectHandle<Engine::UIImage>(image);
    }
    Engine::GameObject& counter = W::Placed(object, "Counter", {0.5f, 0}, {0.5f, 0}, {56, 22});
    gauge.counter = Engine::ObjectHandle<Engine::UIText>(
        W::BoxText(counter, W::BODY_SIZE, Palette::TEXT, Engine::TextAlignment::Center));
    return gauge;
}

}  // namespace

// Creates everything once and returns handles, with no clicks linked yet. The map button and the
// refuel panel go under the system view's parent, the titles and the map under the map root, so
// the two sets can be shown independently. Calling it twice would build a second set.
SystemMapParts BuildSystemMapParts(Engine::GameObject& _systemUI, Engine::GameObject& _mapRoot) {
    SystemMapParts parts;

    // The map button, at the bottom right of the system view.
    Engine::GameObject& navigation =
        W::Placed(_systemUI, "POINavigationPanel", {1, 0}, {1, 0}, {250, 44}, {-20, 70});
    // Starts hidden. The group's handle is what the controller receives to show and hide the
    // button.
    parts.poiNavigationPanel = Engine::ObjectHandle<UI::UIGroupManager>(W::HiddenGroup(navigation, 0.25f));
    Engine::GameObject& navigateObject = W::Fill(navigation, "NavigateButton");
    auto& frame = navigateObject.AddComponent<Engine::UIImage>();
    frame.color = Palette::ACCENT;
    Engine::GameObject& inside = W::Fill(navigateObject, "Inside");
    W::RectOf(inside).SetSizeDelta({-4, -4});
    auto& fill = inside.AddComponent<Engine::UIImage>();
    fill.color = Palette::WithAlpha(Palette::PANEL, 1.0f);
    fill.raycastTarget = false;
    Engine::GameObject& caption = W::Fill(navigateObject, "Label");
    W::RectOf(caption).SetSizeDelta({-16, 0});
    W::BoxText(caption, W::BODY_SIZE, Palette::TEXT, Engine::TextAlignment::Center);
    // Unlike MapButton, this label keeps a translation key instead of finished text, and the
    // button gets a handle to it, so the wording can change while the button lives.
    auto& translate = caption.AddComponent<Tools::Internationalization::UITranslate>();
    translate.UpdateKey("velx.ui.miniSystem.navigateButton.label");
    auto& navigate = navigateObject.AddComponent<Exploration::NavigateButton>();
    // The same button can be pressed through this input action; the caption does not name the key.
    navigate.inputActionName = UI::InputActionName::Action1;
    navigate.targetGraphic = Engine::ObjectHandle<Engine::Graphic>(frame);
    navigate.label = Engine::ObjectHandle<Tools::Internationalization::UITranslate>(translate);
    parts.navigateButton = Engine::ObjectHandle<Exploration::NavigateButton>(navigate);

    // The refuel panel of a sun, at the right.
    Engine::GameObject& refuel =
        W::Placed(_systemUI, "RefuelPanel", {1, 0.5f}, {1, 0.5f}, {300, 320}, {-20, 20});
    auto& refuelGroup = W::HiddenGroup(refuel, 0.25f);
    Engine::GameObject& refuelInside = W::PanelOn(refuel);
    Engine::GameObject& refuelTitle = W::Placed(refuelInside, "Title", {0, 1}, {0, 1}, {276, 28}, {12, -8});
    W::BoxText(refuelTitle, W::BODY_SIZE, Palette::TEXT)
        .SetText(i18n::t("velx.ui.miniSystem.refuelPanel.title"));
    auto& panel = refuel.AddComponent<Exploration::RefuellingPanel>();
    panel.uIGroupManager = Engine::ObjectHandle<UI::UIGroupManager>(refuelGroup);
    // The gauges cover 60 to 116 and 180 to 236 across the panel. Their lower edge at 62 leaves 10
    // units above the recharge button, which ends at 52.
    panel.normalScavengeGauge =
        Engine::ObjectHandle<Exploration::NeonUnit>(MakeGauge(refuelInside, "NormalGauge", {60, 62}));
    panel.upgradeScavengeGauge =
        Engine::ObjectHandle<Exploration::NeonUnit>(MakeGauge(refuelInside, "UpgradeGauge", {180, 62}));
    Engine::GameObject& rechargeObject =
        W::Placed(refuelInside, "RechargeFuelButton", {0.5f, 0}, {0.5f, 0}, {256, 40}, {0, 12});
    auto& recharge = MapButton(rechargeObject, "velx.ui.miniSystem.rechargeFuelButton.label",
                               UI::InputActionName::RightShoulder1);
    panel.rechargeFuelButton = Engine::ObjectHandle<Engine::Button>(recharge);
    // Lies over the recharge button, 8 to 56 against 12 to 52, and starts hidden: the message and
    // the button are alternatives for one place.
    Engine::GameObject& infoObject =
        W::Placed(refuelInside, "RechargeFuelInfo", {0.5f, 0}, {0.5f, 0}, {264, 48}, {0, 8});
    panel.rechargeFuelInfo = Engine::ObjectHandle<Engine::UIText>(
        W::BoxText(infoObject, W::BODY_SIZE, Palette::TEXT, Engine::TextAlignment::Center));
    infoObject.SetActive(false);
    // Added after the gauges and therefore drawn over them, at three quarters strength, so the
    // values remain faintly visible when the overlay is on.
    Engine::GameObject& depleted =
        W::Placed(refuelInside, "AlreadyDepletedOverlay", {0.5f, 0.5f}, {0.5f, 0.5f}, {276, 190}, {0, 12});
    auto& depletedImage = depleted.AddComponent<Engine::UIImage>();
    depletedImage.color = Palette::WithAlpha(Palette::SPACE, 0.75f);
    depletedImage.raycastTarget = false;
    depleted.SetActive(false);
    panel.alreadyDepletedOverlay = Engine::ObjectHandle<Engine::GameObject>(depleted);
    parts.refuelPanel = Engine::ObjectHandle<Exploration::RefuellingPanel>(panel);

    // The overlay shown with the map: the sector and system titles and the way back.
    Engine::GameObject& overlay = W::Fill(_mapRoot, "POINavigationButtonsHolder");
    parts.overlay = Engine::ObjectHandle<UI::UIGroupManager>(W::HiddenGroup(overlay, 0.25f));
    Engine::GameObject& sector = W::Placed(overlay, "SectorName", {0.5f, 1}, {0.5f, 1}, {700, 40}, {0, -96});
    parts.sectorName = Engine::ObjectHandle<Engine::UIText>(
        W::BoxText(sector, W::TITLE_SIZE, Palette::TEXT, Engine::TextAlignment::Center));
    // Starts at 136 from the top, exactly where the sector title ends: 96 + 40.
    Engine::GameObject& system = W::Placed(overlay, "SystemName", {0.5f, 1}, {0.5f, 1}, {700, 26}, {0, -136});
    parts.systemName = Engine::ObjectHandle<Engine::UIText>(
        W::BoxText(system, W::BODY_SIZE, Palette::SECONDARY, Engine::TextAlignment::Center));
    // Under the list of points, right of the bridge's console and clear of the crew: the buttons
    // that move along the points, travel to the chosen one and close the map.
    Widgets::ButtonHints::Create(overlay, "ButtonHints", {1, 0}, {1, 0}, {480, 24}, {-20, 100})
        .SetHints({{std::string(Widgets::ButtonHint::MOVE), "velx.hints.choose"},
                   {"Validate", "velx.hints.travel"},
                   {"Back", "velx.hints.back"}});

    // The map itself.
    Engine::GameObject& mapObject = W::Fill(_mapRoot, "SystemViz");
    auto& map = mapObject.AddComponent<Exploration::SystemViz>();
    // Fully transparent, yet it fills the map and can still take clicks. As the first child it
    // lies behind the planets and entries and gets just the clicks that those leave.
    Engine::GameObject& underlayObject = W::FillWith(mapObject, "HoverUnderlay", {0, 0, 0, 0});
    auto& underlay = underlayObject.AddComponent<Exploration::SystemVizUnderlay>();
    map.hoverUnderlay = Engine::ObjectHandle<Engine::GameObject>(underlayObject);
    Engine::ObjectHandle<Exploration::SystemViz> mapHandle(map);
    // A click beside the planets lets the hovered one go.
    static_cast<void>(underlay);
    // A point without size that carries the whole model. Its children are placed around its
    // middle, so moving or scaling this one object moves or scales them all.
    Engine::GameObject& holo = W::Centred(mapObject, "Holo", {0, 0}, HOLO_CENTRE);
    Engine::GameObject& haloObject = W::Centred(holo, "Halo", {560, 160}, {0, -40});
    auto& halo = haloObject.AddComponent<Exploration::HoloShape>();
    halo.discs.push_back({{280, 80}, 80, {1, 1, 1, 0.35f}, 40});
    halo.raycastTarget = false;
    // Flattens the disc to three tenths of its height: 160 across and 48 high, a pool of light
    // seen at a slant.
    haloObject.transform().SetLocalScale({1.0f, 0.3f, 1.0f});
    map.halo = Engine::ObjectHandle<Engine::Graphic>(halo);
    // The model's dust: faint motes drifting slowly over the orbits, scaled with the model.
    Engine::GameObject& particlesObject = W::Centred(holo, "Particles", {420, 252});
    auto& dust = particlesObject.AddComponent<Engine::UIParticles>();
    // Four motes a second living 9 seconds give about 36 at once, below the cap of 48. At speed 5
    // a mote drifts about 45 units in its life.
    dust.rate = 4.0f;
    dust.lifetime = 9.0f;
    dust.speed = 5.0f;
    dust.size = 2.4f;
    dust.maxParticles = 48;
    dust.startColor = Palette::WithAlpha(Palette::TEXT, 0.45f);
    dust.endColor = Palette::WithAlpha(Palette::ACCENT, 0.35f);
    map.particles = Engine::ObjectHandle<Engine::GameObject>(particlesObject);
    Engine::GameObject& planetsObject = W::Centred(holo, "Planets", {0, 0});
    map.planets = Engine::ObjectHandle<Engine::GameObject>(planetsObject);
    Engine::GameObject& markerObject = W::Centred(holo, "SelectedIndicator", {120, 120});
    auto& marker = markerObject.AddComponent<Exploration::HoloShape>();
    marker.polyline.reserve(33);
    for (int k = 0; k < 32; ++k) {
        // The step is 2 pi / 32, so the 32 points go once round the circle: k = 0 gives {116, 60},
        // k = 8 gives {60, 116}.
        const float a = static_cast<float>(k) * 0.19635f;
        marker.polyline.push_back({60 + std::cos(a) * 56, 60 + std::sin(a) * 56});
    }
    // Half of the width lies outside the radius of 56, so the ring reaches 59 and stays within the
    // 60 of its box.
    marker.lineWidth = 6.0f;
    marker.color = Palette::TEXT;
    marker.raycastTarget = false;
    map.selectedIndicator = Engine::ObjectHandle<Engine::GameObject>(markerObject);
    // The sun is built once here instead of through the planet function. It has the same colour
    // for all statuses, so a change of status does not recolour it. Its size of 48 is twice the
    // radius.
    Engine::GameObject& sunObject = W::Centred(holo, "Sun", {48, 48});
    map.sunPoiViz = Engine::ObjectHandle<Navigation::PlanetViz>(
        DressPlanet(sunObject, 24.0f, SUN_COLOR, SUN_COLOR, SUN_COLOR));
    // The pivot is the middle of the left edge, so the tag runs from 150 to 350 right of the
    // model's centre, at 60 above it.
    Engine::GameObject& tag = W::Placed(holo, "AnomalyInfo", {0.5f, 0.5f}, {0, 0.5f}, {200, 30}, {150, 60});
    auto& tagGroup = tag.AddComponent<Engine::CanvasGroup>();
    tagGroup.alpha = 0.0f;
    Engine::GameObject& tagInside = W::PanelOn(tag, Palette::ENEMY);
    W::BoxText(W::Fill(tagInside, "Text"), W::SMALL_SIZE, Palette::ENEMY, Engine::TextAlignment::Center)
        .SetText(i18n::t("velx.navigation.alert.hostile"));
    // Hidden twice over, by alpha 0 and by being inactive. To show it, the object has to be
    // activated and its alpha raised.
    tag.SetActive(false);
    map.anomalyInfo = Engine::ObjectHandle<Engine::CanvasGroup>(tagGroup);

    // Entries stand at x 125 of the list, their centre: the list reaches past the screen's edge so
    // that they end 20 px inside it.
    Engine::GameObject& list = W::Placed(mapObject, "POIButtons", {1, 0.5f}, {1, 0.5f}, {300, 470}, {0, 0});
    auto& navigationGroup = list.AddComponent<UI::UINavigationGroup>();
    // Matches the way MakePoiButton stacks the entries downwards, so up and down move from one
    // point to the next.
    navigationGroup.mode = UI::UINavigationGroup::Mode::Vertical;
    map.poiButtonNavigationGroup = Engine::ObjectHandle<UI::UINavigationGroup>(navigationGroup);

    // LinkSystemMapParts looks this object up by the name ExitButton, because the parts carry no
    // handle for it. Renaming it here alone would leave the button without effect.
    Engine::GameObject& exitObject =
        W::Placed(mapObject, "ExitButton", {0.5f, 0}, {0.5f, 0}, {220, 44}, {-150, 70});
    auto& exit = MapButton(exitObject, "velx.ui.back", UI::InputActionName::Back);

    // The map calls these three functions to get a new object under the parent that it names. They
    // capture nothing, so they stay valid after this function has returned.
    map.poiVizPrefab = [](Engine::GameObject& _parent) -> Navigation::PlanetViz& {
        return MakePlanet(_parent);
    };
    map.poiButtonPrefab = [](Engine::GameObject& _parent) -> Exploration::SystemPOIButton& {
        return MakePoiButton(_parent);
    };
    map.elipsisVizPrefab = [](Engine::GameObject& _parent) -> Exploration::HoloShape& {
        return MakeOrbit(_parent);
    };
    parts.map = mapHandle;
    // Switched off last, after all parts are in place, so the map stays hidden until it is opened.
    mapObject.SetActive(false);
    static_cast<void>(exit);
    return parts;
}

// Gives the controller its parts and links the clicks. The parts must come from
// BuildSystemMapParts, and the call may be repeated: the latest controller then receives the
// clicks.
void LinkSystemMapParts(const SystemMapParts& _parts, Exploration::SystemViewController& _systemView) {
    _systemView.poiNavigationPanel = _parts.poiNavigationPanel;
    _systemView.systemNavigationViz = _parts.map;
    _systemView.poiNavigationButtonsHolder = _parts.overlay;
    _systemView.sectorName = _parts.sectorName;
    _systemView.systemName = _parts.systemName;
    _systemView.RefuelPanel = _parts.refuelPanel;
    // The handlers capture this handle, so a click after the controller is gone finds null and
    // does nothing.
    Engine::ObjectHandle<Exploration::SystemViewController> view(_systemView);
    Exploration::SystemViz* map = _parts.map.Get();
    // The subscriptions live on the map object, so without a map no click is linked. The handles
    // above have already been passed on by then.
    if (map == nullptr) return;
    SystemMapLinks* links = map->gameObject().GetComponent<SystemMapLinks>();
    if (links == nullptr) links = &map->gameObject().AddComponent<SystemMapLinks>();
    // A second call reuses the component found above. Without clearing it first, one click would
    // run the handler twice.
    links->subscriptions.clear();
    if (Exploration::NavigateButton* navigate = _parts.navigateButton.Get()) {
        links->subscriptions.push_back(navigate->onClick.Subscribe([view] {
            if (Exploration::SystemViewController* controller = view.Get())
                controller->NavigatePOIClickedCb();
        }));
    }
    // Both the child and its button are checked, so a map without an exit button still gets its
    // other links.
    if (Engine::GameObject* exitObject = map->gameObject().FindChild("ExitButton")) {
        if (auto* exit = exitObject->GetComponent<UI::GenericButton>()) {
            links->subscriptions.push_back(exit->onClick.Subscribe([view] {
                if (Exploration::SystemViewController* controller = view.Get())
                    controller->CancelPOINavigationClickedCb();
            }));
        }
    }
    if (Engine::GameObject* underlayObject = map->hoverUnderlay.Get()) {
        if (auto* underlay = underlayObject->GetComponent<Exploration::SystemVizUnderlay>()) {
            Engine::ObjectHandle<Exploration::SystemViz> mapHandle(*map);
            // Handled by the map alone: the click captures the map's handle and never reaches the
            // controller, so the chosen point and the open view are not touched from here.
            links->subscriptions.push_back(underlay->onClick.Subscribe([mapHandle] {
                if (Exploration::SystemViz* shown = mapHandle.Get()) shown->ResetHovered();
            }));
        }
    }
}

}  // namespace Velmora::CommandCenter
