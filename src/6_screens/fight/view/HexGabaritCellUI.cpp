/*
 * Draws one cell of an area template from vector shapes and text. ChangeState is the centre: it
 * builds the parts if needed, fetches the cell's label text, and returns early when state, cell,
 * text, label visibility and forced icon all match the previous call. Otherwise it picks a
 * background through UseBackground and a logo through SetLogo, decides whether logo and label
 * show, then stores its inputs for the next comparison. The legend is separate: SetLabel sets it,
 * and ChangeState does not touch it.
 */
#include "6_screens/fight/view/HexGabaritCellUI.h"

#include "6_screens/fight/view/FightShapes.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "1_foundation/ui/ColorPalette.h"

#include <vector>

namespace Velmora::Fight {

namespace {

// Half the width of a logo: strokes run from -0.13 to 0.13 around the centre, so even a square's
// corners, about 0.18 out, stay inside the small hexagon of radius 0.3.
constexpr float LOGO_SIZE = 0.13f;

// Null while no configuration is available, so each background function below carries its own
// fallback. It is looked up again on each call, so a configuration that arrives later is used by
// the next look applied.
const Velmora::ColorsConfiguration* Colors() {
    const Velmora::Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? &configuration->ColorsConfiguration() : nullptr;
}

Engine::Color NoEffectBackground() {
    const auto* colors = Colors();
    return colors != nullptr ? colors->NoEffectRangeBackground() : Engine::Color{0.4f, 0.4f, 0.4f, 0.3f};
}
Engine::Color AllyRangeBackground() {
    const auto* colors = Colors();
    return colors != nullptr ? colors->AllyCruiserRangeBackground()
                             : FightShapes::Palette(UI::ColorPalette::PLAYER_DEFAULT);
}
Engine::Color EnemyRangeBackground() {
    const auto* colors = Colors();
    return colors != nullptr ? colors->EnemyCruiserRangeBackground()
                             : FightShapes::Palette(UI::ColorPalette::ENEMY_DEFAULT);
}
// Shared by the standard and the lasting weapon; only their logos tell them apart.
Engine::Color WeaponRangeBackground() {
    const auto* colors = Colors();
    return colors != nullptr ? colors->StandardBSWeaponRangeBackground()
                             : FightShapes::Palette(UI::ColorPalette::DEFAULT_DANGER);
}
Engine::Color DeployBackground() {
    const auto* colors = Colors();
    return colors != nullptr ? colors->DeployRangeBackground()
                             : FightShapes::Palette(UI::ColorPalette::DEFAULT_POSITIVE);
}

using Shape = Engine::VectorShape;

// The logo's strokes, drawn white around the widget's centre.
void DrawLogo(Engine::VectorShapeRenderer& _renderer, std::string_view _logo) {
    // Add appends to the renderer's shapes, so without this the previous logo would stay visible
    // under the new one.
    _renderer.ClearShapes();
    const float s = LOGO_SIZE;
    const Engine::VectorShapeStyle stroke = FightShapes::Stroke(0.025f);
    const Engine::VectorShapeStyle fill = FightShapes::Fill();
    const auto line = [&](Engine::Vector3 _a, Engine::Vector3 _b) {
        _renderer.Add(Shape::Polyline({_a, _b}, false, stroke));
    };
    if (_logo == HexGabaritCellUI::NO_ACTION_POSSIBLE_LOGO) {
        line({-s, -s, 0}, {s, s, 0});
        line({-s, s, 0}, {s, -s, 0});
    } else if (_logo == HexGabaritCellUI::STANDARD_BS_WEAPON_LOGO) {
        // The ring has radius 0.104 and the cross arms reach 0.13, so they stick out 0.026 beyond
        // it.
        _renderer.Add(Shape::Disc({}, s * 0.8f, stroke));
        line({-s, 0, 0}, {s, 0, 0});
        line({0, -s, 0}, {0, s, 0});
    } else if (_logo == HexGabaritCellUI::PERSISTANT_BS_WEAPON_LOGO) {
        // A ring of radius 0.117 around a filled dot of radius 0.0455.
        _renderer.Add(Shape::Disc({}, s * 0.9f, stroke));
        _renderer.Add(Shape::Disc({}, s * 0.35f, fill));
    } else if (_logo == HexGabaritCellUI::HEAL_LOGO) {
        // The same cross as the standard weapon's, but without the ring.
        line({-s, 0, 0}, {s, 0, 0});
        line({0, -s, 0}, {0, s, 0});
    } else if (_logo == HexGabaritCellUI::DAMAGES_PER_SECONDE_LOGO) {
        _renderer.Add(Shape::Polyline({{0, s, 0}, {s, -s * 0.7f, 0}, {-s, -s * 0.7f, 0}}, true, fill));
    } else if (_logo == HexGabaritCellUI::DEPLOY_LOGO) {
        // An open chevron pointing down: (-0.13, 0.065) to (0, -0.065) to (0.13, 0.065).
        _renderer.Add(
            Shape::Polyline({{-s, s * 0.5f, 0}, {0, -s * 0.5f, 0}, {s, s * 0.5f, 0}}, false, stroke));
    } else if (_logo == HexGabaritCellUI::TELEPORT_LOGO) {
        _renderer.Add(Shape::Polyline({{0, s, 0}, {s, 0, 0}, {0, -s, 0}, {-s, 0, 0}}, true, stroke));
    } else {
        _renderer.Add(Shape::Polyline({{-s, -s, 0}, {s, -s, 0}, {s, s, 0}, {-s, s, 0}}, true, stroke));
    }
}

// The states in which a template cell may show its label. ChangeState uses this test both to
// predict the label and to set it; if the two uses differed, the early return would compare
// against the wrong visibility.
bool IsRangeOrWeapon(HexGabaritCellState _state) {
    return _state == HexGabaritCellState::AllyCruiserRange ||
           _state == HexGabaritCellState::EnemyCruiserRange ||
           _state == HexGabaritCellState::StandardBSWeapon ||
           _state == HexGabaritCellState::PersistantBSWeapon;
}

}  // namespace

// Builds at once, so the caller gets a complete widget whether or not Awake has run; the guard in
// Build makes the second call harmless.
HexGabaritCellUI& HexGabaritCellUI::Create(Engine::GameObject& _parent) {
    Engine::GameObject& object = _parent.CreateChild("HexGabaritCellUI");
    auto& widget = object.AddComponent<HexGabaritCellUI>();
    widget.Build();
    return widget;
}

// Creates the child objects once. Create, Awake and ChangeState all call it, and a set logoSlot
// marks the work as done. It leaves the big background active and everything else inactive.
void HexGabaritCellUI::Build() {
    if (logoSlot != nullptr) return;
    Engine::GameObject& root = gameObject();
    bigBackgroundImage =
        &FightShapes::Outline(root, "BigBackground", FightShapes::Hexagon(BIG_BACKGROUND_RADIUS),
                              FightShapes::Fill(), FightShapes::ORDER_PATH);
    smallBackgroundImage =
        &FightShapes::Outline(root, "SmallBackground", FightShapes::Hexagon(SMALL_BACKGROUND_RADIUS),
                              FightShapes::Fill(), FightShapes::ORDER_PATH);
    // Exactly one of the two backgrounds is active at a time, and IsBigBackground relies on that
    // to tell which one is in use.
    smallBackgroundImage->gameObject().SetActive(false);
    Engine::GameObject& logoObject = root.CreateChild("Logo");
    logoSlot = &logoObject.AddComponent<Engine::VectorShapeRenderer>();
    // One step above the backgrounds, which would otherwise compete with the logo for the same
    // order.
    logoSlot->sortingOrder = FightShapes::ORDER_PATH + 1;
    logoObject.SetActive(false);
    dpsText = &FightShapes::Label(root, "Dps", 0.3f, FightShapes::ORDER_LABEL);
    dpsText->transform().SetLocalPosition({0.0f, -0.2f, 0.0f});
    dpsText->gameObject().SetActive(false);
    legendText = &FightShapes::Label(root, "Legend", 0.3f, FightShapes::ORDER_LABEL);
    legendText->transform().SetLocalPosition({0.0f, 0.22f, 0.0f});
    legendText->gameObject().SetActive(false);
}

// Also reached from OnDisable with an empty text, possibly before Build, hence the null test. An
// empty legend hides the text object instead of showing a blank one.
void HexGabaritCellUI::SetLabel(std::string_view _text) {
    if (legend != _text) legend.assign(_text);
    if (legendText == nullptr) return;
    legendText->SetText(legend);
    legendText->gameObject().SetActive(!legend.empty());
}

bool HexGabaritCellUI::IsBigBackground() const {
    return bigBackgroundImage != nullptr && bigBackgroundImage->gameObject().ActiveSelf();
}

Engine::Color HexGabaritCellUI::BackgroundColor() const {
    const Engine::VectorShapeRenderer* active = IsBigBackground() ? bigBackgroundImage : smallBackgroundImage;
    return active != nullptr ? active->color : Engine::Color{};
}

// The view points into the widget's own string, so it holds only until the next SetLogo with
// another name.
std::string_view HexGabaritCellUI::Logo() const {
    return logoSlot != nullptr && logoSlot->gameObject().ActiveSelf() ? std::string_view(logo)
                                                                      : std::string_view();
}

bool HexGabaritCellUI::IsDpsLabelShown() const {
    return dpsText != nullptr && dpsText->gameObject().ActiveSelf();
}

bool HexGabaritCellUI::IsLegendShown() const {
    return legendText != nullptr && legendText->gameObject().ActiveSelf();
}

// Rebuilds the strokes only when the name changes; a logo that was merely hidden comes back
// without redrawing. Build must have run, since logoSlot is used unchecked.
void HexGabaritCellUI::SetLogo(std::string_view _logo, bool _active) {
    if (logo != _logo) {
        logo.assign(_logo);
        DrawLogo(*logoSlot, logo);
    }
    logoSlot->gameObject().SetActive(_active);
}

// Colours and shows one hexagon and hides the other, which keeps the colour it last had.
void HexGabaritCellUI::UseBackground(bool _big, Engine::Color _color) {
    Engine::VectorShapeRenderer& active = _big ? *bigBackgroundImage : *smallBackgroundImage;
    Engine::VectorShapeRenderer& other = _big ? *smallBackgroundImage : *bigBackgroundImage;
    active.color = _color;
    active.gameObject().SetActive(true);
    other.gameObject().SetActive(false);
}

void HexGabaritCellUI::ChangeState(HexGabaritCellState _newState, const HexGabaritItem* _hgi,
                                   const TextGetter& _getCellTextFn, std::string_view _forcedIcon) {
    Build();
    scratchText.clear();
    // The text is fetched before the comparison because it can change while state and cell stay
    // the same. Without a template cell the getter is not called and the text stays empty.
    if (_hgi != nullptr && _getCellTextFn) scratchText = _getCellTextFn(*_hgi);
    const bool hasText = !scratchText.empty();

    // Equal when both calls had no cell, or both had one and the items match. previousHgi is
    // compared only if hadPreviousHgi is true, as it may otherwise be stale.
    const bool sameHgi =
        (_hgi != nullptr) == hadPreviousHgi && (_hgi == nullptr || _hgi->IsEqual(previousHgi));
    // The label shows only in the range and weapon states of a template cell.
    const bool labelExpected = hasText && _hgi != nullptr && IsRangeOrWeapon(_newState);
    if (hasPreviousState && previousState == _newState && sameHgi && scratchText == previousText &&
        IsDpsLabelShown() == labelExpected && previousforcedIcon == _forcedIcon) {
        return;
    }
    ++lookChanges;

    // A forced icon replaces the state's own logo, but does not make a logo appear in a state that
    // hides it.
    const auto logoOf = [&](std::string_view _own) { return _forcedIcon.empty() ? _own : _forcedIcon; };
    const auto withAlpha = FightShapes::WithAlpha;
    bool logoActive = true;
    bool labelActive = false;
    switch (_newState) {
        case HexGabaritCellState::NoEffect:
            UseBackground(true, NoEffectBackground());
            SetLogo(logoOf(NO_ACTION_POSSIBLE_LOGO), true);
            break;
        case HexGabaritCellState::AllyCruiserRange:
        case HexGabaritCellState::EnemyCruiserRange: {
            Engine::Color color = _newState == HexGabaritCellState::AllyCruiserRange ? AllyRangeBackground()
                                                                                     : EnemyRangeBackground();
            // A template cell with text is drawn at 0.5 and one without at 0.25; with no template
            // cell the colour keeps its own alpha.
            if (_hgi != nullptr) color = withAlpha(color, hasText ? 0.5f : 0.25f);
            UseBackground(true, color);
            SetLogo(logoOf(DAMAGES_PER_SECONDE_LOGO), true);
            break;
        }
        case HexGabaritCellState::StandardBSWeapon:
        case HexGabaritCellState::PersistantBSWeapon: {
            Engine::Color color = WeaponRangeBackground();
            // Here the distance decides: the centre cell, at range 0, gets 0.5 and the cells
            // around it 0.25.
            if (_hgi != nullptr) color = withAlpha(color, _hgi->Range() == 0 ? 0.5f : 0.25f);
            UseBackground(false, color);
            SetLogo(logoOf(_newState == HexGabaritCellState::StandardBSWeapon ? STANDARD_BS_WEAPON_LOGO
                                                                              : PERSISTANT_BS_WEAPON_LOGO),
                    true);
            break;
        }
        case HexGabaritCellState::Deploy:
            UseBackground(false, DeployBackground());
            SetLogo(logoOf(DEPLOY_LOGO), true);
            break;
        case HexGabaritCellState::Teleport:
            UseBackground(true, withAlpha(FightShapes::Palette(UI::ColorPalette::DEFAULT_NEUTRAL), 0.15f));
            SetLogo(logoOf(TELEPORT_LOGO), true);
            break;
        case HexGabaritCellState::Heal:
            UseBackground(false, withAlpha(FightShapes::Palette(UI::ColorPalette::DEFAULT_POSITIVE), 0.3f));
            SetLogo(logoOf(HEAL_LOGO), true);
            break;
        case HexGabaritCellState::None:
            // Same background as NoEffect, but with no logo, even when an icon is forced.
            UseBackground(true, NoEffectBackground());
            logoActive = false;
            break;
        default:
            // Reached by a number outside the enum, which the cast in HexGabaritUI::Init could let
            // through. The big hexagon is shown in its last colour and a warning is logged.
            UseBackground(true, bigBackgroundImage->color);
            logoActive = false;
            Engine::PlatformLog::Write(
                Engine::LogType::Warning,
                "Unkown Gabarit Cell State: " + std::to_string(static_cast<int>(_newState)));
            break;
    }
    if (!logoActive) logoSlot->gameObject().SetActive(false);
    // Overrides the logo switched on above: for a template cell, logo and label appear together or
    // not at all. A weapon cell at range 1 with text "120" shows both at alpha 0.25; with empty
    // text it shows only the background. Without a template cell the logo stays and no label
    // shows.
    if (IsRangeOrWeapon(_newState) && _hgi != nullptr) {
        if (hasText) dpsText->SetText(scratchText);
        labelActive = hasText;
        logoSlot->gameObject().SetActive(hasText);
    }
    // Runs for each applied look, so a label left by a range or weapon state disappears when the
    // next state has none.
    dpsText->gameObject().SetActive(labelActive);

    hasPreviousState = true;
    previousState = _newState;
    hadPreviousHgi = _hgi != nullptr;
    // Copied, because the caller's item may not outlive this call. With no item the old copy stays
    // and hadPreviousHgi marks it as unused.
    if (_hgi != nullptr) previousHgi = *_hgi;
    previousText = scratchText;
    if (previousforcedIcon != _forcedIcon) previousforcedIcon.assign(_forcedIcon);
}

}  // namespace Velmora::Fight
