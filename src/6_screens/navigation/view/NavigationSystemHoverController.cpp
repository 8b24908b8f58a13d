/*
 * Fills, lays out, places and animates the information panel for one star system.
 * RefreshSystemData reads the system's model, switches rows on or off, and then runs Layout
 * followed by ReplaceInfoPanel, because placement depends on the height that Layout computes. Show
 * repeats those two steps and then slides and fades the panel in, while Hide forgets the system
 * and fades the panel out before deactivating it. Both share one sequence handle, so a running
 * animation is ended before the next starts. Widgets are made once by Build and reused for each
 * system, so every refresh has to set or reset what an earlier one changed.
 */
#include "6_screens/navigation/view/NavigationSystemHoverController.h"

#include "6_screens/navigation/view/NavigationSystemViz.h"
#include "6_screens/navigation/view/PoiDescriptionHover.h"
#include "6_screens/navigation/view/StarMapStyle.h"
#include "6_screens/navigation/view/SystemSpecialsOnHoverPanel.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Renderer.h"
#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/VectorShape.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "5_kit/widgets/Palette.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Velmora::Navigation {

using Widgets::Palette;

namespace {

using Tools::Internationalization::i18n;

// World units. The body's centre ends up BODY_GAP + BODY_WIDTH / 2 = 0.45 + 1.6 = 2.05 to the side
// of the system, and LINE is the height of one row.
constexpr float BODY_WIDTH = 3.2f;
constexpr float BODY_GAP = 0.45f;
constexpr float LINE = 0.26f;
constexpr float PADDING = 0.14f;

// Gives the lower-case level name used inside translation keys. The cast to unsigned char matters
// because std::tolower is undefined for negative values other than EOF.
std::string LowerName(NavigationAlertLevel _level) {
    std::string name(StateNameOf(_level));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// Ignores null and calls the engine only when the state really changes, so repeated refreshes do
// not toggle objects needlessly.
void SetActive(Engine::GameObject* _object, bool _active) {
    if (_object != nullptr && _object->ActiveSelf() != _active) _object->SetActive(_active);
}

}  // namespace

// Only the margins and the half height are copied. The widget pointers stay null, so the copy's
// Build creates its own children rather than driving those of the source.
NavigationSystemHoverController::NavigationSystemHoverController(
    const NavigationSystemHoverController& _other)
    : ComponentOf(_other),
      topMargin(_other.topMargin),
      bottomMargin(_other.bottomMargin),
      halfHeight(_other.halfHeight) {}

void NavigationSystemHoverController::Awake() {
    Build();
}

void NavigationSystemHoverController::Build() {
    // Build is called from Awake and from the public entry points that need widgets, in whichever
    // order they come; only the first call creates anything.
    if (systemDataHolder != nullptr) return;
    Engine::GameObject& self = gameObject();
    systemDataHolder = &self.CreateChild("SystemDataHolder");
    Engine::GameObject& body = *systemDataHolder;
    windowBackground = &StarMapStyle::Panel(body, "WindowBackground", BODY_WIDTH, 1.0f, 40);
    // Left edge of the text column: -1.6 + 0.14 = -1.46. The zero y given to the rows below is a
    // placeholder that Layout overwrites.
    const float left = -BODY_WIDTH / 2.0f + PADDING;
    systemName = &StarMapStyle::Text(body, "SystemName", {left, 0, 0}, 20.0f, Palette::TEXT,
                                     Engine::TextAlignment::Left, 42);
    distanceText = &StarMapStyle::Text(body, "Distance", {left, 0, 0}, 14.0f, Palette::SECONDARY,
                                       Engine::TextAlignment::Left, 42);
    alertLevelHolder = &body.CreateChild("AlertLevelHolder");
    alertLevelBackground = &alertLevelHolder->AddComponent<Engine::VectorShapeRenderer>();
    Engine::VectorShapeStyle band;
    band.filled = true;
    band.stroked = false;
    alertLevelBackground->Add(
        Engine::VectorShape::Rectangle({0.0f, -0.12f, 0.0f}, BODY_WIDTH - 2.0f * PADDING, 0.5f, band));
    // The band sits between the window background at 40 and the texts at 42.
    alertLevelBackground->sortingOrder = 41;
    alertLevelText = &StarMapStyle::Text(*alertLevelHolder, "AlertLevelText", {left + 0.08f, 0.0f, 0.0f},
                                         15.0f, Palette::TEXT, Engine::TextAlignment::Left, 42);
    alertLevelDescriptionText =
        &StarMapStyle::Text(*alertLevelHolder, "AlertLevelDescription", {left + 0.08f, -0.22f, 0.0f}, 12.0f,
                            Palette::TEXT, Engine::TextAlignment::Left, 42);
    Engine::TextRenderer& warning = StarMapStyle::Text(
        body, "AlertLevelWarning", {left, 0, 0}, 14.0f,
        StarMapStyle::AlertColor(NavigationAlertLevel::Suspicious), Engine::TextAlignment::Left, 42);
    warning.SetText("\u25B2 " + i18n::t("velx.navigation.systemHover.alertWillRise"));
    alertLevelWarning = &warning.gameObject();
    questInfoText = &StarMapStyle::Text(body, "QuestInfo", {left, 0, 0}, 14.0f, Palette::ACCENT,
                                        Engine::TextAlignment::Left, 42);
    questInfo = &questInfoText->gameObject();
    Engine::TextRenderer& zavozad = StarMapStyle::Text(body, "ZavozadInfo", {left, 0, 0}, 14.0f,
                                                       Palette::TEXT, Engine::TextAlignment::Left, 42);
    zavozad.SetText("Z  " + i18n::t("velx.navigation.systemHover.zavozad"));
    zavozadInfo = &zavozad.gameObject();
    Engine::TextRenderer& phalanx = StarMapStyle::Text(body, "PhalanxInfo", {left, 0, 0}, 14.0f,
                                                       Palette::TEXT, Engine::TextAlignment::Left, 42);
    phalanx.SetText("P  " + i18n::t("velx.navigation.systemHover.phalanx"));
    phalanxInfo = &phalanx.gameObject();
    Engine::GameObject& specialsObject = body.CreateChild("Specials");
    specials = &specialsObject.AddComponent<SystemSpecialsOnHoverPanel>();
    poiRows = &body.CreateChild("PoiDescriptions");
    // A fixed pool of rows is created up front; refreshes only switch them on or off and refill
    // them.
    for (int i = 0; i < POI_ROWS; ++i) {
        Engine::GameObject& row = poiRows->CreateChild("POI Description");
        poiDescriptions.push_back(&row.AddComponent<PoiDescriptionHover>());
    }
    // This has to follow the creation of the children: SetAlpha fades just the renderers collected
    // here, so a widget added after this point would not fade with the panel.
    self.GetComponentsInChildren(ownRenderers, true);
    // Starting at zero alpha and inactive gives the first Show something to fade in from.
    SetAlpha(0.0f);
    self.SetActive(false);
}

// Without a system or a model the content stays as it was, although the current system has already
// been replaced. Otherwise the panel is filled, activated and placed, but not animated; that is
// left to Show.
void NavigationSystemHoverController::RefreshSystemData(NavigationSystemViz* _system) {
    Build();
    currentSystem = _system;
    NavigationSystem* system = _system != nullptr ? _system->SystemModel() : nullptr;
    if (system == nullptr) return;
    systemName->SetText(i18n::t("velx.navigation.systemHover.title", {"NAME", system->VisibleName()}));
    const NavigationSystem* player = NavigationContext::Get().CurrentSystem();
    const bool here = system == player;
    const auto& connected = system->ConnectedSystems();
    // The player's system is looked up among the connections of the system shown. When there is no
    // current system, both tests fail and the line reads as too far.
    const bool neighbour =
        player != nullptr && std::find(connected.begin(), connected.end(), player) != connected.end();
    distance = here ? Distance::YoureHere : neighbour ? Distance::NeonCost : Distance::TooFar;
    distanceText->SetText(i18n::t(here        ? "velx.navigation.systemHover.youreHere"
                                  : neighbour ? "velx.navigation.systemHover.navigationCost.label"
                                              : "velx.navigation.systemHover.tooFar"));
    const std::optional<std::string> quest = system->QuestId();
    // The row is switched off for systems without a quest, since the panel may still hold the
    // previous system's quest text.
    SetActive(questInfo, quest.has_value());
    if (quest)
        questInfoText->SetText(i18n::t("velx.navigation.quest") + " " +
                               i18n::t("velx.event.quest." + *quest));
    SetActive(zavozadInfo, system->HasVisibleZavozadEvent());
    SetActive(phalanxInfo, system->IsPhalanxSystem());
    specials->UpdateAnomalyCounter(system->ThreatCount());
    specials->UpdateGroundSignal(system->HasExpedition());
    specials->UpdateTrader(system->HasShop());
    specials->UpdateForge(system->HasVisibleForge());
    const auto& points = system->PointsOfInterest();
    for (int i = 0; i < POI_ROWS; ++i) {
        // Rows need a matching point, and the system must be neither hidden nor hostile. With 2
        // points, rows 0 and 1 show and 2 to 5 are switched off; with 8 points, only the first 6
        // appear.
        const bool shown = i < static_cast<int>(points.size()) &&
                           system->Visibility() != SystemVisibilityType::Hidden &&
                           system->AlertLevel() != NavigationAlertLevel::Hostile;
        PoiDescriptionHover* row = poiDescriptions[static_cast<std::size_t>(i)];
        if (shown) {
            SetActive(&row->gameObject(), true);
            row->UpdatePoiData(*points[static_cast<std::size_t>(i)]);
        } else {
            SetActive(&row->gameObject(), false);
        }
    }
    SetActive(&gameObject(), true);
    // A hostile system hides the specials further down, so they are switched back on first;
    // otherwise they would stay hidden for the next system.
    SetActive(&specials->gameObject(), true);
    const NavigationAlertLevel level = system->AlertLevel();
    if (level == NavigationAlertLevel::Neutral) {
        SetActive(alertLevelHolder, false);
        windowColor = Palette::WithAlpha(Palette::Colors().NeutralAlert(), 0.5f);
    } else {
        SetActive(alertLevelHolder, true);
        // A fifth of the alert colour's brightness at full opacity, so the text stands out against
        // the half-transparent band of the same hue.
        const Engine::Color dark =
            Palette::WithAlpha(StarMapStyle::Scaled(StarMapStyle::AlertColor(level), 0.2f), 1.0f);
        alertLevelText->EditSettings().color = dark;
        alertLevelDescriptionText->EditSettings().color = dark;
        alertLevelText->SetText(i18n::t("velx.navigation.alert." + LowerName(level)));
        alertLevelDescriptionText->SetText(
            i18n::t("velx.system.threatLevel." + LowerName(level) + ".description"));
        if (Engine::VectorShape* shape = alertLevelBackground->ShapeAt(0)) {
            shape->style.fillColor = Palette::WithAlpha(StarMapStyle::AlertColor(level), 0.5f);
        }
        if (level == NavigationAlertLevel::Suspicious) {
            windowColor = Palette::WithAlpha(Palette::Colors().SuspiciousAlert(), 0.5f);
        } else {
            // Reached for each level that is neither neutral nor suspicious. The specials are
            // hidden here as the point rows were above.
            windowColor = Palette::WithAlpha(Palette::Colors().HostileAlert(), 0.5f);
            SetActive(&specials->gameObject(), false);
        }
    }
    if (Engine::VectorShape* shape = windowBackground->ShapeAt(0)) {
        // The panel keeps its dark fill; the alert colour tints its border.
        shape->style.strokeColor = Palette::WithAlpha(windowColor, 1.0f);
    }
    SetActive(alertLevelWarning, system->AlertWillChange());
    // Layout skips inactive rows, so it comes after the last activity change; the placement below
    // then uses the fresh bodyHeight.
    Layout();
    ReplaceInfoPanel(_system->transform().Position());
}

// Works in two passes: rows are stacked downwards from y = 0, then shifted up by half the total
// height. Row positions are set absolutely in the first pass, so the shift does not build up over
// repeated calls.
void NavigationSystemHoverController::Layout() {
    // Centre of the first row: -0.14 - 0.13 = -0.27.
    float y = -PADDING - LINE / 2.0f;
    // Puts an active object at the cursor, keeping its x and z, and moves the cursor down.
    // Inactive objects use no height, so hidden rows leave no gap.
    auto place = [&y](Engine::GameObject* _object, float _height) {
        if (_object == nullptr || !_object->ActiveSelf()) return;
        Engine::Vector3 at = _object->transform().LocalPosition();
        _object->transform().SetLocalPosition({at.x, y, at.z});
        y -= _height;
    };
    place(&systemName->gameObject(), LINE + 0.04f);
    place(&distanceText->gameObject(), LINE);
    place(alertLevelHolder, LINE * 2.1f);
    place(alertLevelWarning, LINE);
    place(questInfo, LINE);
    place(zavozadInfo, LINE);
    place(phalanxInfo, LINE);
    if (specials->gameObject().ActiveSelf()) {
        specials->transform().SetLocalPosition({-BODY_WIDTH / 2.0f + PADDING, y, 0.0f});
        y -= LINE;
    }
    for (PoiDescriptionHover* row : poiDescriptions) {
        if (!row->gameObject().ActiveSelf()) continue;
        row->transform().SetLocalPosition({0.0f, y, 0.0f});
        y -= LINE;
    }
    // The rows were placed in this holder's space, and the holder itself is moved by the shift
    // below. Without the reset, each further Layout would push the rows higher.
    poiRows->transform().SetLocalPosition(Engine::Vector3::Zero());
    // The cursor stands half a line below the last row's lower edge, hence the correction. A
    // neutral system with only title, distance and specials ends at y = -0.27 - 0.30 - 0.26 - 0.26
    // = -1.09, giving a height of 1.09 - 0.13 + 0.14 = 1.10.
    bodyHeight = -y - LINE / 2.0f + PADDING;
    // The content was laid out from the top; the body is centred on the panel.
    const float top = bodyHeight / 2.0f;
    for (std::size_t i = 0; i < systemDataHolder->ChildCount(); ++i) {
        Engine::GameObject* child = systemDataHolder->GetChild(i);
        // The background is already centred on the holder, so it only gets the new height. In the
        // example above the title moves from -0.27 to 0.28.
        if (child == &windowBackground->gameObject() || !child->ActiveSelf()) continue;
        Engine::Vector3 at = child->transform().LocalPosition();
        child->transform().SetLocalPosition({at.x, at.y + top, at.z});
    }
    if (Engine::VectorShape* shape = windowBackground->ShapeAt(0)) shape->height = bodyHeight;
}

// Moves the panel's root to the system and only the body sideways, so x stays the system's own
// while y may be adjusted to fit. It relies on bodyHeight from the latest Layout.
void NavigationSystemHoverController::ReplaceInfoPanel(Engine::Vector3 _worldPosition) {
    Build();
    // Systems on the right half get the body on their left, and the other way round.
    bodyOnRight = !(_worldPosition.x > 0.0f);
    systemDataHolder->transform().SetLocalPosition(
        {(bodyOnRight ? 1.0f : -1.0f) * (BODY_GAP + BODY_WIDTH / 2.0f), 0.0f, 0.0f});
    float x = _worldPosition.x;
    float y = _worldPosition.y;
    const float h = bodyHeight;
    // Free space left at each edge, negative when the body sticks out. With the default margins, h
    // = 2 and y = 4.5, top is 4.9 - 5.5 = -0.6, so y drops to 3.9 and the upper edge lands on 4.9.
    const float top = halfHeight - topMargin - (h / 2.0f + y);
    const float bottom = halfHeight - bottomMargin - std::fabs(y - h / 2.0f);
    // A body too tall for the map sticks out at both ends, for instance h = 10 at y = 0 with -0.1
    // on each side, and is centred instead.
    if (top < 0.0f && bottom < 0.0f) {
        y = 0.0f;
    } else if (top < 0.0f) {
        y += top;
    } else if (bottom < 0.0f) {
        y -= bottom;
    }
    Engine::Transform* parent = transform().Parent();
    const Engine::Vector3 world{x, y, _worldPosition.z};
    transform().SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(world) : world);
}

Engine::Vector3 NavigationSystemHoverController::PanelPosition() const {
    return transform().Position();
}

void NavigationSystemHoverController::Show() {
    Build();
    // The running animation ends first, so a second show slides in from outside as well.
    CleanHoverSequence(true);
    Layout();
    if (NavigationSystemViz* system = CurrentSystem()) ReplaceInfoPanel(system->transform().Position());
    // Taken after the placement above, so the slide ends at the computed spot and not at a
    // position left over from an earlier animation.
    const Engine::Vector3 rest = transform().LocalPosition();
    // The panel starts 0.2 further from the system, on the side where its body stands, and slides
    // towards it.
    const float outwards = bodyOnRight ? 0.2f : -0.2f;
    transform().SetLocalPosition({rest.x + outwards, rest.y, rest.z});
    Engine::Transform* self = &transform();
    Engine::GameObject* object = &gameObject();
    hoverSequence = Engine::Tweens::Sequence();
    hoverSequence.InsertCallback(0.0f, [object] { SetActive(object, true); })
        .Insert(0.0f,
                Engine::Tweens::To([this] { return alpha; }, [this](float _a) { SetAlpha(_a); }, 1.0f, 0.25f))
        .Insert(0.0f,
                Engine::Tweens::To([self] { return self->LocalPosition(); },
                                   [self](Engine::Vector3 _p) { self->SetLocalPosition(_p); }, rest, 0.25f));
    // Activates the panel at once, so IsOpen() is true when Show returns, without waiting for the
    // sequence to reach its first callback.
    SetActive(object, true);
}

void NavigationSystemHoverController::Hide() {
    currentSystem = nullptr;
    CleanHoverSequence(true);
    Engine::GameObject* object = &gameObject();
    hoverSequence = Engine::Tweens::Sequence();
    hoverSequence
        .Insert(0.0f,
                Engine::Tweens::To([this] { return alpha; }, [this](float _a) { SetAlpha(_a); }, 0.0f, 0.25f))
        .OnComplete([object] { SetActive(object, false); });
}

void NavigationSystemHoverController::CleanHoverSequence(bool _complete) {
    if (hoverSequence.IsActive()) hoverSequence.Kill(_complete);
    // Dropping the handle keeps later calls from acting on a sequence that has already ended.
    hoverSequence = {};
}

void NavigationSystemHoverController::NavigateToSystemClickedCb() {
    // Listeners receive null when no system is set, as after Hide, and have to allow for that.
    NavigateToSystemClicked.Raise(CurrentSystem());
}

// Stores the value as well, because the fade tweens read it as their starting point. The same
// alpha is written to all collected renderers, replacing whatever each had of its own.
void NavigationSystemHoverController::SetAlpha(float _alpha) {
    alpha = _alpha;
    for (Engine::Renderer* renderer : ownRenderers) renderer->color.a = _alpha;
}

bool NavigationSystemHoverController::IsOpen() const {
    return gameObject().ActiveSelf();
}

// Like the other queries on widgets below, this reads a pointer that Build sets, so the panel must
// have been built.
const std::string& NavigationSystemHoverController::Title() const {
    return systemName->Text();
}

bool NavigationSystemHoverController::AlertBlockShown() const {
    return alertLevelHolder->ActiveSelf();
}

bool NavigationSystemHoverController::AlertWarningShown() const {
    return alertLevelWarning->ActiveSelf();
}

bool NavigationSystemHoverController::QuestShown() const {
    return questInfo->ActiveSelf();
}

bool NavigationSystemHoverController::ZavozadShown() const {
    return zavozadInfo->ActiveSelf();
}

bool NavigationSystemHoverController::PhalanxShown() const {
    return phalanxInfo->ActiveSelf();
}

bool NavigationSystemHoverController::SpecialsShown() const {
    return specials->gameObject().ActiveSelf();
}

const std::string& NavigationSystemHoverController::AlertText() const {
    return alertLevelText->Text();
}

int NavigationSystemHoverController::ShownPoiRows() const {
    int shown = 0;
    for (const PoiDescriptionHover* row : poiDescriptions) shown += row->gameObject().ActiveSelf() ? 1 : 0;
    return shown;
}

// Out-of-range indexes give null. A valid index gives the pooled row even when it is currently
// hidden.
PoiDescriptionHover* NavigationSystemHoverController::PoiRow(int _index) const {
    return _index >= 0 && _index < static_cast<int>(poiDescriptions.size())
               ? poiDescriptions[static_cast<std::size_t>(_index)]
               : nullptr;
}

void NavigationSystemHoverController::OnDestroy() {
    // The tweens capture this panel, so they are stopped before it goes; false ends them without
    // asking for completion.
    CleanHoverSequence(false);
}

NavigationSystemViz* NavigationSystemHoverController::CurrentSystem() const {
    return currentSystem.Get();
}

// Changes only the handle, which Show uses for placement. The texts keep showing the earlier
// system until RefreshSystemData runs.
void NavigationSystemHoverController::SetCurrentSystem(NavigationSystemViz* _system) {
    currentSystem = _system;
}

}  // namespace Velmora::Navigation
