/*
 * Builds the star map screen in code and keeps the shown systems framed. Awake runs Build once,
 * which creates the backdrop, the graph, the player marker, the captions and the panels, and hands
 * them as one set of parts to the NavigationControllerBehaviour on the same object. From then on
 * LateUpdate only scales and moves the map frame, working out the fit anew from the systems that
 * are active. The settings have to be read before Awake, since Build passes most of them on to the
 * parts it creates.
 */
#include "navigation/view/StarMapScreen.h"

#include "navigation/view/GraphRotation.h"
#include "navigation/view/NavigationControllerBehaviour.h"
#include "navigation/view/NavigationHostileCounter.h"
#include "navigation/view/NavigationPlayerControllerViz.h"
#include "navigation/view/NavigationSystemHoverController.h"
#include "navigation/view/NavigationSystemHoverUnderlay.h"
#include "navigation/view/NavigationSystemViz.h"
#include "navigation/view/StarMapHost.h"
#include "navigation/view/StarMapStyle.h"

#include "core/root/RootScene.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/StateMachine.h"
#include "engine/TextRenderer.h"
#include "engine/Transform.h"
#include "engine/VectorShape.h"
#include "engine/VectorShapeRenderer.h"
#include "tools/i18n.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace Velmora::Navigation {

namespace {

using Tools::Internationalization::i18n;

// How much larger the map may be drawn when only a few of its systems are shown, and the least
// share of the sector's width and height the framed systems are given.
constexpr float MAX_FRAME_ZOOM = 1.8f;
constexpr float MIN_FRAMED_SHARE = 0.4f;

// A small fixed generator, so the star field is the same on every run and in every screenshot.
class StarSeed {
public:
    // Steps the state, with unsigned arithmetic wrapping at 32 bits, and returns its upper 24 bits
    // divided by 2^24. The result is at least 0 and below 1, and 24 bits fit a float exactly, so
    // it never rounds up to 1.
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }

private:
    std::uint32_t state = 20260315u;
};

// Scatters small discs over x from -9 to 9 and y from -5 to 5, with alpha from 0.4 to 0.8 and
// radius from 0.008 to 0.016. Every star takes four draws in a fixed order (alpha, x, y, radius),
// so a higher count adds stars without moving the earlier ones, while a draw added or moved
// reshuffles the field.
void BuildStarField(Engine::GameObject& _parent, int _count) {
    Engine::GameObject& stars = _parent.CreateChild("StarParticles");
    auto& renderer = stars.AddComponent<Engine::VectorShapeRenderer>();
    renderer.sortingOrder = -20;
    StarSeed seed;
    for (int i = 0; i < _count; ++i) {
        Engine::VectorShapeStyle style;
        style.filled = true;
        style.stroked = false;
        const float alpha = 0.4f + 0.4f * seed.Next();
        style.fillColor = StarMapStyle::WithAlpha(StarMapStyle::TEXT, alpha);
        const float x = -9.0f + 18.0f * seed.Next();
        const float y = -5.0f + 10.0f * seed.Next();
        renderer.Add(Engine::VectorShape::Disc({x, y, 0.0f}, 0.008f + 0.008f * seed.Next(), style));
    }
}

void BuildNebulae(Engine::GameObject& _parent) {
    Engine::GameObject& nebulae = _parent.CreateChild("BgNebulae");
    auto& renderer = nebulae.AddComponent<Engine::VectorShapeRenderer>();
    // The backdrop stacks by sorting order: nebulae at -30, stars at -20, the map's frame at -10.
    renderer.sortingOrder = -30;
    const struct {
        float x, y, r;
        Engine::Color c;
    } clouds[] = {{-5.5f, 2.2f, 3.2f, {0.239f, 0.647f, 1.0f, 0.035f}},
                  {4.8f, -2.0f, 3.8f, {0.36f, 0.82f, 0.55f, 0.025f}},
                  {1.0f, 3.4f, 2.4f, {0.54f, 0.58f, 0.65f, 0.03f}}};
    for (const auto& cloud : clouds) {
        Engine::VectorShapeStyle style;
        style.filled = true;
        style.stroked = false;
        style.fillColor = cloud.c;
        renderer.Add(Engine::VectorShape::Disc({cloud.x, cloud.y, 0.0f}, cloud.r, style));
    }
}

// Returns the rotation so that Build can pass it to the controller, which needs it to still the
// swing.
GraphRotation& BuildHolobase(Engine::GameObject& _parent) {
    Engine::GameObject& holobase = _parent.CreateChild("Holobase");
    auto& renderer = holobase.AddComponent<Engine::VectorShapeRenderer>();
    renderer.sortingOrder = -10;
    Engine::VectorShapeStyle style;
    style.stroked = true;
    style.strokeWidth = 0.01f;
    style.strokeColor = StarMapStyle::WithAlpha(StarMapStyle::BORDER, 0.6f);
    // The frame of the map and its corner ticks.
    renderer.Add(Engine::VectorShape::Rectangle({0.0f, -0.3f, 0.0f}, 17.0f, 8.6f, style));
    // The frame swings a little, and stills while a system's panel is open.
    auto& rotation = holobase.AddComponent<GraphRotation>();
    rotation.angleQuantity = {1.5f, 1.5f, 0.0f};
    rotation.initialAngleQuantity = {0.0f, 0.0f, 0.0f};
    return rotation;
}

}  // namespace

// Copies the settings only. The built state, the click subscription and the pointers to the frame
// and the graph belong to the source's own children and are left out. A setting added to Read has
// to be added here as well, or copies lose it.
StarMapScreen::StarMapScreen(const StarMapScreen& _other)
    : ComponentOf(_other),
      templates(_other.templates),
      markerPrepareDuration(_other.markerPrepareDuration),
      markerMoveDuration(_other.markerMoveDuration),
      markerRotationSpeed(_other.markerRotationSpeed),
      mapScale(_other.mapScale),
      mapOffsetY(_other.mapOffsetY),
      starCount(_other.starCount) {}

// The first six values go into the templates handed to the graph, the marker values to the
// player's marker. Build takes those once; only the map's scale and offset are used again later,
// when the systems are framed.
void StarMapScreen::Read(Engine::FieldReader& _fields) {
    _fields.Read("colliderRadius", templates.colliderRadius);
    _fields.Read("lineSize", templates.lineSize);
    _fields.Read("propagationDuration", templates.propagationDuration);
    _fields.Read("unreachableAlpha", templates.unreachableAlpha);
    _fields.Read("propagationPercentBeforeNextPropagation",
                 templates.propagationPercentBeforeNextPropagation);
    _fields.Read("labelOffset", templates.labelOffset);
    _fields.Read("markerPrepareDuration", markerPrepareDuration);
    _fields.Read("markerMoveDuration", markerMoveDuration);
    _fields.Read("markerRotationSpeed", markerRotationSpeed);
    _fields.Read("mapScale", mapScale);
    _fields.Read("mapOffsetY", mapOffsetY);
    _fields.Read("starCount", starCount);
}

// Null when the object carries no controller, so callers check it.
NavigationControllerBehaviour* StarMapScreen::Controller() const {
    return gameObject().GetComponent<NavigationControllerBehaviour>();
}

void StarMapScreen::Awake() {
    Build();
}

void StarMapScreen::Build() {
    if (built) return;
    // Set before the work starts, so a call that comes back here while the parts are being made
    // cannot build them twice.
    built = true;
    Engine::GameObject& self = gameObject();
    NavigationControllerBehaviour::Parts parts;

    Engine::GameObject& decoration = self.CreateChild("Decoration");
    BuildNebulae(decoration);
    BuildStarField(decoration, starCount);
    parts.graphRotation = &BuildHolobase(decoration);
    // Collects the nebulae, the stars and the frame as the children present at this point. A
    // decoration created after this loop would not reach the controller.
    for (std::size_t i = 0; i < decoration.ChildCount(); ++i)
        parts.decorations.push_back(decoration.GetChild(i));

    // The map: it grows from its centre as it shows.
    Engine::GameObject& stars = self.CreateChild("GraphStars");
    parts.graphStars = &stars.transform();
    Engine::GameObject& frame = stars.CreateChild("MapFrame");
    // With a scale of 10 and an offset of 0 the frame sits at (-5, -5), and the graph's (0.5, 0.5)
    // lands at -5 + 0.5 * 10 = 0 on both axes. FrameVisibleSystems starts from this same placing.
    frame.transform().SetLocalScale({mapScale, mapScale, mapScale});
    // The graph is laid out around (0.5, 0.5); the frame puts that point at the screen's centre.
    frame.transform().SetLocalPosition({-0.5f * mapScale, mapOffsetY - 0.5f * mapScale, 0.0f});
    mapFrame = &frame.transform();
    Engine::GameObject& graphObject = frame.CreateChild("GraphViz");
    auto& graphViz = graphObject.AddComponent<NavigationGraphViz>();
    // Kept for FrameVisibleSystems, which needs the graph after the parts have been moved to the
    // controller.
    builtGraphViz = &graphViz;
    graphViz.templates = templates;
    // The labels' reference is the unzoomed scale, so it has to be set after the templates are
    // copied over it.
    graphViz.templates.labelReferenceScale = mapScale;
    // The labels follow their systems on screen but keep their size when the map is framed.
    Engine::GameObject& labels = stars.CreateChild("SystemLabels");
    graphViz.SetLabelParent(&labels);
    parts.graphViz = &graphViz;
    Engine::GameObject& marker = frame.CreateChild("PlayerMarker");
    auto& playerViz = marker.AddComponent<NavigationPlayerControllerViz>();
    // The marker sits in the map's frame beside the graph, so it shares the graph's coordinates
    // and follows its zoom.
    playerViz.prepareMovementDuration = markerPrepareDuration;
    playerViz.movementDuration = markerMoveDuration;
    playerViz.rotationSpeed = markerRotationSpeed;
    parts.playerViz = &playerViz;

    // Captions: headings, the turn counter and the legend.
    Engine::GameObject& captions = self.CreateChild("GraphCaptions");
    parts.sectorName =
        &StarMapStyle::Text(captions, "SectorName", {0.0f, 4.55f, 0.0f}, 30.0f, StarMapStyle::TEXT);
    parts.systemName =
        &StarMapStyle::Text(captions, "SystemName", {0.0f, 4.15f, 0.0f}, 18.0f, StarMapStyle::SECONDARY);
    Engine::GameObject& counterObject = captions.CreateChild("NavigationHostileCounter");
    counterObject.transform().SetLocalPosition({-8.1f, 4.35f, 0.0f});
    parts.navigationHostileCounter = &counterObject.AddComponent<NavigationHostileCounter>();
    Engine::GameObject& legend = captions.CreateChild("PictoExplanations");
    Engine::TextRenderer& legendText = StarMapStyle::Text(
        legend, "Legend", {-8.4f, -4.7f, 0.0f}, 13.0f, StarMapStyle::SECONDARY, Engine::TextAlignment::Left);
    legendText.SetText(i18n::t("velx.navigation.legend"));
    parts.pictoExplanations = &legend;
    parts.graphCaptions = &captions;

    Engine::GameObject& hover = self.CreateChild("HoverPanel");
    parts.hoverPanel = &hover.AddComponent<NavigationSystemHoverController>();
    Engine::GameObject& underlay = self.CreateChild("HoverPanelUnderlay");
    auto& catcher = underlay.AddComponent<NavigationSystemHoverUnderlay>();
    // The underlay needs the graph as well as the click below, so it is created after the graph.
    catcher.SetGraphViz(&graphViz);
    // A tap beside the panel closes it.
    underlayClick = catcher.onClick.Subscribe([this] {
        if (NavigationControllerBehaviour* controller = Controller()) controller->HideHoverPanelFromInput();
    });
    parts.hoverPanelUnderlay = &underlay;

    // The wait-and-refuel panel.
    Engine::GameObject& refuel = self.CreateChild("RefuelPanel");
    refuel.transform().SetLocalPosition({0.0f, -4.35f, 0.0f});
    StarMapStyle::Panel(refuel, "Background", 6.4f, 0.5f, 50);
    // Sorting order 51 puts the label just above its background at 50.
    Engine::TextRenderer& refuelText = StarMapStyle::Text(
        refuel, "Label", {}, 16.0f, StarMapStyle::AlertColor(NavigationAlertLevel::Suspicious),
        Engine::TextAlignment::Center, 51);
    refuelText.SetText(i18n::t("velx.navigation.waitAndRefuel.label"));
    // Starts hidden; the controller receives it among the parts.
    refuel.SetActive(false);
    parts.refuelPanel = &refuel;

    // The controller must already be on this object when Build runs. The parts are local and the
    // built flag is set, so a later call would not hand them over.
    if (NavigationControllerBehaviour* controller = Controller()) controller->SetParts(std::move(parts));
}

// Repeated on each call, so a system that appears or disappears needs to notify nobody; the map
// takes its new framing at once, without easing.
void StarMapScreen::LateUpdate() {
    FrameVisibleSystems();
}

// Zooms the map so that the shown systems fill more of the sector's area, and centres them there.
// Positions are taken in the frame's own space, which the frame's scale does not affect, so the
// zoom set by one call does not feed into the next.
void StarMapScreen::FrameVisibleSystems() {
    if (mapFrame == nullptr || builtGraphViz == nullptr) return;
    // The bounds of every system and of those shown, in the frame's space.
    float allMin[2] = {0.0f, 0.0f}, allMax[2] = {0.0f, 0.0f};
    float shownMin[2] = {0.0f, 0.0f}, shownMax[2] = {0.0f, 0.0f};
    std::size_t all = 0, shown = 0;
    // Systems are placed relative to the graph, so its own offset is added to bring them into the
    // frame's space.
    const Engine::Vector3 origin = builtGraphViz->transform().LocalPosition();
    for (std::size_t i = 0; i < builtGraphViz->SystemVizCount(); ++i) {
        const NavigationSystemViz* viz = builtGraphViz->SystemVizAt(i);
        if (viz == nullptr) continue;
        const Engine::Vector3 at = origin + viz->transform().LocalPosition();
        const float p[2] = {at.x, at.y};
        for (int k = 0; k < 2; ++k) {
            // The first system sets the bounds; starting from the zeros above would stretch them
            // to the origin.
            allMin[k] = all == 0 ? p[k] : std::min(allMin[k], p[k]);
            allMax[k] = all == 0 ? p[k] : std::max(allMax[k], p[k]);
        }
        ++all;
        // Hidden systems have already counted towards the full bounds, and are left out of the
        // shown ones.
        if (!viz->gameObject().ActiveSelf()) continue;
        for (int k = 0; k < 2; ++k) {
            shownMin[k] = shown == 0 ? p[k] : std::min(shownMin[k], p[k]);
            shownMax[k] = shown == 0 ? p[k] : std::max(shownMax[k], p[k]);
        }
        ++shown;
    }
    // As laid out: the graph's centre (0.5, 0.5) at the screen's centre, lowered by the offset.
    const Engine::Vector3 laidOut{-0.5f * mapScale, mapOffsetY - 0.5f * mapScale, 0.0f};
    float factor = 1.0f;
    // With no system shown there is nothing to frame, and with all of them shown the plain layout
    // already fits; both keep a factor of 1.
    if (shown > 0 && shown < all) {
        factor = MAX_FRAME_ZOOM;
        for (int k = 0; k < 2; ++k) {
            const float full = allMax[k] - allMin[k];
            // The tighter axis decides. If the sector is 1.0 by 0.8 and the shown part 0.5 by 0.6,
            // the axes allow 2 and 1.33, so the factor is 1.33. A single system has no extent and
            // is given 0.4 of the full size, which allows 2.5, and the 1.8 cap applies.
            const float span = std::max(shownMax[k] - shownMin[k], full * MIN_FRAMED_SHARE);
            // An axis along which the systems all share one coordinate has no span; it is skipped,
            // which avoids dividing by zero and leaves the zoom to the other axis.
            if (span > 0.0f) factor = std::min(factor, full / span);
        }
    }
    // Also taken when the shown systems reach across the whole sector on one axis. The layout is
    // written back each time, which undoes an earlier zoom.
    if (factor <= 1.0f) {
        mapFrame->SetLocalScale({mapScale, mapScale, mapScale});
        mapFrame->SetLocalPosition(laidOut);
        return;
    }
    const float scale = mapScale * factor;
    // The sector's zone is centred on (0.5, 0.5) of the frame: the framed systems take its place.
    const float centre[2] = {0.5f, 0.5f};
    const float framed[2] = {0.5f * (shownMin[0] + shownMax[0]), 0.5f * (shownMin[1] + shownMax[1])};
    mapFrame->SetLocalScale({scale, scale, scale});
    // Puts the middle of the shown systems where the graph's centre was. With a scale of 10, an
    // offset of 0, a factor of 1.5 and a middle at (0.3, 0.6), the frame goes to x = -5 + 5 - 0.3
    // * 15 = -4.5 and y = -5 + 5 - 0.6 * 15 = -9, so that point lands on (0, 0).
    mapFrame->SetLocalPosition({laidOut.x + centre[0] * mapScale - framed[0] * scale,
                                laidOut.y + centre[1] * mapScale - framed[1] * scale, 0.0f});
}

// Registers the controller along with the screen, because the screen expects to find one on its
// own object.
void StarMapScreen::Register() {
    Engine::ComponentRegistry::Register<StarMapScreen>("StarMapScreen");
    Engine::ComponentRegistry::Register<NavigationControllerBehaviour>("NavigationControllerBehaviour");
}

}  // namespace Velmora::Navigation
