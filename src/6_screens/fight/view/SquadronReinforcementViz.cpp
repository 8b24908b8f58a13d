/*
 * Shows the next enemy wave as a panel with a countdown and as pulsing markers on the cells where
 * its squadrons will appear. AttachTo binds a manager, and Update then picks the wave to show,
 * refreshes the countdown and steps the markers and the selection fade. The wave and the manager
 * are raw pointers: LiveManager checks the manager against the current battlefield, and a removal
 * hook lowers displayedLive when the wave goes, so both must be checked before the wave is read.
 * Hovering or selecting the panel, or hovering a marked cell, passes a hover state to the manager.
 */
#include "6_screens/fight/view/SquadronReinforcementViz.h"

#include "6_screens/fight/view/FightShapes.h"

#include "1_foundation/definitions/SquadronConfiguration.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/StringExtension.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/ClickThroughOverlay.h"
#include "1_foundation/ui/GaugeFiller.h"
#include "1_foundation/ui/UIGraphicColorBlink.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/playerstatus/TeamExtensions.h"
#include "4_game/fight/admirals/player/IHexCellUI.h"
#include "4_game/fight/admirals/player/Raycaster.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/PendingReinforcement.h"
#include "4_game/fight/flow/SquadronReinforcementManager.h"
#include "5_kit/widgets/WidgetKit.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Fight {

using Widgets::WidgetKit;

using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;
using Tools::Internationalization::i18n;

namespace {

constexpr Engine::Color PANEL_COLOR{0.06f, 0.08f, 0.14f, 0.88f};
constexpr Engine::Color TEXT_COLOR{0.92f, 0.94f, 0.98f, 1.0f};
constexpr Engine::Color DIM_TEXT_COLOR{0.7f, 0.74f, 0.82f, 1.0f};

// Gates Select, while the hover handlers ask for a standalone platform instead.
bool TouchOrPad() {
    return Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole();
}

Engine::Color EnemyColor() {
    return PlayerStatus::TeamExtensions::GetTeamColor(PlayerStatus::Team::enemy);
}

// The squadron a slot of the wave brings: the one the fight froze in it when the wave was added.
// A slot that could not be frozen still holds all its choices; they are named together.
std::string SlotName(const SquadronConfiguration& _slot) {
    std::string name;
    for (const SquadronConfigurationData& data : _slot.squadronDatas) {
        // Two choices left in one slot read as "A / B"; a frozen slot gives a single name.
        if (!name.empty()) name += " / ";
        const SquadronDefinition* definition = data.GetDefinition();
        // Without a definition the raw key is shown, so the slot still has a name in the list.
        name += definition != nullptr ? definition->I18nName() : data.squadronKey;
    }
    return name;
}

}  // namespace

// Only the three timing settings are copied. The links to panel parts, the manager, the wave and
// the markers belong to one widget and start empty in the copy.
SquadronReinforcementViz::SquadronReinforcementViz(const SquadronReinforcementViz& _other)
    : Engine::ComponentOf<SquadronReinforcementViz>(_other),
      delayMaxToDisplay(_other.delayMaxToDisplay),
      cellFeedbackFrequency(_other.cellFeedbackFrequency),
      incommingWarningTime(_other.incommingWarningTime) {}

SquadronReinforcementViz::~SquadronReinforcementViz() = default;

// Builds the whole panel and then hands its parts to the component. The markers don't go under the
// panel but under _markerHolder, since they are placed at cell positions.
SquadronReinforcementViz& SquadronReinforcementViz::Create(Engine::GameObject& _parent,
                                                           Engine::GameObject& _markerHolder) {
    // At the right of its area, inside the battlefield's frame: clear of the enemy's HUD column on
    // its right and of the speed buttons under the fight's centre.
    Engine::GameObject& root =
        WidgetKit::Rect(_parent, "SquadronReinforcement", {1, 1}, {1, 1}, {230, 112}, {-8, -14}, {1, 1});
    // The panel fades in and out under the widget, which stays active to follow its waves.
    Engine::GameObject& panelObject = WidgetKit::Fill(root, "AllContent");
    auto& group = panelObject.AddComponent<UI::UIGroupManager>();
    group.fadeDuration = 0.3f;
    Engine::UIImage& panel = WidgetKit::Image(panelObject, PANEL_COLOR);
    panel.raycastTarget = true;
    const Engine::Color enemy = EnemyColor();
    Engine::GameObject& iconBox =
        WidgetKit::Rect(panelObject, "Icon", {0, 1}, {0, 1}, {22, 22}, {10, -10}, {0, 1});
    Engine::UIImage& icon = WidgetKit::Image(iconBox, enemy);
    Engine::GameObject& titleBox =
        WidgetKit::Rect(panelObject, "Title", {0, 1}, {0, 1}, {150, 24}, {38, -9}, {0, 1});
    WidgetKit::Text(titleBox, i18n::t("fight.reinforcement.incoming"), 16, TEXT_COLOR,
                    Engine::TextAlignment::Left);
    auto& blink = titleBox.AddComponent<UI::UIGraphicColorBlink>();
    blink.blinkOnAwake = false;
    blink.startColor = TEXT_COLOR;
    blink.endColor = enemy;
    blink.blinkFrequency = 0.5f;
    // Unscaled time keeps the title blinking at the same pace when the fight is slowed or paused,
    // as with the markers, which Update also steps on unscaled time.
    blink.useUnscaledTime = true;
    Engine::GameObject& timerBox =
        WidgetKit::Rect(panelObject, "Timer", {1, 1}, {1, 1}, {60, 30}, {-10, -6}, {1, 1});
    Engine::UIText& timer = WidgetKit::Text(timerBox, "00", 24, enemy, Engine::TextAlignment::Right);
    Engine::GameObject& numberBox =
        WidgetKit::Rect(panelObject, "Number", {0, 1}, {0, 1}, {60, 22}, {10, -38}, {0, 1});
    Engine::UIText& number = WidgetKit::Text(numberBox, "", 17, enemy, Engine::TextAlignment::Left);
    Engine::GameObject& detailBox =
        WidgetKit::Rect(panelObject, "Detail", {0, 1}, {1, 1}, {-60, 60}, {25, -38}, {0.5f, 1.0f});
    Engine::UIText& detail =
        WidgetKit::Text(detailBox, "", 14, DIM_TEXT_COLOR, Engine::TextAlignment::TopLeft);
    Engine::GameObject& gaugeBack =
        WidgetKit::Rect(panelObject, "Gauge", {0, 0}, {1, 0}, {-20, 6}, {0, 8}, {0.5f, 0.0f});
    WidgetKit::Image(gaugeBack, {1.0f, 1.0f, 1.0f, 0.12f});
    Engine::GameObject& gaugeFill = WidgetKit::Fill(gaugeBack, "Fill");
    Engine::UIImage& fill = WidgetKit::Image(gaugeFill, enemy);
    auto& gauge = gaugeBack.AddComponent<UI::GaugeFiller>();
    gauge.gaugeImage = &fill;
    Engine::CanvasGroup& selectedGroup = WidgetKit::SelectedFeedback(panelObject);

    auto& viz = root.AddComponent<SquadronReinforcementViz>();
    viz.allContent = &group;
    viz.timerText = &timer;
    viz.titleBlinker = &blink;
    viz.detailText = &detail;
    viz.numberText = &number;
    viz.timerGauge = &gauge;
    viz.reinforcementHolder = &_markerHolder;
    viz.reinforcementIcon = &icon;
    viz.selectedFeedback = &selectedGroup;
    // The panel starts hidden at once, without a fade; ChooseDisplayed shows it when a wave comes
    // close enough.
    group.InstantHide(false, false);
    return viz;
}

// Everything of the previous manager is dropped first, so that no marker or hook of it survives
// into the new one. Null detaches the widget. The closing refresh shows a wave that is already
// close without waiting for the next Update.
void SquadronReinforcementViz::AttachTo(SquadronReinforcementManager* _manager) {
    _Reset();
    manager = _manager;
    Battlefield* battlefield = _manager != nullptr ? Battlefield::Instance() : nullptr;
    // Kept as a weak pointer, so the widget can notice the battlefield's end without prolonging
    // the token's life.
    managerBattlefield =
        battlefield != nullptr ? battlefield->Updatables().NonNullObject() : std::weak_ptr<const void>();
    if (manager != nullptr) _Init();
    _Refresh();
}

void SquadronReinforcementViz::SetActive(bool _active) {
    gameObject().SetActive(_active);
}

// A panel that is fading out already counts as inactive, even though it can still be seen.
bool SquadronReinforcementViz::ContentActive() const {
    const UI::UIGroupManager* group = allContent.Get();
    return group != nullptr && gameObject().ActiveInHierarchy() && !group->IsHiddenOrHidding();
}

// Gives the manager only while the battlefield it was attached in is still the current one and
// still owns it, otherwise null. The stored pointer is only compared, not dereferenced, so the
// check works even after the manager has been destroyed.
SquadronReinforcementManager* SquadronReinforcementViz::LiveManager() const {
    // The battlefield's own token tells it from a later one made at the same address.
    Battlefield* battlefield = Battlefield::Instance();
    const std::shared_ptr<const void> token = managerBattlefield.lock();
    if (manager == nullptr || battlefield == nullptr || token == nullptr) return nullptr;
    if (battlefield->Updatables().NonNullObject().lock() != token) return nullptr;
    return &battlefield->ReinforcementManager() == manager ? manager : nullptr;
}

// Runs once for each attached manager, after _Reset. The cell hooks are made only if a raycaster
// exists at this moment; without one the markers still show, but hovering a cell does nothing.
void SquadronReinforcementViz::_Init() {
    reinforcementCellIndicators.reserve(8);
    reinforcementSequences.reserve(8);
    names.reserve(8);
    wrecked.reserve(8);
    if (Raycaster* picker = Raycaster::Instance()) {
        cellEntered =
            picker->OnCellEntered.Subscribe([this](IHexCellUI& _cell) { OnCellEnteredCb(_cell.Cell()); });
        cellExited = picker->OnCellExited.Subscribe([this](IHexCellUI&) { OnCellExitedCb(); });
    }
    warnSound = false;
    if (Engine::CanvasGroup* feedback = selectedFeedback.Get()) feedback->alpha = 0.0f;
}

void SquadronReinforcementViz::_Refresh() {
    if (LiveManager() == nullptr) return;
    ChooseDisplayed();
}

// Returns the widget to its unattached state. The markers and their pulses are emptied together
// because one index serves both lists, and names and wrecked are paired in the same way.
void SquadronReinforcementViz::_Reset() {
    reinforcementSequences.clear();
    for (Engine::VectorShapeRenderer* marker : reinforcementCellIndicators) Destroy(marker->gameObject());
    reinforcementCellIndicators.clear();
    if (UI::UIGroupManager* group = allContent.Get()) group->InstantHide(false, false);
    cellEntered.Reset();
    cellExited.Reset();
    displayedRemoval.Reset();
    displayedReinforcement = nullptr;
    displayedLive = false;
    names.clear();
    wrecked.clear();
    manager = nullptr;
    managerBattlefield.reset();
}

// Picks the manager's next wave if it is due within delayMaxToDisplay: with a limit of 30, a wave
// 31 seconds away leaves the panel hidden and one 30 seconds away shows it. Texts and markers are
// rebuilt only when the choice changes, so calling this every frame is cheap.
void SquadronReinforcementViz::ChooseDisplayed() {
    SquadronReinforcementManager* live = LiveManager();
    if (live == nullptr) return;
    PendingReinforcement* next = live->GetNextReinforcement();
    PendingReinforcement* candidate =
        next != nullptr && next->ArriveIn() <= delayMaxToDisplay ? next : nullptr;
    // A wave that has arrived is let go of (its removal drops the hook): the next one, even one made
    // where it was, is a new one.
    if (candidate == displayedReinforcement && (candidate == nullptr || displayedLive)) return;
    displayedReinforcement = candidate;
    displayedRemoval.Reset();
    displayedLive = false;
    if (candidate != nullptr) {
        displayedLive = true;
        // The hook only lowers the flag. The pointer stays set but must not be read, and the
        // change to another wave waits for the next call of ChooseDisplayed.
        displayedRemoval =
            candidate->OnRemove().Subscribe([this](IRemovableUpdatable&) { displayedLive = false; });
        // The time left at first showing is the full span of the gauge, so each wave starts with a
        // full bar however early it is noticed.
        firstDisplayedDelay = candidate->ArriveIn();
        zeroDelayReported = false;
        if (UI::UIGroupManager* group = allContent.Get()) group->Show(-1.0f);
        RefreshTexts(*candidate);
    } else {
        if (Engine::UIText* timer = timerText.Get()) timer->SetText("00");
        if (UI::UIGroupManager* group = allContent.Get()) group->Hide(0.0f);
        names.clear();
        wrecked.clear();
    }
    // A null candidate only hides the markers, which stay ready for a later wave.
    RebuildMarkers(candidate);
}

// Fills the cached names and wrecked flags, one of each per slot in the same order, which Info
// later reads by a common index. They are taken once, when the wave is first shown.
void SquadronReinforcementViz::RefreshTexts(const PendingReinforcement& _reinforcement) {
    names.clear();
    wrecked.clear();
    std::string detail;
    for (const SquadronConfiguration& slot : _reinforcement.Reinforcements()) {
        names.push_back(SlotName(slot));
        // The flag is set only for a slot that holds exactly one squadron; while several choices
        // remain, it isn't known which one would come.
        wrecked.push_back(slot.squadronDatas.size() == 1 && slot.squadronDatas.front().isWrecked);
        if (!detail.empty()) detail += "\n";
        detail += names.back();
    }
    if (Engine::UIText* text = detailText.Get()) text->SetText(detail);
    if (Engine::UIText* text = numberText.Get())
        text->SetText("x" + std::to_string(_reinforcement.Reinforcements().size()));
}

// Must be given a live wave, which Update checks just before the call. It sets the gauge, the
// digits, the danger notification and the warning, all from the same time left.
void SquadronReinforcementViz::RefreshCountdown(const PendingReinforcement& _reinforcement) {
    const float arriveIn = _reinforcement.ArriveIn();
    if (firstDisplayedDelay > 0.0f) {
        // A wave first shown at 20 seconds fills a quarter of the gauge at 5. The clamp holds the
        // bar in range if the delay grows past its first value or drops below zero.
        gaugeValue = std::clamp(arriveIn / firstDisplayedDelay, 0.0f, 1.0f);
    } else {
        // A wave already due when it was first shown has no span to measure: the gauge stays empty.
        gaugeValue = 0.0f;
        if (!zeroDelayReported) {
            zeroDelayReported = true;
            Engine::PlatformLog::Assert("Reinforcement " + _reinforcement.ToString() +
                                        " was first shown with no time left: its gauge stays empty");
        }
    }
    if (UI::GaugeFiller* gauge = timerGauge.Get()) gauge->SetPercent(gaugeValue);
    // Rounding up keeps the display from reaching zero early: 8.2 seconds show as "09" and 0.3 as
    // "01". A time below zero shows as "00".
    const int seconds = std::max(0, static_cast<int>(std::ceil(arriveIn)));
    if (Engine::UIText* timer = timerText.Get())
        timer->SetText((seconds < 10 ? "0" : "") + std::to_string(seconds));
    // Asked for again on each call while the wave is this close, unlike the warning sound below,
    // which has a latch.
    if (arriveIn <= INCOMMING_NOTIFICATION_TIME) {
        if (Battlefield* battlefield = Battlefield::Instance())
            battlefield->RequireNotification(NotificationType::IncomingDanger);
    }
    UI::UIGraphicColorBlink* blink = titleBlinker.Get();
    if (arriveIn < incommingWarningTime) {
        // warnSound makes the sound and the start of the blinking happen once, not every frame. It
        // is released when the time left is back at or above the limit, as with a later wave that
        // is still far off.
        if (!warnSound) {
            WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::Fight_Boss_Super_Weapon_Timeout);
            if (blink != nullptr) blink->StartBlinking();
            warnSound = true;
        }
    } else {
        if (blink != nullptr) blink->StopBlinking();
        warnSound = false;
    }
}

// Places one marker per slot, reusing hidden markers before making new ones. All are hidden first,
// so the markers of the previous wave become free.
void SquadronReinforcementViz::RebuildMarkers(const PendingReinforcement* _reinforcement) {
    for (std::size_t i = 0; i < reinforcementCellIndicators.size(); ++i) {
        reinforcementCellIndicators[i]->gameObject().SetActive(false);
        reinforcementSequences[i] = Pulse();
    }
    Engine::GameObject* holder = reinforcementHolder.Get();
    Battlefield* battlefield = Battlefield::Instance();
    if (_reinforcement == nullptr || holder == nullptr || battlefield == nullptr) return;
    for (const SquadronConfiguration& slot : _reinforcement->Reinforcements()) {
        std::size_t index = reinforcementCellIndicators.size();
        // A marker whose own object is inactive is free. The search runs from the end: with three
        // free markers, a wave of two slots takes index 2 and then 1. If none is free, index stays
        // at the list's size and a new marker is added there.
        for (std::size_t i = reinforcementCellIndicators.size(); i-- > 0;) {
            if (!reinforcementCellIndicators[i]->gameObject().ActiveSelf()) {
                index = i;
                break;
            }
        }
        if (index == reinforcementCellIndicators.size()) {
            Engine::GameObject& object = holder->CreateChild("ReinforcementCell");
            reinforcementCellIndicators.push_back(
                &FightShapes::Outline(object, "Mark", FightShapes::Hexagon(0.44f),
                                      FightShapes::FillAndStroke(0.18f, 0.04f), FightShapes::ORDER_EFFECT));
            // Added together with its marker, so that both lists keep the same length and
            // StepMarkers can use one index for them.
            reinforcementSequences.emplace_back();
        }
        Engine::VectorShapeRenderer* marker = reinforcementCellIndicators[index];
        // The parent object carries the cell's position and the marker under it the pulse's scale,
        // so growing the ring doesn't move it.
        Engine::GameObject& object = *marker->gameObject().Parent();
        const HexCell* cell = battlefield->Grid().GetCellAt(slot.squadronCoords);
        const Engine::Vector3 at = cell != nullptr ? cell->Position() : Engine::Vector3{};
        object.transform().SetLocalPosition({at.x, at.y, 0.0f});
        // Starts at zero size, matching a pulse at elapsed 0, so the marker isn't drawn at full
        // size before its first step.
        marker->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
        marker->color = FightShapes::WithAlpha(EnemyColor(), 1.0f);
        reinforcementSequences[index] = Pulse{0.0f, true};
        // Also marks this indicator as taken, so that the search for the next slot passes over it.
        marker->gameObject().SetActive(true);
        object.SetActive(true);
    }
}

// Each marker grows from nothing to full size while it fades out, then starts again. Despite its
// name, cellFeedbackFrequency is used as a period: at 2, a pulse 1.5 seconds in has scale 0.75 and
// opacity 0.25.
void SquadronReinforcementViz::StepMarkers(float _dt) {
    // A period of zero or less would break the division and the wrap below, so one second is used
    // instead.
    const float period = cellFeedbackFrequency > 0.0f ? cellFeedbackFrequency : 1.0f;
    for (std::size_t i = 0; i < reinforcementSequences.size(); ++i) {
        Pulse& pulse = reinforcementSequences[i];
        if (!pulse.running) continue;
        // The wrap keeps the overshoot: with a period of 2, going from 1.9 by 0.3 gives 0.2 rather
        // than 0, which keeps the rhythm even at any frame rate.
        pulse.elapsed = std::fmod(pulse.elapsed + _dt, period);
        const float t = pulse.elapsed / period;
        Engine::VectorShapeRenderer* marker = reinforcementCellIndicators[i];
        marker->transform().SetLocalScale({t, t, 1.0f});
        marker->color = FightShapes::WithAlpha(EnemyColor(), 1.0f - t);
    }
}

// A marker counts only if both it and the object that places it are active.
int SquadronReinforcementViz::ActiveMarkerCount() const {
    int count = 0;
    for (const Engine::VectorShapeRenderer* marker : reinforcementCellIndicators) {
        if (marker->gameObject().ActiveSelf() && marker->gameObject().Parent()->ActiveSelf()) ++count;
    }
    return count;
}

// Gives the phase from 0 up to, but not including, 1; -1 stands for an index out of range or a
// marker that isn't pulsing.
float SquadronReinforcementViz::MarkerPulse(std::size_t _index) const {
    if (_index >= reinforcementSequences.size() || !reinforcementSequences[_index].running) return -1.0f;
    const float period = cellFeedbackFrequency > 0.0f ? cellFeedbackFrequency : 1.0f;
    return reinforcementSequences[_index].elapsed / period;
}

bool SquadronReinforcementViz::IsTitleBlinking() const {
    const UI::UIGraphicColorBlink* blink = titleBlinker.Get();
    return blink != nullptr && blink->IsBlinking();
}

// The order matters: a wave whose battlefield is gone is dropped first, then the choice is
// renewed, and only then is the countdown read from the wave chosen.
void SquadronReinforcementViz::Update() {
    // ChooseDisplayed returns early without a live manager, so it would never hide the panel in
    // this case; that has to happen here. Clearing the pointer makes this run once, not every
    // frame.
    if (manager != nullptr && displayedReinforcement != nullptr && LiveManager() == nullptr) {
        // The fight's battlefield went with its waves: nothing of them is read again.
        displayedReinforcement = nullptr;
        displayedLive = false;
        displayedRemoval.Reset();
        if (UI::UIGroupManager* group = allContent.Get()) group->Hide(0.0f);
        RebuildMarkers(nullptr);
    }
    _Refresh();
    if (displayedReinforcement != nullptr && displayedLive && LiveManager() != nullptr) {
        RefreshCountdown(*displayedReinforcement);
    }
    const float dt = Engine::Time::UnscaledDeltaTime();
    StepMarkers(dt);
    selectedFade.Step(selectedFeedback.Get(), dt);
}

// The hooks' callbacks use this widget, so they must not outlive it.
void SquadronReinforcementViz::OnDestroy() {
    reinforcementSequences.clear();
    cellEntered.Reset();
    cellExited.Reset();
    displayedRemoval.Reset();
    overlayHook.Reset();
}

// --- The information popup

std::string SquadronReinforcementViz::Name() const {
    const Engine::UIText* number = numberText.Get();
    return Tools::StringExtension::EColorize(number != nullptr ? number->Text() : std::string(),
                                             EnemyColor()) +
           " " + i18n::t("fight.reinforcement.incoming");
}

// Works from the cached names and flags and doesn't read the wave, whose pointer is only tested
// for null. Each slot gets its own line, with a note after the name if its squadron is wrecked.
std::string SquadronReinforcementViz::Info() const {
    if (displayedReinforcement == nullptr) return {};
    std::string info;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) info += "\n";
        info += names[i];
        if (wrecked[i]) info += " - " + i18n::t("velx.squadron.patched");
    }
    return info;
}

std::shared_ptr<const Engine::Sprite> SquadronReinforcementViz::Icon() const {
    const Engine::UIImage* icon = reinforcementIcon.Get();
    return icon != nullptr ? icon->GetSprite() : nullptr;
}

// --- Hover and selection

bool SquadronReinforcementViz::ShowsReinforcement() const {
    // The pointer alone isn't enough: after a wave is removed it stays set until the next choice,
    // and displayedLive covers that gap. Callers may read the wave once this returns true.
    return gameObject().ActiveInHierarchy() && displayedReinforcement != nullptr && displayedLive;
}

void SquadronReinforcementViz::SetHovered(bool _hovered) {
    // Without a live manager the hover state has nowhere to go and the call does nothing, so late
    // events during a fight's end are harmless.
    if (SquadronReinforcementManager* live = LiveManager()) live->SetHovered(_hovered);
}

void SquadronReinforcementViz::OnPointerEnter(Engine::PointerEventData&) {
    if (!Tools::PlatformOverride::IsStandalone() || !ShowsReinforcement()) return;
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::UI_Toggle_Light);
    SetHovered(true);
}

void SquadronReinforcementViz::OnPointerExit(Engine::PointerEventData&) {
    // Doesn't ask whether a wave is shown, unlike the enter handler, so that a hover is still
    // ended when its wave has left in the meantime.
    if (!Tools::PlatformOverride::IsStandalone()) return;
    SetHovered(false);
}

// Entering a cell where a squadron of the wave will appear has the same effect as pointing at the
// panel; other cells change nothing.
void SquadronReinforcementViz::OnCellEnteredCb(const HexCell* _cell) {
    if (_cell == nullptr || !Tools::PlatformOverride::IsStandalone() || !ShowsReinforcement()) return;
    for (const SquadronConfiguration& slot : displayedReinforcement->Reinforcements()) {
        if (slot.squadronCoords.x != _cell->Coords().x || slot.squadronCoords.y != _cell->Coords().y)
            continue;
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::UI_Toggle_Light);
        SetHovered(true);
    }
}

void SquadronReinforcementViz::OnCellExitedCb() {
    if (!Tools::PlatformOverride::IsStandalone()) return;
    // Called on leaving any cell, marked or not, since the event isn't matched against the wave's
    // slots.
    SetHovered(false);
}

void SquadronReinforcementViz::OnPointerClick(Engine::PointerEventData&) {
    Select();
}
void SquadronReinforcementViz::OnSelect(Engine::BaseEventData&) {
    Select();
}
void SquadronReinforcementViz::OnDeselect(Engine::BaseEventData&) {
    CloseInfo();
}

// The touch and pad counterpart of hovering, reached from both a click and a selection event. As
// there is no pointer leaving the panel to end it, the shared overlay is switched on and a click
// on it calls CloseInfo.
void SquadronReinforcementViz::Select() {
    if (!TouchOrPad() || !ShowsReinforcement()) return;
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::UI_Toggle_Light);
    if (UI::ClickThroughOverlay* overlay = UI::ClickThroughOverlay::Shared()) {
        overlay->SetActive(true);
        overlayHook = overlay->OnClick.Subscribe([this] { CloseInfo(); });
    }
    SetHovered(true);
    selectedFade.Start(selectedFeedback.Get(), 1.0f, 0.1f);
}

// Undoes Select, and is reached from the overlay's click or from losing the selection. It has no
// platform or wave check, so the highlight and the overlay go away even if the wave has left
// since.
void SquadronReinforcementViz::CloseInfo() {
    SetHovered(false);
    selectedFade.Start(selectedFeedback.Get(), 0.0f, 0.1f);
    overlayHook.Reset();
    if (UI::ClickThroughOverlay* overlay = UI::ClickThroughOverlay::Shared()) overlay->SetActive(false);
}

}  // namespace Velmora::Fight
