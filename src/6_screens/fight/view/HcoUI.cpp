/*
 * Draws the display that follows one unit on the hex battlefield: life bar, icons, timers, attack
 * arrow and range overlay. Build creates the widgets asked for in Parts and leaves the pointers of
 * the others null, which later methods test. Init then binds a unit, subscribes to its events and
 * lays the widgets out around the life bar. Events refresh life, shield, colours and range, while
 * Update polls what has no event. The unit is held weakly, so methods lock it anew and cope with
 * its absence.
 */
#include "6_screens/fight/view/HcoUI.h"

#include "6_screens/fight/view/AbilityViz.h"
#include "6_screens/fight/view/BattlefieldUI.h"
#include "6_screens/fight/view/FightShapes.h"
#include "6_screens/fight/view/FightViewStyle.h"
#include "6_screens/fight/view/HcoUIBattlegroundCapturableTimer.h"
#include "6_screens/fight/view/HexGabaritUI.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/HcoDefinition.h"
#include "1_foundation/definitions/IconPaths.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/MaterialPropertySet.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Renderer.h"
#include "1_foundation/engine/SpriteRenderer.h"
#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/VectorIcon.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "1_foundation/tools/FloatExtensions.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/ui/ColorPalette.h"
#include "2_rules/fight/model/FightTuning.h"
#include "2_rules/fight/model/HcoAbility.h"
#include "2_rules/fight/model/HcoAbilityList.h"
#include "2_rules/fight/model/HcoAbstractBattlefieldCapturable.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/Weapon.h"
#include "2_rules/playerstatus/TeamExtensions.h"
#include "4_game/fight/flow/Battlefield.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velmora::Fight {

using PlayerStatus::Team;
using PlayerStatus::TeamExtensions;

namespace {

// The pips are built once in this number and then shown or hidden through their colours, so a
// larger shield is drawn as ten full pips.
constexpr int MAX_SHIELD_PIPS = 10;

const FightConfiguration* FightSettings() {
    return &FightTuning::Fight();
}

// The colour darkened by `_amount` (red, green and blue times 1 - amount) with that alpha.
Engine::Color Dark(Engine::Color _color, float _amount, float _alpha) {
    return FightShapes::WithAlpha(FightShapes::Darken(_color, _amount), _alpha);
}

// The rectangle is the renderer's shape 0. SetBar and the layout code resize it later through
// ShapeAt(0), so no other shape may be added ahead of it.
Engine::VectorShapeRenderer& Rectangle(Engine::GameObject& _parent, const char* _name, float _width,
                                       float _height, Engine::VectorShapeStyle _style, int _order) {
    Engine::GameObject& object = _parent.CreateChild(_name);
    auto& renderer = object.AddComponent<Engine::VectorShapeRenderer>();
    renderer.Add(Engine::VectorShape::Rectangle({}, _width, _height, _style));
    renderer.sortingOrder = _order;
    return renderer;
}

// The pixels the kind's icon is drawn at: sharp at the largest zoom of the fight's camera.
constexpr int ICON_PIXELS = 48;

}  // namespace

HcoUI::~HcoUI() = default;

int HcoUI::MaxBarSize() {
    return Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole() ? MAX_BAR_SIZE_MOBILE
                                                                                       : MAX_BAR_SIZE;
}

int HcoUI::LifeBarWidth(float _lifeMax) {
    // A unit with MIN_SQUADRON_HEALTH gets MIN_BAR_SIZE, and the width grows in a straight line
    // with the life above that. Nothing is clamped here: less life than the minimum gives a
    // narrower bar.
    const float width = static_cast<float>(MaxBarSize()) *
                            (_lifeMax - static_cast<float>(MIN_SQUADRON_HEALTH)) /
                            static_cast<float>(MAX_SQUADRON_HEALTH) +
                        static_cast<float>(MIN_BAR_SIZE);
    return static_cast<int>(Tools::FloatExtensions::ERound(width, 0));
}

HcoUI::Parts HcoUI::PartsFor(const Fight::HexCellObject& _hco) {
    // The other fields keep the defaults of Parts. The capture widgets depend on the unit's
    // dynamic type, not on its kind or definition.
    Parts result;
    result.battlegroundFlag = dynamic_cast<const HcoAbstractBattlefieldCapturable*>(&_hco) != nullptr;
    return result;
}

// Building and binding are separate steps: the HUD returned here has its widgets but no unit, and
// its Update does nothing until Init has run.
HcoUI& HcoUI::Create(Engine::GameObject& _parent, const Parts& _parts) {
    Engine::GameObject& object = _parent.CreateChild("HcoUI");
    HcoUI& hud = object.AddComponent<HcoUI>();
    hud.Build(_parts);
    return hud;
}

void HcoUI::Build(const Parts& _parts) {
    parts = _parts;
    const FightViewStyle::HcoUIShape& shape = FightViewStyle::Get().hcoUI;
    const float s = shape.canvasScale;
    const float h = shape.barHeight;
    // Sorting orders count up from this base: backgrounds at top, plate and bar back at top + 1,
    // fills and icons at top + 2, the bar's border at top + 3 and the health ticks above it at top
    // + 4.
    const int top = FightShapes::ORDER_LABEL + 2;
    canvas = &gameObject().CreateChild("Canvas");
    // Sizes below the canvas are in canvas units, and its scale turns them into fight units. With
    // a scale of 0.5, an offsetY of 40 lifts the canvas by 20.
    canvas->transform().SetLocalPosition({0.0f, shape.offsetY * s, 0.0f});
    canvas->transform().SetLocalScale({s, s, 1.0f});
    // The width of 1 is a placeholder, as it is for the bars below. The real widths depend on the
    // unit's maximum life and are set from Init.
    if (_parts.background) {
        background = &Rectangle(*canvas, "Background", 1.0f, h + 5.0f, FightShapes::Fill(), top);
    }
    if (_parts.unitType) {
        unitType = &canvas->CreateChild("UnitType");
        unitTypePlate = &FightShapes::Disc(*unitType, "Plate", shape.iconSize * 0.5f,
                                           FightShapes::FillAndStroke(0.35f, 0.8f), top + 1);
        Engine::GameObject& icon = unitType->CreateChild("Icon");
        unitTypeIcon = &icon.AddComponent<Engine::SpriteRenderer>();
        unitTypeIcon->size = {shape.iconSize * 0.72f, shape.iconSize * 0.72f};
        unitTypeIcon->sortingOrder = top + 2;
    }
    // The ring is a child of the unit type's object, so it moves and hides with it and cannot be
    // built without it. Both angles start at 90, which is an empty arc; UpdateAbilities moves the
    // end.
    if (_parts.abilityTimer && unitType != nullptr) {
        Engine::GameObject& ring = unitType->CreateChild("AbilityTimer");
        abilityTimerImage = &ring.AddComponent<Engine::VectorShapeRenderer>();
        abilityTimerImage->Add(Engine::VectorShape::Arc({}, shape.iconSize * 0.5f + 1.2f, 90.0f, 90.0f,
                                                        FightShapes::Stroke(1.1f)));
        abilityTimerImage->sortingOrder = top + 2;
    }
    if (_parts.lifeBar) {
        lifeBarContainer = &canvas->CreateChild("LifeBar");
        lifeBarBack = &Rectangle(*lifeBarContainer, "Back", 1.0f, h, FightShapes::Fill(), top + 1);
        lifeBarImage = &Rectangle(*lifeBarContainer, "Fill", 1.0f, h, FightShapes::Fill(), top + 2);
        lifeBarBorderImage =
            &Rectangle(*lifeBarContainer, "Border", 1.0f, h, FightShapes::Stroke(0.8f), top + 3);
    }
    if (_parts.healthTicks) {
        healthTickHolder = &canvas->CreateChild("HealthTicks");
        // The ticks are a fixed pool. InitHealthTicks switches on as many as the unit needs and
        // reports a pool that is too small. A negative count in the style builds none.
        for (int i = 0; i < std::max(0, shape.tickCount); ++i) {
            Rectangle(*healthTickHolder, "Tick", 1.0f, h, FightShapes::Stroke(0.45f), top + 4).color = {
                0.0f, 0.0f, 0.0f, 0.55f};
        }
    }
    if (_parts.shield) {
        shieldUI = &canvas->CreateChild("ShieldPips");
        shieldPipsRenderer = &shieldUI->AddComponent<Engine::VectorShapeRenderer>();
        // The pips share one renderer, and a pip's place in this loop is the shape index
        // UpdateShieldPips uses to reach it.
        for (int i = 0; i < MAX_SHIELD_PIPS; ++i) {
            shieldPipsRenderer->Add(
                Engine::VectorShape::Disc({shape.pipSize * 2.6f * static_cast<float>(i), 0.0f, 0.0f},
                                          shape.pipSize, FightShapes::FillAndStroke(1.0f, 0.5f)));
        }
        shieldPipsRenderer->sortingOrder = top + 2;
        shieldPipsRenderer->color = FightShapes::Palette(UI::ColorPalette::PRIMARY);
    }
    if (_parts.cooldownBars) {
        // The two bars are created together, so code that has found coolDownBar may use aimingBar
        // without testing it.
        coolDownBar =
            &Rectangle(*canvas, "CoolDown", 1.0f, shape.cooldownHeight, FightShapes::Fill(), top + 2);
        coolDownBar->color = {1.0f, 1.0f, 1.0f, 0.8f};
        aimingBar = &Rectangle(*canvas, "Aiming", 1.0f, shape.cooldownHeight, FightShapes::Fill(), top + 2);
        aimingBar->color = {1.0f, 0.78f, 0.3f, 0.9f};
    }
    if (_parts.abilitiesHolder) {
        abilitiesHolder =
            &Rectangle(*canvas, "AbilitiesHolder", 1.0f, shape.abilitySize + 3.0f, FightShapes::Fill(), top);
    }
    if (_parts.timedAbility) {
        // The widget gets a container of its own. It is this container that InitAbilities shows or
        // hides and InitLifeBarWidth moves, so the widget must stay its direct child.
        Engine::GameObject& container = canvas->CreateChild("TimedAbility");
        timedAbilityViz = &AbilityViz::Create(container, shape.abilitySize, false, false);
    }
    if (_parts.passiveAbilities > 0) {
        Engine::GameObject& row = canvas->CreateChild("PassiveAbilities");
        for (int i = 0; i < _parts.passiveAbilities; ++i) {
            AbilityViz& viz = AbilityViz::Create(row, shape.abilitySize, false, false);
            // Widgets stand 1.15 sizes apart: with an abilitySize of 10 they sit at 0, 11.5 and 23
            // within the row, and the row as a whole is placed later.
            viz.transform().SetLocalPosition({shape.abilitySize * 1.15f * static_cast<float>(i), 0.0f, 0.0f});
            passiveAbilityVizList.push_back(&viz);
        }
    }
    if (_parts.statusIcons) {
        const float size = shape.iconSize * 0.35f;
        // Two corners at the top and one at the bottom make a triangle that points down; isUpIcon
        // uses the same proportions turned over.
        isDownIcon = &FightShapes::Outline(
                          *canvas, "IsDown",
                          {{-size, size * 0.6f, 0.0f}, {size, size * 0.6f, 0.0f}, {0.0f, -size, 0.0f}},
                          FightShapes::Fill(), top + 2)
                          .gameObject();
        isDownIcon->GetComponent<Engine::VectorShapeRenderer>()->color =
            FightShapes::Palette(UI::ColorPalette::DEFAULT_DANGER);
        isUpIcon = &FightShapes::Outline(
                        *canvas, "IsUp",
                        {{-size, -size * 0.6f, 0.0f}, {0.0f, size, 0.0f}, {size, -size * 0.6f, 0.0f}},
                        FightShapes::Fill(), top + 2)
                        .gameObject();
        isUpIcon->GetComponent<Engine::VectorShapeRenderer>()->color =
            FightShapes::Palette(UI::ColorPalette::DEFAULT_POSITIVE);
        isStunnedIcon =
            &FightShapes::Disc(*canvas, "IsStunned", size, FightShapes::Stroke(0.8f), top + 2).gameObject();
        isStunnedIcon->GetComponent<Engine::VectorShapeRenderer>()->color = {1.0f, 0.9f, 0.35f, 1.0f};
    }
    if (_parts.attackIndicator) {
        attackIndicator = &canvas->CreateChild("AttackIndicator");
        // Cancels the canvas's own offset, so the holder's origin lies on the HUD's origin and
        // turning the holder swings the arrow around that point rather than around the life bar.
        attackIndicator->transform().SetLocalPosition({0.0f, -shape.offsetY, 0.0f});
        // The arrow is built pointing up at this distance from the pivot. With an offsetY of 40, r
        // is 38, the tip lies at 41 and the base at 35.5. RefreshIndicatorTarget counts its angles
        // from this upward pose.
        const float r = shape.offsetY * 0.95f;
        attackIndicatorArrow =
            &FightShapes::Outline(*attackIndicator, "Arrow",
                                  {{-3.0f, r - 2.5f, 0.0f}, {0.0f, r + 3.0f, 0.0f}, {3.0f, r - 2.5f, 0.0f}},
                                  FightShapes::Fill(), top);
    }
    if (_parts.battlegroundFlag) {
        capturablePower = &FightShapes::Disc(*canvas, "CapturablePower", shape.iconSize * 0.35f,
                                             FightShapes::Fill(), top + 2);
        // This holder hangs on the HUD's object and not on the scaled canvas, which is why
        // InitBattlefieldFlag hands canvasScale to the timers it creates.
        battlegroundFlagTimerHolder = &gameObject().CreateChild("BattlegroundFlagTimers");
    }
    // Collected last, so that the widgets built above are in the list. SetAlpha walks it to fade
    // the HUD; a renderer added after this point is not reached.
    renderers.clear();
    gameObject().GetComponentsInChildren(renderers, true);
}

// --- Binding

void HcoUI::Init(const std::shared_ptr<Fight::HexCellObject>& _hco) {
    if (_hco == nullptr) {
        Engine::PlatformLog::Assert("Should never happen: hexcellobject should not be null");
        return;
    }
    // The handlers of an earlier unit go first, or that unit would keep refreshing a HUD that now
    // shows another.
    subscriptions.clear();
    hco = _hco;
    bound = true;
    isUIVisible = true;
    gameObject().SetName(gameObject().Name() + " for " + _hco->ToString());
    Subscribe(*_hco);
    // Colour comes before life: UpdateLifeFilling may paint the bar in the danger colour, and
    // UpdateBarColor would put the team's colour back over it.
    UpdateBarColor();
    UpdateShieldPips();
    RefreshAttackIndicatorAlpha();
    RefreshIndicatorTarget();
    UpdateLifeFilling();
    InitAbilities(*_hco);
    InitUnitType(*_hco);
    UpdateUIPosition();
    // Uses the fill found by UpdateLifeFilling, and must run before InitHealthTicks and
    // RefreshCooldownBars, since both read the lifeBarWidth set here.
    InitLifeBarWidth(*_hco);
    InitHealthTicks(*_hco);
    RefreshVisibility();
    UpdateAbilities();
    // Repeated because UpdateUIPosition has moved the HUD since the first call, and the arrow's
    // direction is measured from the HUD's own position.
    RefreshIndicatorTarget();
    RefreshCooldownBars();
    UpdateUIPosition();
    RefreshAttackIndicatorAlpha();
    UpdateUpAndDownState();
    InitBattlefieldFlag();
}

// The handlers capture this, so they must not outlive the HUD. Their subscriptions are kept in one
// list, which OnDestroy clears.
void HcoUI::Subscribe(Fight::HexCellObject& _hco) {
    if (auto* flag = dynamic_cast<HcoAbstractBattlefieldCapturable*>(&_hco)) {
        subscriptions.push_back(flag->OnCaptured.Subscribe(
            [this](HcoAbstractBattlefieldCapturable&) { OnCapturableCapturedCb(); }));
    }
    subscriptions.push_back(_hco.OnMoved.Subscribe([this](Fight::HexCellObject&) { UpdateUIPosition(); }));
    subscriptions.push_back(
        _hco.OnLifeChanged.Subscribe([this](Fight::HexCellObject&, float) { UpdateLifeFilling(); }));
    subscriptions.push_back(_hco.OnRemove().Subscribe([this](IRemovableUpdatable&) { RemoveSelf(); }));
    subscriptions.push_back(_hco.OnParasiteChanged.Subscribe([this](Fight::HexCellObject& _unit) {
        // A unit that took another over has left its cell: its HUD goes.
        if (_unit.ParasitedHco() != nullptr) RemoveSelf();
    }));
    // Entering beingRemoved is passed over: the removal handler above hides the range itself
    // through RemoveSelf.
    subscriptions.push_back(
        _hco.OnStateChanged().Subscribe([this](Core::ModelState<HcoState>&, HcoState, HcoState _new) {
            if (_new != HcoState::beingRemoved) RefreshRangeIndicatorVisibility(false);
        }));
    subscriptions.push_back(_hco.OnSelectionChanged().Subscribe([this](ISelectable&) {
        RefreshRangeIndicatorVisibility(false);
        RefreshAttackIndicatorAlpha();
    }));
    subscriptions.push_back(_hco.OnTargetChanged.Subscribe(
        [this](Fight::HexCellObject&, Fight::HexCellObject*) { RefreshIndicatorTarget(); }));
    // The overlay is rebuilt as well as the colours, because its cell state and its filter both
    // depend on the unit's team.
    subscriptions.push_back(_hco.OnTeamChanged().Subscribe([this](IHexCellObject&, Team) {
        UpdateBarColor();
        CreateGabarit();
    }));
    // The capture timers stand on the cells around the main cell, so a new main cell needs a new
    // set; the range is centred on that cell too.
    subscriptions.push_back(_hco.OnMainCellChanged.Subscribe([this](Fight::HexCellObject&, HexCell*) {
        InitBattlefieldFlag();
        RefreshRangeIndicatorVisibility(false);
    }));
    subscriptions.push_back(_hco.OnHoveredChanged.Subscribe([this](IHexCellObject&) {
        const std::shared_ptr<Fight::HexCellObject> unit = hco.lock();
        // A selected unit already shows its range at full strength, so hovering it changes nothing
        // there. The arrow's alpha is refreshed in either case.
        if (unit != nullptr && !unit->Selected()) RefreshRangeIndicatorVisibility(false);
        RefreshAttackIndicatorAlpha();
    }));
    if (shieldUI != nullptr) {
        subscriptions.push_back(
            _hco.OnShieldChanged.Subscribe([this](Fight::HexCellObject&) { UpdateShieldPips(); }));
    }
}

void HcoUI::InitAbilities(Fight::HexCellObject& _hco) {
    if (timedAbilityViz != nullptr) {
        timedAbilityViz->Reset();
        // Hidden until the loop below finds a timed ability, so a unit without one shows no empty
        // widget.
        SetActive(timedAbilityViz->gameObject().Parent(), false);
    }
    for (AbilityViz* viz : passiveAbilityVizList) viz->Reset();
    const auto* squadron = dynamic_cast<const HcoSquadron*>(&_hco);
    // Null for a unit that is not a squadron; the ability widgets are then initialised without a
    // definition.
    const SquadronDefinition* definition = squadron != nullptr ? squadron->SquadronDef() : nullptr;
    std::size_t passives = 0;
    for (const auto& ability : _hco.Abilities().Abilities()) {
        if (ability->Kind() == HcoAbilityKind::Passive) {
            // Passive abilities fill the widgets in list order, and those beyond the number built
            // are dropped: with two widgets, a third passive ability is not shown.
            if (passives < passiveAbilityVizList.size())
                passiveAbilityVizList[passives++]->Init(ability->AbilityName(), _hco.Team(), definition);
            continue;
        }
        // Every later timed ability takes the same widget: the last one shows.
        if (timedAbilityViz != nullptr) {
            SetActive(timedAbilityViz->gameObject().Parent(), true);
            timedAbilityViz->Init(ability->AbilityName(), _hco.Team(), definition);
        }
    }
    // The passive widgets share one row object, so hiding the parent of the first hides them all.
    if (passives == 0 && !passiveAbilityVizList.empty())
        SetActive(passiveAbilityVizList.front()->gameObject().Parent(), false);
}

void HcoUI::InitUnitType(const Fight::HexCellObject& _hco) {
    if (unitType == nullptr) {
        // The background is laid out to take in the unit's icon, so a HUD built without the icon
        // goes without the background too.
        if (background != nullptr) background->gameObject().SetActive(false);
        return;
    }
    std::string_view path;
    // A squadron's picture follows from its type. Other units use their definition's icon, and
    // just when that text is an icon path; otherwise the path stays empty and no sprite is loaded.
    if (const auto* squadron = dynamic_cast<const HcoSquadron*>(&_hco)) {
        path = IconPaths::Squadron(squadron->GetSquadronType());
    } else if (_hco.Definition() != nullptr && Engine::VectorIcon::IsIconPath(_hco.Definition()->Icon())) {
        path = _hco.Definition()->Icon();
    }
    // A unit without a picture of its kind shows no plate: never a letter in its place.
    std::shared_ptr<const Engine::Sprite> sprite =
        path.empty() ? nullptr : Engine::VectorIcon::Load(path, ICON_PIXELS);
    unitType->SetActive(sprite != nullptr);
    unitTypeIcon->SetSprite(std::move(sprite));
}

void HcoUI::InitLifeBarWidth(const Fight::HexCellObject& _hco) {
    // The layout below is measured from the life bar, so without one the widgets stay where Build
    // put them.
    if (lifeBarContainer == nullptr) return;
    const FightViewStyle::HcoUIShape& shape = FightViewStyle::Get().hcoUI;
    lifeBarWidth = static_cast<float>(LifeBarWidth(_hco.LifeMax()));
    const float w = lifeBarWidth;
    const float h = shape.barHeight;
    for (Engine::VectorShapeRenderer* part : {lifeBarBack, lifeBarBorderImage}) {
        // The back and the border span the whole width whatever the life is; the fill is sized
        // separately by SetBar, with the ratio already known.
        if (Engine::VectorShape* rect = part->ShapeAt(0)) rect->width = w;
    }
    SetBar(lifeBarImage, w, lifeFill);
    // The rest of the HUD is laid out around the bar.
    const float iconX = -w * 0.5f - shape.iconSize * 0.5f - 2.0f;
    // The icon ends 2 units left of the bar. For a bar of 40 and an icon of 12, iconX is -20 - 6 -
    // 2 = -28, so the icon spans -34 to -22.
    if (unitType != nullptr) unitType->transform().SetLocalPosition({iconX, 0.0f, 0.0f});
    if (capturablePower != nullptr)
        capturablePower->transform().SetLocalPosition({iconX - shape.iconSize, 0.0f, 0.0f});
    if (background != nullptr) {
        if (Engine::VectorShape* rect = background->ShapeAt(0)) {
            // Covers icon and bar with a margin of 2.5 at both ends. For a bar of 40 and an icon
            // of 12 the width is 59 and the centre -7, so it spans -36.5 to 22.5 around contents
            // from -34 to 20.
            rect->width = w + shape.iconSize + 7.0f;
            rect->center = {-(shape.iconSize + 2.0f) * 0.5f, 0.0f, 0.0f};
        }
    }
    if (shieldUI != nullptr)
        shieldUI->transform().SetLocalPosition(
            {-w * 0.5f + shape.pipSize, h * 0.5f + shape.pipSize + 2.0f, 0.0f});
    if (coolDownBar != nullptr) {
        // The two bars are stacked under the life bar with a gap of 0.6 between them. With a
        // barHeight of 4 and a cooldownHeight of 2, the cooldown spans -3 to -5 and the aiming bar
        // -5.6 to -7.6.
        coolDownBar->transform().SetLocalPosition(
            {0.0f, -h * 0.5f - 1.0f - shape.cooldownHeight * 0.5f, 0.0f});
        aimingBar->transform().SetLocalPosition({0.0f, -h * 0.5f - 1.6f - shape.cooldownHeight * 1.5f, 0.0f});
    }
    const float abilitiesX = w * 0.5f + 2.5f + shape.abilitySize * 0.5f;
    if (timedAbilityViz != nullptr)
        timedAbilityViz->gameObject().Parent()->transform().SetLocalPosition({abilitiesX, 0.0f, 0.0f});
    // The passive row moves one slot to the right when there is a timed widget. The slot is kept
    // even while that widget is hidden, as this tests what was built and not what is shown.
    const float passivesX = abilitiesX + (timedAbilityViz != nullptr ? shape.abilitySize * 1.15f : 0.0f);
    if (!passiveAbilityVizList.empty())
        passiveAbilityVizList.front()->gameObject().Parent()->transform().SetLocalPosition(
            {passivesX, 0.0f, 0.0f});
    if (abilitiesHolder != nullptr) {
        const int slots =
            (timedAbilityViz != nullptr ? 1 : 0) + static_cast<int>(passiveAbilityVizList.size());
        // The holder starts 1.3 left of the first widget. With a bar of 40, an abilitySize of 10,
        // one timed and two passive widgets, the width is 36, the first widget begins at 22.5 and
        // the holder at 21.2. At least one slot is assumed, so the width does not collapse.
        const float width = shape.abilitySize * 1.15f * static_cast<float>(std::max(1, slots)) + 1.5f;
        if (Engine::VectorShape* rect = abilitiesHolder->ShapeAt(0)) rect->width = width;
        abilitiesHolder->transform().SetLocalPosition(
            {abilitiesX - shape.abilitySize * 0.5f - 1.3f + width * 0.5f, 0.0f, 0.0f});
    }
    const float statusY = h * 0.5f + shape.iconSize * 0.35f + 2.0f;
    // Status icons are placed from the bar's right end leftwards. Those that were not built take
    // no room, while a hidden one keeps its place, so icons do not jump when a status comes or
    // goes. With a bar of 40 and an iconSize of 10 they stand at 16.5, 7.5 and -1.5.
    float statusX = w * 0.5f - shape.iconSize * 0.35f;
    for (Engine::GameObject* icon : {isStunnedIcon, isUpIcon, isDownIcon}) {
        if (icon == nullptr) continue;
        icon->transform().SetLocalPosition({statusX, statusY, 0.0f});
        statusX -= shape.iconSize * 0.9f;
    }
}

void HcoUI::InitHealthTicks(const Fight::HexCellObject& _hco) {
    if (healthTickHolder == nullptr) return;
    const FightConfiguration* settings = FightSettings();
    const float lifePerTick = settings != nullptr ? settings->LifePerTick() : 0.0f;
    const float lifeMax = _hco.LifeMax();
    const int children = static_cast<int>(healthTickHolder->ChildCount());
    int count = 0;
    tickWidth = 0.0f;
    // Written as a negated comparison so that NaN is caught here along with zero and negative
    // values, before it reaches the division below.
    if (!(lifePerTick > 0.0f)) {
        // Ticks of no life would be infinitely many: the bar is drawn without them.
        Engine::PlatformLog::Assert(
            "LifePerTick of the fight configuration must be above 0 to draw the health ticks of \"" +
            gameObject().Name() + "\"");
    } else if (lifeMax > 0.0f) {
        // Rounded up so that a last, partial share of life still gets a tick: 210 life at 50 per
        // tick needs 5.
        const int needed = static_cast<int>(std::ceil(lifeMax / lifePerTick));
        if (children < needed) {
            Engine::PlatformLog::Assert("Not enough tick found for \"" + gameObject().Name() +
                                        "\", need at least " + std::to_string(needed) + " but only " +
                                        std::to_string(children) + " available");
        }
        // A pool that is too small has been reported above; the ticks there are get used, and the
        // right end of the bar stays without marks.
        count = std::min(needed, children);
        // One tick covers its share of the bar. With 200 life, 50 per tick and a bar of 40, the
        // width is 10 and the four ticks are centred at -15, -5, 5 and 15.
        tickWidth = lifePerTick / lifeMax * lifeBarWidth;
    }
    for (int i = 0; i < children; ++i) {
        Engine::GameObject* tick = healthTickHolder->GetChild(static_cast<std::size_t>(i));
        // The whole pool is visited, so ticks left on by an earlier unit with more life are
        // switched off, and a unit without maximum life shows none.
        tick->SetActive(i < count);
        if (i >= count) continue;
        tick->transform().SetLocalPosition(
            {-lifeBarWidth * 0.5f + tickWidth * (static_cast<float>(i) + 0.5f), 0.0f, 0.0f});
        if (Engine::VectorShape* rect = tick->GetComponent<Engine::VectorShapeRenderer>()->ShapeAt(0))
            rect->width = tickWidth;
    }
}

void HcoUI::InitBattlefieldFlag() {
    const std::shared_ptr<Fight::HexCellObject> unit = hco.lock();
    const auto flag = std::dynamic_pointer_cast<HcoAbstractBattlefieldCapturable>(unit);
    if (flag == nullptr || capturablePower == nullptr || battlegroundFlagTimerHolder == nullptr ||
        flag->MainCell() == nullptr)
        return;
    // Counting up by index relies on Destroy leaving the child in the holder for now;
    // CaptureTimers skips such children.
    for (std::size_t i = 0; i < battlegroundFlagTimerHolder->ChildCount(); ++i)
        Destroy(*battlegroundFlagTimerHolder->GetChild(i));
    // The marker goes back to a darkened neutral colour whenever the timers are rebuilt, and
    // OnCapturableCapturedCb gives it the team's colour.
    capturablePower->color = Dark(FightShapes::Palette(UI::ColorPalette::DEFAULT_NEUTRAL), 0.5f,
                                  FightShapes::Palette(UI::ColorPalette::DEFAULT_NEUTRAL).a);
    HexGrid* grid = flag->Grid();
    if (grid == nullptr) return;
    std::vector<HexCell*> around;
    grid->FillWithNeighbors(flag->MainCell(), around, 1, 1);
    const FightViewStyle::HcoUIShape& shape = FightViewStyle::Get().hcoUI;
    const Engine::Transform* space =
        gameObject().Parent() != nullptr ? &gameObject().Parent()->transform() : nullptr;
    for (HexCell* cell : around) {
        // Keeps just the direct neighbours, so the main cell gets no timer even if the grid lists
        // it.
        if (cell == nullptr || HexGrid::Distance(cell, flag->MainCell()) != 1) continue;
        HcoUIBattlegroundCapturableTimer::Create(*battlegroundFlagTimerHolder, shape.captureSize,
                                                 shape.canvasScale)
            .Init(flag, *cell, space);
    }
}

void HcoUI::OnCapturableCapturedCb() {
    const std::shared_ptr<Fight::HexCellObject> unit = hco.lock();
    if (capturablePower != nullptr && unit != nullptr)
        capturablePower->color = TeamExtensions::GetTeamColor(unit->Team());
}

// Several paths lead here: removal, a takeover and an expired unit. The test before Destroy lets
// them follow one another in the same frame. The range is hidden at once instead of waiting for
// the destruction.
void HcoUI::RemoveSelf() {
    HideRange();
    if (!gameObject().IsBeingDestroyed()) Destroy(gameObject());
}

// The overlay normally lives beside the HUD and not under it, so it would stay behind if it were
// not destroyed here. Clearing the subscriptions keeps the unit from calling into a HUD that is
// gone.
void HcoUI::OnDestroy() {
    turn.running = false;
    DestroyGabarit();
    subscriptions.clear();
    bound = false;
}

// --- Each frame

void HcoUI::Update() {
    if (!bound) return;
    if (hco.expired()) {
        // The unit went with its fight: nothing is left to show.
        RemoveSelf();
        return;
    }
    // Unscaled time, so the arrow's turn and the low life blink do not slow down or stop with the
    // game's time scale.
    const float dt = Engine::Time::UnscaledDeltaTime();
    RefreshVisibility();
    UpdateAbilities();
    RefreshIndicatorTarget();
    RefreshCooldownBars();
    UpdateUIPosition();
    RefreshAttackIndicatorAlpha();
    UpdateUpAndDownState();
    StepAttackIndicatorTurn(dt);
    StepBlink(dt);
}

void HcoUI::UpdateUIPosition() {
    const std::shared_ptr<Fight::HexCellObject> unit = hco.lock();
    if (unit == nullptr) return;
    const float s = FightViewStyle::Get().hcoUI.canvasScale;
    // The unit canvas lies on the battlefield plane, so a unit's canvas point is its fight
    // position; a screen-facing HUD adds its offset.
    Engine::Vector3 at = unit->Position();
    if (!parts.isOnBattlefieldCanvas)
        at = at + Engine::Vector3{uiFacingOffset.x * s, uiFacingOffset.y * s, 0.0f};
    // Whole canvas units, so the HUD does not shimmer as its unit glides.
    const Engine::Vector3 rounded{std::round(at.x / s) * s, std::round(at.y / s) * s, 0.0f};
    // With a scale of 0.5, an x of 1.3 is 2.6 canvas units, rounds to 3 and becomes 1.5. The
    // comparison spares the transform a write while the rounded position stays the same.
    if (transform().LocalPosition() != rounded) transform().SetLocalPosition(rounded);
}

void HcoUI::UpdateBarColor() {
    const std::shared_ptr<Fight::HexCellObject> unit = hco.lock();
    if (unit == nullptr) return;
    // The visual team is used here, which can differ from the Team() that decides about blinking,
    // the range state and the abilities.
    const Engine::Color color = TeamExtensions::GetTeamColor(unit->GetVisualTeam());
    if (lifeBarContainer != nullptr) {
        lifeBarImage->color = color;
        lifeBarBorderImage->color = Dark(color, 0.75f, 0.5f);
        if (background != nullptr) background->color = Dark(color, 0.75f, 0.75f);
        lifeBarBack->color = Dark(color, 0.75f, 0.75f);
    }
    // This also resets the arrow's alpha. RefreshAttackIndicatorAlpha, which runs every frame,
    // puts the emphasis back.
    if (attackIndicatorArrow != nullptr) attackIndicatorArrow->color = FightShapes::WithAlpha(color, 0.5f);
    // Kept apart from the plate's own colour because StepBlink changes the plate's alpha and needs
    // the steady value to scale from.
    unitTypeColor = color;
    if (unitTypePlate != nullptr) unitTypePlate->color = color;
}

Engine::Color HcoUI::LifeBarColor() const {
    return lifeBarImage != nullptr ? lifeBarImage->color : Engine::Color{};
}

void HcoUI::UpdateLifeFilling() {
    if (lifeBarContainer == nullptr) return;
    const std::shared_ptr<Fight::HexCellObject> unit = hco.lock();
    if (unit == nullptr) return;
    // A unit without maximum life counts as empty, which avoids a division by zero. The clamp
    // keeps the fill inside the bar when life exceeds the maximum or falls below zero.
    const float ratio = unit->LifeMax() > 0.0f ? unit->Life() / unit->LifeMax() : 0.0f;
    lifeFill = std::clamp(ratio, 0.0f, 1.0f);
    SetBar(lifeBarImage, lifeBarWidth, lifeFill);
    // The low life warning is for the player's own units, and for HUDs with an icon plate to
    // blink; for others the work ends with the bar's width.
    if (unit->Team() != Team::player || unitType == nullptr) return;
    if (ratio < LOW_LIFE_BLINK) {
        blinking = true;
        // The danger colour lasts until life is back at LOW_LIFE_BLINK or above, when
        // UpdateBarColor below restores the team's colour. A ratio equal to the limit does not
        // blink.
        lifeBarImage->color = FightShapes::Palette(UI::ColorPalette::DEFAULT_DANGER);
    } else {
        blinking = false;
        // Restarting the clock makes the next blink begin at full alpha, where the cosine is 1.
        blinkTime = 0.0f;
        if (unitTypePlate != nullptr) unitTypePlate->color.a = unitTypeColor.a;
        UpdateBarColor();
    }
}

void HcoUI::StepBlink(float _dt) {
    if (!blinking || unitTypePlate == nullptr) return;
    blinkTime += _dt;
    // The wave runs twice a second between 1 and 0: it is 1 at the start, 0 after a quarter of a
    // second and 1 again after half. The plate's alpha thus moves between the full value and a
    // quarter of it, so it does not vanish entirely.
    const float wave = 0.5f + 0.5f * std::cos(blinkTime * 2.0f * std::numbers::pi_v<float> * 2.0f);
    unitTypePlate->color.a = unitTypeColor.a * (0.25f + 0.75f * wave);
}

void HcoUI::UpdateShieldPips() {
    if (shieldPipsRenderer == nullptr) return;
    const std::shared_ptr<Fight::HexCellObject> unit = hco.lock();
    // Rounded up, so a remainder of shield still shows as a pip: 2.3 out of 5 gives three filled
    // pips and two rings.
    const int current =
        unit != nullptr ? static_cast<int>(std::ceil(std::max(0.0f, unit->CurrentShield()))) : 0;
    const int most = unit != nullptr ? static_cast<int>(std::ceil(std::max(0.0f, unit->MaxShield()))) : 0;
    shieldPips = std::min(current, MAX_SHIELD_PIPS);
    for (int i = 0; i < MAX_SHIELD_PIPS; ++i) {
        Engine::VectorShape* pip = shieldPipsRenderer->ShapeAt(static_cast<std::size_t>(i));
        if (pip == nullptr) continue;
        // Charges held are filled; charges to win back are rings.
        pip->style.fillColor.a = i < shieldPips ? 1.0f : 0.0f;
        // The larger of the two counts keeps the outline on filled pips when the current shield
        // exceeds the maximum. Pips past both counts have neither fill nor stroke and cannot be
        // seen.
        pip->style.strokeColor.a = i < std::max(shieldPips, std::min(most, MAX_SHIELD_PIPS)) ? 1.0f : 0.0f;
    }
    // A unit that has no shield and cannot have one hides the whole row.
    SetActive(shieldUI, std::max(current, most) > 0);
}

void HcoUI::RefreshVisibility() {
    const std::shared_ptr<Fight::HexCellObject> unit = hco.lock();
    // Runs every frame but acts just when the unit's visibility has changed since the last call.
    if (unit == nullptr || unit->IsVisible() == isUIVisible) return;
    const bool visible = unit->IsVisible();
    // An unseen unit is drawn at half strength if the player can still see something of it, and
    // not at all otherwise.
    SetAlpha(visible ? 1.0f : unit->CanPlayerSeeSomething() ? 0.5f : 0.0f);
    isUIVisible = visible;
}

void HcoUI::SetAlpha(float _alpha) {
    if (alpha == _alpha) return;
    alpha = _alpha;
    Engine::MaterialPropertySet block;
    for (Engine::Renderer* renderer : renderers) {
        // The renderer's present block is read first, so that its other properties survive when
        // the block is written back with the new multiplier. The colours keep their own alpha, and
        // the blink and the arrow's emphasis are not disturbed.
        renderer->GetPropertyBlock(block);
        block.SetFloat("_AlphaMultiplier", alpha);
        renderer->SetPropertyBlock(block);
    }
}

void HcoUI::UpdateAbilities() {
    const std::shared_ptr<Fight::HexCellObject> unit = hco.lock();
    if (unit == nullptr) return;
    const HcoAbility* timed = unit->Abilities().TimedAbility();
    // An active ability shows a full ring whatever its timer says; without a timed ability the
    // ring is empty.
    abilityTimerFill = timed == nullptr ? 0.0f : timed->IsActive() ? 1.0f : timed->TimerPercent();
    if (abilityTimerImage != nullptr) {
        // The arc starts at the top, at 90 degrees, and its end moves down from there: a fill of
        // 0.25 ends at 0 degrees, a fill of 1 at -270, a full circle.
        if (Engine::VectorShape* arc = abilityTimerImage->ShapeAt(0))
            arc->endAngle = 90.0f - 360.0f * abilityTimerFill;
    }
    if (abilitiesHolder == nullptr) return;
    // The plate behind the abilities also goes while the unit is capturing, even if it has
    // abilities.
    const bool show = !unit->Abilities().Abilities().empty() && !unit->IsCapturingCapturable();
    SetActive(&abilitiesHolder->gameObject(), show);
    if (show) abilitiesHolder->color = Dark(TeamExtensions::GetTeamColor(unit->Team()), 0.75f, 0.75f);
}

void HcoUI::RefreshCooldownBars() {
    if (coolDownBar == nullptr || aimingBar == nullptr) return;
    const std::shared_ptr<Fight::HexCellObject> unit = hco.lock();
    const Velmora::Configuration* configuration = GameConfig::Configuration();
    // The ranged weapon is preferred; the skirmish weapon's timers show just when there is no
    // ranged one.
    const Weapon* weapon = unit == nullptr                   ? nullptr
                           : unit->RangedWeapon() != nullptr ? unit->RangedWeapon()
                                                             : unit->SkirmishWeapon();
    // Both bars are hidden in record mode and for a unit without weapons. As this runs each frame,
    // they return as soon as neither holds.
    if ((configuration != nullptr && configuration->RecordMode()) || weapon == nullptr) {
        SetActive(&coolDownBar->gameObject(), false);
        SetActive(&aimingBar->gameObject(), false);
        return;
    }
    coolDownFill = weapon->CoolDownPercent();
    aimingFill = weapon->AimingPercent();
    // Both bars are scaled to the life bar's width, so a full one is exactly as long as the life
    // bar.
    SetBar(coolDownBar, lifeBarWidth, coolDownFill);
    SetBar(aimingBar, lifeBarWidth, aimingFill);
    SetActive(&coolDownBar->gameObject(), true);
    SetActive(&aimingBar->gameObject(), true);
}

void HcoUI::UpdateUpAndDownState() {
    const std::shared_ptr<Fight::HexCellObject> unit = hco.lock();
    // The status icons are for squadrons; any other kind of unit, or none, switches all three off.
    const bool squadron = unit != nullptr && unit->Kind() == HexCellObjectKind::Squadron;
    SetActive(isDownIcon, squadron && unit->IsDown());
    SetActive(isUpIcon, squadron && unit->IsBoosted());
    SetActive(isStunnedIcon, squadron && unit->IsDeactivated());
}

void HcoUI::RefreshIndicatorTarget() {
    if (attackIndicator == nullptr) return;
    const std::shared_ptr<Fight::HexCellObject> unit = hco.lock();
    const Fight::HexCellObject* target = unit != nullptr ? unit->EngagedTargetHco() : nullptr;
    SetActive(attackIndicator, target != nullptr);
    if (target == nullptr) {
        turn.running = false;
        return;
    }
    const Engine::Vector3 from = transform().LocalPosition();
    const Engine::Vector3 to = target->Position();
    // The angle is counted from straight up, the arrow's pose as built, and grows anticlockwise. A
    // target straight above gives 0 degrees, one straight to the right gives atan2(-1, 0), which
    // is -90.
    const float degrees = std::atan2(-(to.x - from.x), to.y - from.y) * 180.0f / std::numbers::pi_v<float>;
    const Engine::Quaternion lookAt = Engine::Quaternion::AngleAxis(degrees, {0.0f, 0.0f, 1.0f});
    // The absolute value is needed because a quaternion and its negative are the same rotation.
    // The limit lets differences below about 0.16 degrees pass, so a steady target does not
    // restart the turn each frame.
    if (std::abs(Engine::Quaternion::Dot(lookAt, lastQuaternionLookAt)) > 0.999999f) return;
    turn.running = true;
    turn.elapsed = 0.0f;
    // A unit that has moved gets a duration of 0 and its arrow snaps to the target; otherwise the
    // arrow swings there.
    turn.duration = unit->HasMoved() ? 0.0f : ATTACK_INDICATOR_TURN_DURATION;
    // The turn starts from the arrow's present rotation, so a target that changes halfway through
    // a turn causes no jump.
    turn.from = attackIndicator->transform().LocalRotation();
    turn.to = lookAt;
    lastQuaternionLookAt = lookAt;
    // A step of no time applies a snap at once, without waiting for the next frame; for a timed
    // turn it just sets the starting pose.
    StepAttackIndicatorTurn(0.0f);
}

void HcoUI::StepAttackIndicatorTurn(float _dt) {
    if (!turn.running || attackIndicator == nullptr) return;
    turn.elapsed += _dt;
    // A duration of 0 is taken as finished, which also avoids dividing by it. Capping at 1 makes
    // the last step land exactly on the target rotation after a long frame.
    const float t = turn.duration > 0.0f ? std::min(turn.elapsed / turn.duration, 1.0f) : 1.0f;
    attackIndicator->transform().SetLocalRotation(Engine::Quaternion::Slerp(turn.from, turn.to, t));
    if (t >= 1.0f) turn.running = false;
}

Engine::Quaternion HcoUI::AttackIndicatorRotation() const {
    return attackIndicator != nullptr ? attackIndicator->transform().LocalRotation()
                                      : Engine::Quaternion::Identity();
}

void HcoUI::RefreshAttackIndicatorAlpha() {
    if (attackIndicatorArrow == nullptr) return;
    const std::shared_ptr<Fight::HexCellObject> unit = hco.lock();
    const bool emphasised = unit != nullptr && (unit->Hovered() || unit->Selected());
    // The arrow stands out for a hovered or selected unit, and for every unit while the battle is
    // paused. Its drawn alpha is then 0.5, otherwise 0.25.
    attackIndicatorAlpha = emphasised || Battlefield::IsPaused() ? 1.0f : 0.5f;
    attackIndicatorArrow->color.a = 0.5f * attackIndicatorAlpha;
}

// --- Range template

IHexGabaritUI* HcoUI::RangeGabarit() {
    // The overlay is made on first need, and again after DestroyGabarit has cleared the handle.
    // The result can still be null when the unit is gone.
    if (rangedGabaritUI.Get() == nullptr) CreateGabarit();
    return rangedGabaritUI.Get();
}

void HcoUI::CreateGabarit() {
    const std::shared_ptr<Fight::HexCellObject> unit = hco.lock();
    if (unit == nullptr) {
        Engine::PlatformLog::Assert("Should never happen: hexcellobject should not be null");
        return;
    }
    DestroyGabarit();
    // Placed beside the HUD so that the HUD's movement does not carry the overlay along;
    // DisplayRange centres it on a cell instead. A HUD without a parent has to hold it itself.
    Engine::GameObject* parent = gameObject().Parent() != nullptr ? gameObject().Parent() : &gameObject();
    Engine::GameObject& object = parent->CreateChild("GabaritUI for " + gameObject().Name());
    object.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    HexGabaritUI& overlay = object.AddComponent<HexGabaritUI>();
    object.AddComponent<Engine::CanvasGroup>();
    rangedGabaritUI = &overlay;

    // A value of -1 means no range was found, which keeps it apart from a weapon whose range is 0.
    int range = -1;
    HexCellUIState state = HexCellUIState::Default;
    const bool ally = TeamExtensions::IsAllyOf(unit->Team(), Team::player);
    const Weapon* ranged = unit->RangedWeapon();
    const Weapon* skirmish = unit->SkirmishWeapon();
    // A weapon that does not fire is passed over, so a ranged weapon with no fire rate leaves the
    // choice to the skirmish weapon.
    if (ranged != nullptr && ranged->BaseFireBySeconds() != 0.0f) {
        range = ranged->Range();
    } else if (skirmish != nullptr && skirmish->BaseFireBySeconds() != 0.0f) {
        range = skirmish->Range();
    }
    if (range >= 0) {
        state = ally ? HexCellUIState::AllyCruiserRange : HexCellUIState::EnemyCruiserRange;
    } else if (unit->Definition() != nullptr && unit->Definition()->SpecialRange() >= 1) {
        // A special range applies just when neither weapon gave one, and it keeps the default cell
        // state instead of the ally or enemy colouring.
        range = unit->Definition()->SpecialRange();
    }
    HexGabarit gabarit;
    // Ranges beyond the largest neighbourhood have no template: the overlay stays empty.
    if (range >= 0 && range <= HexGabarit::MAX_NEIGHBOUR_RANGE && unit->MainCell() != nullptr) {
        // The filter is handed to the template and may be called after the unit is gone, so it
        // holds the unit weakly and then rejects each cell.
        std::weak_ptr<Fight::HexCellObject> weak = unit;
        gabarit = HexGabarit::GetNeighbourGabaritForRange(range).CloneWithFilter([weak](Coords _coords) {
            const std::shared_ptr<Fight::HexCellObject> owner = weak.lock();
            if (owner == nullptr) return false;
            if (owner->MainCell() == nullptr) {
                Engine::PlatformLog::Assert("HexCellObject MainCell should not be null");
                return false;
            }
            // The unit's own battleship is never in its range.
            const HexGrid* grid = owner->Grid();
            const HexCell* cell = grid != nullptr ? grid->GetCellAt(_coords) : nullptr;
            // Coordinates without a cell of their own, or for which the grid returns a cell with
            // other coordinates, are kept; just a real cell with a battleship part of the unit's
            // team is left out.
            return cell == nullptr || cell->Coords() != _coords || !cell->HasBattleshipPart(owner->Team());
        });
    }
    HexGrid* grid = unit->Grid();
    if (grid == nullptr) return;
    // The text callback captures this, so the overlay must not outlive the HUD; OnDestroy takes
    // care of that through DestroyGabarit.
    overlay.Init(
        *grid, gabarit, state, false, [this](const HexCell& _cell) { return GetGabaritText(_cell); },
        unit->Definition() != nullptr ? unit->Definition()->SpecialIcon() : std::string(), true);
}

std::string HcoUI::GetGabaritText(const HexCell& _cell) const {
    const std::shared_ptr<Fight::HexCellObject> unit = hco.lock();
    if (unit == nullptr || unit->MainCell() == nullptr) return {};
    const int distance = HexGrid::Distance(&_cell, unit->MainCell());
    // Adjacent cells show the skirmish damage and cells from distance 2 on the ranged damage. The
    // unit's own cell, at distance 0, keeps 0 and so gets no text, as does a cell the unit cannot
    // harm.
    float dps = 0.0f;
    if (distance == 1) dps = unit->SkirmishDps();
    if (distance >= 2) dps = unit->RangedDps();
    return dps > 0.0f ? Tools::FloatExtensions::ERoundStr(dps, 1) : std::string();
}

bool HcoUI::ShouldDisplayRange(bool _forceHideGabarit) const {
    const std::shared_ptr<Fight::HexCellObject> unit = hco.lock();
    // A HUD that is not on the battlefield canvas shows no range at all, whatever its unit can do.
    if (unit == nullptr || _forceHideGabarit || !parts.isOnBattlefieldCanvas) return false;
    const bool somethingToShow = unit->HasRangedWeapon() || unit->HasSkirmishWeapon() ||
                                 (unit->Definition() != nullptr && unit->Definition()->SpecialRange() > 0);
    const BattlefieldUI* hub = BattlefieldUI::Instance();
    // While the player is picking a target for a weapon, the ranges of hovered and selected units
    // stay out of the way.
    const bool choosingWeaponTarget =
        hub != nullptr && hub->PlayerState() == PlayerControllerState::WeaponTargetSelecting;
    return somethingToShow && unit->MainCell() != nullptr && !unit->IsBeingRepelled() &&
           unit->CanPlayerSeeSomething() && unit->State() != HcoState::beingRemoved &&
           !choosingWeaponTarget && (unit->Selected() || unit->Hovered());
}

void HcoUI::RefreshRangeIndicatorVisibility(bool _forceHideGabarit) {
    if (ShouldDisplayRange(_forceHideGabarit)) {
        DisplayRange();
    } else {
        HideRange();
    }
}

void HcoUI::DisplayRange() {
    const std::shared_ptr<Fight::HexCellObject> unit = hco.lock();
    if (unit == nullptr || unit->MainCell() == nullptr) return;
    // Called for its side effect of creating a missing overlay; the typed pointer is then read
    // from the handle.
    RangeGabarit();
    HexGabaritUI* overlay = rangedGabaritUI.Get();
    if (overlay == nullptr) return;
    if (auto* group = overlay->gameObject().GetComponent<Engine::CanvasGroup>()) {
        // A range shown by hovering alone is a faint preview at a quarter of the strength;
        // selecting the unit brings it to full.
        group->alpha = unit->Selected() ? 1.0f : 0.25f;
    }
    overlay->Show();
    // Centred on every display, because the same overlay is reused after the unit has changed its
    // main cell.
    overlay->CenterOnCoords(unit->MainCell()->Coords(), false);
}

void HcoUI::HideRange() {
    if (HexGabaritUI* overlay = rangedGabaritUI.Get()) overlay->Hide(true, false, true);
}

void HcoUI::DestroyGabarit() {
    if (HexGabaritUI* overlay = rangedGabaritUI.Get()) {
        // The overlay cleans up while it is still whole. Its object may already be going down with
        // the scene, hence the test before Destroy.
        overlay->CleanBeforeDestroy();
        if (!overlay->gameObject().IsBeingDestroyed()) Destroy(overlay->gameObject());
    }
    // Cleared at once, so that RangeGabarit builds a new overlay and does not return the one being
    // destroyed.
    rangedGabaritUI = nullptr;
}

HexGabaritUI* HcoUI::RangeOverlay() const {
    return rangedGabaritUI.Get();
}

bool HcoUI::IsRangeShown() const {
    const HexGabaritUI* overlay = rangedGabaritUI.Get();
    return overlay != nullptr && !overlay->IsHidden();
}

// --- Helpers and reads

void HcoUI::SetActive(Engine::GameObject* _object, bool _active) {
    // Accepts null so that callers may pass widgets that were not built, and skips the call when
    // nothing changes, since several callers run each frame.
    if (_object != nullptr && _object->ActiveSelf() != _active) _object->SetActive(_active);
}

void HcoUI::SetBar(Engine::VectorShapeRenderer* _bar, float _width, float _fill) {
    if (_bar == nullptr) return;
    Engine::VectorShape* rect = _bar->ShapeAt(0);
    if (rect == nullptr) return;
    // The bar shrinks towards its left end, which stays fixed. With a width of 40 and a fill of
    // 0.25 the rectangle is 10 wide and centred at -15, so it spans -20 to -10.
    rect->width = _width * _fill;
    rect->center = {-_width * 0.5f + rect->width * 0.5f, 0.0f, 0.0f};
}

int HcoUI::ShownTickCount() const {
    if (healthTickHolder == nullptr) return 0;
    int count = 0;
    for (std::size_t i = 0; i < healthTickHolder->ChildCount(); ++i)
        count += healthTickHolder->GetChild(i)->ActiveSelf() ? 1 : 0;
    return count;
}

bool HcoUI::IsAbilitiesHolderShown() const {
    return abilitiesHolder != nullptr && abilitiesHolder->gameObject().ActiveSelf();
}

bool HcoUI::IsTimedAbilityShown() const {
    // Reads the container, as that is the object InitAbilities switches; the widget's own active
    // flag says nothing about it.
    return timedAbilityViz != nullptr && timedAbilityViz->gameObject().Parent()->ActiveSelf();
}

bool HcoUI::IsPassiveRowShown() const {
    return !passiveAbilityVizList.empty() &&
           passiveAbilityVizList.front()->gameObject().Parent()->ActiveSelf();
}

bool HcoUI::AreCooldownBarsShown() const {
    return coolDownBar != nullptr && coolDownBar->gameObject().ActiveSelf() &&
           aimingBar->gameObject().ActiveSelf();
}

bool HcoUI::IsDownIconShown() const {
    return isDownIcon != nullptr && isDownIcon->ActiveSelf();
}

bool HcoUI::IsUpIconShown() const {
    return isUpIcon != nullptr && isUpIcon->ActiveSelf();
}

bool HcoUI::IsStunnedIconShown() const {
    return isStunnedIcon != nullptr && isStunnedIcon->ActiveSelf();
}

bool HcoUI::IsAttackIndicatorShown() const {
    return attackIndicator != nullptr && attackIndicator->ActiveSelf();
}

std::vector<HcoUIBattlegroundCapturableTimer*> HcoUI::CaptureTimers() const {
    std::vector<HcoUIBattlegroundCapturableTimer*> timers;
    if (battlegroundFlagTimerHolder == nullptr) return timers;
    for (std::size_t i = 0; i < battlegroundFlagTimerHolder->ChildCount(); ++i) {
        Engine::GameObject* child = battlegroundFlagTimerHolder->GetChild(i);
        // Timers replaced by InitBattlefieldFlag can still be in the holder while they wait to be
        // destroyed, and counting them would list the old and the new set together.
        if (child->IsBeingDestroyed()) continue;
        if (auto* timer = child->GetComponent<HcoUIBattlegroundCapturableTimer>()) timers.push_back(timer);
    }
    return timers;
}

Engine::Color HcoUI::CapturablePowerColor() const {
    return capturablePower != nullptr ? capturablePower->color : Engine::Color{};
}

}  // namespace Velmora::Fight
