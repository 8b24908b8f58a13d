/*
 * Draws one grid cell and animates its colours. Model events and hub events call
 * GetExpectedCellColor, which only stores a target colour; Update later moves the drawn colour
 * towards it. Sweeps drive alphaFactor, which scales the cell's outline colour and its danger
 * tint, while blips run their own phases on the background. Init binds a cell and Reset drops it
 * along with its subscriptions, so a widget can be bound again.
 */
#include "6_screens/fight/view/HexCellUI.h"

#include "5_kit/widgets/Palette.h"

#include "6_screens/fight/view/BattlefieldUI.h"
#include "6_screens/fight/view/FightShapes.h"
#include "6_screens/fight/view/FightViewStyle.h"
#include "6_screens/fight/view/WeaponTargetViz.h"

#include "1_foundation/engine/BoxCollider.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "1_foundation/ui/AbstractDisplayableHandle.h"
#include "1_foundation/ui/ColorPalette.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/IncomingDanger.h"
#include "4_game/fight/flow/Battlefield.h"

#include <algorithm>
#include <cstdio>

namespace Velmora::Fight {

using PlayerStatus::Team;

namespace {

// Callers pass elapsed time over duration, which can overshoot on a long frame: 0.3 s of a 0.25 s
// change gives 1.2, and the clamp ends it exactly on the target colour.
Engine::Color Blend(const Engine::Color& _from, const Engine::Color& _to, float _t) {
    return Engine::Color::Lerp(_from, _to, std::clamp(_t, 0.0f, 1.0f));
}

}  // namespace

HexCellUI::HexCellUI() : displayableHandle(std::make_shared<UI::DisplayableHandle>()) {}

// Only the base is copied. The copy starts with no cell, subscriptions or shape pointers, and with
// a display handle of its own, so showing one widget doesn't report on the other.
HexCellUI::HexCellUI(const HexCellUI& _other)
    : Engine::ComponentOf<HexCellUI>(_other), displayableHandle(std::make_shared<UI::DisplayableHandle>()) {}

HexCellUI::~HexCellUI() = default;

void HexCellUI::Awake() {
    displayableHandle->target = gameObject().Name();
    Build();
}

void HexCellUI::Build() {
    // cellRenderer doubles as the "already built" mark. Init, EmphaziseSelection and ShowPadCursor
    // call Build too, so they work whether or not Awake has run, and the shapes are made once.
    if (cellRenderer != nullptr) return;
    const FightViewStyle& style = FightViewStyle::Get();
    const float radius = 0.5f * style.hexCell.radiusFactor;
    cellBg = &FightShapes::Outline(gameObject(), "CellBg", FightShapes::Hexagon(radius), FightShapes::Fill(),
                                   FightShapes::ORDER_CELL_BG);
    cellBg->color = {1.0f, 1.0f, 1.0f, 0.0f};
    Engine::GameObject& normalCell = gameObject().CreateChild("NormalCell");
    cellRenderer = &FightShapes::Outline(normalCell, "Cell", FightShapes::Hexagon(radius),
                                         FightShapes::FillAndStroke(0.3f, style.hexCell.outlineWidth),
                                         FightShapes::ORDER_CELL);
    cellRenderer->color = cellColorDest;
    emphasisRing =
        &FightShapes::Disc(gameObject(), "Emphasis", style.hexCell.emphasisRadius,
                           FightShapes::Stroke(style.hexCell.outlineWidth * 1.5f), FightShapes::ORDER_EFFECT);
    emphasisRing->color = {1.0f, 1.0f, 1.0f, 0.0f};
    incomingDangerHolder = &gameObject().CreateChild("IncomingDanger");
    incomingDangerArea = &FightShapes::Outline(
        *incomingDangerHolder, "Area", FightShapes::Hexagon(radius * 0.92f),
        FightShapes::FillAndStroke(0.45f, style.hexCell.outlineWidth * 1.6f), FightShapes::ORDER_CELL + 1);
    // The dangers' own orange, apart from the enemy's red.
    incomingDangerArea->color = INCOMING_DANGER_COLOR;
    incomingDangerText =
        &FightShapes::Label(*incomingDangerHolder, "Countdown", 0.22f, FightShapes::ORDER_LABEL);
    incomingDangerHolder->SetActive(false);
    // Kept outside the danger holder, because this flash has to fade after the holder has been
    // switched off.
    dangerEndFeedback = &FightShapes::Outline(gameObject(), "DangerEnd", FightShapes::Hexagon(radius),
                                              FightShapes::Fill(), FightShapes::ORDER_CELL_BG);
    dangerEndFeedback->color = {1.0f, 1.0f, 1.0f, 0.0f};
    // The pad's cursor: an accent ring inside the cell, shown by the fight's pad input.
    padCursor = &FightShapes::Outline(gameObject(), "PadCursor", FightShapes::Hexagon(radius * 0.86f),
                                      FightShapes::Stroke(style.hexCell.outlineWidth * 2.5f),
                                      FightShapes::ORDER_EFFECT);
    padCursor->color =
        Widgets::Palette::WithAlpha(Widgets::Palette::ACCENT, selectedFeedbackShown ? 1.0f : 0.0f);
    // What the pointer's picking hits: a thin box over the hexagon's width and its rows' pitch, so
    // neighbouring cells never overlap.
    auto& collider = gameObject().AddComponent<Engine::BoxCollider>();
    // A hexagon with its points up is √3 times its radius wide, and its rows lie 1.5 radii apart.
    // A radius of 0.5 gives a box of about 0.87 by 0.75.
    collider.size = {1.7320508f * radius, 1.5f * radius, 0.05f};
    weaponTarget = &WeaponTargetViz::Create(gameObject());
}

WeaponTargetViz* HexCellUI::WeaponTarget() const {
    return weaponTarget.Get();
}

Engine::Vector3 HexCellUI::Position() const {
    return transform().Position();
}

Engine::Color HexCellUI::CellColor() const {
    return cellRenderer != nullptr ? cellRenderer->color : cellColorDest;
}

Engine::Color HexCellUI::BackgroundColor() const {
    return cellBg != nullptr ? cellBg->color : Engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
}

bool HexCellUI::IsDangerShown() const {
    return incomingDangerHolder != nullptr && incomingDangerHolder->ActiveSelf();
}

// Binds the widget to a cell, dropping the previous one first so its events no longer arrive here.
// The subscriptions come last, once the colours, position and marker already reflect the new cell.
void HexCellUI::Init(HexCell& _cell) {
    Build();
    Reset();
    cell = &_cell;
    // Needs a cell owned by a shared_ptr; otherwise shared_from_this throws. The weak reference
    // lets Cell() notice that the grid was freed without keeping the cell alive.
    cellLife = _cell.shared_from_this();
    // A newly bound cell has a fully transparent target colour until StartShowing or InstantShow
    // raises this factor.
    alphaFactor = 0.0f;
    GetExpectedCellColor();
    UpdateCellColors(0.0f);
    gameObject().SetName("hc " + std::to_string(_cell.X()) + "-" + std::to_string(_cell.Y()));
    const Engine::Vector3 position = _cell.Position();
    transform().SetLocalPosition({position.x, position.y, 0.0f});
    RefreshIncomingDanger(0.0f);
    if (WeaponTargetViz* marker = weaponTarget.Get()) marker->Init(_cell);

    cellSubscriptions.push_back(_cell.OnHcoAdded.Subscribe(
        [this](HexCell&, const HexCell::Occupant& _unit) { OccupantAddedCb(_unit); }));
    cellSubscriptions.push_back(_cell.OnHcoRemoved.Subscribe(
        [this](HexCell&, const HexCell::Occupant& _unit) { OccupantRemovedCb(_unit); }));
    cellSubscriptions.push_back(_cell.OnDamageDealt.Subscribe([this](HexCell&, float _amount) {
        // Damage of 2 or less to the cell itself causes no flash.
        if (_amount > 2.0f) {
            Blip(FightShapes::WithAlpha(FightShapes::Palette(UI::ColorPalette::DEFAULT_DANGER), 0.6f), 0.15f,
                 0.1f, 0.75f, 0.0f);
        }
    }));
    cellSubscriptions.push_back(_cell.OnBlipRequested.Subscribe(
        [this](Engine::Color _color) { Blip(_color, 0.15f, 0.1f, 0.75f, 0.0f); }));
    cellSubscriptions.push_back(
        _cell.OnHcoTeamChanged.Subscribe([this](const HexCell::Occupant&) { GetExpectedCellColor(); }));
    // These go in the same list as the cell's subscriptions, so Reset ends them together.
    if (BattlefieldUI* hub = BattlefieldUI::Instance()) {
        cellSubscriptions.push_back(
            hub->OnPlayerStateChanged.Subscribe([this](PlayerControllerState) { GetExpectedCellColor(); }));
        cellSubscriptions.push_back(
            hub->OnPauseStatusChanged.Subscribe([this](bool) { GetExpectedCellColor(); }));
    }
}

void HexCellUI::Reset() {
    // Only the pointer is compared and cleared here, never followed, so Update can call this after
    // the cell has been freed. The marker and the animation are reset even when no cell is bound.
    if (cell != nullptr) {
        occupantHooks.clear();
        cellSubscriptions.clear();
        cell = nullptr;
        cellLife.reset();
    }
    if (WeaponTargetViz* marker = weaponTarget.Get()) marker->Reset();
    KillAnimation();
}

void HexCellUI::OnDestroy() {
    Reset();
}

void HexCellUI::OccupantAddedCb(const HexCell::Occupant& _unit) {
    // An occupant of another type gets no hooks, but the colour is still recomputed.
    if (auto* unit = dynamic_cast<HexCellObject*>(_unit.get())) {
        OccupantHooks hooks;
        // Serves only as a key for finding the hooks again in OccupantRemovedCb.
        hooks.unit = _unit.get();
        hooks.damage = unit->OnDamageTaken.Subscribe(
            [this](HexCellObject&, float _amount, const IDamageSource*) { OccupantDamagedCb(_amount); });
        hooks.team =
            unit->OnTeamChanged().Subscribe([this](IHexCellObject&, Team) { GetExpectedCellColor(); });
        occupantHooks.push_back(std::move(hooks));
    }
    GetExpectedCellColor();
}

void HexCellUI::OccupantRemovedCb(const HexCell::Occupant& _unit) {
    std::erase_if(occupantHooks, [&](const OccupantHooks& _hooks) { return _hooks.unit == _unit.get(); });
    GetExpectedCellColor();
}

void HexCellUI::OccupantDamagedCb(float _amount) {
    // Damage counts up to 15. A hit of 7.5 gives 0.5, so the flash has opacity 0.4 and fades over
    // 0.5 s; a hit of 15 or more gives 0.6 and 0.75 s.
    const float a = std::min(_amount, 15.0f) / 15.0f;
    Blip(FightShapes::WithAlpha(FightShapes::Palette(UI::ColorPalette::DEFAULT_DANGER), 0.2f + 0.4f * a),
         0.15f, 0.1f, 0.25f + 0.5f * a, 0.0f);
}

// Works out the side, the brightness and the sweep's share, and stores the result in
// expectedCellColor. Most callers ignore the return value: UpdateCellColors picks up the stored
// colour on its next run. Anything that changes alphaFactor must call this afterwards, or the
// outline keeps its old opacity.
Engine::Color HexCellUI::GetExpectedCellColor() {
    hasVisibleOccupant = false;
    std::optional<Team> side;
    if (Cell() != nullptr) {
        for (const HexCell::Occupant& occupant : cell->Occupants()) {
            const auto* unit = dynamic_cast<const HexCellObject*>(occupant.get());
            // A unit the player can't see changes neither the colour nor the brightness, so the
            // cell doesn't give it away.
            if (unit == nullptr || !unit->CanPlayerSeeSomething()) continue;
            hasVisibleOccupant = true;
            // The first visible unit of the player or the enemy decides the colour. Visible units
            // of other teams leave it neutral but still count as occupants, so the search goes on
            // past them.
            if (unit->Team() == Team::player || unit->Team() == Team::enemy) {
                side = unit->Team();
                break;
            }
        }
    }
    Engine::Color base;
    if (side == Team::player) {
        base = FightShapes::WithAlpha(FightShapes::Palette(UI::ColorPalette::PRIMARY), 0.5f);
    } else if (side == Team::enemy) {
        base = FightShapes::WithAlpha(FightShapes::Palette(UI::ColorPalette::ENEMY_DEFAULT), 0.5f);
    } else {
        base = FightShapes::WithAlpha(FightShapes::Palette(UI::ColorPalette::DEFAULT_NEUTRAL), 0.25f);
    }
    float multiplier = UNACTIVE_CELL_ALPHA;
    const BattlefieldUI* hub = BattlefieldUI::Instance();
    const bool choosing = hub != nullptr && hub->PlayerState() != PlayerControllerState::Idle;
    // Occupancy outranks the command state: an occupied cell has full strength whether or not the
    // player is choosing or the fight is paused.
    if (hasVisibleOccupant) {
        multiplier = OCCUPIED_CELL_ALPHA;
    } else if (choosing || Battlefield::IsPaused()) {
        multiplier = ACTIVE_CELL_ALPHA;
    }
    // Fully shown, a cell with a player unit gets 0.5 × 1 = 0.5. An empty one gets 0.25 × 0.3 =
    // 0.075 when idle and 0.25 × 0.75 = 0.1875 while choosing or paused.
    base.a = base.a * multiplier * alphaFactor;
    expectedCellColor = base;
    return expectedCellColor;
}

Engine::Color HexCellUI::RestingBackgroundColor() const {
    return FightShapes::WithAlpha(expectedCellColor, hasVisibleOccupant ? 0.06f : 0.0f);
}

// Starts the sequence delay, appearing, full colour, disappearing. A blip already running is
// replaced, and the new one begins from the background's current colour, so there is no jump.
void HexCellUI::Blip(Engine::Color _color, float _appearingDuration, float _fullColorDuration,
                     float _disapearingDuration, float _delayDuration) {
    blipColor = _color;
    blipAppearingDuration = _appearingDuration;
    blipFullColorDuration = _fullColorDuration;
    blipDisapearingDuration = _disapearingDuration;
    blipDelayDuration = _delayDuration;
    blipPhase = BlipPhase::Delay;
    blipPhaseDuration = _delayDuration;
    blipTimer = 0.0f;
    blipOriginColor = BackgroundColor();
    // Equal origin and destination make the delay hold the current colour.
    blipDestColor = blipOriginColor;
}

// Advances the blip by at most one phase per call. Without a blip the background follows the
// resting colour directly, with no transition.
void HexCellUI::UpdateBgDestColor(float _dt) {
    if (cellBg == nullptr) return;
    if (blipPhase == BlipPhase::None) {
        cellBg->color = RestingBackgroundColor();
        return;
    }
    if (blipTimer < blipPhaseDuration) {
        blipTimer += _dt;
        // A phase of zero length never reaches this branch: its timer isn't below its duration, so
        // it takes the destination colour and moves on in the same call.
        cellBg->color = Blend(blipOriginColor, blipDestColor,
                              blipPhaseDuration > 0.0f ? blipTimer / blipPhaseDuration : 1.0f);
    } else if (!FightShapes::SameColor(cellBg->color, blipDestColor)) {
        cellBg->color = blipDestColor;
    }
    if (blipTimer < blipPhaseDuration) return;
    const float excess = blipTimer - blipPhaseDuration;
    const Engine::Color current = cellBg->color;
    switch (blipPhase) {
        case BlipPhase::Delay:
            blipPhase = BlipPhase::Appearing;
            blipPhaseDuration = blipAppearingDuration;
            blipOriginColor = current;
            blipDestColor = blipColor;
            break;
        case BlipPhase::Appearing:
            blipPhase = BlipPhase::FullColor;
            blipPhaseDuration = blipFullColorDuration;
            blipOriginColor = current;
            blipDestColor = current;
            break;
        case BlipPhase::FullColor:
            blipPhase = BlipPhase::Disapearing;
            blipPhaseDuration = blipDisapearingDuration;
            blipOriginColor = current;
            // Read only now, so the fade ends on the colour that suits occupants who came or left
            // during the flash.
            blipDestColor = RestingBackgroundColor();
            break;
        case BlipPhase::Disapearing:
        case BlipPhase::None:
            blipPhase = BlipPhase::None;
            break;
    }
    // The overshoot counts towards the next phase, which keeps the total length steady at low
    // frame rates. With 0.1 s frames, a 0.15 s appearing phase ends at 0.2 s and full colour
    // starts with 0.05 s already spent.
    blipTimer = excess;
}

void HexCellUI::UpdateCellColors(float _dt) {
    UpdateBgDestColor(_dt);
    if (cellRenderer == nullptr) return;
    // A new target restarts the transition from the colour drawn at this moment, so a change
    // halfway through another one stays smooth.
    if (!FightShapes::SameColor(cellColorDest, expectedCellColor)) {
        cellColorDest = expectedCellColor;
        destColorDuration = COLOR_TRANSITION_DURATION;
        destColorTimer = 0.0f;
        originColor = cellRenderer->color;
        transitionRunning = true;
    }
    // Falls through to the assignment at the end, which sets the target colour at once. A sweep
    // needs this: it changes the target each frame, so a blend would keep restarting and trail
    // behind. The flag lasts for one call, which is why StepAnimation sets it at each step.
    if (!IsActiveAndEnabled() || instantColorChange) {
        instantColorChange = false;
        transitionRunning = false;
    } else if (transitionRunning) {
        destColorTimer += _dt;
        cellRenderer->color = Blend(originColor, cellColorDest, destColorTimer / destColorDuration);
        if (destColorTimer >= destColorDuration) transitionRunning = false;
        return;
    }
    if (!FightShapes::SameColor(cellRenderer->color, cellColorDest)) cellRenderer->color = cellColorDest;
}

void HexCellUI::RefreshIncomingDanger(float _dt) {
    if (incomingDangerHolder == nullptr) return;
    IncomingDanger* danger = Cell() != nullptr ? cell->GetIncomingDanger().get() : nullptr;
    if (danger != nullptr) {
        if (!incomingDangerHolder->ActiveSelf()) incomingDangerHolder->SetActive(true);
        char buffer[16];
        // Pads to five characters, so 3.5 seconds reads "03.50", and stops at "00.00" instead of
        // going negative.
        std::snprintf(buffer, sizeof(buffer), "%05.2f",
                      static_cast<double>(std::max(0.0f, danger->TimeLeft())));
        // The label is touched only when the visible digits change.
        if (dangerText != buffer) {
            dangerText = buffer;
            incomingDangerText->SetText(dangerText);
        }
        // The tint deepens from half to whole as the countdown runs out.
        const float span = danger->TotalLifeSpan();
        // With 3 of 4 seconds left this is 0.75, giving a tint of 0.625 on a fully shown cell. A
        // zero life span counts as run out, which avoids dividing by zero.
        const float left = span > 0.0f ? std::clamp(danger->TimeLeft() / span, 0.0f, 1.0f) : 0.0f;
        const float tint = alphaFactor * (1.0f - 0.5f * left);
        if (incomingDangerArea->color.a != tint) incomingDangerArea->color.a = tint;
        hadIncomingDanger = true;
        return;
    }
    if (incomingDangerHolder->ActiveSelf()) incomingDangerHolder->SetActive(false);
    // The first refresh after the danger has gone starts the closing flash at full strength; later
    // ones fade it out over one second.
    if (hadIncomingDanger) {
        hadIncomingDanger = false;
        dangerEndFade = 1.0f;
        dangerEndFeedback->color.a = alphaFactor;
    } else if (dangerEndFade > 0.0f) {
        dangerEndFade = std::max(0.0f, dangerEndFade - _dt);
        dangerEndFeedback->color.a = alphaFactor * dangerEndFade;
    }
}

float HexCellUI::DangerTint() const {
    return IsDangerShown() && incomingDangerArea != nullptr ? incomingDangerArea->color.a : 0.0f;
}

// Zero without a cell or grid, so such a widget starts its showing sweep without delay.
int HexCellUI::DistanceFromBottomLeft() const {
    if (Cell() == nullptr || cell->Grid() == nullptr) return 0;
    return HexGrid::Distance(cell->Grid()->BottomLeftCoords(), cell->Coords());
}

int HexCellUI::CornerToCornerDistance() const {
    if (Cell() == nullptr || cell->Grid() == nullptr) return 0;
    return HexGrid::Distance(cell->Grid()->BottomLeftCoords(), cell->Grid()->TopRightCoords());
}

// The sweep spreads from the bottom left corner: a cell 6 steps away waits 0.3 s, then fades in
// over 0.3 s. It starts from the current alphaFactor, so it can take over from a half-finished
// hiding without a jump.
void HexCellUI::StartShowing() {
    KillAnimation();
    displayableHandle->StartShowing();
    animation = Animation::Showing;
    animationElapsed = 0.0f;
    animationDelay = SHOWING_DELAY_DURATION_BY_DISTANCE * static_cast<float>(DistanceFromBottomLeft());
    animationDuration = SHOWING_DURATION;
    animationFrom = alphaFactor;
    animationTo = 1.0f;
}

void HexCellUI::StartHidding() {
    KillAnimation();
    displayableHandle->StartHidding();
    animation = Animation::Hiding;
    animationElapsed = 0.0f;
    // The order is reversed here, so the top right corner goes first. On a grid 10 steps from
    // corner to corner, a cell 4 steps from the bottom left waits 6 × 0.03 = 0.18 s.
    animationDelay = HIDING_DELAY_DURATION_BY_DISTANCE *
                     static_cast<float>(CornerToCornerDistance() - DistanceFromBottomLeft());
    animationDuration = HIDING_DURATION;
    animationFrom = alphaFactor;
    animationTo = 0.0f;
}

void HexCellUI::InstantShow() {
    KillAnimation();
    // The drawn colour changes at the next UpdateCellColors, not in this call; the flag makes it
    // skip the blend then.
    instantColorChange = true;
    alphaFactor = 1.0f;
    GetExpectedCellColor();
    displayableHandle->InstantShow();
}

void HexCellUI::InstantHide() {
    KillAnimation();
    alphaFactor = 0.0f;
    instantColorChange = true;
    GetExpectedCellColor();
    displayableHandle->InstantHide();
}

void HexCellUI::EmphaziseSelection() {
    // The ring shares the single animation slot with the sweeps, so starting it takes the place of
    // whichever is running.
    KillAnimation();
    Build();
    animation = Animation::Emphasis;
    animationElapsed = 0.0f;
    emphasisRing->transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    emphasisRing->color = {1.0f, 1.0f, 1.0f, 1.0f};
}

void HexCellUI::DeSelect() {
    if (emphasisRing != nullptr) emphasisRing->color = {1.0f, 1.0f, 1.0f, 0.0f};
    selectedFeedbackShown = false;
}

void HexCellUI::ShowPadCursor(bool _shown) {
    Build();
    padCursor->color.a = _shown ? 1.0f : 0.0f;
}

bool HexCellUI::PadCursorShown() const {
    return padCursor != nullptr && padCursor->color.a > 0.0f;
}

// Records the state and tells listeners; the emphasis ring isn't started here.
void HexCellUI::Select() {
    selectedFeedbackShown = true;
    OnSelected.Raise(*this);
}

// Leaves alphaFactor where it stands and doesn't report an end to the display handle. Only a sweep
// that runs its full course does that, in StepAnimation.
void HexCellUI::KillAnimation() {
    animation = Animation::None;
}

void HexCellUI::StepAnimation(float _dt) {
    if (animation == Animation::None) return;
    animationElapsed += _dt;
    if (animation == Animation::Emphasis) {
        const float t = std::min(animationElapsed / 0.25f, 1.0f);
        // Shrinks fast, then slows. At 0.125 s t is 0.5 and eased is 0.75, so the scale is 1.55 on
        // its way from 2 to 1.4, and the opacity, which holds until 0.1 s, is about 0.83.
        const float eased = 1.0f - (1.0f - t) * (1.0f - t);
        const float scale = 2.0f + (1.4f - 2.0f) * eased;
        emphasisRing->transform().SetLocalScale({scale, scale, 1.0f});
        emphasisRing->color.a = 1.0f - std::clamp((animationElapsed - 0.1f) / 0.15f, 0.0f, 1.0f);
        if (animationElapsed >= 0.25f) animation = Animation::None;
        return;
    }
    // alphaFactor isn't touched while the delay lasts, so the cell keeps its present look until
    // the sweep reaches it.
    if (animationElapsed < animationDelay) return;
    const float t = std::min((animationElapsed - animationDelay) / animationDuration, 1.0f);
    alphaFactor = animationFrom + (animationTo - animationFrom) * t;
    instantColorChange = true;
    GetExpectedCellColor();
    if (t < 1.0f) return;
    const Animation finished = animation;
    // Cleared before the handle is told, so a sweep started in response to the end isn't wiped out
    // afterwards.
    animation = Animation::None;
    if (finished == Animation::Showing) {
        displayableHandle->EndShowing();
    } else {
        displayableHandle->EndHidding();
    }
}

void HexCellUI::Update() {
    // A grid freed with its fight leaves the widget with no cell, never with a dangling one.
    if (cell != nullptr && cellLife.expired()) Reset();
    const float dt = Engine::Time::UnscaledDeltaTime();
    // Runs first because the danger tint and the colours both depend on the alphaFactor it sets;
    // in another order they would lag a sweep by one frame.
    StepAnimation(dt);
    RefreshIncomingDanger(dt);
    UpdateCellColors(dt);
}

}  // namespace Velmora::Fight
