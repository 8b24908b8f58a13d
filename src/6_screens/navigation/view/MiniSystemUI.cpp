/*
 * Draws one system of the map as a card: a name, a badge, a row of indicators and hold hints.
 * Build creates the parts once; InitSystem links a system, paints the card and subscribes to the
 * system's changes, each of which runs RefreshVisuals to repaint from the current state. Within a
 * refresh the order counts: the name is set before the badge is placed and the hint reset, and the
 * indicators are set before LayoutRow measures them. The system is held weakly, and a refresh does
 * nothing once it is gone.
 */
#include "6_screens/navigation/view/MiniSystemUI.h"

#include "6_screens/navigation/view/StarMapStyle.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Renderer.h"
#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/VectorShape.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "5_kit/widgets/Palette.h"

#include <array>
#include <string>

namespace Velmora::Navigation {

using Widgets::Palette;

namespace {

constexpr float NAME_Y = 0.0f;
// The indicators' row, a few pixels clear of the name above it.
constexpr float ROW_Y = -0.30f;
// The space between two indicators of the row.
constexpr float ROW_GAP = 0.08f;
// The card's alpha below which its texts hide (a card set back, not one merely dimmed).
constexpr float TEXT_DIMMING_FLOOR = 0.5f;

// The glyph each indicator shows beside its number (if any).
constexpr std::array<const char*, static_cast<int>(MiniSystemUI::Indicator::Count)> INDICATOR_GLYPHS = {
    "\u25C7", "!", "\u25B3", "$", "\u2692", "\u25B2", "Q", "Z", "P", "\u25A3"};

// Draws a closed outline as the child's single shape, either filled or stroked. SetShapeColor and
// ShapeColor count on that one shape.
Engine::VectorShapeRenderer& Badge(Engine::GameObject& _parent, const char* _name,
                                   std::vector<Engine::Vector3> _outline, bool _filled) {
    Engine::GameObject& object = _parent.CreateChild(_name);
    auto& renderer = object.AddComponent<Engine::VectorShapeRenderer>();
    Engine::VectorShapeStyle style;
    style.filled = _filled;
    style.stroked = !_filled;
    style.strokeWidth = 0.012f;
    renderer.Add(Engine::VectorShape::Polyline(std::move(_outline), true, style));
    renderer.sortingOrder = 21;
    return renderer;
}

// Writes both colours, so it works whichever way the badge is drawn. It touches the shape's style;
// the card's fading goes through the renderer's own colour, so neither undoes the other.
void SetShapeColor(Engine::VectorShapeRenderer& _renderer, Engine::Color _color) {
    if (Engine::VectorShape* shape = _renderer.ShapeAt(0)) {
        shape->style.fillColor = _color;
        shape->style.strokeColor = _color;
    }
}

Engine::Color ShapeColor(const Engine::VectorShapeRenderer& _renderer) {
    const auto shapes = _renderer.Shapes();
    if (shapes.empty()) return Palette::WHITE;
    return shapes.front().style.filled ? shapes.front().style.fillColor : shapes.front().style.strokeColor;
}

void SetActive(Engine::GameObject* _object, bool _active) {
    if (_object != nullptr && _object->ActiveSelf() != _active) _object->SetActive(_active);
}

}  // namespace

// The copy takes over neither parts nor listeners nor link: Build makes parts of its own, and
// InitSystem must be called to link it to a system.
MiniSystemUI::MiniSystemUI(const MiniSystemUI& _other) : ComponentOf(_other) {}

void MiniSystemUI::Awake() {
    Build();
}

void MiniSystemUI::Build() {
    if (systemName != nullptr) return;
    Engine::GameObject& self = gameObject();
    systemName = &StarMapStyle::Text(self, "SystemName", {0.0f, NAME_Y, 0.0f}, 18.0f, Palette::TEXT);
    debugText = &StarMapStyle::Text(self, "Debug", {0.0f, -0.54f, 0.0f}, 14.0f, Palette::SECONDARY);
    debugText->gameObject().SetActive(false);
    // One text per indicator, stored at the indicator's number. All start hidden in the same
    // place; LayoutRow spreads out those that are shown.
    for (int i = 0; i < static_cast<int>(Indicator::Count); ++i) {
        indicators[i] =
            &StarMapStyle::Text(self, "Indicator", {0.0f, ROW_Y, 0.0f}, 15.0f, Palette::SECONDARY);
        indicators[i]->gameObject().SetActive(false);
    }
    // The threat's count in the enemy's red, a shade lighter than the hostile ring's, to read on
    // the map's glow.
    indicators[static_cast<int>(Indicator::Threat)]->EditSettings().color = Palette::ENEMY;
    indicators[static_cast<int>(Indicator::AlertWarning)]->EditSettings().color =
        StarMapStyle::AlertColor(NavigationAlertLevel::Suspicious);
    // Main badges, drawn left of the name: the way in, the way out, and a diamond for the rest.
    const float s = 0.1f;
    // The outlines are drawn around this point, half a unit left of the child's origin;
    // RefreshVisuals adds 0.5 back when it moves the badges.
    const Engine::Vector3 at{-0.5f, NAME_Y, 0.0f};
    images[static_cast<int>(MainImage::Entry)] = &Badge(
        self, "EntryImage",
        {at + Engine::Vector3{-s, s, 0}, at + Engine::Vector3{s, 0, 0}, at + Engine::Vector3{-s, -s, 0}},
        true);
    images[static_cast<int>(MainImage::Exit)] =
        &Badge(self, "ExitImage",
               {at + Engine::Vector3{-s, -s, 0}, at + Engine::Vector3{s, -s, 0},
                at + Engine::Vector3{s, s, 0}, at + Engine::Vector3{-s, s, 0}},
               true);
    const std::vector<Engine::Vector3> diamond = {
        at + Engine::Vector3{0, s, 0}, at + Engine::Vector3{s, 0, 0}, at + Engine::Vector3{0, -s, 0},
        at + Engine::Vector3{-s, 0, 0}};
    images[static_cast<int>(MainImage::Known)] = &Badge(self, "KnownImage", diamond, true);
    images[static_cast<int>(MainImage::Distant)] = &Badge(self, "DistantImage", diamond, false);
    images[static_cast<int>(MainImage::Unknown)] = &Badge(self, "UnknownImage", diamond, false);
    // The mark is a child of the distant badge, so it appears, hides and moves with it.
    distantIndicator = &StarMapStyle::Text(images[static_cast<int>(MainImage::Distant)]->gameObject(),
                                           "DistantIndicator", at, 14.0f, Palette::TEXT);
    distantIndicator->SetText("?");
    for (Engine::VectorShapeRenderer* image : images) image->gameObject().SetActive(false);
    topHoldHint =
        &StarMapStyle::Text(self, "TopHoldHint", {0.0f, 0.55f, 0.0f}, 13.0f, Palette::ACCENT).gameObject();
    bottomHoldHint = &StarMapStyle::Text(self, "BottomHoldHint", {0.0f, -0.48f, 0.0f}, 13.0f, Palette::ACCENT)
                          .gameObject();
    topHoldHint->GetComponent<Engine::TextRenderer>()->SetText("\u25B2 HOLD");
    bottomHoldHint->GetComponent<Engine::TextRenderer>()->SetText("\u25BC HOLD");
    topHoldHint->SetActive(false);
    bottomHoldHint->SetActive(false);
    // Taken last, when every part exists: ApplyAlpha works through this list, and a renderer
    // created later would not fade with the card.
    gameObject().GetComponentsInChildren(ownRenderers, true);
}

void MiniSystemUI::InitSystem(NavigationSystem* _system) {
    // The old system's callbacks go first, so that none can repaint the card or change the link
    // halfway. A null system leaves the card unlinked, with its last look, since RefreshVisuals
    // returns at once.
    DisconnectListeners();
    linkedSystem = _system != nullptr ? _system->weak_from_this() : std::weak_ptr<NavigationSystem>();
    Build();
    RefreshVisuals();
    ConnectListeners();
}

void MiniSystemUI::ConnectListeners() {
    NavigationSystem* system = LinkedSystem();
    if (system == nullptr) return;
    // The system that comes with the event becomes the linked one before the repaint; with null
    // the link stays.
    auto refresh = [this](NavigationSystem* _changed) {
        if (_changed != nullptr) linkedSystem = _changed->weak_from_this();
        RefreshVisuals();
    };
    listeners.push_back(system->OnThreatCountChanged.Subscribe(refresh));
    listeners.push_back(system->OnHasExpeditionChanged.Subscribe(refresh));
    listeners.push_back(system->OnStateChanged().Subscribe(
        [this](Core::ModelState<NavigationAlertLevel>&, NavigationAlertLevel, NavigationAlertLevel) {
            RefreshVisuals();
        }));
    listeners.push_back(system->OnVisibilityChanged.Subscribe(refresh));
    listeners.push_back(system->OnTurnChanged.Subscribe([this](NavigationSystem*) { RefreshVisuals(); }));
    listeners.push_back(system->OnDistFromPlayerChanged.Subscribe(refresh));
}

void MiniSystemUI::DisconnectListeners() {
    listeners.clear();
}

void MiniSystemUI::RefreshVisuals() {
    NavigationSystem* system = LinkedSystem();
    if (system == nullptr) return;
    Build();
    // A distant system's card has no name and is slightly dimmed, but the exit is named whatever
    // its visibility.
    if (system->Visibility() != SystemVisibilityType::Distant || system->Type() == SystemType::Exit) {
        plainAlpha = 1.0f;
        systemName->SetText(system->VisibleName());
    } else {
        plainAlpha = Tools::PlatformOverride::IsConsole() ? 0.9f : 0.8f;
        systemName->SetText("");
    }
    SetAlpha(plainAlpha);
    // The badge stands just left of the name, or in its place when the name is hidden.
    const float nameWidth =
        systemName->Text().empty() ? 0.0f : systemName->Measure().x / systemName->pixelsPerUnit;
    // A name 1 unit wide gives -(0.5 + 0.12) = -0.62. The child moves to -0.12, and the outline's
    // own -0.5 brings the badge's centre to -0.62.
    const float badgeX = systemName->Text().empty() ? 0.0f : -(nameWidth / 2.0f + 0.12f);
    for (Engine::VectorShapeRenderer* image : images)
        image->transform().SetLocalPosition({badgeX + 0.5f, 0.0f, 0.0f});
    const Configuration* configuration = GameConfig::Configuration();
    // Grid coordinates appear in development builds alone, unless RecordMode is on; a missing
    // configuration counts as off.
    const bool showDebug =
        Engine::Device::IsDevelopmentBuild() && (configuration == nullptr || !configuration->RecordMode());
    if (showDebug)
        debugText->SetText(std::to_string(system->MapGridX()) + "-" + std::to_string(system->MapGridY()));
    SetActive(&debugText->gameObject(), showDebug);
    RefreshMainImage();
    const int threats = system->VisibleThreatCount();
    SetIndicator(Indicator::Threat, threats >= 1, std::to_string(system->ThreatCount()));
    SetIndicator(Indicator::PoiCount, system->HasVisiblePOICount(), std::to_string(system->POICount()));
    SetIndicator(Indicator::Expedition, system->HasVisibleExpedition());
    SetIndicator(Indicator::Shop, system->HasVisibleShop());
    SetIndicator(Indicator::OmniForge, system->HasVisibleForge());
    SetIndicator(Indicator::AlertWarning, system->AlertWillChange());
    SetIndicator(Indicator::Quest, system->HasVisibleQuest());
    SetIndicator(Indicator::Zavozad, system->HasVisibleZavozadEvent());
    SetIndicator(Indicator::Phalanx, system->IsPhalanxSystem());
    SetIndicator(Indicator::Occupied, system->IsPhalanxSystem());
    // Comes after the SetIndicator calls, since the row is measured from the texts then shown.
    LayoutRow();
    // Each refresh also takes away a hold hint that was showing; it has to be asked for again.
    ShowHoldHint(MiniSystemHoldHint::None);
}

void MiniSystemUI::RefreshMainImage() {
    // Uses the link without a null test and relies on RefreshVisuals having made it.
    NavigationSystem* system = LinkedSystem();
    const Engine::Color alert = StarMapStyle::AlertColor(system->AlertLevel());
    auto show = [this](MainImage _image, bool _shown) {
        SetActive(&images[static_cast<int>(_image)]->gameObject(), _shown);
    };
    // Type outranks visibility: the way in and the way out keep their own badge even when hidden
    // or distant. Each branch also switches the other four off, because the card may have shown
    // another badge before.
    switch (system->Type()) {
        case SystemType::Enter:
            show(MainImage::Entry, true);
            SetShapeColor(*images[static_cast<int>(MainImage::Entry)], alert);
            show(MainImage::Exit, false);
            show(MainImage::Known, false);
            show(MainImage::Distant, false);
            show(MainImage::Unknown, false);
            return;
        // The exit badge is not tinted with the alert and keeps the colour it was drawn with.
        case SystemType::Exit:
            show(MainImage::Entry, false);
            show(MainImage::Exit, true);
            show(MainImage::Known, false);
            show(MainImage::Distant, false);
            show(MainImage::Unknown, false);
            return;
        case SystemType::Normal:
            break;
    }
    const SystemVisibilityType visibility = system->Visibility();
    show(MainImage::Entry, false);
    show(MainImage::Exit, false);
    show(MainImage::Unknown, visibility == SystemVisibilityType::Hidden);
    show(MainImage::Distant, visibility == SystemVisibilityType::Distant);
    show(MainImage::Known, visibility == SystemVisibilityType::Known);
    SetShapeColor(*images[static_cast<int>(MainImage::Known)], alert);
    SetShapeColor(*images[static_cast<int>(MainImage::Distant)], alert);
    SetShapeColor(*images[static_cast<int>(MainImage::Unknown)], alert);
    // The distant badge's mark, in the alert colour inside the badge's outline (the badge has no
    // underlay to carry a dark mark).
    distantIndicator->EditSettings().color = alert;
}

void MiniSystemUI::SetIndicator(Indicator _indicator, bool _shown, const std::string& _text) {
    Engine::TextRenderer* text = indicators[static_cast<int>(_indicator)];
    SetActive(&text->gameObject(), _shown);
    if (!_shown) return;
    // Glyphs are looked up by the enum's number, so INDICATOR_GLYPHS must follow the enum's order
    // and gain an entry with each new indicator: a slot left out would hold a null pointer, which
    // std::string cannot be built from. A count of 3 gives the glyph followed by 3, an empty text
    // the glyph alone.
    const std::string glyph = INDICATOR_GLYPHS[static_cast<std::size_t>(_indicator)];
    const std::string wanted = _text.empty() ? glyph : glyph + _text;
    if (text->Text() != wanted) text->SetText(wanted);
}

void MiniSystemUI::LayoutRow() {
    // The shown indicators side by side, each as wide as its text, the row centred.
    auto width = [](const Engine::TextRenderer* _text) { return _text->Measure().x / _text->pixelsPerUnit; };
    float total = 0.0f;
    int shown = 0;
    for (Engine::TextRenderer* text : indicators) {
        if (!text->gameObject().ActiveSelf()) continue;
        total += width(text);
        ++shown;
    }
    // Without this return an empty row would count -1 gaps.
    if (shown == 0) return;
    // Gaps lie between neighbours, one fewer than the texts. Widths 0.2 and 0.4 give 0.6 + 0.08 =
    // 0.68, so the row starts at -0.34, the centres fall at -0.24 and 0.14, and it ends at 0.34.
    total += ROW_GAP * static_cast<float>(shown - 1);
    float x = -total * 0.5f;
    for (Engine::TextRenderer* text : indicators) {
        if (!text->gameObject().ActiveSelf()) continue;
        const float w = width(text);
        text->transform().SetLocalPosition({x + w * 0.5f, ROW_Y, 0.0f});
        x += w + ROW_GAP;
    }
}

void MiniSystemUI::ShowHoldHint(MiniSystemHoldHint _hint) {
    holdHint = _hint;
    SetActive(topHoldHint, _hint == MiniSystemHoldHint::Top);
    SetActive(bottomHoldHint, _hint == MiniSystemHoldHint::Bottom);
    if (_hint == MiniSystemHoldHint::Bottom) {
        // Without a name the hint moves up into the name's place.
        bottomHintAnchorY = systemName->Text().empty() ? 0.5f : 0.0f;
        // An anchor of 0.5 puts the hint at height 0, the name's line; an anchor of 0 puts it at
        // -0.42, below the indicator row at -0.30. This replaces the height given in Build.
        bottomHoldHint->transform().SetLocalPosition(
            {0.0f, bottomHintAnchorY > 0.0f ? NAME_Y : -0.42f, 0.0f});
    }
}

bool MiniSystemUI::IsIndicatorShown(Indicator _indicator) const {
    const Engine::TextRenderer* text = indicators[static_cast<int>(_indicator)];
    return text != nullptr && text->gameObject().ActiveSelf();
}

bool MiniSystemUI::IsMainImageShown(MainImage _image) const {
    const Engine::VectorShapeRenderer* image = images[static_cast<int>(_image)];
    return image != nullptr && image->gameObject().ActiveSelf();
}

Engine::Color MiniSystemUI::MainImageColor(MainImage _image) const {
    const Engine::VectorShapeRenderer* image = images[static_cast<int>(_image)];
    return image != nullptr ? ShapeColor(*image) : Palette::WHITE;
}

// The result is a reference, so a card not yet built needs a string that outlives the call; the
// static one serves.
const std::string& MiniSystemUI::NameText() const {
    static const std::string empty;
    return systemName != nullptr ? systemName->Text() : empty;
}

const std::string& MiniSystemUI::IndicatorText(Indicator _indicator) const {
    static const std::string empty;
    const Engine::TextRenderer* text = indicators[static_cast<int>(_indicator)];
    return text != nullptr ? text->Text() : empty;
}

void MiniSystemUI::SetAlpha(float _alpha) {
    alpha = _alpha;
    ApplyAlpha();
}

void MiniSystemUI::ApplyAlpha() {
    // A distant or plain card dims its shapes; its texts stay whole so they keep their contrast.
    // A card set back while another system is looked at hides its texts: faded, they would be
    // seen but not read.
    const float textAlpha = alpha >= TEXT_DIMMING_FLOOR ? 1.0f : 0.0f;
    // With the floor at 0.5, an alpha of 0.8 leaves texts at 1 and shapes at 0.8, while 0.3 hides
    // the texts and draws shapes at 0.3. Only the alpha is written, so each renderer keeps its
    // hue.
    for (Engine::Renderer* renderer : ownRenderers)
        renderer->color.a = dynamic_cast<Engine::TextRenderer*>(renderer) != nullptr ? textAlpha : alpha;
}

void MiniSystemUI::OnDestroy() {
    // The callbacks capture this and must not outlast the card.
    DisconnectListeners();
}

}  // namespace Velmora::Navigation
