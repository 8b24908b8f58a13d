#include "6_screens/navigation/view/StarMapScreen.h"

#include "6_screens/navigation/view/GraphRotation.h"
#include "6_screens/navigation/view/NavigationControllerBehaviour.h"
#include "6_screens/navigation/view/NavigationHostileCounter.h"
#include "6_screens/navigation/view/NavigationPlayerControllerViz.h"
#include "6_screens/navigation/view/NavigationSystemHoverController.h"
#include "6_screens/navigation/view/NavigationSystemHoverUnderlay.h"
#include "6_screens/navigation/view/NavigationSystemViz.h"
#include "6_screens/navigation/view/StarMapHost.h"
#include "6_screens/navigation/view/StarMapStyle.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasScaler.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/HostSlots.h"
#include "1_foundation/engine/ParticleEmitter.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/StateMachine.h"
#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/VectorShape.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "1_foundation/tools/i18n.h"
#include "4_game/gamestate/RunState.h"
#include "4_game/root/RootScene.h"
#include "5_kit/behaviours/SceneBehaviours.h"
#include "5_kit/widgets/ButtonHints.h"
#include "5_kit/widgets/Palette.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmora::Navigation {

using Widgets::Palette;

namespace {

using Tools::Internationalization::i18n;

// How much larger the map may be drawn when only a few of its systems are shown, and the least
// share of the sector's width and height the framed systems are given.
constexpr float MAX_FRAME_ZOOM = 1.8f;
constexpr float MIN_FRAMED_SHARE = 0.4f;
// The height the map's camera sees, in world units, and the frame's room beyond the map's area.
constexpr float VIEW_HEIGHT = 10.0f;
constexpr float FRAME_OUTSET = 0.12f;
// The share of the camera's moves the nebulae follow.
constexpr float NEBULAE_CAMERA_SHARE = 0.5f;
// The fixed stars lean away from the pointer by this share of its place on the map: a deep sky.
constexpr float STARS_POINTER_SHARE = 0.012f;

float Pixels(float _pixels) {
    return _pixels / StarMapStyle::TEXT_PIXELS_PER_UNIT;
}

// A small fixed generator, so the star field is the same on every run and in every screenshot.
class StarSeed {
public:
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }

private:
    std::uint32_t state = 20260315u;
};

void BuildStarField(Engine::GameObject& _parent, int _count) {
    Engine::GameObject& stars = _parent.CreateChild("StarParticles");
    auto& renderer = stars.AddComponent<Engine::VectorShapeRenderer>();
    renderer.sortingOrder = -20;
    auto& lean = stars.AddComponent<InfoPanels::MouseParallax>();
    lean.amount = STARS_POINTER_SHARE;
    lean.direction = -1.0f;
    StarSeed seed;
    for (int i = 0; i < _count; ++i) {
        Engine::VectorShapeStyle style;
        style.filled = true;
        style.stroked = false;
        const float alpha = 0.4f + 0.4f * seed.Next();
        style.fillColor = Palette::WithAlpha(Palette::TEXT, alpha);
        const float x = -9.0f + 18.0f * seed.Next();
        const float y = -5.0f + 10.0f * seed.Next();
        renderer.Add(Engine::VectorShape::Disc({x, y, 0.0f}, 0.008f + 0.008f * seed.Next(), style));
    }
    // Over the fixed stars, faint motes drift across the sky and fade, there from the map's first
    // frame; they shine and go with the star field.
    Engine::GameObject& drift = stars.CreateChild("StarDrift");
    auto& motes = drift.AddComponent<Engine::ParticleEmitter>();
    motes.sortingOrder = -20;
    motes.area = {18.0f, 10.0f, 0.0f};
    motes.prewarm = true;
    motes.seed = 20260316u;
    motes.rate = 5.0f;
    motes.lifetime = 8.0f;
    motes.startSpeed = 0.06f;
    motes.startSize = 0.022f;
    motes.maxParticles = 48;
    motes.startColor = Palette::WithAlpha(Palette::TEXT, 0.55f);
    motes.endColor = Palette::WithAlpha(Palette::ACCENT, 0.0f);
}

void BuildNebulae(Engine::GameObject& _parent) {
    Engine::GameObject& nebulae = _parent.CreateChild("BgNebulae");
    auto& renderer = nebulae.AddComponent<Engine::VectorShapeRenderer>();
    renderer.sortingOrder = -30;
    const struct {
        float x, y, r;
        Engine::Color c;
    } clouds[] = {{-5.5f, 2.2f, 3.2f, Palette::WithAlpha(Palette::ACCENT, 0.035f)},
                  {4.8f, -2.0f, 3.8f, Palette::WithAlpha(Palette::ALLIED, 0.025f)},
                  {1.0f, 3.4f, 2.4f, Palette::WithAlpha(Palette::NEUTRAL, 0.03f)}};
    for (const auto& cloud : clouds) {
        Engine::VectorShapeStyle style;
        style.filled = true;
        style.stroked = false;
        style.fillColor = cloud.c;
        renderer.Add(Engine::VectorShape::Disc({cloud.x, cloud.y, 0.0f}, cloud.r, style));
    }
    // The clouds stand far behind the map: they follow the camera's moves but for a small share.
    nebulae.AddComponent<InfoPanels::Parallax_Object>().f_distance = NEBULAE_CAMERA_SHARE;
}

GraphRotation& BuildHolobase(Engine::GameObject& _parent, const Engine::Rect& _area) {
    Engine::GameObject& holobase = _parent.CreateChild("Holobase");
    auto& renderer = holobase.AddComponent<Engine::VectorShapeRenderer>();
    renderer.sortingOrder = -10;
    Engine::VectorShapeStyle style;
    style.stroked = true;
    style.strokeWidth = 0.01f;
    style.strokeColor = Palette::WithAlpha(Palette::BORDER, 0.6f);
    // The frame of the map, about the area its systems and cards keep to.
    renderer.Add(Engine::VectorShape::Rectangle(
        {_area.x + 0.5f * _area.width, _area.y + 0.5f * _area.height, 0.0f},
        _area.width + 2.0f * FRAME_OUTSET, _area.height + 2.0f * FRAME_OUTSET, style));
    // The frame swings a little, and stills while a system's panel is open.
    auto& rotation = holobase.AddComponent<GraphRotation>();
    rotation.angleQuantity = {1.5f, 1.5f, 0.0f};
    rotation.initialAngleQuantity = {0.0f, 0.0f, 0.0f};
    return rotation;
}

}  // namespace

StarMapScreen::StarMapScreen(const StarMapScreen& _other)
    : ComponentOf(_other),
      templates(_other.templates),
      markerPrepareDuration(_other.markerPrepareDuration),
      markerMoveDuration(_other.markerMoveDuration),
      markerRotationSpeed(_other.markerRotationSpeed),
      mapMarginLeft(_other.mapMarginLeft),
      mapMarginTop(_other.mapMarginTop),
      mapMarginRight(_other.mapMarginRight),
      mapMarginBottom(_other.mapMarginBottom),
      cardHalfWidth(_other.cardHalfWidth),
      cardDepth(_other.cardDepth),
      starRoom(_other.starRoom),
      starCount(_other.starCount) {}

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
    _fields.Read("mapMarginLeft", mapMarginLeft);
    _fields.Read("mapMarginTop", mapMarginTop);
    _fields.Read("mapMarginRight", mapMarginRight);
    _fields.Read("mapMarginBottom", mapMarginBottom);
    _fields.Read("cardHalfWidth", cardHalfWidth);
    _fields.Read("cardDepth", cardDepth);
    _fields.Read("starRoom", starRoom);
    _fields.Read("starCount", starCount);
}

Engine::Rect StarMapScreen::MapArea() const {
    const int width = Engine::Device::ScreenWidth();
    const int height = Engine::Device::ScreenHeight();
    const float aspect =
        width > 0 && height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 16.0f / 9.0f;
    const float halfHeight = 0.5f * VIEW_HEIGHT;
    const float halfWidth = halfHeight * aspect;
    const float left = -halfWidth + Pixels(mapMarginLeft);
    const float right = halfWidth - Pixels(mapMarginRight);
    const float bottom = -halfHeight + Pixels(mapMarginBottom);
    const float top = halfHeight - Pixels(mapMarginTop);
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

Engine::Rect StarMapScreen::SystemsArea() const {
    const Engine::Rect area = MapArea();
    const float side = Pixels(cardHalfWidth);
    const float below = Pixels(cardDepth);
    const float above = Pixels(starRoom);
    return {area.x + side, area.y + below, std::max(0.0f, area.width - 2.0f * side),
            std::max(0.0f, area.height - below - above)};
}

float StarMapScreen::LaidOutScale() const {
    return ScaleToFit(RunState::ComputeGraphZonePaddingRemoved(), SystemsArea());
}

float StarMapScreen::ScaleToFit(const Engine::Rect& _zone, const Engine::Rect& _area) {
    if (_zone.width <= 0.0f || _zone.height <= 0.0f) return 1.0f;
    return std::min(_area.width / _zone.width, _area.height / _zone.height);
}

NavigationControllerBehaviour* StarMapScreen::Controller() const {
    return gameObject().GetComponent<NavigationControllerBehaviour>();
}

void StarMapScreen::Awake() {
    Build();
}

void StarMapScreen::Build() {
    if (built) return;
    built = true;
    Engine::GameObject& self = gameObject();
    NavigationControllerBehaviour::Parts parts;

    Engine::GameObject& decoration = self.CreateChild("Decoration");
    BuildNebulae(decoration);
    BuildStarField(decoration, starCount);
    parts.graphRotation = &BuildHolobase(decoration, MapArea());
    // The sound of the map showing, played by the controller's show from the screen's own object.
    parts.showSound = &self.AddComponent<InfoPanels::SoundTrigger>();
    parts.showSound->soundId = "NavigationShowMap";
    for (std::size_t i = 0; i < decoration.ChildCount(); ++i)
        parts.decorations.push_back(decoration.GetChild(i));

    // The map: it grows from its centre as it shows.
    Engine::GameObject& stars = self.CreateChild("GraphStars");
    parts.graphStars = &stars.transform();
    Engine::GameObject& frame = stars.CreateChild("MapFrame");
    // Laid out each frame into the systems' area (FrameVisibleSystems).
    const float scale = LaidOutScale();
    frame.transform().SetLocalScale({scale, scale, scale});
    mapFrame = &frame.transform();
    Engine::GameObject& graphObject = frame.CreateChild("GraphViz");
    auto& graphViz = graphObject.AddComponent<NavigationGraphViz>();
    builtGraphViz = &graphViz;
    graphViz.templates = templates;
    graphViz.templates.labelReferenceScale = scale;
    // The labels follow their systems on screen but keep their size when the map is framed.
    Engine::GameObject& labels = stars.CreateChild("SystemLabels");
    // They face the way the camera looks, whatever the frame's swing.
    auto& billboard = labels.AddComponent<InfoPanels::CameraFacingBilboard>();
    if (Engine::Camera* camera = Engine::Camera::Main()) {
        billboard.m_Camera = Engine::ObjectHandle<Engine::Camera>(*camera);
        billboard.amActive = true;
    }
    graphViz.SetLabelParent(&labels);
    parts.graphViz = &graphViz;
    Engine::GameObject& marker = frame.CreateChild("PlayerMarker");
    auto& playerViz = marker.AddComponent<NavigationPlayerControllerViz>();
    playerViz.prepareMovementDuration = markerPrepareDuration;
    playerViz.movementDuration = markerMoveDuration;
    playerViz.rotationSpeed = markerRotationSpeed;
    parts.playerViz = &playerViz;

    // Captions: headings, the turn counter and the legend.
    Engine::GameObject& captions = self.CreateChild("GraphCaptions");
    parts.sectorName = &StarMapStyle::Text(captions, "SectorName", {0.0f, 4.55f, 0.0f}, 30.0f, Palette::TEXT);
    parts.systemName =
        &StarMapStyle::Text(captions, "SystemName", {0.0f, 4.15f, 0.0f}, 18.0f, Palette::SECONDARY);
    Engine::GameObject& counterObject = captions.CreateChild("NavigationHostileCounter");
    counterObject.transform().SetLocalPosition({-8.1f, 4.35f, 0.0f});
    parts.navigationHostileCounter = &counterObject.AddComponent<NavigationHostileCounter>();
    Engine::GameObject& legend = captions.CreateChild("PictoExplanations");
    Engine::TextRenderer& legendText = StarMapStyle::Text(legend, "Legend", {-8.4f, -4.7f, 0.0f}, 13.0f,
                                                          Palette::SECONDARY, Engine::TextAlignment::Left);
    legendText.SetText(i18n::t("velx.navigation.legend"));
    parts.pictoExplanations = &legend;
    parts.graphCaptions = &captions;

    Engine::GameObject& hover = self.CreateChild("HoverPanel");
    parts.hoverPanel = &hover.AddComponent<NavigationSystemHoverController>();
    Engine::GameObject& underlay = self.CreateChild("HoverPanelUnderlay");
    auto& catcher = underlay.AddComponent<NavigationSystemHoverUnderlay>();
    catcher.SetGraphViz(&graphViz);
    // A tap beside the panel closes it.
    underlayClick = catcher.onClick.Subscribe([this] {
        if (NavigationControllerBehaviour* controller = Controller()) controller->HideHoverPanelFromInput();
    });
    parts.hoverPanelUnderlay = &underlay;

    // The wait-and-refuel panel.
    Engine::GameObject& refuel = self.CreateChild("RefuelPanel");
    // Under the map, beside the legend.
    refuel.transform().SetLocalPosition({3.6f, -4.72f, 0.0f});
    StarMapStyle::Panel(refuel, "Background", 6.4f, 0.5f, 50);
    Engine::TextRenderer& refuelText = StarMapStyle::Text(
        refuel, "Label", {}, 16.0f, StarMapStyle::AlertColor(NavigationAlertLevel::Suspicious),
        Engine::TextAlignment::Center, 51);
    refuelText.SetText(i18n::t("velx.navigation.waitAndRefuel.label"));
    refuel.SetActive(false);
    parts.refuelPanel = &refuel;

    // At the bottom right of the map, above the refuel panel and clear of the legend, in the
    // screen's own pixels: the buttons that move along the systems, travel, close the map and,
    // while the fleet may wait for fuel, wait.
    Engine::GameObject& canvasObject = self.CreateChild("HintCanvas");
    canvasObject.UseTransform<Engine::RectTransform>();
    canvasObject.AddComponent<Engine::Canvas>();
    auto& scaler = canvasObject.AddComponent<Engine::CanvasScaler>();
    scaler.uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    hintRow =
        &Widgets::ButtonHints::Create(canvasObject, "ButtonHints", {1, 0}, {1, 0}, {560, 24}, {-20, 46});
    hintRow->gameObject().SetActive(false);

    if (NavigationControllerBehaviour* controller = Controller()) controller->SetParts(std::move(parts));
}

namespace {

std::function<bool()>& HintsHiddenQuery() {
    static std::function<bool()> query;
    return query;
}

}  // namespace

void StarMapScreen::HideHintsWhile(std::function<bool()> _query) {
    HintsHiddenQuery() = std::move(_query);
}

void StarMapScreen::RefreshHints() {
    Widgets::ButtonHints* row = hintRow.Get();
    if (row == nullptr) return;
    const NavigationControllerBehaviour* controller = Controller();
    const std::function<bool()>& hidden = HintsHiddenQuery();
    const bool shown = controller != nullptr && controller->MainInputEnabled() && !(hidden && hidden());
    const bool refuel = shown && controller->RefuelPanelInputEnabled();
    if (row->gameObject().ActiveSelf() != shown) row->gameObject().SetActive(shown);
    if (!shown || (hintsBuilt && refuel == refuelHinted)) return;
    hintsBuilt = true;
    refuelHinted = refuel;
    std::vector<Widgets::ButtonHint> hints{{std::string(Widgets::ButtonHint::MOVE), "velx.hints.choose"},
                                           {"Validate", "velx.hints.travel"}};
    if (refuel) hints.push_back({"Action1", "velx.hints.refuel"});
    hints.push_back({"Back", "velx.hints.close"});
    row->SetHints(std::move(hints));
}

void StarMapScreen::LateUpdate() {
    FrameVisibleSystems();
    RefreshHints();
}

void StarMapScreen::FrameVisibleSystems() {
    if (mapFrame == nullptr || builtGraphViz == nullptr) return;
    // The bounds of every system and of those shown, in the frame's space.
    float allMin[2] = {0.0f, 0.0f}, allMax[2] = {0.0f, 0.0f};
    float shownMin[2] = {0.0f, 0.0f}, shownMax[2] = {0.0f, 0.0f};
    std::size_t all = 0, shown = 0;
    const Engine::Vector3 origin = builtGraphViz->transform().LocalPosition();
    for (std::size_t i = 0; i < builtGraphViz->SystemVizCount(); ++i) {
        const NavigationSystemViz* viz = builtGraphViz->SystemVizAt(i);
        if (viz == nullptr) continue;
        const Engine::Vector3 at = origin + viz->transform().LocalPosition();
        const float p[2] = {at.x, at.y};
        for (int k = 0; k < 2; ++k) {
            allMin[k] = all == 0 ? p[k] : std::min(allMin[k], p[k]);
            allMax[k] = all == 0 ? p[k] : std::max(allMax[k], p[k]);
        }
        ++all;
        if (!viz->gameObject().ActiveSelf()) continue;
        for (int k = 0; k < 2; ++k) {
            shownMin[k] = shown == 0 ? p[k] : std::min(shownMin[k], p[k]);
            shownMax[k] = shown == 0 ? p[k] : std::max(shownMax[k], p[k]);
        }
        ++shown;
    }
    // As laid out: the sector's zone, drawn as large as the systems' area takes it, about the
    // area's centre.
    const Engine::Rect zone = RunState::ComputeGraphZonePaddingRemoved();
    const Engine::Rect area = SystemsArea();
    const float laidOutScale = ScaleToFit(zone, area);
    const float areaCentre[2] = {area.x + 0.5f * area.width, area.y + 0.5f * area.height};
    float factor = 1.0f;
    if (shown > 0 && shown < all) {
        factor = MAX_FRAME_ZOOM;
        for (int k = 0; k < 2; ++k) {
            const float full = allMax[k] - allMin[k];
            const float span = std::max(shownMax[k] - shownMin[k], full * MIN_FRAMED_SHARE);
            if (span > 0.0f) factor = std::min(factor, full / span);
        }
    }
    // The point of the frame put at the area's centre: the zone's centre, or the framed systems'.
    float framed[2] = {origin.x + 0.5f * zone.width, origin.y + 0.5f * zone.height};
    if (factor > 1.0f) {
        framed[0] = 0.5f * (shownMin[0] + shownMax[0]);
        framed[1] = 0.5f * (shownMin[1] + shownMax[1]);
    } else {
        factor = 1.0f;
    }
    const float scale = laidOutScale * factor;
    mapFrame->SetLocalScale({scale, scale, scale});
    mapFrame->SetLocalPosition({areaCentre[0] - framed[0] * scale, areaCentre[1] - framed[1] * scale, 0.0f});
}

void StarMapScreen::Register() {
    Engine::ComponentRegistry::Register<StarMapScreen>("StarMapScreen");
    Engine::ComponentRegistry::Register<NavigationControllerBehaviour>("NavigationControllerBehaviour");
    Engine::HostSlots::Declare("StarMapHost", &StarMapHost::IsSet);
}

}  // namespace Velmora::Navigation
